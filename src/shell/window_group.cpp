#include "shell/window_group.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "components/scaled_stage.h"
#include "components/window_shape.h"

namespace {

// The size the main window is drawn at.
constexpr QSize ContentSize(1024, 768);

} // namespace

void showCentredOnce(QWidget* window, const QWidget* over, bool* placed) {
    if (!*placed && over) {
        *placed = true;
        const QRect main = over->frameGeometry();
        window->move(main.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowGroup::WindowGroup(QObject* parent)
    : QObject(parent),
      systemMoves_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

void WindowGroup::addGroupWindow(QWidget* window, Background background, Background painted) {
    add(window, std::move(background), std::move(painted), true);
}

void WindowGroup::addSingleWindow(QWidget* window, Background background, Background painted) {
    add(window, std::move(background), std::move(painted), false);
}

void WindowGroup::add(QWidget* window, Background background, Background painted, bool group) {
    if (!painted) painted = background;
    members_.push_back({window, std::move(background), group, std::move(painted), window->size()});
    // Moves without a button must arrive too: they end a drag.
    window->setMouseTracking(true);
    window->installEventFilter(this);
    if (scale_ != 1.0) applyScale(members_.back());
}

void WindowGroup::followScreen() {
    fitScreen();
    QObject::disconnect(screenWatch_);
    if (QScreen* screen = main_ ? main_->screen() : QGuiApplication::primaryScreen())
        screenWatch_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &WindowGroup::fitScreen);
}

void WindowGroup::fitScreen() {
    QScreen* screen = main_ ? main_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    setScale(fitScale(ContentSize, area.size()));
    if (scale_ == 1.0 || !main_ || fullScreen_) return;
    // A scaled game fills the free area: it starts in its middle and never stays partly off it.
    QRect placed(main_->pos(), main_->size());
    if (!main_->isVisible()) placed.moveCenter(area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    for (const Member& m : members_)
        if (m.group && m.window) m.window->move(placed.topLeft());
}

void WindowGroup::setScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    for (const Member& m : members_) {
        applyScale(m);
        if (m.window && m.window->isVisible()) reshape(m.window);
    }
}

double WindowGroup::scaleOf(const Member& m) const {
    // In full screen the whole group stands over the main window's content, at its scale.
    if (fullScreen_ && m.group && main_)
        if (const QScreen* screen = main_->screen())
            return fillScale(ContentSize, screen->geometry().size());
    return scale_;
}

QPoint WindowGroup::fullScreenContentPos() const {
    const QScreen* screen = main_ ? main_->screen() : nullptr;
    if (!screen) return {};
    const QRect area = screen->geometry();
    const QSize content = scaledSize(ContentSize, fillScale(ContentSize, area.size()));
    return area.topLeft() +
           QPoint((area.width() - content.width()) / 2, (area.height() - content.height()) / 2);
}

void WindowGroup::applyScale(const Member& m) {
    QWidget* window = m.window;
    if (!window) return;
    const bool full = window == main_ && fullScreen_;
    const double scale = scaleOf(m);
    ScaledStage* stage = ScaledStage::of(window);
    if (!full && scale == 1.0) {
        if (!stage) return;
        stage->release();
        window->setFixedSize(m.design);
        return;
    }
    if (!stage) {
        stage = new ScaledStage(window, m.design, m.painted);
        stage->content()->setMouseTracking(true);
        stage->content()->installEventFilter(this);
    }
    if (full) {
        const QScreen* screen = window->screen();
        stage->setScale(screen ? fillScale(m.design, screen->geometry().size()) : 1.0);
    } else {
        stage->setScale(scale);
        window->setFixedSize(scaledSize(m.design, scale));
    }
    stage->setGeometry(window->rect());
}

const WindowGroup::Member* WindowGroup::member(const QObject* window) const {
    for (const Member& m : members_)
        if (m.window == window) return &m;
    return nullptr;
}

QWidget* WindowGroup::memberWindow(QObject* object) const {
    if (member(object)) return static_cast<QWidget*>(object);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow()) return nullptr;
    QWidget* window = ScaledStage::windowOf(widget);
    return window != widget && member(window) ? window : nullptr;
}

void WindowGroup::reshape(QWidget* window) {
    const Member* m = member(window);
    if (!m || !m->background) return;
    if (ScaledStage::of(window)) {
        // Full screen is black around the content, which paints black outside its outline.
        if (window == main_ && fullScreen()) {
            window->clearMask();
            return;
        }
        // A window that shapes itself at its drawn size takes its painted picture's outline.
        QImage picture = m->background();
        if (picture.isNull() && m->painted) picture = m->painted();
        if (picture.isNull()) return;
        picture.setDevicePixelRatio(1.0); // scaled to the window's size in its own units
        applyWindowShape(window, picture.scaled(window->size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
        return;
    }
    const QImage picture = m->background();
    if (picture.isNull()) return;
    applyWindowShape(window, picture);
}

void WindowGroup::reshapeVisible() {
    for (const Member& m : members_)
        if (m.window && m.window->isVisible()) reshape(m.window);
}

void WindowGroup::mouseDown(QWidget* window, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // A press on a scaled window's content comes in the content's own pixels.
    const bool staged = ScaledStage::of(window) != nullptr;
    anchor_ = staged ? window->mapFromGlobal(event->globalPosition()).toPoint()
                     : event->position().toPoint();
    if (systemMoves_) startSystemMove(window, event);
}

void WindowGroup::startSystemMove(QWidget* window, QMouseEvent* event) {
    // The compositor takes the pointer from the press on, so the rules of a drag are settled
    // here: only the left button, no key held, and in full screen the group stays put.
    if (event->buttons() != Qt::LeftButton ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const Member* m = member(window);
    if (fullScreen() && m && (window == main_ || m->group)) return;
    QWindow* handle = window->windowHandle();
    // A compositor that refuses leaves the drag to mouseMove, which moves the window itself.
    if (handle && handle->startSystemMove()) dragging_ = false;
}

void WindowGroup::mouseMove(QWidget* window, QMouseEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!dragging_ || event->buttons() != Qt::LeftButton || modifiers != Qt::NoModifier) {
        dragging_ = false;
        return;
    }
    // In full screen the group stays over the content.
    if (fullScreen() && (window == main_ || (member(window) && member(window)->group))) return;
    // The pressed point stays under the pointer: the window goes where the pointer is, less
    // the anchor. (Taking the pointer's screen position rather than the step since the last
    // event keeps the window steady when moves arrive late.)
    const QPoint target = event->globalPosition().toPoint() - anchor_;
    window->move(target);
    const Member* m = member(window);
    if (!m || !m->group) return;
    for (const Member& other : members_)
        if (other.group && other.window && other.window != window) {
            if (other.window == main_ && fullScreen())
                windowedPos_ = target;
            else
                other.window->move(target);
        }
}

bool WindowGroup::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = memberWindow(watched);
    if (!window) return false;
    // Presses and moves on the window's background, or on its scaled content's, drag.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mouseDown(window, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(window, static_cast<QMouseEvent*>(event));
        return true;
    default:
        break;
    }
    if (window != watched) return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A control made on a scaled window belongs in its content.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            child && !child->isWindow() && ScaledStage::of(window)) {
            QTimer::singleShot(
                0, this, [window = QPointer<QWidget>(window), child = QPointer<QWidget>(child)] {
                    if (!window || !child) return;
                    if (ScaledStage* stage = ScaledStage::of(window)) stage->adopt(child);
                });
        }
        break;
    case QEvent::Show:
        // In full screen a window of the group opens over the main window's content.
        if (fullScreen() && window != main_ && member(window) && member(window)->group)
            window->move(fullScreenContentPos());
        // Now, and once more after the window's own show handling, which may shape it too.
        reshape(window);
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(window)] {
            if (w && w->isVisible()) reshape(w);
        });
        break;
    case QEvent::Paint:
        if (window == main_ && fullScreen()) {
            QPainter p(window);
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(), Qt::black);
            return true;
        }
        break;
    case QEvent::Resize:
        if (ScaledStage* stage = ScaledStage::of(window)) stage->setGeometry(window->rect());
        break;
    default:
        break;
    }
    return false;
}

void WindowGroup::hideGame() {
    if (fullScreen()) leaveFullScreen();
    hidden_.clear();
    // The main window first: it comes back first, under the others.
    for (const bool others : {false, true})
        for (const Member& m : members_)
            if (m.window && m.window->isVisible() && (m.window != main_) == others)
                hidden_.emplace_back(m.window);
    for (const QPointer<QWidget>& window : hidden_)
        window->showMinimized();
}

bool WindowGroup::showHiddenAgain() {
    std::vector<QPointer<QWidget>> hidden;
    hidden.swap(hidden_);
    bool shown = false;
    for (const QPointer<QWidget>& window : hidden) {
        if (!window || !window->isVisible()) continue;
        if (systemMoves_) {
            // A client cannot end the minimised state it asked for; the compositor shows a
            // window made anew, and places a transient one over the main window again.
            window->hide();
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
        } else {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
        }
        shown = true;
    }
    return shown;
}

void WindowGroup::toggleFullScreen() {
    if (fullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
}

void WindowGroup::enterFullScreen() {
    if (!main_ || fullScreen_) return;
    const Member* m = member(main_);
    windowedPos_ = main_->pos();
    fullScreen_ = true;
    main_->clearMask();
    main_->setMinimumSize(0, 0);
    main_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m) applyScale(*m);
    main_->showFullScreen();
    // Without a window manager the full-screen request may not resize the window. A compositor
    // always sizes it itself, and takes the full-screen state only with the first picture
    // drawn at the size it asked for: a window already at that size would draw none.
    if (QScreen* screen = main_->screen(); screen && !systemMoves_)
        main_->setGeometry(screen->geometry());
    reshape(main_);
    regroup(fullScreenContentPos());
    emit fullScreenChanged(true);
}

void WindowGroup::leaveFullScreen() {
    if (!main_ || !fullScreen_) return;
    const Member* m = member(main_);
    fullScreen_ = false;
    main_->showNormal();
    if (m) applyScale(*m);
    if (!ScaledStage::of(main_)) main_->setFixedSize(ContentSize);
    main_->move(windowedPos_);
    reshape(main_);
    main_->update();
    regroup(windowedPos_);
    emit fullScreenChanged(false);
}

void WindowGroup::regroup(QPoint pos) {
    for (const Member& other : members_) {
        if (!other.group || !other.window || other.window == main_) continue;
        applyScale(other);
        other.window->move(pos);
        if (other.window->isVisible()) reshape(other.window);
    }
}
