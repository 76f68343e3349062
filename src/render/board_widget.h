#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>

#include "core/frame.h"
#include "core/game.h"
#include "render/ball_pictures.h"

// The board surface: paints the frames the game computes onto the background with a tile in
// every cell, and turns mouse releases into board clicks. A frame repaints only the parts of
// the board that changed since the frame before. It is the game's frame sink and paces the
// frame timer: frames come only as often as the board needs them.
//
// For keyboard play it also draws a focus frame around one cell. The frame belongs to the
// window alone: the game never sees it, and moving it repaints only the cells it leaves and
// enters.
class QBackingStore;

class BoardWidget : public QWidget, public marblix::FrameSink {
    Q_OBJECT
  public:
    BoardWidget(marblix::Game& game, QWidget* parent = nullptr);

    // Adds the floating messages' font ("Times New Roman", served by the bundled Liberation
    // Serif), once. Its files are the larger part of the bundled fonts, so the start-up leaves
    // them to the first message or to the time after the windows are up, whichever is first.
    static void loadMessageFont();

    // The background under the board and the cell tile; builds the surface (DXDrawInitialize).
    void initialize(const QImage& formBackground, QPoint boardOffsetInBackground,
                    const QImage& tile);
    BallPictures& balls() { return balls_; }
    const marblix::Game& game() const { return game_; }
    // Shows a frame: repaints what changed, at once when `now`.
    void present(const marblix::Frame& frame, bool now);

    // ---- Frames and their pace ----
    // The game's frames, its long actions' included. Slides are paced at the screen's refresh
    // rate; the score counter so that even the largest amount counts up within about a
    // second and a half. A slide or a long action computes all its frames at one moment of
    // the game's clock; they are played out here on a timer, one refresh apart, while the
    // event loop runs on. A frame that may show at once is shown at once.
    void presentFrame(const marblix::Frame& frame) override;
    // Frames of a slide or a long action are still waiting for their turn on screen.
    bool playingOut() const { return !playout_.empty(); }
    // Runs `show` once everything handed over so far is on screen: at once when nothing
    // waits. A later `show` with the same non-zero key, waiting behind the same frame,
    // replaces the earlier one (the score's text, a refresh of the panel).
    void whenShown(int key, std::function<void()> show);
    // Shows the last waiting frame at once and runs what waited with the frames (a new
    // surface, the window closing).
    void finishPlayout();
    // The game paces its frames on its own clock; these forward to it for the window and
    // its tests.
    void frameDue() { game_.frameDue(); }
    void wake() { game_.wakeFrames(); }
    bool afterGameTimer() { return game_.afterGameTimer(); }
    uint32_t framePeriods() const { return game_.framePeriods(); }
    static constexpr uint32_t CalmWaveAfterFrames = marblix::Game::CalmWaveAfterFrames;
    int frameRate() const { return fps_; }
    // The frame loop stopped (a still board, an inactive game): the rate keeps its value, and
    // its measurement starts afresh with the next frame, so the pause never counts as frames
    // that took long.
    void framesPaused() { ratePaused_ = true; }
    bool initialized() const { return !background_.isNull(); }

    // ---- Keyboard play ----
    // The focus frame's cell (column, row, 1 … 9). It keeps its place while hidden, so it shows
    // again where it was; a mouse click on a cell hides it and takes it to that cell.
    QPoint focusCell() const { return focusCell_; }
    bool focusShown() const { return focusShown_; }
    // Shows the frame at `cell` (clamped to the board), or hides it keeping `cell` as its place.
    void setFocusFrame(QPoint cell, bool shown);
    // The click the mouse makes at the centre of the focus frame's cell.
    void clickFocusCell();
    // The cell under a point of the surface, clamped to the board.
    QPoint cellAt(QPoint pos) const;
    // Where the cell's tile lies on the surface.
    QRect cellRect(QPoint cell) const;

  signals:
    // A click reached the game; the window shows what it changed.
    void clickHandled();
    // The surface was built anew (start-up, a skin or ball-set change).
    void surfaceRebuilt();
    void pressed(QMouseEvent* event);
    // A frame of the game has been presented; `paintedNow` when it went on screen at once.
    void framePresented(bool paintedNow);
    // The last waiting frame of a slide or a long action is on screen.
    void playoutFinished();
    void moved(QMouseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // One frame waiting to be shown: no sooner than `gapNs` after the frame before it, then
    // what waited for it.
    struct Waiting {
        marblix::Frame frame;
        qint64 gapNs = 0;
        bool slide = false;
        std::vector<std::pair<int, std::function<void()>>> then;
    };
    std::deque<Waiting> playout_;
    QTimer playoutTimer_;
    void showFrame(const marblix::Frame& frame, bool now);
    void playOut();
    void schedulePlayout();
    // A board click at surface point `pos`: the game's handler, then the window catches up.
    void clickAt(QPoint pos);
    // The window's backing store when `dirty` of the board can go straight onto the screen
    // (the window is exposed and no other control lies over it), with the board's offset in
    // the window; null when Qt has to repaint it.
    QBackingStore* directStore(const QRegion& dirty, QPoint* offset) const;
    // Paints `dirty` of the board straight onto the screen; false when Qt has to repaint it.
    bool paintOnScreen(const QRegion& dirty);
    // Puts the wobbling ball's cell back on screen as it was shown at this phase of the wave,
    // without painting; false when it was not kept.
    bool showKeptWave(const marblix::Sprite& wave, const QRect& dirty);
    // Keeps the cell just painted straight onto the screen (paintOnScreen has found nothing
    // over it) for the wave's phase.
    void keepWave(const marblix::Sprite& wave, const QRect& dirty);
    void paint(QPainter& p, const QRegion& region);
    QRect focusFrameRect() const;
    void drawFocusFrame(QPainter& p) const;
    QRect spriteRect(const marblix::Sprite& s) const;
    QRect floatRect(const marblix::FloatDraw& f) const;
    QRegion refusalRegion(const marblix::RefusalDraw& r) const;
    void drawRefusal(QPainter& p, const marblix::RefusalDraw& r) const;
    // Where the floating message goes: its font, scaled down until every line fits inside
    // the board, its lines and the rectangle they fill (with the held message's panel).
    struct FloatLayout {
        QFont font;
        QStringList lines;
        QRect box;
    };
    FloatLayout floatLayout(const marblix::FloatDraw& f) const;
    void drawFloat(QPainter& p, const marblix::FloatDraw& f) const;
    void drawSprite(QPainter& p, const marblix::Sprite& s) const;
    void drawWave(QPainter& p, const marblix::Sprite& s) const;
    mutable std::map<int, QPixmap> waveCache_;
    mutable qint64 waveKey_ = 0;
    // The wobbling ball's cell, as the window showed it at each phase of the wave, while
    // nothing but the wave changes on the board: the wave repeats every few seconds, and a
    // repeated phase is then a copy of a few rows instead of a painting.
    struct KeptWaves {
        QRect rect;            // the cell's rectangle on the board
        qint64 pictureKey = 0; // the ball picture it shows
        std::map<int, QImage> byPhase;
    };
    KeptWaves keptWaves_;

    marblix::Game& game_;
    QElapsedTimer frameClock_; // since the last frame presented
    BallPictures balls_;
    QPixmap background_;
    marblix::Frame shown_; // what the screen shows now
    QRect shownFloat_;
    bool shownFps_ = false;
    int shownFpsValue_ = -1;
    QElapsedTimer fpsClock_;
    int framesThisSecond_ = 0;
    int fps_ = 50;
    bool ratePaused_ = false;
    QSize tileSize_;
    QPoint focusCell_{5, 5}; // the middle of the board until the player chooses
    bool focusShown_ = false;
};
