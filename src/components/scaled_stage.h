// A window shown larger or smaller than it was drawn.
//
// Every window of the game is laid out in pixels of its pictures (the large ones 1024 × 768).
// When the screen is too small for that, or the game fills it in full screen, the window's
// controls move into a content widget of the drawn size, and a graphics view that fills the
// window shows that content scaled. Qt carries clicks, moves, keys, focus, tooltips and
// mapToGlobal through the view, so the controls keep working in their own pixels. At scale 1
// no window has a stage: it stays exactly as it was drawn.
#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <functional>

class QGraphicsProxyWidget;

// The scale at which a window of `design` size fits into `available` (the screen less its
// panels), keeping its proportions: 1 when it fits, smaller when it does not, never larger.
double fitScale(QSize design, QSize available);
// The scale at which a window of `design` size fills `screen`, keeping its proportions.
double fillScale(QSize design, QSize screen);
// `design` at `scale`, rounded to whole pixels.
QSize scaledSize(QSize design, double scale);

class ScaledStage : public QGraphicsView {
    Q_OBJECT
  public:
    using Picture = std::function<QImage()>;

    // Moves every control of `window` into the stage's content, which keeps the drawn size
    // `design` and paints `background` (if any) under the controls, black elsewhere.
    ScaledStage(QWidget* window, QSize design, Picture background);
    ~ScaledStage() override;

    // Hands the controls back to the window, in their places, and deletes the stage.
    void release();
    // Shows the content at `scale`, centred in the stage.
    void setScale(double scale);
    double scale() const { return scale_; }
    QSize design() const { return design_; }
    // Where the window's controls live while it is staged.
    QWidget* content() const;
    // Moves a control that was made on the window after it was staged into the content.
    void adopt(QWidget* control);

    // The stage of `window`, or null.
    static ScaledStage* of(const QWidget* window);
    // The window `control` belongs to: its own window, or the staged window that shows it.
    static QWidget* windowOf(const QWidget* control);
    // Where `window`'s controls live: its stage's content, or the window itself.
    static QWidget* controlsOf(QWidget* window);
    // The screen point of `pos` in `control`. QWidget::mapToGlobal scales the window's own
    // place on the screen along with the content when a widget sits in a scaled view.
    static QPoint toGlobal(const QWidget* control, QPoint pos);
    // Gives `control` the keyboard, and on a scaled window the stage too: the keys go to the
    // view, which hands them to the control.
    static void giveFocus(QWidget* control, Qt::FocusReason reason);

  protected:
    // Keys nobody in the content used go on to the window, as they would without a stage; a
    // view would scroll with the arrows.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void place();
    QPointer<QWidget> window_;
    QSize design_;
    double scale_ = 1.0;
    QGraphicsProxyWidget* proxy_ = nullptr;
};
