#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/frame.h"
#include "core/host.h"
#include "core/messages.h"
#include "core/panel.h"
#include "core/players/saved_game.h"
#include "core/random.h"
#include "core/replay.h"
#include "core/score_list.h"
#include "core/timers.h"

namespace marblix {

// Everything one game holds and the main window shows: the board, the preview, the score,
// the bonus panel, the timers and the score list. Views read it through Game::state() and
// change it only through Game's operations.
struct GameState {
    Board board;
    int Level = 0;
    int ColourCount = 7;
    bool InputEnabled = false;
    bool CheckNewBalls = false;
    bool ScoreQualifies = false;
    int SelectedIndex = 0;
    // The cell the last click on the board reached (column, row; 0 before any), for views and
    // tests: the rules take the clicked cell as a parameter.
    int LastClickX = 0;
    int LastClickY = 0;
    int FinalScore = 0;
    int CellSize = 56;
    int BallSize = 46; // cell tile width − 6: the size the balls are drawn at
    uint32_t FrameCounter = 0;
    bool ShowFps = false;
    std::string FloatText;
    // A line under the floating message that says what it means; shown only under the
    // message it was written for.
    std::string FloatDetail;
    std::string FloatDetailFor;
    int FloatFrames = 0;
    int FloatSize = 0;
    int FloatX = 0;
    int FloatY = 0;
    std::array<uint8_t, 94> UndoSnapshot{};
    int UndoScore = 0;
    std::vector<PathCell> lastPath; // the smoothed path of the last accepted move
    // For the host's pacing: a ball moved in the last frame step; the score counter's steps
    // while it runs (0 otherwise).
    bool SlideInProgress = false;
    int ScoreCounterSteps = 0;

    // The moment a game ends: the full board stays with the result over it until a click, a
    // key or GameOverPeriods more frame periods, then the new game starts.
    bool GameOver = false;
    int GameOverPeriods = 0;
    int GameOverPlace = 0; // the own table's place the result took (1: a new best), 0: none

    // A refused click shows for RefusalPeriods frame periods: a mark on the clicked cell and
    // on the ball that could not go there (0: none).
    int RefusedCell = 0;
    int RefusedBall = 0;
    int RefusalPeriods = 0;

    // The frame `Board` (left, top, width, height), before and after the margin is added.
    int BoardLeft = 227;
    int BoardTop = 134;
    int BoardWidth = 508;
    int BoardHeight = 508;

    // Settings read by the rules (the settings form's controls); Game::setSoundOn,
    // setBallSpeed and setGrafikError change them.
    bool SoundOn = true;      // BtnSSound down
    int SliderBallSpeed = 7;  // 0 … 10
    bool GrafikError = false; // BtnSGrafikError down

    struct Marker {
        bool Visible = false;
        int Tag = 0;
    } KulkaAnim;

    // What the bonus panel holds besides its buttons' properties: the next board click goes
    // to the armed bomb (its button shows down) or to the armed deletion (its button shows
    // flat) before it is a move.
    struct PanelState {
        bool bombArmed = false;
        bool deletionArmed = false;
        // The bonus shop, open while the bomb is armed a second time: the bonuses on offer,
        // in the shop's order (other colours, two moves, undo, remove colour, delete one,
        // triple, four, black); their buttons show the shop's cursor.
        std::array<bool, 8> onOffer{};
    } panel;

    ButtonModel KNew1{"KNew1", ""}, KNew2{"KNew2", ""}, KNew3{"KNew3", ""};
    // The bonuses' named captions (shown as the floating message of a draw) are set in the
    // player's language by Game::showTextsInLanguage.
    ButtonModel Bonus1{"Bonus1", "?"}, BonusBomba{"BonusBomba", "0"}, Bonus2{"Bonus2", ""},
        Bonus3{"Bonus3", ""}, Bonus9{"Bonus9", ""}, Bonus7{"Bonus7", ""}, Bonus5{"Bonus5", ""},
        Bonus4{"Bonus4", ""}, Bonus6{"Bonus6", ""}, Bonus8{"Bonus8", ""},
        SuperBonus{"SuperBonus", ""};
    ButtonModel BtnLevel1{"BtnLevel1", ""}, BtnLevel2{"BtnLevel2", ""}, BtnLevel3{"BtnLevel3", ""};
    ButtonModel BtnListOnline{"BtnListOnline", "Online"}, BtnListALL{"BtnListALL", "ALL"},
        BtnListOne{"BtnListOne", "One"};
    LabelModel Punkty{"Punkty", "0"};
    LabelModel LBonus4{"LBonus4", "(3:00)"}, LBonus5{"LBonus5", "x3"}, LBonus6{"LBonus6", "(0:30)"},
        LBonus8{"LBonus8", "(3:00)"}, BBWybKolor{"BBWybKolor", ""}, LOnline{"LOnline", ""};
    ImageModel ImageBonus7{"ImageBonus7"}, ImageBonusBomba{"ImageBonusBomba"};
    CursorKind boardCursor = CursorKind::Hand;

    TimerModel DXTimer{TimerId::DXTimer, 20}, TimerRuch{TimerId::TimerRuch, 60},
        TimerZnik{TimerId::TimerZnik, 200}, ZmienGraf{TimerId::ZmienGraf, 100},
        TimerBonusX3{TimerId::TimerBonusX3, 1000}, TimerBonusOOOO{TimerId::TimerBonusOOOO, 1000},
        TimerBonusBlack{TimerId::TimerBonusBlack, 1000}, TimerTrening{TimerId::TimerTrening, 1000};

    MessageTable messages;
    ScoreList scores;
};

class Players;
class Game;
struct GameTestAccess;

// The rules of one game: every operation of the board, the turn, the bonus panel, the levels,
// the score counter and the score list, and the timers they run. Only the game itself
// (`Game`, below, which offers the program its inputs) and the core's own parts reach them;
// tests reach them through `GameTestAccess`.
class GameCore : private GameState {
  public:
    // What the coming frames have to show (see frameNeed).
    enum class FrameNeed { None, WaveOnly, Full };

    static constexpr std::string_view Version = "5.0";

    // The game runs all its timers on `clock` and answers them itself; time moves only
    // through advance.
    GameCore(Host& host, GameClock& clock, RandomSource& random);
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // ---- Time ----
    // The only way time enters: fires every timer that falls due within the next `ms`
    // milliseconds of the game clock, in due-time order, whatever the size of the step.
    void advance(int64_t ms);
    int64_t now() const { return clock_.now(); }
    // When the game next needs time to pass (its clock's next due timer), or -1 for never.
    int64_t nextDue() const { return clock_.nextDue(); }
    // How many of the game's timers other than the frame timer have fired: the window shows
    // the panel again only when one did.
    uint64_t gameTimerTicks() const { return gameTimerTicks_; }
    // A long action is letting events run: the clock must not move under it.
    bool pumpingEvents() const { return pumping_ > 0; }
    // The application became active or inactive: frames run only while it is active; the
    // game's other timers run on.
    void setApplicationActive(bool active);
    // The measured frame rate of the board display: below 10 frames a second the floating
    // message is not shown.
    void setFrameRate(int fps);

    // ---- The pace of the frames ----
    // Frames come only as often as the board needs them: none on a still board, every other
    // period (each frame standing for two) while only the selected ball wobbles, every fourth
    // once it has wobbled CalmWaveAfterFrames frames in a row, every period otherwise.
    static constexpr uint32_t CalmWaveAfterFrames = 64;
    // Something happened to the game (input, a rebuilt surface, the frame rate shown): frames
    // at the full pace until the board rests again.
    void wakeFrames() { paceFrames(FrameNeed::Full); }
    // How many 20 ms periods the next frame stands for.
    uint32_t framePeriods() const { return pace_.periods; }
    // The clock's frame timer fired: one paced frame.
    void frameDue();
    // A game timer other than the frame timer fired: a ball left wobbling keeps its calm
    // pace; anything else wakes the frames. True when it woke them.
    bool afterGameTimer();

    // ---- The replay ----
    // Every game records itself from the moment its new-game routine has run: its start and
    // every input the game took, with its clock time. Inputs the game refuses are neither
    // taken nor recorded.
    // The current game's replay up to now; empty when it records none (a game restored from a
    // save without one, or one that outgrew the replay's bounds).
    std::string replayText();
    // The replay of the game that ended last, up to its end, and the score it ended with.
    const std::string& finishedReplay() const { return finishedReplay_; }
    int finishedScore() const { return finishedScore_; }
    // How many games have ended (the end-of-game moment began, or a new game cut one short)
    // since the game was made, and the clock time the last one ended at.
    int gamesEnded() const { return gamesEnded_; }
    int64_t endedAt() const { return endedAt_; }
    // A saved game came back: its replay goes on from its end (none when `text` is empty or
    // no replay).
    void continueReplay(std::string_view text);
    // Puts the game where a replay starts (for the replay's player; see core/replay_play.h).
    void beginFrom(const ReplayStart& start);
    // Whether the game would take this input now.
    bool takes(const ReplayInput& input) const;
    // Hands the game one input of a replay; false (and nothing done) when it would refuse it.
    bool applyInput(const ReplayInput& input);

    // ---- Start-up and the form-level events ----
    // The main form's creation: ball size, cell size, the first preview, the score rows.
    // Does not seed the generator; the caller does (the window from the clock).
    void FormCreate();
    // The program entry's last step: arm the one-shot start-up timer.
    void startUp();
    // The window is on screen before the start-up timer fell due: the board starts now, in
    // the timer's place.
    void startRenderingNow();
    void onTimer(TimerId id);
    // A character key on the main form or the board ("F" toggles the frame rate).
    void FormKeyPress(char32_t key);
    std::string applicationTitle() const;

    // ---- The board surface ----
    // Geometry of the board frame `Board`; ZrobPlansze computes CellSize from it.
    void ZrobPlansze(bool adjust);
    // The renderer built its surface: runs the game's part of it (sliding stops).
    void surfaceInitialized();
    // Mouse release over the board surface at surface point (x, y).
    void DXDrawMouseUp(int x, int y);
    // A click on the board's cell at column x, row y (1 … 9): the board's one input.
    void clickCell(int x, int y);
    // One frame standing for `elapsedPeriods` 20 ms periods: the animation step and the frame's
    // sprites, handed to the host's frame sink, repeated at once while a ball slides. Long
    // actions draw their own frames one period apart.
    void DXTimerTimer(uint32_t elapsedPeriods = 1);
    // The frame timer fired after `elapsedPeriods` periods (the board paces it); a frame when
    // the timer is still on.
    void onFrameTimer(uint32_t elapsedPeriods);
    // One pass of the animation step over `elapsedPeriods` periods; true when a ball moved.
    bool frameStep(uint32_t elapsedPeriods = 1);
    // What the coming frames have to show, so that the board can pace the frame timer:
    // nothing that changes (no slide, no vanishing ball, no selected ball, no floating
    // message, no frame rate shown), only the selected ball's wave, or more than that.
    FrameNeed frameNeed() const;
    const Frame& frame() const { return frame_; }

    // ---- Turn flow ----
    // A click on the board cell at column x, row y: the armed bomb or deletion, else the move.
    void SpeedButtonClick(int x, int y);
    void Ruch(int from, int to);
    void TimerRuchTimer();
    void kulka_do(int x, int y);
    void Nowe();
    void Nastepne();
    void Restart();
    // ---- Game over ----
    // The board filled up (or the clock ran out): the result enters the table and stays on
    // the full board; nothing moves until endGameOver.
    void beginGameOver(bool timeUp = false);
    // A click, a key or the end of the moment: the new game, once.
    void endGameOver();
    // A game a slip would lose: it has points or a bonus in hand, and is not over. A new
    // game or another level asks first then.
    bool worthKeeping() const;
    // ---- Clocks standing still ----
    // While the player reads the rules the clock and the timed bonuses stand still: their
    // timers stay on in the model but do not run, and go on from where they stood.
    void pauseClocks(bool paused);
    bool clocksPaused() const { return clocksPaused_; }
    // ---- Refused clicks ----
    // A click the game refuses (the error sound) is marked on the board as well, so it is
    // seen with the sound off too.
    void markRefusal(int cell, int ball);
    static constexpr int RefusalMoment = 20;   // frame periods, 0.4 s
    static constexpr int GameOverMoment = 200; // frame periods, 4 s
    // The path search of a move attempt from (sx, sy) to (tx, ty) on a copy of the board; the
    // smoothed path, or empty when refused. Changes nothing.
    std::vector<PathCell> tryPath(int sx, int sy, int tx, int ty) const;

    // ---- Lines and points ----
    bool Trafiony(int x, int y, int code);
    void Kulka_Trafiona(int x, int y);
    void TimerZnikTimer();
    void ZmienPunkty(int delta);
    void setScore(int score);
    int score() const { return Punkty.Tag; }

    // ---- Bonuses ----
    // The line-bonus rule for the removed-ball count of one line test.
    void lineBonus(int removed);
    // The grant operations. grantRandom is the random bonus as a line grants it (a held one
    // gains a bomb point and one "?" up to "???").
    void grantRandom();
    void grantOtherColours();
    void grantTwoMoves();
    void grantUndo();
    void grantRemoveColour();
    void grantDeleteOne();
    void grantTriple();
    void grantFour();
    void grantBlack();
    void grantSuper();
    void ZmienBonusBomba(int delta);
    // A new game's panel: everything disabled and stopped, the bomb disarmed, the shop closed
    // and the deletion disarmed.
    void resetBonusPanel();
    // The undo snapshot of the board, the preview, the score and the panel.
    void ZapiszCofnij();
    void takeUndoSnapshot() { ZapiszCofnij(); }

    // The window's entry points, one per button of the main form by its name: a full left
    // click (ignored by a disabled button or a disabled main form, and by the bonus buttons
    // while a ball travels), and the press that plays the panel's press sounds. pressButton
    // answers false for a name that is no button of the main form.
    bool pressButton(std::string_view name);
    void mouseDownButton(std::string_view name);
    // A ball is on its way: the move timer runs or a slide is under way.
    bool moveInProgress() const;

    // Press sounds of the panel.
    void Bonus5MouseDown();
    void SuperBonusMouseDown();

    // The random bonus and its draw.
    void Bonus1Click();
    void BonusLosowy();
    // The draw's floating message gets a line that says what the outcome means, and stays
    // long enough to be read.
    void explainDrawOutcome(int v);
    static constexpr int DrawMessageFrames = 125;
    // Draw outcomes that clear the board in stripes (columns or rows) or fill it.
    void clearStripes(bool columns);
    void fillBoard();
    void endAllBonuses();

    // The instant bonuses.
    void Bonus2Click();
    void Bonus3Click();
    void Bonus7Click();
    void Bonus5Click();
    void Bonus5BoardClick(int x, int y); // the armed deletion takes the board click
    void SuperBonusClick();
    // The timed bonuses' buttons: only a purchase while on offer.
    void Bonus4Click();
    void Bonus6Click();
    void Bonus8Click();

    // Undo.
    void Bonus9Click();

    // The bomb and the bonus shop.
    void BonusBombaWybKolor();
    void BonusBombaClick();
    void UstawBonusBomba();
    void BonusBombaBoardClick(int x, int y); // the armed bomb fires at the board click
    // Cells the bomb reaches on each side of the clicked cell (4 … 8).
    static int bombReach(int x, int y);
    // The shop's price of a bonus button, 0 for one that is not for sale.
    int shopPrice(const ButtonModel& button) const;
    // The button is on offer in the open shop (it shows enabled, but is not held).
    bool onOffer(const ButtonModel& button) const;
    // The click on a button that is on offer: closes the shop, grants it and takes its price.
    // False when the button is not on offer.
    bool buyIfOffered(ButtonModel& button);
    // A cell starts to vanish with a spin of spinCounter (the bomb and the draw 1000, the
    // remove-colour bonus 500); a selected ball that vanishes ends the selection.
    void startSpin(int k, int spinCounter);

    // ---- Levels ----
    void setLevel(int level, bool fromClick);
    // With a sender (a click on the button) a new game starts; without one it does not.
    void BtnLevel1Click(bool fromClick) { setLevel(0, fromClick); }
    void BtnLevel2Click(bool fromClick) { setLevel(1, fromClick); }
    void BtnLevel3Click(bool fromClick) { setLevel(2, fromClick); }
    void TimerTreningTimer();

    // ---- Score list ----
    void Kursor_Na_Wynik();
    // The view buttons: 1 Online, 2 ALL, 3 One.
    void BtnListClick(int tag);
    static std::string todayText();

    // ---- Sound ----
    // Plays a clip by name (letter case ignored) while the sound switch is down.
    void KPlaySound(std::string_view name);
    // Names the game asked to play since the log was last taken (for tests and the driver).
    std::vector<std::string> takeSoundLog();

    // The buttons' and labels' properties that follow from the game's named state (the level,
    // the score list's view, the armed bomb and deletion), set in one pass for the views after
    // every change of it.
    void updateProperties();
    // The shop's part of it: the cursors of the buttons on offer.
    void showShop();

    // ---- The main form's enabled state ----
    void setMainEnabled(bool enabled);
    bool mainEnabled() const { return mainEnabled_; }

    // ---- The state, read-only ----
    const GameState& state() const { return *this; }
    int surfaceWidth() const { return BoardWidth; }
    int surfaceHeight() const { return BoardHeight; }

    // ---- The settings window's controls ----
    void setSoundOn(bool on) { SoundOn = on; }
    // The ball speed slider: 0 (slowest) … 10; values outside are taken as the nearest end.
    void setBallSpeed(int speed);
    void setGrafikError(bool on) { GrafikError = on; }
    // A skin's playing area (the frame `Board` before the margin): the board frame and the
    // cell size follow from it.
    void setPlayingArea(int left, int top, int width, int height);
    // Builds the board surface anew with `build` (the renderer's part) while the frame timer
    // is stopped; the game's part of a new surface follows.
    void rebuildSurface(const std::function<void()>& build);
    // The player-facing texts: the defaults, or a skin's.
    void resetMessages() { messages.fillDefaults(); }
    // The language changed: the bonuses' captions and the message table's defaults are taken
    // again in it (a skin's texts go over the table afterwards, as at any skin change).
    void showTextsInLanguage();
    void setMessages(MessageTable texts) { messages = std::move(texts); }
    // Side pictures and labels show exactly while their bonus is held.
    void showHeldBonusLabels();
    // A new ball set: the remove-colour picture shows its ball.
    void ballSetChanged();

    // ---- What views and the players' storage tell the game ----
    // The cell tile's width in pixels (0 for none): balls are drawn 6 px narrower.
    void setTileWidth(int width);
    // The size balls are drawn at with a cell tile of this width (0 for none).
    static int ballSizeForTile(int width) { return width <= 0 ? 46 : std::max(1, width - 6); }
    void setInputEnabled(bool enabled);
    // The online view's count of players ("???" when unknown).
    void showOnlineCount(std::string_view count);
    // The score server could not be reached: the count line says the list is offline.
    void showOnlineUnreachable();
    // Stops the frame timer (the main window closes).
    void stopFrames() { setTimer(DXTimer, false); }
    // The timers that run now, and switching them on again after the players' storage
    // froze the game for a save that did not end the session.
    std::vector<TimerId> runningTimers() const;
    void resumeTimers(const std::vector<TimerId>& ids);
    // The players' storage saves the game: its timers stop, and the game as saved comes back.
    SavedGame freezeForSave();
    // The players' storage loads the game saved at the last freeze (with the training clock's
    // seconds and the level it read beside it): the replay records the load, or stops when
    // what was read is not what the freeze saved.
    void recordLoad(const SavedGame& saved, std::optional<int> clock, std::optional<int32_t> level);

    // ---- Setting up a position (the headless driver) ----
    // Puts the 81 cell codes on the board, each ball resting on its cell, with no selection
    // and nothing moving or vanishing.
    void placeBoard(const std::array<uint8_t, CellTotal>& codes);
    // Puts three codes into the preview slots.
    void placePreview(int first, int second, int third);

    // Every button and timer, for views and the driver that list them by name.
    std::vector<const ButtonModel*> bonusAndLevelButtons() const;
    std::array<const TimerModel*, TimerCount> allTimers() const;
    const ButtonModel* buttonByName(std::string_view name) const;

    RandomSource& random() { return random_; }
    Host& host() { return host_; }

  private:
    // The players' storage saves and restores whole games; tests set up positions.
    friend class Players;
    friend int restoreSavedGame(Game& game, const SavedGame& saved);
    friend struct GameTestAccess;
    friend class Game;

    // The game this is the core of (a GameCore is only ever made as a Game's).
    Game& self();
    const Game& self() const;

    std::vector<ButtonModel*> buttonList();
    ButtonModel* findButton(std::string_view name);
    TimerModel& timer(TimerId id);
    void setTimer(TimerModel& timer, bool enabled);
    void setPreview(ButtonModel& slot, int code);
    void restoreSelection(int clicked);
    void ZmienGrafTimer();
    void TimerBonusX3Timer();
    void TimerBonusOOOOTimer();
    void TimerBonusBlackTimer();

    // The clock's answer: the frame timer paced, the others followed by the pace's check.
    void onClock(TimerId id);
    void paceFrames(FrameNeed need);
    // Inputs, timers and the players' storage enter through these; when the outermost one
    // ends after a new game began, the new game's record starts from the state it left.
    struct Entry {
        explicit Entry(GameCore& g) : game(g) { ++game.entryDepth_; }
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        GameCore& game;
    };
    void recordInput(ReplayInput::Kind kind, uint32_t value);
    void startRecording();
    void gameBegins();
    // The game on the board has ended: its replay and its score are kept as the last game's.
    void gameEnds();

    // Lets the host run pending events in a long action; input that arrives meanwhile is
    // refused, as the disabled window refuses it.
    void pumpEvents();

    struct FramePace {
        uint32_t waveFrames = 0; // frames in a row in which only the selected ball wobbled
        uint32_t periods = 1;
        bool held = false;
        bool active = true;
    } pace_;
    int frameRate_ = 50;
    int pumping_ = 0;
    uint64_t gameTimerTicks_ = 0;

    int entryDepth_ = 0;
    bool newGame_ = false;
    bool recording_ = false;
    int64_t recordStart_ = 0;
    std::size_t recordBytes_ = 0; // the record's varint bytes so far
    Replay record_;
    std::string finishedReplay_;
    int finishedScore_ = 0;
    int gamesEnded_ = 0;
    int64_t endedAt_ = 0;
    bool endedByMoment_ = false; // the game on the board has ended; the next one is to begin
    // The last freeze for a save: the game as saved, its level, the timers it stopped.
    bool frozen_ = false;
    bool freezeWithStart_ = false;
    SavedGame lastSaved_;
    int lastSavedLevel_ = 0;
    std::vector<TimerId> frozenTimers_;

    Host& host_;
    GameClock& clock_;
    RandomSource& random_;
    Frame frame_;
    bool mainEnabled_ = true;
    bool clocksPaused_ = false;
    bool isClock(const TimerModel& timer) const;
    // The Online view's rows came from the server (not from the view before it).
    bool onlineFetched_ = false;
    bool onlineUnreachable_ = false;
    std::vector<std::string> soundLog_;
};

// One game of Marblix as the program sees it: a handful of inputs (a click on a cell, a press
// of a named button, a key, the application's activation, the settings, the players' saves
// and loads), `advance` as the only way time enters, the state the views show, and the
// game's replay. The rules behind them are GameCore's and stay inside the core.
class Game : private GameCore {
  public:
    using FrameNeed = GameCore::FrameNeed;
    using GameCore::CalmWaveAfterFrames;
    using GameCore::DrawMessageFrames;
    using GameCore::GameOverMoment;
    using GameCore::RefusalMoment;
    using GameCore::Version;

    Game(Host& host, GameClock& clock, RandomSource& random) : GameCore(host, clock, random) {}

    // ---- Time ----
    using GameCore::advance;
    using GameCore::gameTimerTicks;
    using GameCore::nextDue;
    using GameCore::now;
    using GameCore::pumpingEvents;
    using GameCore::setApplicationActive;
    using GameCore::setFrameRate;

    // ---- Frames: the board paces and shows them ----
    using GameCore::afterGameTimer;
    using GameCore::frame;
    using GameCore::frameDue;
    using GameCore::framePeriods;
    using GameCore::stopFrames;
    using GameCore::wakeFrames;

    // ---- Input ----
    using GameCore::clickCell;
    using GameCore::DXDrawMouseUp;
    using GameCore::endGameOver;
    using GameCore::FormKeyPress;
    using GameCore::mouseDownButton;
    using GameCore::pressButton;
    using GameCore::Restart;
    using GameCore::setLevel; // with `fromClick` false: the level a loaded player plays at
    // The start: the main form's creation, the start-up timer, the window on screen.
    using GameCore::FormCreate;
    using GameCore::startRenderingNow;
    using GameCore::startUp;

    // ---- The replay ----
    using GameCore::applyInput;
    using GameCore::beginFrom;
    using GameCore::continueReplay;
    using GameCore::endedAt;
    using GameCore::finishedReplay;
    using GameCore::finishedScore;
    using GameCore::gamesEnded;
    using GameCore::replayText;
    using GameCore::takes;

    // ---- Settings, texts and the window's measures ----
    using GameCore::ballSetChanged;
    using GameCore::ballSizeForTile;
    using GameCore::pauseClocks;
    using GameCore::rebuildSurface;
    using GameCore::resetMessages;
    using GameCore::setBallSpeed;
    using GameCore::setGrafikError;
    using GameCore::setInputEnabled;
    using GameCore::setMessages;
    using GameCore::setPlayingArea;
    using GameCore::setSoundOn;
    using GameCore::setTileWidth;
    using GameCore::showHeldBonusLabels;
    using GameCore::showOnlineCount;
    using GameCore::showOnlineUnreachable;
    using GameCore::showTextsInLanguage;

    // ---- The players' storage ----
    using GameCore::freezeForSave;
    using GameCore::recordLoad;
    using GameCore::resumeTimers;
    using GameCore::runningTimers;
    using GameCore::worthKeeping;

    // ---- What the views read ----
    using GameCore::allTimers;
    using GameCore::applicationTitle;
    using GameCore::bonusAndLevelButtons;
    using GameCore::buttonByName;
    using GameCore::clocksPaused;
    using GameCore::host;
    using GameCore::KPlaySound;
    using GameCore::mainEnabled;
    using GameCore::onOffer;
    using GameCore::random;
    using GameCore::score;
    using GameCore::shopPrice;
    using GameCore::state;
    using GameCore::surfaceHeight;
    using GameCore::surfaceWidth;
    using GameCore::takeSoundLog;
    using GameCore::tryPath;

    // ---- Setting up a position (the headless driver and tests) ----
    using GameCore::placeBoard;
    using GameCore::placePreview;
    using GameCore::setScore;

  private:
    friend class GameCore;
    friend class Players;
    friend int restoreSavedGame(Game& game, const SavedGame& saved);
    friend struct GameTestAccess;
};

inline Game& GameCore::self() {
    return static_cast<Game&>(*this);
}
inline const Game& GameCore::self() const {
    return static_cast<const Game&>(*this);
}

} // namespace marblix
