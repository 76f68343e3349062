/*
 * Draws a stepped slider from skin pictures and turns clicks, drags and keys into a whole-number
 * value. The mouse goes through valueAt, the keys through a step of one or a jump to an end, and
 * both finish in setValue, which keeps the value in range and signals a change. thumbRect and
 * valueAt undo each other because both rest on thumbSize and travel, so a change to one needs the
 * matching change in the other. Pictures pass through keyedBitmap when they are set, so painting
 * finds their transparency ready.
 */
#include "shell/image_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "components/plain_text.h"

namespace {
// The points under the steps take the thumb's colour, which every look makes stand out.
QColor averageColour(const QImage& picture, const QColor& fallback) {
    if (picture.isNull()) return fallback;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb v = image.pixel(x, y);
            // Keyed-out pixels are stored as transparent black and would darken the average, so
            // only nearly opaque ones count.
            if (qAlpha(v) < 200) continue;
            r += qRed(v);
            g += qGreen(v);
            b += qBlue(v);
            ++n;
        }
    // A wholly transparent thumb leaves nothing to divide by.
    if (n == 0) return fallback;
    return QColor(int(r / n), int(g / n), int(b / n));
}
} // namespace

QImage keyedBitmap(const QImage& picture) {
    // A null picture has no pixel to take the key from, and one with its own alpha already says
    // what is transparent.
    if (picture.isNull() || picture.hasAlphaChannel()) return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, because the loop clears this very pixel. Every pixel of exactly this
    // colour goes, inside the picture as well as around it.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return image;
}

ImageSlider::ImageSlider(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageSlider::setValue(int value) {
    // std::clamp needs minimum_ <= maximum_, which setMinimum and setMaximum keep true.
    value = std::clamp(value, minimum_, maximum_);
    // An unchanged value emits nothing, so a listener that writes the same value back does not
    // start a loop.
    if (value == value_) return;
    value_ = value;
    update();
    emit valueChanged(value_);
}

void ImageSlider::setMinimum(int minimum) {
    minimum_ = minimum;
    // The other end is pushed along before setValue clamps: with 0 to 10 and value 7, a minimum of
    // 12 gives the range 12 to 12 and the value 12.
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
    update();
}

void ImageSlider::setMaximum(int maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
    update();
}

void ImageSlider::setHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    update();
}

void ImageSlider::setRuler(const QImage& picture) {
    (horizontal_ ? hRuler_ : vRuler_) = keyedBitmap(picture);
    update();
}

void ImageSlider::setThumb(const QImage& picture) {
    (horizontal_ ? hThumb_ : vThumb_) = keyedBitmap(picture);
    update();
}

void ImageSlider::setPictures(const QImage& hRuler, const QImage& hThumb, const QImage& vRuler,
                              const QImage& vThumb) {
    hRuler_ = keyedBitmap(hRuler);
    hThumb_ = keyedBitmap(hThumb);
    vRuler_ = keyedBitmap(vRuler);
    vThumb_ = keyedBitmap(vThumb);
    update();
}

void ImageSlider::setHint(const QString& hint) {
    setPlainToolTip(this, hint);
}

QSize ImageSlider::thumbSize() const {
    const QImage t = thumb();
    if (!t.isNull()) return t.deviceIndependentSize().toSize(); // in units, at any density
    // Without a picture the thumb is 14 units along the ruler and at most 24 across it, less in a
    // thin slider.
    return horizontal_ ? QSize(14, std::min(height(), 24)) : QSize(std::min(width(), 24), 14);
}

int ImageSlider::travel() const {
    const QSize t = thumbSize();
    return std::max(0, horizontal_ ? width() - t.width() : height() - t.height());
}

QRect ImageSlider::thumbRect(int value) const {
    const QSize t = thumbSize();
    // A range of a single value would otherwise divide by zero below.
    const int span = std::max(1, maximum_ - minimum_);
    // For a width of 190 and a thumb of 14, travel is 176, and value 7 of 0 to 10 lies at 176 * 7
    // / 10 = 123.
    const int offset = travel() * (value - minimum_) / span;
    if (horizontal_) {
        const int top = std::max(0, (height() - t.height()) / 2 - 4);
        return QRect(QPoint(offset, top), t);
    }
    // Vertical sliders grow upwards.
    const int left = std::max(0, (width() - t.width()) / 2 - 4);
    // At the minimum the offset is 0, which puts the thumb at the bottom, the full travel below
    // the top.
    return QRect(QPoint(left, travel() - offset), t);
}

int ImageSlider::valueAt(QPoint point) const {
    const QSize t = thumbSize();
    const int span = maximum_ - minimum_;
    const int length = travel();
    if (length <= 0 || span <= 0) return minimum_;
    const int along =
        horizontal_ ? point.x() - t.width() / 2 : length - (point.y() - t.height() / 2);
    // Adding half the length rounds to the nearest step. With travel 176 and ten steps, x = 130
    // less half a thumb is 123, and (1230 + 88) / 176 gives 7, the value thumbRect places there.
    const int steps = (std::clamp(along, 0, length) * span + length / 2) / length;
    return minimum_ + steps;
}

void ImageSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage r = ruler();
    const QSize ruled = r.deviceIndependentSize().toSize(); // in units, at any density
    const QRect knob = thumbRect(value_);
    if (horizontal_) {
        const int centre = knob.center().y();
        if (!r.isNull())
            p.drawImage(QRect(0, centre - ruled.height() / 2, width(), ruled.height()), r);
        else
            p.fillRect(QRect(4, centre - 2, width() - 8, 4), palette().mid());
        // A point under every step.
        p.setPen(Qt::NoPen);
        p.setBrush(averageColour(thumb(), palette().windowText().color()));
        // The points run 5 units below the thumb, but stay 3 units inside the lower edge when the
        // slider is low.
        const int y = std::min(height() - 3, knob.bottom() + 5);
        for (int v = minimum_; v <= maximum_; ++v)
            p.drawEllipse(QPointF(thumbRect(v).center().x() + 0.5, y), 1.6, 1.6);
    } else {
        const int centre = knob.center().x();
        if (!r.isNull())
            p.drawImage(QRect(centre - ruled.width() / 2, 0, ruled.width(), height()), r);
        else
            p.fillRect(QRect(centre - 2, 4, 4, height() - 8), palette().mid());
        p.setPen(Qt::NoPen);
        p.setBrush(averageColour(thumb(), palette().windowText().color()));
        const int x = std::min(width() - 3, knob.right() + 5);
        for (int v = minimum_; v <= maximum_; ++v)
            p.drawEllipse(QPointF(x, thumbRect(v).center().y() + 0.5), 1.6, 1.6);
    }
    const QImage t = thumb();
    if (!t.isNull())
        p.drawImage(knob.topLeft(), t);
    else {
        p.setPen(palette().dark().color());
        p.setBrush(palette().button());
        p.drawRoundedRect(QRectF(knob).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void ImageSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    setValue(valueAt(event->position().toPoint()));
}

void ImageSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) setValue(valueAt(event->position().toPoint()));
}

void ImageSlider::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void ImageSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        // No check for the end is needed: setValue clamps, finds the value unchanged and stays
        // silent.
        setValue(value_ - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        setValue(value_ + 1);
        break;
    case Qt::Key_Home:
        setValue(minimum_);
        break;
    case Qt::Key_End:
        setValue(maximum_);
        break;
    default:
        // Keys the slider has no use for are left to the base class, so a parent can still act on
        // them.
        QWidget::keyPressEvent(event);
    }
}
