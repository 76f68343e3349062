#include "shell/window_group.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "components/window_shape.h"

namespace {

// The main window's 1024 × 768 content in full screen: its background and, as children, all
// of its controls, cut to the background's outline.
class Stage : public QWidget {
  public:
    Stage(QWidget* parent, std::function<QImage()> background)
        : QWidget(parent), background_(std::move(background)) {
        setObjectName(QStringLiteral("FullScreenStage"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage picture = background_ ? background_() : QImage();
        p.fillRect(rect(), Qt::black);
        if (!picture.isNull()) p.drawImage(0, 0, picture);
    }

  private:
    std::function<QImage()> background_;
};

constexpr QSize ContentSize(1024, 768);

} // namespace

WindowGroup::WindowGroup(QObject* parent) : QObject(parent) {}

void WindowGroup::addGroupWindow(QWidget* window, Background background) {
    members_.push_back({window, std::move(background), true});
    // Moves without a button must arrive too: they end a drag.
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void WindowGroup::addSingleWindow(QWidget* window, Background background) {
    members_.push_back({window, std::move(background), false});
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

const WindowGroup::Member* WindowGroup::member(const QObject* window) const {
    for (const Member& m : members_)
        if (m.window == window) return &m;
    return nullptr;
}

void WindowGroup::reshape(QWidget* window) {
    const Member* m = member(window);
    if (!m || !m->background) return;
    const QImage picture = m->background();
    if (picture.isNull()) return;
    if (window == main_ && fullScreen()) {
        window->clearMask();
        applyWindowShape(stage_, picture);
        return;
    }
    applyWindowShape(window, picture);
}

void WindowGroup::reshapeVisible() {
    for (const Member& m : members_)
        if (m.window && m.window->isVisible()) reshape(m.window);
}

void WindowGroup::mouseDown(QWidget* window, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    anchor_ = event->position().toPoint();
    (void)window;
}

void WindowGroup::mouseMove(QWidget* window, QMouseEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!dragging_ || event->buttons() != Qt::LeftButton || modifiers != Qt::NoModifier) {
        dragging_ = false;
        return;
    }
    if (window == main_ && fullScreen()) return;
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
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window) return false;
    switch (event->type()) {
    case QEvent::Show:
        // Now, and once more after the window's own show handling, which may shape it too.
        reshape(window);
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(window)] {
            if (w && w->isVisible()) reshape(w);
        });
        break;
    case QEvent::MouseButtonPress:
        mouseDown(window, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(window, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Paint:
        if (window == main_ && fullScreen()) {
            QPainter p(window);
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(), Qt::black);
            return true;
        }
        break;
    case QEvent::Resize:
        if (window == main_ && fullScreen()) centreStage();
        break;
    default:
        break;
    }
    return false;
}

void WindowGroup::hideGame() {
    if (fullScreen()) leaveFullScreen();
    for (const Member& m : members_)
        if (m.window && m.window->isVisible()) m.window->showMinimized();
}

void WindowGroup::toggleFullScreen() {
    if (fullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
}

void WindowGroup::enterFullScreen() {
    if (!main_ || stage_) return;
    const Member* m = member(main_);
    windowedPos_ = main_->pos();
    auto* stage = new Stage(main_, m ? m->background : Background());
    stage->resize(ContentSize);
    // Every control moves into the stage in its stacking order, keeping its place and whether
    // it was shown.
    const QObjectList children = main_->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == stage || w->isWindow()) continue;
        const bool shown = !w->isHidden();
        const QRect geometry = w->geometry();
        w->setParent(stage);
        w->setGeometry(geometry);
        w->setVisible(shown);
    }
    stage_ = stage;
    main_->clearMask();
    main_->setMinimumSize(0, 0);
    main_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    stage->show();
    main_->showFullScreen();
    // Without a window manager the full-screen request may not resize the window.
    if (QScreen* screen = main_->screen()) main_->setGeometry(screen->geometry());
    centreStage();
    reshape(main_);
    emit fullScreenChanged(true);
}

void WindowGroup::leaveFullScreen() {
    if (!main_ || !stage_) return;
    QWidget* stage = stage_;
    const QObjectList children = stage->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const bool shown = !w->isHidden();
        const QRect geometry = w->geometry();
        w->setParent(main_);
        w->setGeometry(geometry);
        w->setVisible(shown);
    }
    stage_ = nullptr;
    delete stage;
    main_->showNormal();
    main_->setFixedSize(ContentSize);
    main_->move(windowedPos_);
    reshape(main_);
    main_->update();
    emit fullScreenChanged(false);
}

void WindowGroup::centreStage() {
    if (!stage_ || !main_) return;
    stage_->move((main_->width() - ContentSize.width()) / 2,
                 (main_->height() - ContentSize.height()) / 2);
}
