/*
 * Paints one stored picture, at its own size or stretched over the control, and skips the repaint
 * and the signal when the same picture is set again.
 */
#include "shell/picture_widget.h"

#include <QPainter>

#include "components/plain_text.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(const QImage& picture) {
    // The picture it already shows (a skin that brings back the built-in look) changes nothing.
    if (!picture.isNull() && picture.cacheKey() == picture_.cacheKey()) return;
    // A null picture gets here even when none is shown, so clearing twice signals twice.
    picture_ = picture;
    update();
    emit pictureChanged(picture_);
}

void TImage::setStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    update();
}

void TImage::setHint(const QString& hint) {
    setPlainToolTip(this, hint);
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}
