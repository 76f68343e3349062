// Shared pieces of the widget tests: a window that paints a known colour, a palette with
// known colours, and helpers that find coloured pixels in a grabbed picture.
#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace testing_widgets {

inline const QColor kBackdrop{0, 128, 128}; // painted by the window itself
inline const QColor kWindow{255, 255, 240}; // the window's palette colour
inline const QColor kFace{200, 200, 200};   // button face
inline const QColor kLight{255, 255, 255};
inline const QColor kDark{64, 64, 64};
inline const QColor kText{0, 0, 0};

// A window whose own painting differs from its palette colour, so a transparent child
// shows kBackdrop and an opaque one kWindow. (A child grabbed alone shows kWindow where
// it paints nothing.)
class Backdrop : public QWidget {
  public:
    Backdrop() {
        QPalette p = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Window, kWindow);
            p.setColor(group, QPalette::Button, kFace);
            p.setColor(group, QPalette::Light, kLight);
            p.setColor(group, QPalette::Dark, kDark);
            p.setColor(group, QPalette::WindowText, kText);
            p.setColor(group, QPalette::ButtonText, kText);
        }
        setPalette(p);
        resize(240, 160);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdrop); }
    // Its own look does not change with its enabled state, so it does not repaint itself
    // then; whatever repaints is a child's own doing.
    void changeEvent(QEvent* event) override {
        if (event->type() != QEvent::EnabledChange) QWidget::changeEvent(event);
    }
};

inline QPixmap solid(const QColor& colour, QSize size = {20, 20}) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// A crisp font: without anti-aliasing every caption pixel has exactly the pen colour.
inline QFont crispFont(int pixelSize = 14) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

inline QImage argb(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Bounding box of the pixels of exactly this colour (alpha included); null when none.
inline QRect boxOf(const QImage& image, const QColor& colour) {
    const QRgb wanted = colour.rgba();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline QColor colourAt(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

} // namespace testing_widgets
