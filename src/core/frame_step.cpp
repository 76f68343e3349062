// The animation step of one frame: slides, vanishing balls, the selected ball's wave and the
// floating message. Drawing the result is the renderer's job.
#include "core/game.h"

#include <algorithm>
#include <cstdlib>

namespace marblix {

void GameCore::DXTimerTimer(uint32_t elapsedPeriods) {
    FrameSink* sink = host_.frameSink();
    // A sliding ball repeats the frame at once; the slide always arrives, so this ends.
    while (frameStep(elapsedPeriods))
        if (sink) sink->presentFrame(frame_);
    if (sink) sink->presentFrame(frame_);
}

void GameCore::onFrameTimer(uint32_t elapsedPeriods) {
    if (DXTimer.Enabled) DXTimerTimer(elapsedPeriods);
    // The end-of-game moment has passed: the new game, after the frame that ended it.
    if (GameOver && GameOverPeriods <= 0) endGameOver();
}

GameCore::FrameNeed GameCore::frameNeed() const {
    if (ShowFps || GameOver || RefusalPeriods > 0 || (!FloatText.empty() && FloatFrames > 0))
        return FrameNeed::Full;
    if (frame_.refusal.strength > 0) return FrameNeed::Full; // one more frame takes it away
    // The message's last picture is still on the board: one more frame takes it away.
    if (!frame_.floating.text.empty()) return FrameNeed::Full;
    // So is a vanishing ball's: the frame that empties its cell still draws it at its
    // smallest, and only the frame after takes that dot away.
    for (int i = 0; i < frame_.count; ++i)
        if (frame_.sprites[i].kind == Sprite::Kind::Rotated ||
            frame_.sprites[i].kind == Sprite::Kind::Stretched)
            return FrameNeed::Full;
    bool wave = false;
    for (int k = 1; k <= CellTotal; ++k) {
        const TBoardCell& c = board.BoardCells[k];
        if (c.VanishSize > 0 || (c.Colour > 0 && c.Moving)) return FrameNeed::Full;
        if (c.Colour > 0 && c.Selected) wave = true;
    }
    return wave ? FrameNeed::WaveOnly : FrameNeed::None;
}

bool GameCore::frameStep(uint32_t elapsedPeriods) {
    Frame& f = frame_;
    f.count = 0;
    bool moved = false;
    int selected = 0;
    const int half = CellSize / 2;
    auto add = [&f](const Sprite& s) { f.sprites[f.count++] = s; };

    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& c = board.BoardCells[k];
        if (c.Selected) selected = k;
        const int px = (cellX(k) - 1) * CellSize + 12;
        const int py = (cellY(k) - 1) * CellSize + 12;
        if (c.VanishSize > 0) {
            const auto image = static_cast<uint8_t>(c.Colour > 0 ? c.Colour : 0);
            if (c.TargetX > 10) {
                const int size = static_cast<int>(CellSize * 0.5);
                add({Sprite::Kind::Rotated, image, static_cast<int16_t>(k), px + half, py + half,
                     size, size, static_cast<int32_t>((FrameCounter * 20u) & 0xFF), 0});
                c.TargetX -= 10;
            } else {
                if (!GrafikError && c.VanishSize * 2 > CellSize) {
                    const int left = px + CellSize - c.VanishSize;
                    const int top = py + CellSize - c.VanishSize;
                    const int side = 2 * c.VanishSize - CellSize;
                    add({Sprite::Kind::Stretched, image, static_cast<int16_t>(k), left, top, side,
                         side, 0, 0});
                }
                c.VanishSize -= 2;
            }
            if (half >= c.VanishSize) {
                c.Colour = 0;
                c.Hit = false;
                c.VanishSize = 0;
            }
            continue;
        }
        if (c.Colour <= 0) continue;
        if (c.Moving) {
            // Within 15 px the ball snaps onto its target. A step never carries it past the
            // target, and the axis it does not travel on is already on target, so every slide
            // arrives whatever the cell size and speed.
            if (c.StepX == 0 || std::abs(c.DrawX - c.TargetX) < 15) c.DrawX = c.TargetX;
            if (c.StepY == 0 || std::abs(c.DrawY - c.TargetY) < 15) c.DrawY = c.TargetY;
            if (c.DrawX == c.TargetX && c.DrawY == c.TargetY) {
                c.Moving = false;
                setTimer(TimerRuch, true);
            } else {
                c.DrawX += c.StepX;
                c.DrawY += c.StepY;
                if ((c.TargetX - c.DrawX) * c.StepX < 0) c.DrawX = c.TargetX;
                if ((c.TargetY - c.DrawY) * c.StepY < 0) c.DrawY = c.TargetY;
            }
            moved = true;
        } else {
            c.DrawX = px;
            c.DrawY = py;
        }
        if (!c.Selected)
            add({Sprite::Kind::Plain, static_cast<uint8_t>(c.Colour), static_cast<int16_t>(k),
                 c.DrawX, c.DrawY - 1, BallSize, BallSize, 0, 0});
    }
    if (selected > 0) {
        const TBoardCell& c = board.BoardCells[selected];
        if (c.Colour > 0) {
            const int size = static_cast<int>(CellSize * 0.9);
            add({Sprite::Kind::Wave, static_cast<uint8_t>(c.Colour), static_cast<int16_t>(selected),
                 c.DrawX, c.DrawY, size, size, 0,
                 static_cast<int32_t>((FrameCounter * 10u) & 0xFFFF)});
        }
    }
    SlideInProgress = moved;
    FrameCounter += elapsedPeriods;
    f.periods = elapsedPeriods;
    f.showFps = ShowFps;

    f.refusal = RefusalDraw{};
    if (RefusalPeriods > 0) {
        f.refusal = {RefusedCell, RefusedBall, 1 + 254 * RefusalPeriods / RefusalMoment};
        RefusalPeriods = std::max(0, RefusalPeriods - static_cast<int>(elapsedPeriods));
    }

    f.floating = FloatDraw{};
    if (GameOver) {
        // The result stays as it is, whatever the frame rate, for the whole moment.
        GameOverPeriods -= static_cast<int>(elapsedPeriods);
        f.floating = FloatDraw{FloatText, FloatSize, FloatX, FloatY, true};
    } else if (!FloatText.empty() && FloatFrames > 0) {
        --FloatFrames;
        if (frameRate_ < 10) {
            FloatFrames = 0;
        } else {
            // A message with its meaning under it stops growing where it still reads whole.
            const bool detailed = !FloatDetail.empty() && FloatText == FloatDetailFor;
            if (!detailed || FloatSize < 30) FloatSize += FloatSize / 10;
            f.floating = FloatDraw{detailed ? FloatText + '\n' + FloatDetail : FloatText, FloatSize,
                                   FloatX, FloatY};
        }
    }
    return moved;
}

} // namespace marblix
