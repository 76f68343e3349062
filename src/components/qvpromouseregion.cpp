#include "components/qvpromouseregion.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtMath>

#include "components/plain_text.h"

namespace {

QPoint pixelOf(QPointF pos) {
    return {qFloor(pos.x()), qFloor(pos.y())};
}

} // namespace

TQVProMouseRegion::TQVProMouseRegion(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(0, 0, 105, 105);
}

void TQVProMouseRegion::setHint(const QString& hint) {
    m_hint = hint;
    setPlainToolTip(this, hint);
}

bool TQVProMouseRegion::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

// The region is invisible: the picture under it is the only thing drawn.
void TQVProMouseRegion::paintEvent(QPaintEvent*) {}

void TQVProMouseRegion::changeEvent(QEvent* event) {
    // Nothing is drawn, so an enabled change needs no repaint; a press cut short by it
    // must not turn into a click later.
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) m_clickPending = false;
        return;
    }
    QWidget::changeEvent(event);
}

void TQVProMouseRegion::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (isEnabled()) emit mouseEnter();
}

void TQVProMouseRegion::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (isEnabled()) emit mouseLeave();
}

void TQVProMouseRegion::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_clickPending = true;
    emit mouseDown(event->button(), event->modifiers(), pixelOf(event->position()));
}

void TQVProMouseRegion::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click makes no click of its own on release.
    QPointer<TQVProMouseRegion> self(this);
    if (event->button() == Qt::LeftButton) {
        m_clickPending = false;
        emit doubleClicked();
        if (!self) return;
    }
    emit mouseDown(event->button(), event->modifiers(), pixelOf(event->position()));
}

void TQVProMouseRegion::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->modifiers(), pixelOf(event->position()));
}

void TQVProMouseRegion::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<TQVProMouseRegion> self(this);
    const QPointF pos = event->position();
    const bool click = event->button() == Qt::LeftButton && m_clickPending;
    if (event->button() == Qt::LeftButton) m_clickPending = false;
    emit mouseUp(event->button(), event->modifiers(), pixelOf(pos));
    if (!self || !click) return;
    if (pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height()) emit clicked();
}
