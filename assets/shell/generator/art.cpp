/*
 * Paints finished pictures from a theme and a list of controls: button states, slider parts, the
 * skin preview and the information card. buttonPictures and sliderPictures append path and image
 * pairs to the caller's list. screenshot finds buttons in such a list by file name, so they have
 * to be painted before it is called. Mirroring is split in two: buttonPictures flips the face
 * inside a button, while screenshot flips the button's place in the window, so both need the same
 * mirrored value.
 */
#include "art.h"

#include <QPainter>
#include <map>

namespace gen {

// Up and down pictures are made for every control, the hover and disabled ones only as its flags
// ask. Hover and disabled reuse the up art, so a toggle has no separate hover picture for its down
// state.
void buttonPictures(Pictures& out, const QString& folder, const Control& c, const Theme& t,
                    bool mirrored) {
    ButtonArt a = c.art;
    const QSize size = c.rect.size();
    // The face is measured from the button's own left edge, so it flips within the button's width.
    // A face at x 0, 124 wide, in a button 152 wide moves to x = 152 - 0 - 124 = 28. An empty face
    // is left as it is.
    if (mirrored && !a.face.isEmpty())
        a.face = QRect(size.width() - a.face.x() - a.face.width(), a.face.y(), a.face.width(),
                       a.face.height());
    // Copied after the flip, so the pressed picture has its face in the same place as the others.
    ButtonArt downArt = a;
    downArt.lit = c.toggle;
    // The layout describes this button as switched off, so the down picture has to swap both the
    // icon and the word below it.
    if (c.name == QLatin1String("BtnSSound")) {
        downArt.icon = Icon::Speaker;
        downArt.sublabel = say("włączony");
    } else if (c.name == QLatin1String("BtnSGrafikError")) {
        // The up art carries the empty box (Icon::Untick), so down becomes its ticked partner.
        downArt.icon = Icon::Tick;
    } else if (c.name.startsWith(QLatin1String("BtnUser"))) {
        // The program writes the name over it in one colour for every state.
        downArt.lit = false;
        // These rows are toggles, so lit was set above. With it cleared again, the accent look is
        // what marks the chosen row.
        downArt.accent = true;
    }
    // Folder and name are joined without a separator, so a folder has to end in a slash.
    // screenshot relies on that slash to cut the folder off again.
    const QString base = folder + c.name;
    out.emplace_back(base + QStringLiteral("_up.png"), button(size, t, a, State::Up));
    out.emplace_back(base + QStringLiteral("_down.png"), button(size, t, downArt, State::Down));
    if (!c.noOver)
        out.emplace_back(base + QStringLiteral("_over.png"), button(size, t, a, State::Over));
    if (c.disabledArt)
        out.emplace_back(base + QStringLiteral("_disabled.png"),
                         button(size, t, a, State::Disabled));
}

namespace {

// Direction comes from the shape alone: wider than high is horizontal, and anything else, a square
// included, is vertical.
QImage ruler(const Theme& t, QSize size) {
    QImage img = blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = size.width() > size.height();
    // The groove is 8 thick, centred across the short side and 2 short of each end. For 190 × 14
    // that gives x 2, y 14 / 2 - 4 = 3, width 186.
    const QRectF groove = horizontal ? QRectF(2, size.height() / 2.0 - 4, size.width() - 4, 8)
                                     : QRectF(size.width() / 2.0 - 4, 2, 8, size.height() - 4);
    const QPainterPath path = rounded(groove, 4);
    p.fillPath(path, t.recess);
    innerShadow(p, path, {0, 1.5}, 3, QColor(0, 0, 0, 160));
    p.setPen(QPen(alpha(t.panelEdge, 200), 1));
    p.drawPath(path);
    return img;
}

// Draws a knob with three grip lines. The body stops 2.5 above the bottom edge, against 1.5 on the
// other sides, which leaves room for the shadow that falls downwards.
QImage thumb(const Theme& t, QSize size) {
    QImage img = blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, size.width() - 3, size.height() - 4);
    // The radius follows the shorter side, so both directions look alike: 18 × 30 gives a body 15
    // wide and a radius of about 5.8.
    const QPainterPath path = rounded(r, std::min(r.width(), r.height()) / 2.6);
    // The shadow goes down first so that the body painted next covers its middle.
    dropShadow(p, path, {0, 1.5}, 3, QColor(0, 0, 0, 140));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, mix(t.lit, Qt::white, 0.45));
    g.setColorAt(1, t.lit);
    p.fillPath(path, g);
    p.setPen(QPen(mix(t.lit, Qt::black, 0.5), 1));
    p.drawPath(path);
    p.setPen(QPen(alpha(mix(t.lit, Qt::black, 0.55), 180), 1.2));
    const QPointF c = r.center();
    // Three lines, each 6 long and 4 apart, are centred on the body. A tall thumb gets level lines
    // stacked downwards, a wide one upright lines side by side.
    for (int k = -1; k <= 1; ++k)
        if (size.width() < size.height())
            p.drawLine(c + QPointF(-3, k * 4), c + QPointF(3, k * 4));
        else
            p.drawLine(c + QPointF(k * 4, -3), c + QPointF(k * 4, 3));
    return img;
}

} // namespace

// The vertical pair uses the horizontal sizes with width and height swapped, which is all ruler
// and thumb need to turn the drawing. sliderBitmap repeats the horizontal sizes, so a change here
// has to be made there too.
void sliderPictures(Pictures& out, const QString& folder, const Theme& t) {
    out.emplace_back(folder + QStringLiteral("slider_ruler_h.png"), ruler(t, {190, 14}));
    out.emplace_back(folder + QStringLiteral("slider_thumb_h.png"), thumb(t, {18, 30}));
    out.emplace_back(folder + QStringLiteral("slider_ruler_v.png"), ruler(t, {14, 190}));
    out.emplace_back(folder + QStringLiteral("slider_thumb_v.png"), thumb(t, {30, 18}));
}

// Flattens the horizontal ruler or thumb to opaque pixels. Each one becomes either the key colour
// or a blend with the panel colour.
QImage sliderBitmap(const Theme& t, bool isThumb) {
    const QImage picture = isThumb ? thumb(t, {18, 30}) : ruler(t, {190, 14});
    // A bitmap has no alpha: the transparent colour is its bottom-left pixel's. Edges are
    // finished against the panel colour so no pink fringe shows.
    QImage bmp(picture.size(), QImage::Format_RGB32);
    const QRgb key = qRgb(255, 0, 255);
    const QColor edge = mix(t.panelTop, t.panelBottom, 0.4);
    // The blend below weights colours by alpha itself, so it needs straight ARGB. Values already
    // multiplied by alpha would be darkened twice.
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const QRgb v = src.pixel(x, y);
            const int a = qAlpha(v);
            // Faint pixels, such as the outer part of a soft shadow, drop out completely. From 90
            // upwards a pixel turns solid, because partial cover can't be stored.
            if (a < 90) {
                bmp.setPixel(x, y, key);
                continue;
            }
            // Ordinary alpha blending in whole numbers. With a = 128, fg = 200 and bg = 40 the
            // result is (25600 + 5080) / 255 = 120.
            auto ch = [a](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
            QRgb out = qRgb(ch(qRed(v), edge.red()), ch(qGreen(v), edge.green()),
                            ch(qBlue(v), edge.blue()));
            // A blended pixel that happens to equal the key would become a hole. Flipping the
            // lowest bit of blue (255 to 254) keeps it visible with no noticeable change.
            if (out == key) out ^= 1;
            bmp.setPixel(x, y, out);
        }
    // This pixel defines the transparent colour, so it is set to the key whatever the drawing left
    // there.
    bmp.setPixel(0, bmp.height() - 1, key);
    return bmp;
}

// Builds the main window at full size in painting order (background, board tiles, balls, buttons)
// and then shrinks the result.
QImage screenshot(const QImage& background, const Pictures& buttons, const QImage& tile,
                  const QImage& strip, bool mirrored, const std::vector<Control>& controls) {
    QImage full(QSize(1024, 768) * scale(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that everything below can use plain 1024 × 768 window
    // coordinates at any scale.
    full.setDevicePixelRatio(scale());
    full.fill(Qt::black);
    QPainter p(&full);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, background);
    const QRect board = mirrored ? mirror(BoardFrame) : BoardFrame;
    // Cells are 56 apart and the first tile starts 8 inside the board frame.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            p.drawImage(board.left() + j * 56 + 8, board.top() + i * 56 + 8, tile);
    // A game in progress.
    static const int cells[][3] = {{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {6, 3, 3}, {1, 5, 2},
                                   {5, 5, 4}, {5, 6, 4}, {8, 7, 5}, {3, 8, 6}, {7, 2, 7},
                                   {4, 4, 8}, {0, 8, 3}, {8, 0, 2}};
    // Each entry is column, row and frame number in the strip. {2, 1, 1} takes the frame at x 45
    // and draws it 2 * 56 + 12 = 124 right of and 56 + 12 = 68 below the frame's corner. The
    // highest number is 8, so the strip needs nine frames, 405 pixels, to fill them all.
    for (const auto& c : cells) {
        QImage cell = strip.copy(c[2] * 45, 0, 45, 45).convertToFormat(QImage::Format_ARGB32);
        // Here the transparent colour is the frame's top-left pixel, unlike the slider's
        // bottom-left. It is read before the loop, which clears that very pixel first.
        const QRgb key = cell.pixel(0, 0);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                if (cell.pixel(x, y) == key) cell.setPixel(x, y, 0);
        p.drawImage(QRect(board.left() + c[0] * 56 + 12, board.top() + c[1] * 56 + 12, 46, 46),
                    cell);
    }
    std::map<QString, QImage> byName; // by file name, without its folder
    // If two folders hold the same file name, the later picture replaces the earlier one.
    for (const auto& [path, picture] : buttons)
        byName[path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)] = picture;
    for (const Control& c : controls) {
        const auto it = byName.find(c.name + QStringLiteral("_up.png"));
        const auto lit = byName.find(c.name + QStringLiteral("_down.png"));
        // These two are shown pressed, so the preview looks like a window with a list and a level
        // chosen.
        const bool down =
            c.name == QLatin1String("BtnListOne") || c.name == QLatin1String("BtnLevel1");
        // A control without an up picture is simply left out of the preview.
        if (it == byName.end()) continue;
        const QImage& picture = down && lit != byName.end() ? lit->second : it->second;
        // Only the position changes here. The window buttons named by staysInPlace keep their
        // corner in a mirrored window too.
        const QRect r = mirrored && !staysInPlace(c.name) ? mirror(c.rect) : c.rect;
        p.drawImage(r.topLeft(), picture);
    }
    // Painting has to be finished before the image is read for scaling.
    p.end();
    // The target is flatter than the window: keeping the 4:3 shape would need a height of about
    // 154, not 137, so the picture is squeezed a little.
    QImage preview =
        full.scaled(QSize(205, 137) * scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    preview.setDevicePixelRatio(scale());
    return preview;
}

// A fourth number in a colour is its alpha. The panels use 235 of 255, so a little of what lies
// behind them shows through.
Theme builtInTheme() {
    Theme t;
    t.font = QStringLiteral("Comic Neue");
    t.skyTop = QColor(43, 47, 102);
    t.skyBottom = QColor(17, 18, 44);
    t.rim = QColor(253, 207, 156, 140);
    t.panelTop = QColor(38, 42, 92, 235);
    t.panelBottom = QColor(22, 24, 58, 235);
    t.panelEdge = QColor(253, 207, 156, 130);
    t.heading = QColor(253, 207, 156);
    t.recess = QColor(15, 17, 41);
    t.display = QColor(252, 251, 250);
    t.faceTop = QColor(92, 98, 160);
    t.faceBottom = QColor(56, 60, 118);
    t.faceEdge = QColor(20, 22, 52);
    t.faceText = QColor(250, 240, 228);
    t.accentTop = QColor(255, 205, 112);
    t.accentBottom = QColor(226, 118, 38);
    t.accentEdge = QColor(120, 56, 14);
    t.accentText = QColor(84, 40, 12);
    t.lit = QColor(246, 190, 84);
    t.titleTop = QColor(255, 228, 150);
    t.titleBottom = QColor(240, 140, 50);
    t.titleOutline = QColor(110, 50, 10);
    t.titleGlow = QColor(255, 170, 60, 150);
    t.text = QColor(253, 207, 156);
    t.decor = Decor::Stars;
    t.seed = 7;
    return t;
}

// Dark ink on a light card, the reverse of builtInTheme, whose panels are dark and whose text is
// light.
InfoColours builtInInfoColours() {
    InfoColours c;
    c.cardTop = QColor(255, 248, 236);
    c.cardBottom = QColor(248, 222, 190);
    c.shadow = QColor(120, 60, 20, 90);
    c.edge = QColor(200, 130, 70);
    c.ink = QColor(70, 40, 20);
    c.pillTop = QColor(255, 214, 128);
    c.pillBottom = QColor(236, 150, 60);
    c.pillEdge = QColor(150, 80, 20);
    c.pillInk = QColor(84, 40, 12);
    return c;
}

QImage infoBackground(bool english) {
    return infoBackground(builtInTheme(), builtInInfoColours(), english);
}

// The theme supplies only the font and the title's gradient and outline. Card, ink and pill
// colours come from c, while the title's glow and the shadows under marbles and pill are fixed
// here.
QImage infoBackground(const Theme& t, const InfoColours& c, bool english) {
    QImage img = blank(430, 250);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inset by 1 so that the outline, 2 wide and centred on this path, isn't cut off at the
    // image's edge.
    const QPainterPath card = rounded(QRectF(1, 1, 428, 248), 24);
    QLinearGradient g(0, 0, 0, 250);
    g.setColorAt(0, c.cardTop);
    g.setColorAt(1, c.cardBottom);
    p.fillPath(card, g);
    innerShadow(p, card, {0, 0}, 10, c.shadow);
    p.setPen(QPen(c.edge, 2));
    p.drawPath(card);
    // A cluster of marbles on the right.
    const struct {
        qreal x, y, r;
        int code;
    } marbles[] = {{340, 110, 26, 1}, {384, 140, 20, 4}, {322, 158, 22, 3}, {366, 184, 17, 2},
                   {394, 98, 14, 5},  {298, 118, 13, 6}, {343, 62, 15, 8}};
    // Painted in list order, so a later marble and its shadow lie over an earlier one.
    for (const auto& m : marbles) {
        const QImage b = ball(int(m.r * 2), m.code, BallStyle::Glass);
        QPainterPath shadow;
        // The ellipse is already moved by (2, 4), which is why dropShadow gets no offset of its
        // own.
        shadow.addEllipse(QPointF(m.x + 2, m.y + 4), m.r, m.r);
        dropShadow(p, shadow, {0, 0}, 6, QColor(90, 40, 10, 90));
        p.drawImage(QPointF(m.x - m.r, m.y - m.r), b);
    }
    title(p, QRectF(16, 14, 260, 72), QStringLiteral("Marblix"), font(t.font, 58), t.titleTop,
          t.titleBottom, t.titleOutline, QColor(255, 170, 60, 90));
    const QColor ink = c.ink;
    // Only the word is drawn, right-aligned to end at x 92. No number is painted beside it.
    text(p, QRectF(16, 92, 76, 21), english ? QStringLiteral("Version") : QStringLiteral("Wersja"),
         font(t.font, 15), ink, Qt::transparent, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(18, 122, 270, 60),
         english
             ? QStringLiteral("A marble puzzle: line up five\nballs of one colour in a row!")
             : QStringLiteral("Gra logiczna z kulkami: ułóż pięć\nkulek jednego koloru w linii!"),
         font(t.font, 14, false), ink, Qt::transparent, Qt::AlignLeft | Qt::AlignVCenter);
    // The web address the clickable region lies over (8, 192, 313 × 50).
    const QRectF link(12, 196, 305, 42);
    // A radius of 21 is half the height of 42, so the ends are full half circles. The pill stays 4
    // inside the clickable region on every side.
    const QPainterPath pill = rounded(link, 21);
    QLinearGradient lg(0, link.top(), 0, link.bottom());
    lg.setColorAt(0, c.pillTop);
    lg.setColorAt(1, c.pillBottom);
    dropShadow(p, pill, {0, 2}, 4, QColor(90, 40, 10, 100));
    p.fillPath(pill, lg);
    p.setPen(QPen(c.pillEdge, 1.2));
    p.drawPath(pill);
    icon(p, Icon::Globe, QRectF(link.left() + 10, link.top() + 8, 26, 26), c.pillInk);
    text(p, QRectF(link.left() + 42, link.top() + 2, 120, 18),
         english ? QStringLiteral("Home page") : QStringLiteral("Strona gry"),
         font(t.font, 12, false), c.pillInk, Qt::transparent, Qt::AlignLeft);
    // A separate font object, so the underline stays off the other lettering.
    QFont address = font(t.font, 20);
    address.setUnderline(true);
    text(p, QRectF(link.left() + 42, link.top() + 16, 250, 26), QStringLiteral("marblix.pl"),
         address, c.pillInk, Qt::transparent, Qt::AlignLeft | Qt::AlignVCenter);
    // Room for the close button (383, 8).
    p.end();
    return img;
}

} // namespace gen
