// The game's record of itself: where a game starts, the inputs it took, and putting a game
// back where a replay starts.
#include "core/game.h"
#include "core/players/players.h"

#include <algorithm>

namespace marblix {

namespace {

std::size_t varintBytes(uint64_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// The base64url characters of n bytes.
std::size_t textLength(std::size_t bytes) {
    return ReplayTag.size() + (bytes * 4 + 2) / 3;
}

} // namespace

GameCore::Entry::~Entry() {
    if (--game.entryDepth_ > 0) return;
    game.updateProperties();
    if (game.newGame_) game.startRecording();
}

void GameCore::gameEnds() {
    // (One that began within the same input has no record yet.)
    finishedReplay_ = newGame_ ? std::string() : replayText();
    finishedScore_ = score();
    ++gamesEnded_;
    endedAt_ = clock_.now();
    recording_ = false;
    endedByMoment_ = true;
}

void GameCore::gameBegins() {
    // The game that ends now, unless its end-of-game moment ended it already.
    if (!endedByMoment_) gameEnds();
    endedByMoment_ = false;
    // What the new-game routine starts from: a checker runs the routine from it again.
    record_.version = 2;
    record_.newGameRandom = random_.state();
    recording_ = false;
    newGame_ = true;
}

void GameCore::startRecording() {
    newGame_ = false;
    // What a new game leaves of the old one and no rule reads again: the records of empty
    // cells, and where resting balls were last drawn. A game that starts from a replay has
    // none of it, so it goes.
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& c = board.BoardCells[k];
        const bool resting = c.Colour == 0 || (!c.Moving && !c.Hit && c.VanishSize == 0);
        if (!resting) continue;
        const int colour = c.Colour;
        c = TBoardCell{};
        c.Colour = colour;
        c.DrawX = (cellX(k) - 1) * CellSize + 12;
        c.DrawY = (cellY(k) - 1) * CellSize + 12;
    }
    // The frames start afresh with the game.
    if (DXTimer.Enabled) {
        setTimer(DXTimer, false);
        setTimer(DXTimer, true);
    }
    wakeFrames();

    ReplayStart& s = record_.start;
    s = ReplayStart{};
    s.randomState = random_.state();
    s.level = Level;
    s.colourCount = ColourCount;
    s.cellSize = CellSize;
    s.ballSpeed = SliderBallSpeed;
    s.showFps = ShowFps;
    s.inactive = !pace_.active;
    s.slowRate = frameRate_ < 10;
    s.moveRefused = board.MoveRefused;
    s.inputHeld = !InputEnabled;
    s.bonus1Enabled = Bonus1.Enabled;
    s.startUpWaits = ZmienGraf.Enabled && !clock_.isOn(TimerId::ZmienGraf);
    s.clocksPaused = clocksPaused_;
    s.selectedIndex = SelectedIndex;
    s.markerTag = KulkaAnim.Tag;
    s.floatFrames = FloatText.empty() ? 0 : FloatFrames;
    for (int k = 1; k <= CellTotal; ++k)
        s.cells[static_cast<std::size_t>(k - 1)] =
            static_cast<uint8_t>(std::clamp(board.BoardCells[k].Colour, 0, 8));
    s.preview = {static_cast<uint8_t>(KNew1.Tag), static_cast<uint8_t>(KNew2.Tag),
                 static_cast<uint8_t>(KNew3.Tag)};
    s.ballX = board.BallX;
    s.ballY = board.BallY;
    s.movingColour = board.MovingColour;
    s.undo = UndoSnapshot;
    s.undoScore = UndoScore;
    const auto timers = allTimers();
    for (std::size_t i = 0; i < timers.size(); ++i) {
        const TimerId id = timers[i]->id;
        ReplayTimer& t = s.timers[static_cast<std::size_t>(id)];
        // A clock that stands still while the rules are read is on, due when it goes on.
        const bool paused = clocksPaused_ && isClock(*timers[i]) && timers[i]->Enabled;
        t.on = clock_.isOn(id) || paused;
        t.dueIn = clock_.isOn(id) ? clock_.dueOf(id) - clock_.now() : 0;
        t.tag = timers[i]->Tag;
    }
    record_.inputs.clear();
    record_.length = 0;
    recordStart_ = clock_.now();
    recordBytes_ = (writeReplay(record_).size() - ReplayTag.size()) * 3 / 4;
    recording_ = true;
    if (freezeWithStart_) {
        // Its replay saves at once too, so that a later load has the same game to load.
        freezeWithStart_ = false;
        record_.inputs.push_back({0, ReplayInput::Kind::Freeze, 0});
        recordBytes_ += 2;
    }
}

void GameCore::recordInput(ReplayInput::Kind kind, uint32_t value) {
    // Inside the input that began a new game, what follows is part of where it starts.
    if (newGame_ && entryDepth_ > 0) return;
    if (newGame_) startRecording();
    if (!recording_) return;
    const int64_t t = clock_.now() - recordStart_;
    const int64_t last = record_.inputs.empty() ? 0 : record_.inputs.back().time;
    const uint64_t code = static_cast<uint32_t>(kind) + 16ull * value;
    const std::size_t bytes = recordBytes_ + varintBytes(static_cast<uint64_t>(t - last)) +
                              varintBytes(code) + 4; // room for the length
    // A record past its bounds is no replay at all: better none than one that stops short.
    if (t > MaxReplayMs || record_.inputs.size() >= MaxReplayInputs ||
        textLength(bytes) > MaxReplayText) {
        recording_ = false;
        record_.inputs.clear();
        return;
    }
    recordBytes_ = bytes - 4;
    record_.inputs.push_back({t, kind, value});
}

std::string GameCore::replayText() {
    if (newGame_) startRecording();
    if (!recording_) return {};
    const int64_t length = clock_.now() - recordStart_;
    if (length > MaxReplayMs) return {};
    Replay r = record_;
    r.length = length;
    return writeReplay(r);
}

void GameCore::continueReplay(std::string_view text) {
    newGame_ = false;
    const ReplayRead read = readReplay(text);
    // The game on screen is the one saved (a load in the same run): its record goes on as it is.
    if (recording_ && read.replay && read.replay->start == record_.start &&
        read.replay->inputs.size() <= record_.inputs.size() &&
        std::equal(read.replay->inputs.begin(), read.replay->inputs.end(), record_.inputs.begin()))
        return;
    recording_ = false;
    if (!read.replay) return;
    record_ = *read.replay;
    // The saved game's clock went on to the save; this one goes on from there.
    recordStart_ = clock_.now() - record_.length;
    recordBytes_ = (writeReplay(record_).size() - ReplayTag.size()) * 3 / 4;
    recording_ = true;
}

void GameCore::beginFrom(const ReplayStart& s) {
    Entry entry(*this);
    newGame_ = false;
    recording_ = false;
    clocksPaused_ = false;
    for (const TimerModel* t : allTimers())
        setTimer(timer(t->id), false);
    resetBonusPanel();
    setLevel(s.level, false);
    ColourCount = s.colourCount;
    setPlayingArea(BoardLeft + 8, BoardTop + 8, s.cellSize * BoardSide, s.cellSize * BoardSide);
    random_.seed(s.randomState);
    SliderBallSpeed = s.ballSpeed;
    ShowFps = s.showFps;
    pace_.active = !s.inactive;
    frameRate_ = s.slowRate ? 5 : 50;
    board.MoveRefused = s.moveRefused;
    InputEnabled = !s.inputHeld;
    Bonus1.Enabled = s.bonus1Enabled;
    SelectedIndex = s.selectedIndex;
    KulkaAnim.Visible = false;
    KulkaAnim.Tag = s.markerTag;
    FloatText = s.floatFrames > 0 ? "RESTART" : "";
    FloatFrames = s.floatFrames;
    FloatSize = 10;
    CheckNewBalls = true;
    setScore(0);
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell& c = board.BoardCells[k];
        c = TBoardCell{};
        c.Colour = s.cells[static_cast<std::size_t>(k - 1)];
        c.DrawX = (cellX(k) - 1) * CellSize + 12;
        c.DrawY = (cellY(k) - 1) * CellSize + 12;
    }
    board.Uzup_Tab();
    setPreview(KNew1, s.preview[0]);
    setPreview(KNew2, s.preview[1]);
    setPreview(KNew3, s.preview[2]);
    board.BallX = s.ballX;
    board.BallY = s.ballY;
    board.MovingColour = s.movingColour;
    UndoSnapshot = s.undo;
    UndoScore = s.undoScore;
    for (const TimerModel* t : allTimers()) {
        TimerModel& model = timer(t->id);
        const ReplayTimer& r = s.timers[static_cast<std::size_t>(t->id)];
        model.Tag = r.tag;
        model.Enabled = r.on;
        if (r.on && !(s.clocksPaused && isClock(model)))
            clock_.startAt(t->id, model.Interval, clock_.now() + r.dueIn);
    }
    if (s.startUpWaits) ZmienGraf.Enabled = true; // the window's showing starts the board
    clocksPaused_ = s.clocksPaused;
    wakeFrames();
}

SavedGame GameCore::freezeForSave() {
    // A save inside the step that began a new game: the record starts frozen.
    if (newGame_ && entryDepth_ > 0) freezeWithStart_ = true;
    recordInput(ReplayInput::Kind::Freeze, 0);
    frozenTimers_.clear();
    for (TimerModel* t : {&TimerRuch, &TimerBonusX3, &TimerBonusOOOO, &TimerBonusBlack, &TimerZnik,
                          &TimerTrening}) {
        if (t->Enabled) frozenTimers_.push_back(t->id);
        setTimer(*t, false);
    }
    lastSaved_ = SavedGame::capture(self());
    lastSavedLevel_ = Level;
    frozen_ = true;
    return lastSaved_;
}

void GameCore::recordLoad(const SavedGame& saved, std::optional<int> clock,
                          std::optional<int32_t> level) {
    if (!recording_) return;
    // The replay loads what its own freeze saved; a load of anything else it cannot follow.
    if (frozen_) {
        const SavedGame& f = lastSaved_;
        const bool same = saved.SaveP == f.SaveP && saved.SaveB == f.SaveB &&
                          saved.SaveC == f.SaveC && saved.PktC == f.PktC &&
                          saved.Punkty == f.Punkty &&
                          clock == std::optional<int>(Players::savedClockSeconds(f.TB1)) &&
                          level == std::optional<int32_t>(lastSavedLevel_);
        if (!same) {
            recording_ = false;
            record_.inputs.clear();
            return;
        }
    }
    recordInput(ReplayInput::Kind::Load, 0);
}

bool GameCore::takes(const ReplayInput& input) const {
    using Kind = ReplayInput::Kind;
    if (pumping_ > 0) return false;
    switch (input.kind) {
    case Kind::Click:
        return mainEnabled_ && InputEnabled && input.value >= 1 && input.value <= 81;
    case Kind::Press: {
        const auto& names = replayButtonNames();
        if (input.value >= names.size()) return false;
        const std::string_view name = names[input.value];
        if (!mainEnabled_) return false;
        if (name == "BtnRestart") return true;
        const ButtonModel* b = buttonByName(name);
        if (GameOver && b) return true; // any press ends the end-of-game moment
        if (!b || !b->Enabled) return false;
        return name.starts_with("BtnLevel") || !moveInProgress();
    }
    case Kind::Load:
        return frozen_;
    case Kind::EndMoment:
        return GameOver;
    case Kind::Key:
        return input.value == U'F';
    default:
        return true;
    }
}

bool GameCore::applyInput(const ReplayInput& input) {
    using Kind = ReplayInput::Kind;
    if (!takes(input)) return false;
    switch (input.kind) {
    case Kind::Click:
        clickCell(cellX(static_cast<int>(input.value)), cellY(static_cast<int>(input.value)));
        break;
    case Kind::Press:
        pressButton(replayButtonNames()[input.value]);
        break;
    case Kind::Key:
        FormKeyPress(static_cast<char32_t>(input.value));
        break;
    case Kind::Active:
        setApplicationActive(input.value != 0);
        break;
    case Kind::SlowRate:
        setFrameRate(input.value != 0 ? 5 : 50);
        break;
    case Kind::BallSpeed:
        setBallSpeed(static_cast<int>(input.value));
        break;
    case Kind::InputHold:
        setInputEnabled(input.value != 0);
        break;
    case Kind::Surface:
        rebuildSurface(nullptr);
        break;
    case Kind::Freeze:
        freezeForSave();
        break;
    case Kind::Load: {
        Entry entry(*this);
        resetBonusPanel();
        Players::loadSavedGame(self(), &lastSaved_, Players::savedClockSeconds(lastSaved_.TB1),
                               lastSavedLevel_);
        break;
    }
    case Kind::Resume:
        resumeTimers(frozenTimers_);
        break;
    case Kind::ClocksPaused:
        pauseClocks(input.value != 0);
        break;
    case Kind::EndMoment:
        endGameOver();
        break;
    case Kind::Shown:
        if (input.value == 0)
            startUp();
        else
            startRenderingNow();
        break;
    case Kind::PlayingArea:
        setPlayingArea(BoardLeft + 8, BoardTop + 8, static_cast<int>(input.value),
                       static_cast<int>(input.value));
        break;
    }
    return true;
}

} // namespace marblix
