#include "core/game.h"

#include <algorithm>
#include <ctime>

#include "core/path_search.h"
#include "core/sound.h"
#include "core/translate.h"

namespace marblix {

Game::Game(Host& host, TimerService& timers, RandomSource& random)
    : host_(host), timerService_(timers), random_(random) {
    KNew1.Cursor = KNew2.Cursor = KNew3.Cursor = CursorKind::Default;
    // The timed bonuses cannot be used by a click; only the shop offers them.
    Bonus4.Cursor = Bonus6.Cursor = Bonus8.Cursor = CursorKind::No;
    BonusBomba.Style = ButtonStyle::btSpeed;
    BtnLevel1.Down = true;
    for (ButtonModel* b :
         {&BtnLevel1, &BtnLevel2, &BtnLevel3, &BtnListOnline, &BtnListALL, &BtnListOne}) {
        b->Enabled = true;
        b->Style = ButtonStyle::btSpeed; // they stay down to show the level and the view
    }
    BtnListOne.Down = true;
    BtnListOnline.Tag = 1;
    BtnListALL.Tag = 2;
    BtnListOne.Tag = 3;
    showTextsInLanguage();
    scores.reset();
}

void Game::showTextsInLanguage() {
    Bonus2.Caption = translateText("Game", "Inne Kolory");
    Bonus3.Caption = translateText("Game", "Dwa Ruchy");
    Bonus9.Caption = translateText("Game", "Cofnij Ruch");
    Bonus7.Caption = translateText("Game", "Usuń");
    Bonus5.Caption = translateText("Game", "Skasuj x0");
    Bonus8.Caption = translateText("Game", "Czarna");
    SuperBonus.Caption = translateText("Game", "Super Bonus !!!");
    messages.fillDefaults();
}

void Game::FormCreate() {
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
}

std::string Game::applicationTitle() const {
    return std::string("Marblix V") + std::string(Version);
}

void Game::FormKeyPress(char32_t key) {
    if (key == U'f' || key == U'F') ShowFps = !ShowFps;
}

void Game::setTimer(TimerModel& timer, bool enabled) {
    if (timer.Enabled == enabled) return;
    timer.Enabled = enabled;
    // A clock switched while the clocks stand still starts (or stays stopped) when they go on.
    if (clocksPaused_ && isClock(timer)) return;
    timerService_.setTimer(timer.id, enabled, timer.Interval);
}

void Game::onTimer(TimerId id) {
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

void Game::ZmienGrafTimer() {
    host_.processEvents();
    setTimer(ZmienGraf, false);
    host_.processEvents();
    host_.showScoreList();
    host_.processEvents();
    host_.initializeSurface();
    surfaceInitialized();
    setTimer(DXTimer, true);
}

void Game::ZrobPlansze(bool adjust) {
    CellSize = BoardWidth / BoardSide;
    if (CellSize < 1) CellSize = 1;
    if (adjust) {
        BoardLeft -= 8;
        BoardTop -= 8;
        BoardWidth = BoardHeight = BoardSide * CellSize + 16;
    }
}

void Game::surfaceInitialized() {
    for (int k = 1; k <= CellTotal; ++k)
        board.BoardCells[k].Moving = false;
}

void Game::DXDrawMouseUp(int x, int y) {
    // Integer division rounds toward zero, so the margin left of and above the first cell
    // still counts as column or row 1.
    const int column = (x - 8) / CellSize + 1;
    const int row = (y - 8) / CellSize + 1;
    if (column > BoardSide || row > BoardSide || column < 1 || row < 1) return;
    ClickX = column;
    ClickY = row;
    SpeedButtonClick();
}

void Game::KPlaySound(std::string_view name) {
    if (!SoundOn) return;
    const std::string_view clip = canonicalClip(name);
    if (clip.empty()) return;
    soundLog_.emplace_back(name);
    host_.playClip(clip);
}

std::vector<std::string> Game::takeSoundLog() {
    std::vector<std::string> log;
    log.swap(soundLog_);
    return log;
}

void Game::setMainEnabled(bool enabled) {
    if (mainEnabled_ == enabled) return;
    mainEnabled_ = enabled;
    host_.mainFormEnabledChanged(enabled);
}

void Game::setPreview(ButtonModel& slot, int code) {
    slot.Tag = code;
    slot.Glyph = code;
}

void Game::setScore(int value) {
    Punkty.Tag = value;
    Punkty.Caption = std::to_string(value);
}

std::string Game::todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

void Game::Kursor_Na_Wynik() {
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
        BtnListOnline.Down = false;
        BtnListALL.Down = true;
        LOnline.Visible = onlineUnreachable_;
        scores.view = ScoreView::All;
        [[fallthrough]];
    case ScoreView::All:
        scores.clearEntries();
        if (scores.source) scores.source->mergeStoredResults(scores);
        break;
    }
    ScoreQualifies = scores.placeCursor(p);
    host_.showScoreList();
}

void Game::BtnListClick(int tag) {
    if (tag < 1 || tag > 3) return;
    BtnListOnline.Down = tag == 1;
    BtnListALL.Down = tag == 2;
    BtnListOne.Down = tag == 3;
    LOnline.Visible = tag == 1;
    scores.view = static_cast<ScoreView>(tag);
    // The rows shown belong to the view before: the Online view fetches once, in
    // Kursor_Na_Wynik, and again only if the score lies outside the window it got.
    onlineFetched_ = false;
    Kursor_Na_Wynik();
}

std::vector<ButtonModel*> Game::buttonList() {
    return {&Bonus1,    &BonusBomba, &Bonus2,        &Bonus3,     &Bonus9,     &Bonus7,
            &Bonus5,    &Bonus4,     &Bonus6,        &Bonus8,     &SuperBonus, &BtnLevel1,
            &BtnLevel2, &BtnLevel3,  &BtnListOnline, &BtnListALL, &BtnListOne};
}

std::vector<const ButtonModel*> Game::bonusAndLevelButtons() const {
    const std::vector<ButtonModel*> all = const_cast<Game*>(this)->buttonList();
    return {all.begin(), all.end()};
}

std::array<const TimerModel*, TimerCount> Game::allTimers() const {
    return {&DXTimer,      &TimerRuch,      &TimerZnik,       &ZmienGraf,
            &TimerBonusX3, &TimerBonusOOOO, &TimerBonusBlack, &TimerTrening};
}

TimerModel& Game::timer(TimerId id) {
    return *const_cast<TimerModel*>(allTimers()[static_cast<std::size_t>(id)]);
}

ButtonModel* Game::findButton(std::string_view name) {
    for (ButtonModel* b : buttonList())
        if (b->name == name) return b;
    for (ButtonModel* b : {&KNew1, &KNew2, &KNew3})
        if (b->name == name) return b;
    return nullptr;
}

const ButtonModel* Game::buttonByName(std::string_view name) const {
    return const_cast<Game*>(this)->findButton(name);
}

std::vector<TimerId> Game::runningTimers() const {
    std::vector<TimerId> running;
    for (const TimerModel* t : allTimers())
        if (t->Enabled) running.push_back(t->id);
    return running;
}

void Game::resumeTimers(const std::vector<TimerId>& ids) {
    for (TimerId id : ids)
        setTimer(timer(id), true);
}

void Game::setBallSpeed(int speed) {
    SliderBallSpeed = std::clamp(speed, 0, 10);
}

void Game::setPlayingArea(int left, int top, int width, int height) {
    BoardLeft = left;
    BoardTop = top;
    BoardWidth = width;
    BoardHeight = height;
    ZrobPlansze(true);
}

void Game::rebuildSurface(const std::function<void()>& build) {
    setTimer(DXTimer, false);
    if (build) build();
    surfaceInitialized();
    setTimer(DXTimer, true);
}

void Game::showHeldBonusLabels() {
    ImageBonus7.Visible = Bonus7.Enabled;
    LBonus4.Visible = Bonus4.Enabled;
    LBonus5.Visible = Bonus5.Enabled;
    LBonus6.Visible = Bonus6.Enabled;
    LBonus8.Visible = Bonus8.Enabled;
}

void Game::ballSetChanged() {
    ImageBonus7.Code = Bonus7.Tag;
    ImageBonus7.Visible = true;
}

void Game::setTileWidth(int width) {
    BallSize = ballSizeForTile(width);
}

void Game::showOnlineCount(std::string_view count) {
    onlineUnreachable_ = false;
    LOnline.Caption = messages.get(3) + " " + std::string(count);
}

void Game::showOnlineUnreachable() {
    onlineUnreachable_ = true;
    LOnline.Caption = translateText("Game", "Lista Online niedostępna");
}

void Game::placeBoard(const std::array<uint8_t, CellTotal>& codes) {
    for (int k = 1; k <= CellTotal; ++k) {
        TBoardCell cell;
        cell.Colour = codes[static_cast<std::size_t>(k - 1)];
        cell.DrawX = (cellX(k) - 1) * CellSize + 12;
        cell.DrawY = (cellY(k) - 1) * CellSize + 12;
        board.BoardCells[k] = cell;
    }
    KulkaAnim.Visible = false;
    KulkaAnim.Tag = 0;
    SelectedIndex = 0;
    board.Uzup_Tab();
}

void Game::placePreview(int first, int second, int third) {
    ButtonModel* slots[] = {&KNew1, &KNew2, &KNew3};
    const int codes[] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        slots[i]->Tag = slots[i]->Glyph = codes[i];
}

} // namespace marblix
