// A picture of the main window as the game would show it, made from the generated files:
// the background cut to its shape, tiles, some balls, the preview, the buttons and a made-up
// score list. Only for looking at the artwork; it is not one of the game's files.
#include "layout.h"
#include "paint.h"
#include "pictures.h"

#include <QDir>

namespace art {

namespace {

QImage load(const QString& dir, const QString& name) {
    QImage img(QDir(dir).filePath(name));
    if (img.isNull()) std::fprintf(stderr, "preview: cannot read %s\n", qPrintable(name));
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Cuts ball k from the strip and keys out its top-left colour, as the game does.
QImage ball(const QImage& strip, int k, int size) {
    QImage cell = strip.copy(k * 45, 0, 45, 45).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = cell.pixel(0, 0);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x)
            if (cell.pixel(x, y) == key) cell.setPixel(x, y, 0);
    return cell.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage makePreview(const QString& dir) {
    const QImage bg = load(dir, "background.png");
    const QImage tile = load(dir, "tile.png");
    const QImage strip = load(dir, "balls.png");
    const QImage slot = load(dir, "preview_slot.png");
    const QImage spark = load(dir, "small.png");

    // The window as it appears: the background cut at alpha 200, on a light desktop.
    const int margin = 20;
    QImage out(layout::windowWidth + 2 * margin, layout::windowHeight + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(205, 210, 218));
    QImage window = transparentImage(layout::windowWidth, layout::windowHeight);
    QPainter w(&window);
    w.setRenderHint(QPainter::Antialiasing);
    w.setRenderHint(QPainter::SmoothPixmapTransform);
    w.drawImage(0, 0, bg);

    // Board: background under it, a tile per cell, balls at rest.
    const QRect b = layout::board;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            w.drawImage(b.x() + j * 56 + 8, b.y() + i * 56 + 8, tile);
    const int s = tile.width() - 6;
    const char* rows[9] = {"1...2...3", ".4..5..6.", "..7.8.1..", "...222...", "3.......4",
                           "..55.66..", "7..1.2..3", ".........", "4567.1234"};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            if (rows[i][j] != '.')
                w.drawImage(b.x() + j * 56 + 12, b.y() + i * 56 + 11,
                            ball(strip, rows[i][j] - '0', s));
    // A vanishing cell shows the spark, and a selected ball is drawn slightly larger.
    w.drawImage(QRectF(b.x() + 7 * 56 + 12 + 14, b.y() + 7 * 56 + 12 + 14, 28, 28), spark);
    w.drawImage(QRectF(b.x() + 2 * 56 + 12 - 2, b.y() + 7 * 56 + 12 - 2, 50, 50),
                ball(strip, 6, 50));

    for (int k = 0; k < 3; ++k) {
        const QRect r = layout::previewSlots[k];
        w.drawImage(r.topLeft(), slot);
        w.drawImage(r.x() + 2, r.y() + 2, ball(strip, 3 + 2 * k, 45));
    }

    // Buttons as at the start of a game, with a few bonuses held.
    for (const auto& c : layout::buttons) {
        QString state = "up";
        const QString name = QLatin1String(c.name);
        if (name.startsWith("Bonus") || name == "SuperBonus") state = "disabled";
        if (name == "Bonus2" || name == "Bonus4" || name == "Bonus1" || name == "Bonus7")
            state = "up";
        if (name == "Bonus9") state = "over";
        if (name == "BtnListOne" || name == "BtnLevel1") state = "down";
        w.drawImage(c.rect.topLeft(), load(dir, QString("%1_%2.png").arg(name, state)));
    }
    w.drawImage(QRectF(layout::imageBonus7), ball(strip, 5, 34));

    // Texts the program draws: score, countdown, list rows (for judging contrast only).
    w.setFont(comic(23));
    w.setPen(Qt::black);
    w.drawText(QRect(layout::score), Qt::AlignCenter, "12345");
    w.setFont(comic(15));
    w.setPen(pal::peach);
    w.drawText(layout::labelBonus4, Qt::AlignCenter, "(2:41)");
    w.drawText(QRect(812, 176, 50, 20), Qt::AlignCenter, "");
    w.setFont(comic(13));
    w.setPen(Qt::black);
    w.drawText(QRect(810, 196, 54, 19), Qt::AlignCenter, "??");
    for (int r = 0; r < 10; ++r) {
        const QRect row(layout::scoreList.x(), layout::scoreList.y() + r * 23, 190, 23);
        w.fillRect(row, r == 4 ? QColor(253, 207, 156) : pal::cream);
        w.drawText(QRect(row.x(), row.y(), 24, 23), Qt::AlignCenter, QString(" %1.").arg(r + 1));
        w.drawText(QRect(row.x() + 24, row.y(), 96, 23), Qt::AlignCenter, "12-05-2024");
        w.drawText(QRect(row.x() + 120, row.y(), 51, 23), Qt::AlignCenter,
                   QString::number((10 - r) * 321));
        w.drawText(QRect(row.x() + 171, row.y(), 20, 23), Qt::AlignCenter, "7");
    }
    w.end();

    // Cut the window to its shape as the game does.
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (qAlpha(bg.pixel(x, y)) < 200) window.setPixel(x, y, 0);
    QPainter p(&out);
    p.drawImage(margin, margin, window);
    return out;
}

} // namespace art
