#pragma once
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "core/players/players.h"

class QMessageBox;
class QSessionManager;
class OnlineScores;
class SafeStartLists;
class QWidget;
class SettingsRegistry;
class PictureStore;
class TFormUser;

namespace marblix {
class Game;
}

// Raises the game's open message boxes above its windows: without a window manager nothing
// else keeps a box above the window it belongs to.
void raiseGameBoxes();

// The players of the running game: the settings file, the player logic and the player form,
// and the moments the game is written: a player switch, the main form's close, the end of the
// desktop session. The main form hands over its window, its game and a way to show the game's
// state; nothing here depends on the main form's class. It must end before the main form.
class PlayerSession : public QObject {
    Q_OBJECT
  public:
    PlayerSession(QWidget* mainForm, marblix::Game& game, PictureStore& pictures,
                  std::function<void()> syncMain,
                  const QString& settingsPath = defaultSettingsPath(),
                  const QString& dataFolder = defaultDataFolder());
    ~PlayerSession() override;

    static QString defaultSettingsPath();
    // $XDG_DATA_HOME/Marblix/ with a trailing separator.
    static QString defaultDataFolder();
    QString dataFolder() const { return dataFolder_; }
    QString settingsPath() const;

    // The key that preselects the player's country: the region of `locale` (its ISO 3166
    // alpha-2 code: en_US gives "US", sv_SE "SE"); where no region is known, the first two
    // letters of its language, upper-cased.
    static QString languageKey(const QLocale& locale = QLocale::system());

    // The player form's creation: the shared settings, the names, the last player's game.
    void FormCreate(const QString& language = languageKey());
    // The player form over the main form, in front and focused.
    void showPlayerForm();
    // The main form's change-player button: the board stops taking clicks, the game is
    // saved and the player form opens.
    void BtnUserChangeClick();
    // The main form closes: the game and the shared settings are written, once.
    void FormClose();
    // The desktop session is ending: save as a close does, and go on if it does not end.
    void commitData();

    // The settings form's skin and ball-set lists, once it exists.
    void setSkinLists(marblix::SkinLists* lists);

    // Guarded starts: a marker file beside the settings file lives from beginStart, before
    // the last player's load, until startReached, after the first picture. When the previous
    // start left its marker, this start and the following ones keep the built-in look and
    // balls (this one says so, once it is up); the players' stored choices stay until the player
    // chooses in the settings window (skinChosen, ballsChosen). True when this start keeps
    // the built-in look.
    bool beginStart();
    void startReached();
    QString startMarkerFolder() const;
    void skinChosen();
    void ballsChosen();
    // After a skin change: the stored names replace the ones typed but not yet written.
    void GetUserName();

  public slots:
    // The settings form's BtnSendScore: the player's best results go to the online list.
    void BtnSendScoreClick();
    // A click on the score list (ImageScore): the online top-list page in the browser.
    void ImageScoreClick();
    // The score list's menu on a row: watching the player's own verified game in the browser,
    // on the own table's row of the result the game uploads.
    void ScoreRowMenu(int row, const QPoint& globalPos);

  public:
    // The online list: the fetch of the Online view, the upload, the top-list page.
    OnlineScores& online() { return *online_; }

    marblix::Players& players() { return *players_; }
    // The player form, made at the first call.
    TFormUser* form();
    // Runs `use` with the player form at once if it exists, else once it is made (while
    // `context` lives).
    void withForm(QObject* context, const std::function<void(TFormUser*)>& use);
    marblix::Registry& registry();

    // Shows a storage problem to the player; tests replace it. Each problem is shown once.
    // Until both windows are up (startReached) the boxes wait, so that none opens behind a
    // window that shows after it.
    std::function<void(const QString& text)> showError;

    // The main form is closing and the game could not be written. The player may try again
    // (after freeing the file), go back to the game, which stays in memory, or close without
    // saving. Tests replace it.
    enum class UnsavedClose { Retry, KeepPlaying, CloseAnyway };
    std::function<UnsavedClose(const QString& text)> askUnsavedClose;
    // Asked to end again while that question is open (a second signal, the session's end):
    // the game closes without saving, as the player was told it would. False when nothing is
    // being asked.
    bool endWhileAsking();

  signals:
    // The player form was just made: the skin and the window group take it here.
    void formCreated(TFormUser* form);
    // The main form was closed and everything is written: the program may end.
    void mainFormClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The main window's place on the desktop, kept between runs where the program may place
    // its windows (X11); elsewhere the window manager decides.
    void restoreMainPosition();
    void storeMainPosition();
    void makeForm();
    void reportOnce(const QString& key, const QString& text);
    void showBox(const QString& text);
    UnsavedClose askInBox(const QString& text);
    // Writes everything as a close does; false when the player chose to go on playing.
    bool closeSaving();
    QWidget* dialogParent() const;

    QWidget* mainForm_;
    marblix::Game& game_;
    PictureStore& pictures_;
    std::function<void()> syncMain_;
    QString dataFolder_;
    std::unique_ptr<SettingsRegistry> registry_;
    std::unique_ptr<marblix::Players> players_;
    std::unique_ptr<OnlineScores> online_;
    std::unique_ptr<SafeStartLists> safeLists_;
    QPointer<TFormUser> form_;
    bool playersRead_ = false; // FormCreate has read the players
    bool closed_ = false;
    bool closing_ = false;   // a close writes: its failure is asked about, not reported
    bool windowsUp_ = false; // both windows have shown: boxes open at once
    QStringList waitingBoxes_;
    QPointer<QMessageBox> closeBox_;
    bool sayBuiltInLook_ = false; // this start found a failed one: said when it is up
    QSet<QString> reported_;
};
