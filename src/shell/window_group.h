// The game's borderless windows: their shapes, dragging them by their backgrounds, full screen
// and hiding the game.
//
// The main, settings and player windows form a group: they always stand at the same place,
// so switching between them looks like one window changing its page, and dragging any of them
// moves all three. The information window drags alone. Every window takes the outline of its
// background picture each time it is shown.
//
// Where windows cannot place themselves (Wayland), the compositor moves a dragged window
// (QWindow::startSystemMove) and the group cannot move as one: the other windows are transient
// children of the main window, which the compositor places over it each time they are shown.
//
// The group also fits the game to the screen: when the screen's free area is smaller than the
// main window, every window of the group and every single window is shown scaled down by one
// factor (`ScaledStage`), and in full screen the main window is scaled to fill the screen. A
// window joins the scaling by joining the group, as a group or a single window.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QMouseEvent;

// Shows a single window (information, rules) and brings it to the front: the first time
// centred on `over`, afterwards where the player left it. `placed` remembers the first time.
void showCentredOnce(QWidget* window, const QWidget* over, bool* placed);

class WindowGroup : public QObject {
    Q_OBJECT
  public:
    using Background = std::function<QImage()>;

    explicit WindowGroup(QObject* parent = nullptr);

    // A window of the group. Presses and moves that reach the window itself (its background,
    // or a background picture that lets the mouse through) drag the group; `background` gives
    // the picture its outline is cut from at each showing.
    // `painted` is what the window paints itself under its controls, for its scaled stage;
    // none: the same as `background`.
    void addGroupWindow(QWidget* window, Background background, Background painted = {});
    // A window that is shaped and dragged like the others but moves alone.
    void addSingleWindow(QWidget* window, Background background, Background painted = {});
    // The main window, which the full-screen switch works on and whose screen sets the scale.
    void setMainWindow(QWidget* window) { main_ = window; }
    QWidget* mainWindow() const { return main_; }

    // The scale of every window outside full screen: 1, or less when the screen is too small.
    double scale() const { return scale_; }
    void setScale(double scale);
    // Takes the scale from the main window's screen: the largest, up to 1, at which the main
    // window fits into the screen's free area (without its panels).
    void fitScreen();
    // Fits the screen now and again whenever its free area changes.
    void followScreen();

    // The drag handlers (ImageBgnMouseDown / ImageBgnMouseMove and their kin). `window` is the
    // window whose background was pressed; positions are taken from the event.
    void mouseDown(QWidget* window, QMouseEvent* event);
    void mouseMove(QWidget* window, QMouseEvent* event);
    bool dragging() const { return dragging_; }
    // Whether the compositor moves dragged windows (startSystemMove) instead of the game
    // placing them: where the platform cannot place windows (Wayland). Tests switch it.
    bool systemMoves() const { return systemMoves_; }
    void setSystemMoves(bool on) { systemMoves_ = on; }

    // Hides the game: back to a window first when in full screen, then every visible window
    // of the game is minimised.
    void hideGame();
    // Shows the windows hideGame minimised again, the main window first. Where a client cannot
    // take its windows out of the minimised state (Wayland), each is shown anew, as a new
    // window. True when the game was hidden.
    bool showHiddenAgain();

    // Full screen: the main window covers the screen in black with its content scaled to fill
    // it, in the middle; the display mode is never changed.
    void toggleFullScreen();
    bool fullScreen() const { return fullScreen_; }

    // Cuts the window's outline from its background now. A null background leaves the
    // window's outline as it is (the window shapes itself).
    void reshape(QWidget* window);
    // The same for every visible window (after a skin changed their backgrounds).
    void reshapeVisible();

  signals:
    void fullScreenChanged(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Member {
        QPointer<QWidget> window;
        Background background;
        bool group = true;
        Background painted;
        QSize design; // the window's size as drawn
    };
    void add(QWidget* window, Background background, Background painted, bool group);
    const Member* member(const QObject* window) const;
    // The member window that `object` is, or whose scaled content it is.
    QWidget* memberWindow(QObject* object) const;
    // Gives the window its stage and size for the scale it is shown at now.
    void applyScale(const Member& m);
    // The scale a window is shown at: the screen's fit, or in full screen, for the group, the
    // main window's content's.
    double scaleOf(const Member& m) const;
    // Where the main window's content stands on the screen in full screen.
    QPoint fullScreenContentPos() const;
    // The other windows of the group take the scale of the moment and stand at pos.
    void regroup(QPoint pos);
    void enterFullScreen();
    void leaveFullScreen();
    // Hands the drag of a pressed window to the compositor.
    void startSystemMove(QWidget* window, QMouseEvent* event);

    std::vector<Member> members_;
    QPointer<QWidget> main_;
    bool systemMoves_ = false;
    // The windows hideGame minimised, in the order they are to come back.
    std::vector<QPointer<QWidget>> hidden_;
    // One drag anchor for the whole program: only one mouse.
    bool dragging_ = false;
    QPoint anchor_; // the press point in the pressed window's coordinates
    bool fullScreen_ = false;
    QPoint windowedPos_;
    double scale_ = 1.0;
    QMetaObject::Connection screenWatch_;
};
