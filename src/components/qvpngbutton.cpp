#include "components/qvpngbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <QtMath>

#include "components/plain_text.h"
#include "components/scaled_stage.h"

namespace {

// Pointer positions as whole pixels of the button; fractions from a scaled screen never
// round up into the row or column past the edge.
QPoint pixelOf(QPointF pos) {
    return {qFloor(pos.x()), qFloor(pos.y())};
}

bool isFlatStyle(TQVPngButton::TButtonStyle style) {
    return style == TQVPngButton::btFlat || style == TQVPngButton::btSpeedFlat;
}

bool isSpeedStyle(TQVPngButton::TButtonStyle style) {
    return style == TQVPngButton::btSpeed || style == TQVPngButton::btSpeedFlat;
}

// Tells assistive tools that the button's name or its down state changed; nothing while none
// listens.
void notifyName(TQVPngButton* button) {
    if (!QAccessible::isActive() || !button->accessibleName().isEmpty()) return;
    QAccessibleEvent event(button, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void notifyDown(TQVPngButton* button) {
    if (!QAccessible::isActive() || !isSpeedStyle(button->buttonStyle())) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TQVPngButton::TQVPngButton(QWidget* parent) : QWidget(parent) {
    // Nothing is filled under the picture: the parent's background shows through.
    setAutoFillBackground(false);
    // Tab reaches the button, a click does not take the keyboard from where it was (the
    // board's keyboard play keeps it).
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true); // mouseMove also without a held button
    resize(40, 40);
}

TQVPngButton::~TQVPngButton() {
    disconnect(m_menuDestroyed);
}

// ---------------------------------------------------------------- properties

void TQVPngButton::setCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    updateIfCaptionShown();
    notifyName(this);
}

void TQVPngButton::setTextPosition(TTextPos position) {
    if (position == m_textPosition) return;
    const Look before = look();
    m_textPosition = position;
    refresh(before);
}

void TQVPngButton::setTransparent(bool transparent) {
    if (transparent == m_transparent) return;
    m_transparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TQVPngButton::setGlyphTransparent(bool glyphTransparent) {
    // Pictures keep their own alpha either way, so nothing on screen changes.
    m_glyphTransparent = glyphTransparent;
}

TQVPngButton::TGlyphState TQVPngButton::glyphState() const {
    if (m_glyphState == gsNone) return gsNone;
    if (!m_ownEnabled) return gsDisabled;
    if (m_glyphState == gsOver) return gsOver;
    switch (paintedState()) {
    case bsDown:
        return gsDown;
    case bsDisabled:
        return gsDisabled;
    default:
        return gsUp;
    }
}

void TQVPngButton::setGlyphState(TGlyphState state) {
    if (state == m_glyphState) return;
    const Look before = look();
    m_glyphState = state;
    refresh(before);
}

void TQVPngButton::setButtonStyle(TButtonStyle style) {
    if (style == m_buttonStyle) return;
    const Look before = look();
    m_buttonStyle = style;
    refresh(before);
}

void TQVPngButton::setDown(bool down) {
    if (!isSpeedStyle(m_buttonStyle)) down = false;
    if (down == m_down) return;
    const Look before = look();
    m_down = down;
    m_state = down ? bsExclusive : bsUp;
    refresh(before);
    notifyDown(this);
}

void TQVPngButton::setBorder(bool border) {
    if (border == m_border) return;
    const Look before = look();
    m_border = border;
    refresh(before);
}

void TQVPngButton::setFontColor(const QColor& colour) {
    if (colour == m_fontColor) return;
    m_fontColor = colour;
    updateIfCaptionShown();
}

void TQVPngButton::setShadow(bool shadow) {
    if (shadow == m_shadow) return;
    m_shadow = shadow;
    updateIfCaptionShown();
}

void TQVPngButton::setGlyphDisable(const QImage& picture) {
    setGlyph(gsDisabled, picture);
}
void TQVPngButton::setGlyphDown(const QImage& picture) {
    setGlyph(gsDown, picture);
}
void TQVPngButton::setGlyphUp(const QImage& picture) {
    setGlyph(gsUp, picture);
}
void TQVPngButton::setGlyphOver(const QImage& picture) {
    setGlyph(gsOver, picture);
}

void TQVPngButton::setGlyph(TGlyphState slot, const QPixmap& picture) {
    // A picture that is not on show (the pointer-over one while the pointer is away, say)
    // costs no repaint.
    const Look before = look();
    m_glyphs[slot] = picture;
    m_glyphImages[slot] = QImage();
    m_glyphImageKeys[slot] = 0;
    refresh(before);
}

void TQVPngButton::setGlyph(TGlyphState slot, const QImage& picture) {
    if (!picture.isNull() && picture.cacheKey() == m_glyphImageKeys[slot]) return;
    const Look before = look();
    m_glyphs[slot] = QPixmap();
    m_glyphImages[slot] = picture;
    m_glyphImageKeys[slot] = picture.isNull() ? 0 : picture.cacheKey();
    refresh(before);
}

const QPixmap& TQVPngButton::glyph(TGlyphState slot) const {
    if (m_glyphs[slot].isNull() && !m_glyphImages[slot].isNull()) {
        m_glyphs[slot] = QPixmap::fromImage(m_glyphImages[slot]);
        m_glyphImages[slot] = QImage();
    }
    return m_glyphs[slot];
}

bool TQVPngButton::hasGlyph(TGlyphState slot) const {
    return !m_glyphs[slot].isNull() || !m_glyphImages[slot].isNull();
}

void TQVPngButton::setMargin(int margin) {
    if (margin < -1 || margin == m_margin) return;
    const Look before = look();
    m_margin = margin;
    refresh(before);
}

void TQVPngButton::setDropDownMenu(QMenu* menu) {
    const Look before = look();
    disconnect(m_menuDestroyed);
    m_menu = menu;
    if (menu) {
        // The mark of a destroyed menu must go; the pointer itself clears on its own.
        m_menuDestroyed = connect(menu, &QObject::destroyed, this, [this] { update(); });
    }
    refresh(before);
}

void TQVPngButton::setMarkDropDown(bool mark) {
    if (mark == m_markDropDown) return;
    const Look before = look();
    m_markDropDown = mark;
    refresh(before);
}

void TQVPngButton::setMenuPosition(TDropDownMenuPos position) {
    m_menuPosition = position;
}

void TQVPngButton::setHint(const QString& hint) {
    m_hint = hint;
    if (m_caption.isEmpty()) notifyName(this);
    // Hints come from skins too: show them as the text they are, never as markup.
    setPlainToolTip(this, hint);
}

void TQVPngButton::click() {
    const int result = m_modalResult;
    QPointer<QDialog> dialog = result != 0 ? qobject_cast<QDialog*>(window()) : nullptr;
    // As with a form's modal result, the click handler may still clear the result to keep
    // the dialog open.
    if (dialog) dialog->setResult(result);
    emit clicked();
    if (dialog && dialog->result() != 0) dialog->done(dialog->result());
}

void TQVPngButton::pressByKey(Qt::KeyboardModifiers modifiers) {
    if (!isEnabled() || m_menuTracking || m_dragging) return;
    QPointer<TQVPngButton> self(this);
    const QPoint centre(width() / 2, height() / 2);
    emit mouseDown(Qt::LeftButton, modifiers, centre);
    if (!self || !isEnabled()) return;
    if (m_menu) {
        // A drop-down opens as for the mouse, without a click.
        popupDropDown();
        return;
    }
    const Look before = look();
    if (isSpeedStyle(m_buttonStyle)) {
        m_down = !m_down; // as a click inside: a toggle flips without the setter's side effects
        m_state = m_down ? bsDown : bsUp;
        notifyDown(this);
    }
    refresh(before);
    emit mouseUp(Qt::LeftButton, modifiers, centre);
    if (self) click();
}

void TQVPngButton::setFocusColor(const QColor& colour) {
    if (colour == m_focusColor) return;
    m_focusColor = colour;
    if (focusMarkShown()) update();
}

// ---------------------------------------------------------------- state and look

TQVPngButton::TButtonState TQVPngButton::paintedState() const {
    if (!m_ownEnabled) return bsDisabled;
    if (m_down) return bsDown;
    if (m_state == bsDisabled) return bsUp;
    return m_state;
}

const QPixmap& TQVPngButton::shownGlyph(TGlyphState state) const {
    return hasGlyph(state) ? glyph(state) : glyph(gsUp);
}

TQVPngButton::Look TQVPngButton::look() const {
    Look look;
    const TButtonState state = paintedState();
    const int w0 = width();
    const int h0 = height();

    const bool edge =
        (m_border && (m_buttonStyle == btSpeed || m_buttonStyle == btNormal)) ||
        ((m_mouseInControl || m_down) && state != bsDisabled && isFlatStyle(m_buttonStyle));
    if (edge) look.edge = (state == bsDown || state == bsExclusive) ? Edge::Sunken : Edge::Raised;

    // Caption rectangle as left, top, right, bottom with exclusive right and bottom.
    int left = m_captionInsets.left(), top = m_captionInsets.top();
    int right = w0 - m_captionInsets.right(), bottom = h0 - m_captionInsets.bottom();
    const TGlyphState glyph = glyphState();
    if (glyph != gsNone) {
        const QPixmap& picture = shownGlyph(glyph);
        // In the window's units: a picture for a denser screen has more pixels.
        const QSize size = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
        const int w = size.width();
        const int h = size.height();
        int x = (w0 - w) / 2;
        int y = (h0 - h) / 2;
        switch (m_textPosition) {
        case tpLeft:
            x = w0 - w;
            right -= w;
            break;
        case tpRight:
            x = 0;
            left += w;
            break;
        case tpAbove:
            y = h0 - h;
            bottom -= h;
            break;
        case tpBelow:
            y = 0;
            top += h;
            break;
        case tpNone:
        case tpOnGlyph:
            break;
        }
        if ((state == bsDown || m_down) && m_border) {
            ++x;
            ++y;
        }
        if (m_margin != -1) x += m_margin;
        look.glyphKey = picture.isNull() ? 0 : picture.cacheKey();
        look.glyphPos = {x, y};
        if (m_menu && m_markDropDown) {
            look.mark = true;
            look.markPos = {x + w, y + h / 2};
        }
    } else if (m_menu) {
        look.mark = true;
        look.markPos = m_menuTracking ? QPoint(w0 - 9, h0 / 2 + 1) : QPoint(w0 - 10, h0 / 2);
    }

    if (m_textPosition != tpNone) {
        const int t = fontMetrics().height();
        top = (top + bottom - t) / 2;
        bottom = top + t;
        int shift = 0;
        if (m_ownEnabled) {
            if (state == bsDown && m_border) ++shift;
            if (state == bsDown && m_textPosition == tpOnGlyph) ++shift;
        } else if (m_down && m_border) {
            ++shift;
        }
        look.caption = true;
        look.captionDisabled = !m_ownEnabled;
        look.captionRect = QRect(left + shift, top + shift, right - left, bottom - top);
    }
    look.focusMark = focusMarkShown();
    return look;
}

void TQVPngButton::refresh(const Look& before) {
    if (look() != before) update();
}

void TQVPngButton::setCaptionInsets(const QMargins& insets) {
    if (m_captionInsets == insets) return;
    m_captionInsets = insets;
    updateIfCaptionShown();
}

void TQVPngButton::updateIfCaptionShown() {
    if (m_textPosition != tpNone) update();
}

void TQVPngButton::normalizeForPaint() {
    if (!m_ownEnabled) {
        m_state = bsDisabled;
        if (m_glyphState != gsNone) m_glyphState = gsDisabled;
        m_dragging = false;
    } else if (m_state == bsDisabled) {
        m_state = m_down ? bsExclusive : bsUp;
    }
    if (m_down && m_state != bsDisabled) m_state = bsDown;
    if (m_glyphState != gsOver && m_glyphState != gsNone) {
        m_glyphState = m_state == bsDown ? gsDown : m_state == bsDisabled ? gsDisabled : gsUp;
    }
}

// ---------------------------------------------------------------- painting

void TQVPngButton::paintEvent(QPaintEvent*) {
    normalizeForPaint();
    const Look look = this->look();
    QPainter painter(this);

    if (!m_transparent) painter.fillRect(rect(), palette().color(backgroundRole()));
    if (look.edge != Edge::None) drawEdge(painter, look.edge);

    const TGlyphState glyph = glyphState();
    if (glyph != gsNone && look.glyphKey != 0) painter.drawPixmap(look.glyphPos, shownGlyph(glyph));
    if (look.mark) drawDropDownMark(painter, look.markPos);
    if (look.caption) drawCaption(painter, look);
    if (look.focusMark) drawFocusMark(painter);
}

void TQVPngButton::drawFocusMark(QPainter& painter) const {
    // The board's keyboard frame in small: a light line between dark edges, so it reads on
    // light and dark pictures alike; rounded like the game's pictures.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = qMin(10.0, qMin(r.width(), r.height()) / 3);
    painter.setPen(QPen(QColor(20, 22, 36, 210), 4));
    painter.drawRoundedRect(r, radius, radius);
    painter.setPen(QPen(m_focusColor, 2));
    painter.drawRoundedRect(r, radius, radius);
    painter.restore();
}

void TQVPngButton::drawEdge(QPainter& painter, Edge edge) const {
    const int w = width();
    const int h = height();
    const QColor light = palette().color(QPalette::Active, QPalette::Light);
    const QColor dark = palette().color(QPalette::Active, QPalette::Dark);
    const QColor topLeft = edge == Edge::Sunken ? dark : light;
    const QColor bottomRight = edge == Edge::Sunken ? light : dark;
    if (!m_transparent) {
        painter.fillRect(QRect(1, 1, w - 2, h - 2),
                         palette().color(QPalette::Active, QPalette::Button));
    }
    painter.fillRect(QRect(0, 0, w - 1, 1), topLeft);
    painter.fillRect(QRect(0, 0, 1, h - 1), topLeft);
    painter.fillRect(QRect(0, h - 1, w, 1), bottomRight);
    painter.fillRect(QRect(w - 1, 0, 1, h), bottomRight);
}

void TQVPngButton::drawDropDownMark(QPainter& painter, QPoint anchor) const {
    const QColor colour = palette().color(QPalette::Active, QPalette::ButtonText);
    const int x = anchor.x();
    const int y = anchor.y();
    painter.fillRect(QRect(x, y - 1, 7, 1), colour);
    painter.fillRect(QRect(x + 1, y, 5, 1), colour);
    painter.fillRect(QRect(x + 2, y + 1, 3, 1), colour);
    painter.fillRect(QRect(x + 3, y + 2, 1, 1), colour);
}

namespace {

// Draws text the way the caption is laid out: each line centred on the rectangle's middle,
// the first line at its top and further lines below it, nothing clipped. Expanded tabs move
// to the next stop of eight average character widths; unexpanded, a tab is as wide as a
// space.
void drawCentredLines(QPainter& painter, const QRect& r, const QString& text, bool expandTabs) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int tabStop = 8 * metrics.averageCharWidth();
    const int centre2 = 2 * r.left() + r.width(); // twice the middle, to stay in integers
    int baseline = r.top() + metrics.ascent();
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!expandTabs) normalised.replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (const QString& line : normalised.split(QLatin1Char('\n'))) {
        const QStringList pieces = line.split(QLatin1Char('\t'));
        int width = 0;
        QVarLengthArray<int, 8> starts;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0 && tabStop > 0) width = (width / tabStop + 1) * tabStop;
            starts.append(width);
            width += metrics.horizontalAdvance(pieces[i]);
        }
        const int left = (centre2 - width) / 2;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].isEmpty())
                painter.drawText(QPoint(left + starts[i], baseline), pieces[i]);
        }
        baseline += metrics.height();
    }
}

} // namespace

void TQVPngButton::drawCaption(QPainter& painter, const Look& look) const {
    const QRect& r = look.captionRect;
    painter.setBackgroundMode(Qt::TransparentMode);
    // A skin's FontOrientation (tenths of a degree, counter-clockwise) turns the caption
    // about its middle.
    if (const int tenths = property("FontOrientation").toInt(); tenths % 3600 != 0) {
        const QPointF centre = QRectF(r).center();
        painter.translate(centre);
        painter.rotate(-tenths / 10.0);
        painter.translate(-centre);
    }
    if (!look.captionDisabled) {
        if (m_shadow) {
            painter.setPen(m_shadowColor);
            drawCentredLines(painter, r.translated(1, 1), m_caption, true);
        }
        painter.setPen(m_fontColor.isValid()
                           ? m_fontColor
                           : palette().color(QPalette::Active, QPalette::WindowText));
        drawCentredLines(painter, r, m_caption, true);
    } else {
        // Embossed: a light copy one pixel down and right under the dark caption.
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        drawCentredLines(painter, r.translated(1, 1), m_caption, false);
        painter.setPen(palette().color(QPalette::Active, QPalette::Dark));
        drawCentredLines(painter, r, m_caption, false);
    }
}

// ---------------------------------------------------------------- events

bool TQVPngButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void TQVPngButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Handled here instead of the base class, which would repaint every button of a
        // window that is only disabled for the length of a long action.
        const Look before = look();
        m_ownEnabled = isButtonEnabled();
        if (!m_ownEnabled) {
            m_state = bsDisabled;
            if (m_glyphState != gsNone) m_glyphState = gsDisabled;
            m_dragging = false;
        } else if (m_state == bsDisabled) {
            m_state = m_down ? bsExclusive : bsUp;
        }
        if (!isEnabled() && m_dragging) {
            // The window was disabled under a held press; its release will not reach the
            // button, so the press is dropped now.
            m_dragging = false;
            m_state = m_down ? bsExclusive : bsUp;
        }
        refresh(before);
        return;
    }
    if (event->type() == QEvent::FontChange) {
        // Only the caption uses the font.
        updateGeometry();
        updateIfCaptionShown();
        return;
    }
    QWidget::changeEvent(event);
}

void TQVPngButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (m_mouseInControl || !isEnabled() || QWidget::mouseGrabber() ||
        QApplication::activePopupWidget()) {
        return;
    }
    const Look before = look();
    m_mouseInControl = true;
    if (m_glyphState != gsNone && hasGlyph(gsOver) && !m_down) m_glyphState = gsOver;
    refresh(before);
    emit mouseEnter();
}

void TQVPngButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // The button's own Enabled: a leave while only the window is disabled still clears the
    // pointer-over look.
    if (!m_mouseInControl || !m_ownEnabled || m_dragging) return;
    const Look before = look();
    m_mouseInControl = false;
    if (m_glyphState != gsNone && hasGlyph(gsOver)) m_glyphState = gsUp;
    refresh(before);
    emit mouseLeave();
}

void TQVPngButton::mousePressEvent(QMouseEvent* event) {
    pressStep(event);
}

void TQVPngButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_menuTracking) return;
    QPointer<TQVPngButton> self(this);
    pressStep(event); // the second press of a double-click is a press like any other
    if (self && event->button() == Qt::LeftButton && m_down) emit doubleClicked();
}

void TQVPngButton::pressStep(QMouseEvent* event) {
    if (m_menuTracking || m_dragging) return;
    QPointer<TQVPngButton> self(this);
    const Qt::MouseButton button = event->button();
    const QPoint pos = pixelOf(event->position());
    emit mouseDown(button, event->modifiers(), pos);
    if (!self) return;

    Look before = look();
    if (!m_mouseInControl && isEnabled()) m_mouseInControl = true;
    if (button != Qt::LeftButton || !isEnabled()) {
        refresh(before);
        return;
    }
    if (!m_down) {
        m_state = bsDown;
        if (m_glyphState != gsNone) m_glyphState = gsDown;
    }
    m_dragging = true;
    m_menuTracking = true;
    refresh(before);

    // While the menu is open a nested event loop runs; presses that reach the button then,
    // including the one that closes the menu, are ignored because the menu is tracking.
    if (popupDropDown()) {
        if (!self) return;
        releaseStep(button, pos); // no click: the menu is still tracking
    }
    if (!self) return;
    before = look();
    m_menuTracking = false;
    refresh(before);
}

void TQVPngButton::mouseMoveEvent(QMouseEvent* event) {
    QPointer<TQVPngButton> self(this);
    emit mouseMove(event->modifiers(), pixelOf(event->position()));
    if (!self || !m_dragging) return;
    const TButtonState state =
        m_down ? bsExclusive : (inside(event->position(), size()) ? bsDown : bsUp);
    if (state == m_state) return;
    const Look before = look();
    m_state = state;
    refresh(before);
}

void TQVPngButton::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<TQVPngButton> self(this);
    emit mouseUp(event->button(), event->modifiers(), pixelOf(event->position()));
    if (self) releaseStep(event->button(), event->position());
}

void TQVPngButton::releaseStep(Qt::MouseButton button, QPointF pos) {
    if (!m_dragging || button != Qt::LeftButton) return;
    const Look before = look();
    m_dragging = false;
    const bool in = inside(pos, size());
    m_state = bsUp;
    if (in) {
        if (isSpeedStyle(m_buttonStyle)) {
            m_down = !m_down; // directly: a click toggles without the setter's side effects
            if (m_down) m_state = bsDown;
            notifyDown(this);
        }
    } else {
        m_mouseInControl = false;
        if (m_down) m_state = bsExclusive;
    }
    refresh(before);
    if (in && !m_menuTracking) click();
}

void TQVPngButton::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!press || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event); // Escape, the arrows and the rest go to the window
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return; // a held key presses once
    if (!m_focusMark) {
        const Look before = look();
        m_focusMark = true;
        refresh(before);
    }
    pressByKey(modifiers);
}

// The base class would repaint on every change of focus; the button repaints only when its
// mark comes or goes.
void TQVPngButton::focusInEvent(QFocusEvent* event) {
    const Look before = look();
    m_focusMark = event->reason() == Qt::TabFocusReason ||
                  event->reason() == Qt::BacktabFocusReason ||
                  (m_focusMark && event->reason() == Qt::ActiveWindowFocusReason);
    refresh(before);
}

void TQVPngButton::focusOutEvent(QFocusEvent* event) {
    if (m_focusMark) update();
    // Back in the window later, the mark comes back with the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusMark = false;
}

bool TQVPngButton::inside(QPointF pos, QSize size) {
    return pos.x() >= 0 && pos.x() < size.width() && pos.y() >= 0 && pos.y() < size.height();
}

// ---------------------------------------------------------------- drop-down menu

QPoint TQVPngButton::dropDownPoint() const {
    if (!m_menu) return {0, 0};
    const int w = width();
    const int h = height();
    // A right-to-left menu hangs to the left of its point, so its right edge is aligned.
    const bool rightAligned = m_menu->layoutDirection() == Qt::RightToLeft;
    QPoint point;
    if (m_menuPosition == dmpBottom)
        point = rightAligned ? QPoint(w + 1, h) : QPoint(-1, h);
    else
        point = rightAligned ? QPoint(-1, -1) : QPoint(w, -1);
    return {static_cast<qint16>(point.x()), static_cast<qint16>(point.y())};
}

bool TQVPngButton::popupDropDown() {
    QPointer<QMenu> menu = m_menu;
    if (!menu) return false;
    menu->exec(ScaledStage::toGlobal(this, dropDownPoint())); // returns when the menu closes
    return true;
}
