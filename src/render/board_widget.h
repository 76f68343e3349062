#pragma once
#include <QElapsedTimer>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <map>

#include "core/frame.h"
#include "render/ball_pictures.h"

namespace marblix {
class Game;
}

// The board surface: paints the frames the game computes onto the background with a tile in
// every cell, and turns mouse releases into board clicks. A frame repaints only the parts of
// the board that changed since the frame before.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(marblix::Game& game, QWidget* parent = nullptr);

    // The background under the board and the cell tile; builds the surface (DXDrawInitialize).
    void initialize(const QImage& formBackground, QPoint boardOffsetInBackground,
                    const QImage& tile);
    BallPictures& balls() { return balls_; }
    // Shows the game's current frame: repaints what changed, at once when `now`.
    void present(bool now);
    int frameRate() const { return fps_; }
    bool initialized() const { return !background_.isNull(); }

  signals:
    void keyTyped(const QString& text);
    // A click reached the game; the window shows what it changed.
    void clickHandled();
    // The surface was built anew (start-up, a skin or ball-set change).
    void surfaceRebuilt();
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect spriteRect(const marblix::Sprite& s) const;
    QRect floatRect(const marblix::FloatDraw& f) const;
    void drawSprite(QPainter& p, const marblix::Sprite& s) const;
    void drawWave(QPainter& p, const marblix::Sprite& s) const;
    mutable std::map<int, QPixmap> waveCache_;
    mutable qint64 waveKey_ = 0;

    marblix::Game& game_;
    BallPictures balls_;
    QPixmap background_;
    marblix::Frame shown_; // what the screen shows now
    QRect shownFloat_;
    bool shownFps_ = false;
    int shownFpsValue_ = -1;
    QElapsedTimer fpsClock_;
    int framesThisSecond_ = 0;
    int fps_ = 50;
};
