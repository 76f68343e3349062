/*
 * Shows a window's controls scaled by moving them into a separate content widget, embedding that
 * in a graphics scene and drawing the scene through a view laid over the window. The constructor
 * does the move and release() undoes it; in between, place() rebuilds the view's transform on each
 * scale change or resize. The static helpers find the stage by its object name and translate
 * between a control, its content widget and the real window, so callers need not know whether a
 * window is staged.
 */
#include "components/scaled_stage.h"

#include "components/accessibility.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

// The tighter axis decides: 1024 × 768 in 800 × 700 gives min(0.78125, 0.911…) = 0.78125. An empty
// size yields 1 and so never reaches the division.
double fitScale(QSize design, QSize available) {
    if (design.isEmpty() || available.isEmpty()) return 1.0;
    const double scale = std::min(double(available.width()) / design.width(),
                                  double(available.height()) / design.height());
    return std::min(scale, 1.0);
}

// Unlike fitScale there is no cap at 1: 1024 × 768 on 1920 × 1080 gives min(1.875, 1.40625) =
// 1.40625.
double fillScale(QSize design, QSize screen) {
    if (design.isEmpty() || screen.isEmpty()) return 1.0;
    return std::min(double(screen.width()) / design.width(),
                    double(screen.height()) / design.height());
}

QSize scaledSize(QSize design, double scale) {
    // A hair below the exact product still counts as the whole pixel: 1024 × 0.78125 is 800.
    auto side = [scale](int length) { return std::max(1, int(std::floor(length * scale + 1e-6))); };
    return {side(design.width()), side(design.height())};
}

namespace {

// The window's controls at their drawn size, over the window's background picture.
class StageContent : public QWidget {
  public:
    // The content has no parent widget to inherit from, so the window's font and palette are
    // copied by hand.
    StageContent(QWidget* window, ScaledStage::Picture background)
        : window_(window), background_(std::move(background)) {
        setObjectName(QStringLiteral("StageContent"));
        // Qt does not clear an opaque widget before painting, so paintEvent must cover the whole
        // dirty area itself; the black fill does that.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFont(window->font());
        setPalette(window->palette());
    }
    QPointer<QWidget> window_;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::black);
        const QImage picture = background_ ? background_() : QImage();
        if (!picture.isNull()) p.drawImage(0, 0, picture);
    }

  private:
    ScaledStage::Picture background_;
};

// Moves `control` to `parent`, keeping its place, its stacking and whether it shows.
void moveControl(QWidget* control, QWidget* parent) {
    // Read before setParent, which hides the widget. isHidden() is the control's own state,
    // whereas isVisible() would also be false for every control of a window not yet shown.
    const bool shown = !control->isHidden();
    const QRect geometry = control->geometry();
    control->setParent(parent);
    control->setGeometry(geometry);
    control->setVisible(shown);
}

} // namespace

ScaledStage::ScaledStage(QWidget* window, QSize design, Picture background)
    : QGraphicsView(window), window_(window), design_(design) {
    setObjectName(QStringLiteral("ScaledStage"));
    auto* content = new StageContent(window, std::move(background));
    content->resize(design);
    // Screen readers find the controls here: it is the window they belong to.
    setAccessibleRole(content, QAccessible::Window);
    content->setAccessibleName(window->windowTitle());
    setAccessibleName(window->windowTitle());
    // Remembered before the moves, because reparenting a focused control takes its focus away.
    QWidget* focus = window->focusWidget();
    // In stacking order, so every control stays above the ones it covered.
    const QObjectList children = window->children();
    // Iterates over a copy of the list, as each move removes an entry from window->children(). The
    // stage is already among those children, hence the test against this; dialogs and other
    // top-level widgets stay with the window.
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != this && !w->isWindow()) moveControl(w, content);
    }
    auto* scene = new QGraphicsScene(this);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(design)));
    // The proxy takes ownership of the content, the scene owns the proxy and the stage owns the
    // scene, so deleting the stage deletes any control still inside.
    proxy_ = scene->addWidget(content);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(Qt::black);
    // Pictures are resampled smoothly; text is laid out at the size it is shown.
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setFocusPolicy(Qt::StrongFocus);
    window->setFocusProxy(this);
    setGeometry(window->rect());
    show();
    restoreTabOrder(window);
    if (focus && focus != window && content->isAncestorOf(focus)) focus->setFocus();
}

ScaledStage::~ScaledStage() = default;

QWidget* ScaledStage::content() const {
    return proxy_ ? proxy_->widget() : nullptr;
}

// The controls must leave before the stage is deleted, since the content is destroyed with it.
void ScaledStage::release() {
    QWidget* from = content();
    if (window_ && from) {
        QWidget* focus = from->focusWidget();
        const QObjectList children = from->children();
        for (QObject* child : children) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow()) moveControl(w, window_);
        }
        if (window_->focusProxy() == this) window_->setFocusProxy(nullptr);
        if (focus && window_->isAncestorOf(focus)) focus->setFocus();
    }
    // The stage may be handling the very event that let it go.
    hide();
    // Once detached, of() no longer finds this stage, although its deletion waits for the event
    // loop.
    setParent(nullptr);
    if (window_) restoreTabOrder(window_); // the controls are the window's own again
    deleteLater();
}

// Accepts only direct children of the window; a nested control moves along with its parent.
void ScaledStage::adopt(QWidget* control) {
    QWidget* to = content();
    if (to && control && control != this && !control->isWindow() &&
        control->parentWidget() == window_)
        moveControl(control, to);
}

void ScaledStage::setScale(double scale) {
    scale_ = scale;
    place();
}

void ScaledStage::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    place();
}

void ScaledStage::place() {
    // A window sized for the scale is filled exactly, its rounding shared out over the axes;
    // a larger one (full screen) shows the content centred.
    const QSize room = viewport()->size();
    // For 1024 × 768 at 0.66 the exact size is 675 × 506. A viewport of that size gets 675/1024
    // and 506/768 instead of 0.66, so no black strip is left at an edge.
    const QSize exact = scaledSize(design_, scale_);
    double sx = scale_;
    double sy = scale_;
    if (room == exact) {
        sx = double(room.width()) / design_.width();
        sy = double(room.height()) / design_.height();
    }
    setTransform(QTransform::fromScale(sx, sy));
}

void ScaledStage::keyPressEvent(QKeyEvent* event) {
    // Ignored first, so the event counts as used only if something in the scene accepts it;
    // otherwise Qt passes it on to the parent window.
    event->ignore();
    if (scene()) QCoreApplication::sendEvent(scene(), event);
}

void ScaledStage::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
    if (scene()) QCoreApplication::sendEvent(scene(), event);
}

void ScaledStage::giveFocus(QWidget* control, Qt::FocusReason reason) {
    control->setFocus(reason);
    if (ScaledStage* stage = of(windowOf(control))) stage->setFocus(reason);
}

// Searching direct children only keeps a stage inside a child dialog from being taken for this
// window's own.
ScaledStage* ScaledStage::of(const QWidget* window) {
    return window ? window->findChild<ScaledStage*>(QStringLiteral("ScaledStage"),
                                                    Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QWidget* ScaledStage::windowOf(const QWidget* control) {
    if (!control) return nullptr;
    QWidget* window = control->window();
    // For a staged control, window() stops at the content, which has no parent widget, so the real
    // window comes from the content's pointer.
    if (const auto* content = dynamic_cast<const StageContent*>(window))
        return content->window_ ? content->window_.data() : window;
    return window;
}

QWidget* ScaledStage::controlsOf(QWidget* window) {
    const ScaledStage* stage = of(window);
    QWidget* content = stage ? stage->content() : nullptr;
    return content ? content : window;
}

QPoint ScaledStage::toGlobal(const QWidget* control, QPoint pos) {
    const QWidget* content = control->window();
    const QGraphicsProxyWidget* proxy = content->graphicsProxyWidget();
    const QList<QGraphicsView*> views =
        proxy && proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView*>();
    if (views.isEmpty()) return control->mapToGlobal(pos);
    // Goes from control to content to scene, then through the view's transform to the viewport. In
    // an 800 × 600 viewport at 0.78125, content point (512, 384) lands at (400, 300).
    const QPointF inScene = proxy->mapToScene(QPointF(control->mapTo(content, pos)));
    const QGraphicsView* view = views.first();
    return view->viewport()->mapToGlobal(view->mapFromScene(inScene));
}
