// The game's borderless windows: their shapes, dragging them by their backgrounds, full screen
// and hiding the game.
//
// The main, settings and player windows form a group: they always stand at the same place,
// so switching between them looks like one window changing its page, and dragging any of them
// moves all three. The information window drags alone. Every window takes the outline of its
// background picture each time it is shown.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QMouseEvent;

class WindowGroup : public QObject {
    Q_OBJECT
  public:
    using Background = std::function<QImage()>;

    explicit WindowGroup(QObject* parent = nullptr);

    // A window of the group. Presses and moves that reach the window itself (its background,
    // or a background picture that lets the mouse through) drag the group; `background` gives
    // the picture its outline is cut from at each showing.
    void addGroupWindow(QWidget* window, Background background);
    // A window that is shaped and dragged like the others but moves alone.
    void addSingleWindow(QWidget* window, Background background);
    // The main window, which the full-screen switch works on.
    void setMainWindow(QWidget* window) { main_ = window; }

    // The drag handlers (ImageBgnMouseDown / ImageBgnMouseMove and their kin). `window` is the
    // window whose background was pressed; positions are taken from the event.
    void mouseDown(QWidget* window, QMouseEvent* event);
    void mouseMove(QWidget* window, QMouseEvent* event);
    bool dragging() const { return dragging_; }

    // Hides the game: back to a window first when in full screen, then every visible window
    // of the game is minimised.
    void hideGame();

    // Full screen: the main window covers the screen in black with its 1024 × 768 content in
    // the middle; the display mode is never changed.
    void toggleFullScreen();
    bool fullScreen() const { return stage_ != nullptr; }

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
    };
    const Member* member(const QObject* window) const;
    void enterFullScreen();
    void leaveFullScreen();
    void centreStage();

    std::vector<Member> members_;
    QPointer<QWidget> main_;
    // One drag anchor for the whole program: only one mouse.
    bool dragging_ = false;
    QPoint anchor_; // the press point in the pressed window's coordinates
    // Full screen: the main window's controls live in the stage while it is on.
    QPointer<QWidget> stage_;
    QPoint windowedPos_;
};
