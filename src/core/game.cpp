/*
 * Drives the game from outside: clock ticks, clicks, keys and window changes come in here and are
 * passed to the rules, and the button, timer and board models are kept in step with them. The
 * clock calls onClock, which either steps a frame and picks the pace of the next, or runs one game
 * timer and then wakes the frames if needed. Input that changes the course of the game is recorded
 * for the replay before it acts. Start-up runs from startUp through ZmienGrafTimer, which starts
 * the frame timer last. Score changes reach the list through Kursor_Na_Wynik.
 */
#include "core/game.h"

#include <algorithm>
#include <ctime>

#include "core/path_search.h"
#include "core/sound.h"
#include "core/translate.h"

namespace marblix {

GameCore::GameCore(Host& host, GameClock& clock, RandomSource& random)
    : host_(host), clock_(clock), random_(random) {
    // The callback holds this object's address, so the game must stay where it is for as long as
    // the clock can fire.
    clock_.setCallback([this](TimerId id) { onClock(id); });
    KNew1.Cursor = KNew2.Cursor = KNew3.Cursor = CursorKind::Default;
    BonusBomba.Style = ButtonStyle::btSpeed;
    for (ButtonModel* b :
         {&BtnLevel1, &BtnLevel2, &BtnLevel3, &BtnListOnline, &BtnListALL, &BtnListOne}) {
        b->Enabled = true;
        b->Style = ButtonStyle::btSpeed; // they stay down to show the level and the view
    }
    // BtnListClick casts these tags to ScoreView, so they must match its values.
    BtnListOnline.Tag = 1;
    BtnListALL.Tag = 2;
    BtnListOne.Tag = 3;
    showTextsInLanguage();
    scores.reset();
    updateProperties();
}

// Derives the pressed buttons from Level, scores.view and panel. It has to be called after a
// change to any of them, or the buttons go on showing the old state.
void GameCore::updateProperties() {
    // The level buttons stay down to show the level, the view buttons to show the view.
    BtnLevel1.Down = Level == 0;
    BtnLevel2.Down = Level == 1;
    BtnLevel3.Down = Level == 2;
    BtnListOnline.Down = scores.view == ScoreView::Online;
    BtnListALL.Down = scores.view == ScoreView::All;
    BtnListOne.Down = scores.view == ScoreView::One;
    BonusBomba.Down = panel.bombArmed;
    Bonus5.Style = panel.deletionArmed ? ButtonStyle::btFlat : ButtonStyle::btNormal;
    showShop();
}

// Bonus1 and BonusBomba are left out because their captions carry state: the chance level or clock
// text, and the bomb's points.
void GameCore::showTextsInLanguage() {
    Bonus2.Caption = translateText("Game", "Inne Kolory");
    Bonus3.Caption = translateText("Game", "Dwa Ruchy");
    Bonus9.Caption = translateText("Game", "Cofnij Ruch");
    Bonus7.Caption = translateText("Game", "Usuń");
    Bonus5.Caption = translateText("Game", "Skasuj x0");
    Bonus8.Caption = translateText("Game", "Czarna");
    SuperBonus.Caption = translateText("Game", "Super Bonus !!!");
    messages.fillDefaults();
}

void GameCore::FormCreate() {
    SuperBonus.Enabled = false;
    ZrobPlansze(true);
    setPreview(KNew1, 0);
    setPreview(KNew2, 0);
    setPreview(KNew3, 0);
    CheckNewBalls = false;
    Nastepne();
    CheckNewBalls = true;
    InputEnabled = true;
    scores.reset();
    updateProperties();
}

std::string GameCore::applicationTitle() const {
    return std::string("Marblix V") + std::string(Version);
}

void GameCore::FormKeyPress(char32_t key) {
    if (pumping_ > 0) return;
    if (key == U'f' || key == U'F') {
        Entry entry(*this);
        // Both letter cases are recorded as one key, so a replay sees a single kind of toggle.
        recordInput(ReplayInput::Kind::Key, U'F');
        ShowFps = !ShowFps;
        wakeFrames();
    }
}

// The model's Enabled is what the rules read; the clock service follows it. Switching on a timer
// that already runs returns early and so does not restart its interval.
void GameCore::setTimer(TimerModel& timer, bool enabled) {
    if (timer.Enabled == enabled) return;
    timer.Enabled = enabled;
    // A clock switched while the clocks stand still starts (or stays stopped) when they go on.
    if (clocksPaused_ && isClock(timer)) return;
    clock_.setTimer(timer.id, enabled, timer.Interval);
}

// Each game timer is checked against the model first, so a tick that arrives after the rules
// switched it off does nothing. Ticks from onClock never bring DXTimer here; they go to frameDue,
// which knows how many periods have passed.
void GameCore::onTimer(TimerId id) {
    switch (id) {
    case TimerId::DXTimer:
        onFrameTimer(1);
        break;
    case TimerId::TimerRuch:
        if (TimerRuch.Enabled) TimerRuchTimer();
        break;
    case TimerId::TimerZnik:
        if (TimerZnik.Enabled) TimerZnikTimer();
        break;
    case TimerId::ZmienGraf:
        if (ZmienGraf.Enabled) ZmienGrafTimer();
        break;
    case TimerId::TimerBonusX3:
        if (TimerBonusX3.Enabled) TimerBonusX3Timer();
        break;
    case TimerId::TimerBonusOOOO:
        if (TimerBonusOOOO.Enabled) TimerBonusOOOOTimer();
        break;
    case TimerId::TimerBonusBlack:
        if (TimerBonusBlack.Enabled) TimerBonusBlackTimer();
        break;
    case TimerId::TimerTrening:
        if (TimerTrening.Enabled) TimerTreningTimer();
        break;
    }
}

void GameCore::advance(int64_t ms) {
    clock_.advance(ms);
}

void GameCore::onClock(TimerId id) {
    Entry entry(*this);
    if (id == TimerId::DXTimer) {
        frameDue();
        return;
    }
    ++gameTimerTicks_;
    onTimer(id);
    afterGameTimer();
}

void GameCore::frameDue() {
    // This frame uses the period count chosen after the previous one, because that is how long the
    // clock waited. Pacing first would give the wave the wrong speed.
    onFrameTimer(pace_.periods);
    paceFrames(frameNeed());
}

// Tells whether the frames were woken. When a wobbling ball is still all there is to draw, its
// slow pace is kept, so a bonus clock ticking beside it does not disturb it.
bool GameCore::afterGameTimer() {
    if (pace_.waveFrames > 0 && frameNeed() == FrameNeed::WaveOnly) return false;
    wakeFrames();
    return true;
}

void GameCore::paceFrames(FrameNeed need) {
    // A still board needs no frames at all until something happens to the game. A wobbling
    // ball alone looks the same drawn every other frame, each frame standing for two, at half
    // the cost; left wobbling, every fourth. The first frame of anything else comes at the
    // full pace again.
    const bool waveOnly = need == FrameNeed::WaveOnly;
    pace_.waveFrames = waveOnly ? pace_.waveFrames + 1 : 0;
    // With an interval of 20 ms, the first CalmWaveAfterFrames wave frames come every 40 ms and
    // later ones every 80 ms. Any other need sets waveFrames back to 0 and the wait to 20 ms.
    pace_.periods = !waveOnly ? 1 : pace_.waveFrames <= CalmWaveAfterFrames ? 2 : 4;
    clock_.setPace(TimerId::DXTimer, DXTimer.Interval * static_cast<int>(pace_.periods));
    // An inactive application holds the frames even when the board needs them.
    const bool held = need == FrameNeed::None || !pace_.active;
    pace_.held = held;
    clock_.hold(TimerId::DXTimer, held);
}

void GameCore::setApplicationActive(bool active) {
    if (pace_.active == active) return;
    recordInput(ReplayInput::Kind::Active, active ? 1 : 0);
    pace_.active = active;
    if (active)
        wakeFrames();
    else
        paceFrames(frameNeed());
}

void GameCore::pumpEvents() {
    // A count rather than a flag: if events start another round of events, keys stay refused until
    // the outermost round is over.
    ++pumping_;
    host_.processEvents();
    --pumping_;
}

void GameCore::startUp() {
    if (ZmienGraf.Enabled) return;
    recordInput(ReplayInput::Kind::Shown, 0);
    setTimer(ZmienGraf, true);
}

void GameCore::startRenderingNow() {
    // Both tests are needed. While ZmienGrafTimer runs its first round of events, the model still
    // says on but the clock is already off, so a second call from those events is turned away.
    if (!ZmienGraf.Enabled || !clock_.isOn(TimerId::ZmienGraf)) return;
    Entry entry(*this);
    recordInput(ReplayInput::Kind::Shown, 1);
    // Left running, the start-up timer would fall due inside the start's own rounds of
    // events and build the board a second time.
    clock_.setTimer(TimerId::ZmienGraf, false, ZmienGraf.Interval);
    ZmienGrafTimer();
    wakeFrames();
}

void GameCore::ZmienGrafTimer() {
    pumpEvents();
    setTimer(ZmienGraf, false);
    pumpEvents();
    host_.showScoreList();
    pumpEvents();
    host_.initializeSurface();
    surfaceInitialized();
    // Started last, so that no frame falls due from this timer before the surface exists.
    setTimer(DXTimer, true);
}

void GameCore::ZrobPlansze(bool adjust) {
    CellSize = BoardWidth / BoardSide;
    if (CellSize < 1) CellSize = 1;
    if (adjust) {
        // Moves the stored rectangle, so each adjusting call needs fresh values. With nine cells a
        // side, a width of 400 gives cells of 44 and a new width of 412; adjusting that again
        // would give cells of 45.
        BoardLeft -= 8;
        BoardTop -= 8;
        BoardWidth = BoardHeight = BoardSide * CellSize + 16;
    }
}

// Drops unfinished slides, whose targets are pixel positions. The next frame then puts each ball
// at the place of its cell.
void GameCore::surfaceInitialized() {
    for (int k = 1; k <= CellTotal; ++k)
        board.BoardCells[k].Moving = false;
    wakeFrames();
}

void GameCore::DXDrawMouseUp(int x, int y) {
    // Integer division rounds toward zero, so the margin left of and above the first cell
    // still counts as column or row 1.
    const int column = (x - 8) / CellSize + 1;
    const int row = (y - 8) / CellSize + 1;
    // With cells of 44 pixels, x = 51 is column 1 and x = 52 is column 2, while x = -36 gives
    // column 0 and is ignored.
    if (column > BoardSide || row > BoardSide || column < 1 || row < 1) return;
    clickCell(column, row);
}

void GameCore::clickCell(int x, int y) {
    const auto k = static_cast<uint32_t>(cellIndex(x, y));
    // A long action that lets events run, or a ball on its way, refuses the click.
    if (!takes({0, ReplayInput::Kind::Click, k})) return;
    Entry entry(*this);
    // Recorded only after the click was accepted, so refused clicks do not enter the replay here.
    recordInput(ReplayInput::Kind::Click, k);
    wakeFrames();
    LastClickX = x;
    LastClickY = y;
    SpeedButtonClick(x, y);
}

void GameCore::KPlaySound(std::string_view name) {
    if (!SoundOn) return;
    const std::string_view clip = canonicalClip(name);
    if (clip.empty()) return;
    // The log keeps the name the game asked for, while the host gets the canonical clip. Unknown
    // names, and everything while sound is off, are neither logged nor played.
    soundLog_.emplace_back(name);
    host_.playClip(clip);
}

std::vector<std::string> GameCore::takeSoundLog() {
    std::vector<std::string> log;
    log.swap(soundLog_);
    return log;
}

void GameCore::setMainEnabled(bool enabled) {
    if (mainEnabled_ == enabled) return;
    mainEnabled_ = enabled;
    host_.mainFormEnabledChanged(enabled);
}

// Tag is the code the undo snapshot reads and Glyph the picture shown, so the two must change
// together.
void GameCore::setPreview(ButtonModel& slot, int code) {
    slot.Tag = code;
    slot.Glyph = code;
}

// Does not touch the score list; callers follow it with Kursor_Na_Wynik to move the player's
// place.
void GameCore::setScore(int value) {
    Punkty.Tag = value;
    Punkty.Caption = std::to_string(value);
}

std::string GameCore::todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

// Fills the rows for the current view, then places the score among them. An online window from 900
// down to 400 is kept for a score of 900 or 500, but 400 causes a new fetch, because the last row
// must be strictly lower.
void GameCore::Kursor_Na_Wynik() {
    const int p = score();
    switch (scores.view) {
    case ScoreView::One:
        scores.buildOneView();
        break;
    case ScoreView::Online:
        // The fetched window still holds the score: nothing to fetch.
        if (onlineFetched_ && scores.entryPoints(1) >= p && scores.entryPoints(ScoreList::Rows) < p)
            break;
        onlineFetched_ = scores.source && scores.source->ScoreFromNet(scores, p);
        if (onlineFetched_) break;
        // No list from the server: the ALL view takes its place; the count line says so when
        // the server could not be reached.
        LOnline.Visible = onlineUnreachable_;
        // The view itself changes, so later scores do not try the server again until the Online
        // view is chosen once more.
        scores.view = ScoreView::All;
        updateProperties();
        [[fallthrough]];
    case ScoreView::All:
        scores.clearEntries();
        if (scores.source) scores.source->mergeStoredResults(scores);
        break;
    }
    ScoreQualifies = scores.placeCursor(p);
    host_.showScoreList();
}

void GameCore::BtnListClick(int tag) {
    if (tag < 1 || tag > 3) return;
    LOnline.Visible = tag == 1;
    scores.view = static_cast<ScoreView>(tag);
    updateProperties();
    // The rows shown belong to the view before: the Online view fetches once, in
    // Kursor_Na_Wynik, and again only if the score lies outside the window it got.
    onlineFetched_ = false;
    Kursor_Na_Wynik();
}

std::vector<ButtonModel*> GameCore::buttonList() {
    return {&Bonus1,    &BonusBomba, &Bonus2,        &Bonus3,     &Bonus9,     &Bonus7,
            &Bonus5,    &Bonus4,     &Bonus6,        &Bonus8,     &SuperBonus, &BtnLevel1,
            &BtnLevel2, &BtnLevel3,  &BtnListOnline, &BtnListALL, &BtnListOne};
}

std::vector<const ButtonModel*> GameCore::bonusAndLevelButtons() const {
    const std::vector<ButtonModel*> all = const_cast<GameCore*>(this)->buttonList();
    return {all.begin(), all.end()};
}

// The order must match the values of TimerId, because timer() uses the id as an index into this
// array.
std::array<const TimerModel*, TimerCount> GameCore::allTimers() const {
    return {&DXTimer,      &TimerRuch,      &TimerZnik,       &ZmienGraf,
            &TimerBonusX3, &TimerBonusOOOO, &TimerBonusBlack, &TimerTrening};
}

TimerModel& GameCore::timer(TimerId id) {
    return *const_cast<TimerModel*>(allTimers()[static_cast<std::size_t>(id)]);
}

ButtonModel* GameCore::findButton(std::string_view name) {
    for (ButtonModel* b : buttonList())
        if (b->name == name) return b;
    // The preview slots are not in buttonList, so they are searched separately. An unknown name
    // gives null.
    for (ButtonModel* b : {&KNew1, &KNew2, &KNew3})
        if (b->name == name) return b;
    return nullptr;
}

const ButtonModel* GameCore::buttonByName(std::string_view name) const {
    return const_cast<GameCore*>(this)->findButton(name);
}

std::vector<TimerId> GameCore::runningTimers() const {
    std::vector<TimerId> running;
    for (const TimerModel* t : allTimers())
        if (t->Enabled) running.push_back(t->id);
    return running;
}

void GameCore::resumeTimers(const std::vector<TimerId>& ids) {
    recordInput(ReplayInput::Kind::Resume, 0);
    // Each timer goes on where it stood when the save froze it, so the game's replay stays
    // true.
    for (TimerId id : ids) {
        TimerModel& t = timer(id);
        if (t.Enabled) continue;
        // Set directly, because setTimer would start a whole new interval instead of keeping the
        // due time.
        t.Enabled = true;
        clock_.startAt(id, t.Interval, clock_.dueOf(id));
    }
}

void GameCore::setBallSpeed(int speed) {
    // Clamped before the comparison, so asking for 15 when the speed is already 10 records
    // nothing.
    speed = std::clamp(speed, 0, 10);
    if (speed == SliderBallSpeed) return;
    recordInput(ReplayInput::Kind::BallSpeed, static_cast<uint32_t>(speed));
    SliderBallSpeed = speed;
}

void GameCore::setFrameRate(int fps) {
    // Only crossing 10 matters to the game, since frameStep drops the floating message below it.
    // Going from 60 to 30 records nothing; from 12 to 8 records 1.
    if ((fps < 10) != (frameRate_ < 10)) recordInput(ReplayInput::Kind::SlowRate, fps < 10 ? 1 : 0);
    frameRate_ = fps;
}

void GameCore::setInputEnabled(bool enabled) {
    if (enabled == InputEnabled) return;
    recordInput(ReplayInput::Kind::InputHold, enabled ? 1 : 0);
    InputEnabled = enabled;
}

void GameCore::setPlayingArea(int left, int top, int width, int height) {
    // Recorded only when the cell size changes: with cells of 44, a width of 404 still gives 44,
    // while 405 gives 45.
    if (width >= 1 && std::max(1, width / BoardSide) != CellSize)
        recordInput(ReplayInput::Kind::PlayingArea, static_cast<uint32_t>(width));
    BoardLeft = left;
    BoardTop = top;
    BoardWidth = width;
    BoardHeight = height;
    ZrobPlansze(true);
}

void GameCore::rebuildSurface(const std::function<void()>& build) {
    recordInput(ReplayInput::Kind::Surface, 0);
    // No frame may fall due while build replaces the surface.
    setTimer(DXTimer, false);
    if (build) build();
    surfaceInitialized();
    setTimer(DXTimer, true);
}

void GameCore::showHeldBonusLabels() {
    ImageBonus7.Visible = Bonus7.Enabled;
    LBonus4.Visible = Bonus4.Enabled;
    LBonus5.Visible = Bonus5.Enabled;
    LBonus6.Visible = Bonus6.Enabled;
    LBonus8.Visible = Bonus8.Enabled;
}

void GameCore::ballSetChanged() {
    ImageBonus7.Code = Bonus7.Tag;
    ImageBonus7.Visible = true;
}

void GameCore::setTileWidth(int width) {
    BallSize = ballSizeForTile(width);
}

void GameCore::showOnlineCount(std::string_view count) {
    onlineUnreachable_ = false;
    LOnline.Caption = messages.get(3) + " " + std::string(count);
}

void GameCore::showOnlineUnreachable() {
    // Kursor_Na_Wynik reads this flag when it falls back to the ALL view, to keep this caption
    // visible there.
    onlineUnreachable_ = true;
    LOnline.Caption = translateText("Game", "Lista Online niedostępna");
}

void GameCore::placeBoard(const std::array<uint8_t, CellTotal>& codes) {
    for (int k = 1; k <= CellTotal; ++k) {
        // A fresh cell, so that no slide, vanish or selection of the old board carries over to the
        // new ball.
        TBoardCell cell;
        cell.Colour = codes[static_cast<std::size_t>(k - 1)];
        cell.DrawX = (cellX(k) - 1) * CellSize + 12;
        cell.DrawY = (cellY(k) - 1) * CellSize + 12;
        board.BoardCells[k] = cell;
    }
    // The selection goes too; otherwise the next click could act on a ball of the old board.
    KulkaAnim.Visible = false;
    KulkaAnim.Tag = 0;
    SelectedIndex = 0;
    board.Uzup_Tab();
}

void GameCore::placePreview(int first, int second, int third) {
    ButtonModel* slots[] = {&KNew1, &KNew2, &KNew3};
    const int codes[] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        slots[i]->Tag = slots[i]->Glyph = codes[i];
}

} // namespace marblix
