// One turn: select, move along the found path, look for lines, drop in the preview.
#include "core/game.h"
#include "core/path_search.h"
#include "core/translate.h"

namespace marblix {

void GameCore::SpeedButtonClick(int x, int y) {
    // At the end of a game a click on the board starts the next one.
    if (GameOver) {
        endGameOver();
        return;
    }
    if (!InputEnabled) return;
    // The armed bomb and then the armed deletion take the click first; each marks the
    // selection again itself.
    if (panel.bombArmed) {
        BonusBombaBoardClick(x, y);
        return;
    }
    if (panel.deletionArmed) {
        Bonus5BoardClick(x, y);
        return;
    }

    const int k = cellIndex(x, y);
    TBoardCell& cell = board.BoardCells[k];
    // A ball that is vanishing is out of play: it can be neither selected nor moved (a move of
    // it would end half-way with the ball gone and the turn never over). The click is refused
    // like any impossible one and the selection stays as it was.
    if (cell.taken()) {
        KPlaySound("Sounderror");
        return;
    }
    if (KulkaAnim.Tag > 0) board.BoardCells[KulkaAnim.Tag].Selected = false;
    if (cell.Colour == 0) {
        // A selected ball that has vanished (or started to) in the meantime has nothing left
        // to move.
        const TBoardCell& selected = board.BoardCells[KulkaAnim.Tag];
        if (KulkaAnim.Visible && (selected.Colour == 0 || selected.taken()))
            KulkaAnim.Visible = false;
        if (KulkaAnim.Visible) {
            Ruch(KulkaAnim.Tag, k);
        } else {
            KPlaySound("Sounderror");
            markRefusal(k, 0);
        }
        cell.Selected = false;
    } else {
        KulkaAnim.Visible = true;
        KulkaAnim.Tag = k;
        cell.Selected = true;
        SelectedIndex = k;
    }
    restoreSelection(k);
}

// After a refused move every later click of this kind complains until a move is tried again.
void GameCore::restoreSelection(int clicked) {
    if (!board.MoveRefused) return;
    KPlaySound("SoundError");
    markRefusal(clicked, SelectedIndex);
    if (SelectedIndex > 0) board.BoardCells[SelectedIndex].Selected = true;
}

void GameCore::Ruch(int from, int to) {
    Board& b = board;
    const int sx = cellX(from), sy = cellY(from);
    searchMove(b, sx, sy, cellX(to), cellY(to));
    if (b.MoveRefused) {
        b.Occupancy[sx][sy] = b.MovingColour;
        return;
    }
    takeUndoSnapshot();
    b.BallX = static_cast<uint8_t>(sx);
    b.BallY = static_cast<uint8_t>(sy);
    Sortuj_Droge(b);
    lastPath.assign(b.Path.begin() + 1, b.Path.begin() + b.PathLength);
    InputEnabled = false;
    TimerRuch.Tag = 2;
    setTimer(TimerRuch, true);
}

std::vector<PathCell> GameCore::tryPath(int sx, int sy, int tx, int ty) const {
    Board scratch = board;
    searchMove(scratch, sx, sy, tx, ty);
    if (scratch.MoveRefused) return {};
    Sortuj_Droge(scratch);
    return {scratch.Path.begin() + 1, scratch.Path.begin() + scratch.PathLength};
}

void GameCore::TimerRuchTimer() {
    Board& b = board;
    if (TimerRuch.Tag < b.PathLength) {
        KulkaAnim.Visible = false;
        const PathCell step = b.Path[TimerRuch.Tag];
        if (step.x != 0) kulka_do(step.x, step.y);
        ++TimerRuch.Tag;
        return;
    }
    const PathCell last = b.Path[b.PathLength - 1];
    b.Occupancy[last.x][last.y] = b.MovingColour;
    setTimer(TimerRuch, false);
    InputEnabled = true;
    b.BallX = last.x;
    b.BallY = last.y;
    if (!Trafiony(last.x, last.y, b.MovingColour)) Nowe();
}

void GameCore::kulka_do(int x, int y) {
    setTimer(TimerRuch, false);
    Board& b = board;
    TBoardCell& from = b.cell(b.BallX, b.BallY);
    from.TargetX = (x - 1) * CellSize + 12;
    from.TargetY = (y - 1) * CellSize + 12;
    from.StepX = from.StepY = 0;
    const int speed = CellSize / (12 - SliderBallSpeed);
    if (x > b.BallX)
        from.StepX = speed;
    else if (x < b.BallX)
        from.StepX = -speed;
    else if (y > b.BallY)
        from.StepY = speed;
    else if (y < b.BallY)
        from.StepY = -speed;
    from.Moving = true;
    b.cell(x, y) = from;
    from.Moving = false;
    from.Colour = 0;
    b.BallX = static_cast<uint8_t>(x);
    b.BallY = static_cast<uint8_t>(y);
}

void GameCore::Nowe() {
    if (Bonus3.Tag == 99) {
        Bonus3.Tag = 9;
        return;
    }
    if (Bonus3.Tag == 9) {
        Bonus3.Tag = 0;
        return;
    }
    int n = 1;
    if (KNew2.Tag > 0) n = 2;
    if (KNew3.Tag > 0) n = 3;
    const ButtonModel* slots[] = {&KNew1, &KNew2, &KNew3};
    Board& b = board;
    for (int i = 0; i < n; ++i) {
        const int code = slots[i]->Tag;
        const int empty = b.emptyCells();
        // A preview ball with no free cell left has nowhere to go; the refill below then finds
        // the board full and starts a new game.
        if (empty == 0) break;
        const int r = static_cast<int>(random_.Random(static_cast<uint32_t>(empty))) + 1;
        int chosen = 0;
        for (int k = 1, seen = 0; k <= CellTotal; ++k) {
            if (b.BoardCells[k].Colour == 0 && ++seen == r) {
                chosen = k;
                break;
            }
        }
        if (code == BlackBall) {
            b.Uzup_Tab();
            if (b.blackNeighbour(cellX(chosen), cellY(chosen))) {
                for (int k = chosen % CellTotal + 1; k != chosen; k = k % CellTotal + 1) {
                    if (b.BoardCells[k].Colour == 0 && !b.blackNeighbour(cellX(k), cellY(k))) {
                        chosen = k;
                        break;
                    }
                }
            }
        }
        // An emptied cell may still be spinning away; the new ball must not vanish with it.
        b.BoardCells[chosen].VanishSize = 0;
        b.BoardCells[chosen].Hit = false;
        b.BoardCells[chosen].Colour = code;
        b.MovingColour = static_cast<uint8_t>(code);
        if (CheckNewBalls) {
            const int before = score();
            b.BallX = static_cast<uint8_t>(cellX(chosen));
            b.BallY = static_cast<uint8_t>(cellY(chosen));
            b.Uzup_Tab();
            if (Trafiony(b.BallX, b.BallY, code)) {
                KPlaySound("SoundError");
                setScore(before);
                Kursor_Na_Wynik();
            }
        }
    }
    Nastepne();
}

void GameCore::Nastepne() {
    const int free = board.emptyCells(3);
    if (free == 0) {
        beginGameOver();
        return;
    }
    auto draw = [this] { return static_cast<int>(random_.Random(ColourCount)) + 1; };
    setPreview(KNew1, draw());
    setPreview(KNew2, free >= 2 ? draw() : 0);
    setPreview(KNew3, free == 3 ? draw() : 0);
}

void GameCore::Restart() {
    Entry entry(*this);
    gameBegins();
    // After the end-of-game moment the result is in the table already.
    const bool resultEntered = GameOver;
    GameOver = false;
    FloatText = translateText("Game", "RESTART");
    FloatFrames = 50;
    FloatSize = 10;
    FloatX = surfaceWidth() / 2;
    FloatY = surfaceHeight() / 2;

    setTimer(TimerTrening, false);
    setTimer(TimerRuch, false);
    InputEnabled = true;
    KulkaAnim.Visible = false;

    bool showList = false;
    if (ScoreQualifies && !resultEntered) {
        KPlaySound("SoundClap");
        FinalScore = score();
        setMainEnabled(false);
        FloatText = messages.get(1);
        Punkty.Caption = "0";
        const int row = scores.insert(FinalScore, todayText(), ColourCount);
        if (scores.source) scores.source->storeRestartResult(FinalScore, row);
        Kursor_Na_Wynik();
        setMainEnabled(true);
        showList = true;
    }
    // Nothing else can enable the form while this runs, so one round of events is the wait.
    pumpEvents();
    setMainEnabled(false);
    scores.Row = 9;
    if (showList) host_.showScoreList();

    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& cell = board.BoardCells[k];
        if (cell.Colour <= 0) continue;
        cell.Colour = 0;
        cell.Selected = false;
        cell.Moving = false;
        pumpEvents();
    }

    resetBonusPanel();
    setScore(0);
    CheckNewBalls = false;
    ColourCount = 7 - 2 * Level;
    TimerTrening.Tag = 0;
    if (ColourCount == 5) {
        TimerTrening.Tag = 600;
        setTimer(TimerTrening, true);
        Bonus1.Enabled = true;
    }
    Nastepne();
    Nowe();
    if (scores.view == ScoreView::Online) Kursor_Na_Wynik();
    CheckNewBalls = true;
    scores.Row = 9;
    setMainEnabled(true);
    wakeFrames();
    if (scores.source) scores.source->restartFinished();
}

} // namespace marblix
