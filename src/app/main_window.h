#pragma once
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <map>

#include "core/game.h"
#include "render/qt_timer_service.h"
#include "render/sound_player.h"

class BoardWidget;
class PictureStore;
class PlayerSession;
class TFrmSet;
class WindowGroup;
struct MainWindowHooks;
class ClockLabel;
class NoBonusPanel;
class ScoreLabel;
class ScoreListWidget;
class TQVPngButton;
class Announcer;

// The main window: the board, the preview, the score, the bonus panel, the level buttons and
// the score list. It forwards input to the game and shows the game's state; it decides no
// rule itself.
class TForm1 : public QWidget, public marblix::Host, public marblix::FrameSink {
    Q_OBJECT
  public:
    explicit TForm1(PictureStore& pictures, QWidget* parent = nullptr);
    ~TForm1() override;

    marblix::Game& game() { return game_; }
    BoardWidget* board() const { return board_; }
    TQVPngButton* button(const QString& name) const;

    // The program entry's steps after creating the forms.
    void FormCreate();
    void startUp() { game_.startUp(); }
    // Runs the start-up timer's step now: the board display starts. Before the window first
    // shows, its first picture then already holds the board.
    void startRendering();
    // Brings every control in line with the game's state.
    void syncFromModel();
    // Loads the sound output now rather than at the first clip.
    void prepareSound() { sound_.prepare(); }
    // True while a long action of the game (the score counter, a new game, the bomb, a
    // player's load) has the main window disabled and events run all the same (the online
    // list's fetch waits for its answer inside one): the game is half changed, and a save
    // now would not be accepted.
    bool inLongAction() const { return !game_.mainEnabled(); }
    // Tests that step the game's clock themselves hold the wall clock off it: while held, the
    // window's timer service never advances the game.
    void holdWallClock(bool held) { wallClockHeld_ = held; }

    // Host
    void playClip(std::string_view clip) override;
    marblix::FrameSink* frameSink() override;
    void processEvents() override;
    void mainFormEnabledChanged(bool enabled) override;
    void initializeSurface() override;
    void showScoreList() override;
    // FrameSink: the board shows the frame; the score counter's text goes with it.
    void presentFrame(const marblix::Frame& frame) override;

  signals:
    // The window's first picture has been sent to the display.
    void firstPictureShown();

  protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override; // a new language: the buttons' texts in it
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window's built-in picture of that file name.
    QImage picture(const QString& name) const;
    // `hint` and `caption` as written in the sources; they follow the language.
    TQVPngButton* addButton(const QString& name, const QRect& geometry, const char* hint,
                            const char* caption = nullptr);
    void buildControls();
    void syncButton(TQVPngButton* button, const marblix::ButtonModel& model);
    void syncPreview(TQVPngButton* button, const marblix::ButtonModel& model);
    void FormKeyPress(const QString& text);
    // Keyboard play on the board: the arrows move the focus frame, Space and Enter click its
    // cell, Escape hides it. False for any other key.
    bool boardKey(const QKeyEvent& event);
    // Ctrl+N, Ctrl+Q, F11 and F1 on `window`: they click the main window's buttons.
    void addShortcuts(QWidget* window);
    void clickByShortcut(const QString& buttonName);
    // The clock stepped: the window shows what the game's timers changed.
    void afterAdvance();
    // The widgets as the model stands, without waking the frame timer.
    void syncWidgets();
    std::string shownScore_;       // the score counter's text as shown
    uint64_t shownTimerTicks_ = 0; // the game's timer firings the panel shows
    void showScore();
    void showScoreText(const std::string& caption);
    // What the board shows after its waiting frames: keys for BoardWidget::whenShown.
    enum ShownKey { ScoreText = 1, Widgets, ScoreListPicture };
    // Keys pressed while the board plays out frames wait for their end (mouse input there
    // is refused, as the game refuses it while a ball is on its way).
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> waitingKeys_;
    void afterPlayout();
    marblix::GameClock gameClock_;
    marblix::RandomSource random_;
    PictureStore& pictures_;
    marblix::Game game_;
    QtTimerService wallClock_{game_};
    bool wallClockHeld_ = false;
    SoundPlayer sound_;
    QImage background_;
    QImage tile_;
    QImage previewSlot_;
    BoardWidget* board_ = nullptr;
    ScoreLabel* punkty_ = nullptr;
    ScoreListWidget* scoreList_ = nullptr;
    QLabel* lonline_ = nullptr;
    ClockLabel* clock_ = nullptr;
    // The children's level has no bonuses: a cover lies over the panel's controls.
    NoBonusPanel* noBonuses_ = nullptr;
    void showBonusPanel(bool shown);
    std::map<QString, TQVPngButton*> buttons_;
    std::map<std::string_view, QLabel*> panelLabels_;
    QLabel* imageBonus7_ = nullptr;
    QLabel* imageBonusBomba_ = nullptr;
    bool startUpQueued_ = false;
    bool reportFirstFrame_ = false;
    bool pictureShown_ = false;
    void reportFirstBoardFrame();
    bool inputBlocked_ = false;
    // Screen readers (main_window_accessibility.cpp): names, reading order, spoken news.
    void setUpAccessibility();
    void updateAccessibleTexts();
    void announceNews();
    Announcer* announcer_ = nullptr;
    QString announcedText_;
    int announcedFrames_ = 0;

    // ---- Players ----
  public:
    // The players join the main form: a result entering the table is stored, and the
    // change-player button opens the player form.
    void attachPlayers(PlayerSession* session);

  private:
    PlayerSession* players_ = nullptr;
    bool onlineFetching_ = false; // a list fetch is waiting for the score server

    // ---- Shell ----
  public:
    // What the settings window needs of this window: the pictures it paints itself, the
    // ball pictures and the board display's rebuild.
    MainWindowHooks shellHooks();
    // The settings, hide and full-screen buttons lead to the shell; the controls a skin
    // addresses get their names.
    void attachShell(TFrmSet* settings, WindowGroup* windows);

  private:
    QImage startStrip_; // ImageStart: the built-in ball strip
};
