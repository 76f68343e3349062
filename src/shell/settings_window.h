// TFrmSet: the settings window. Sound, ball speed, the graphics-problem switch, the ball-set
// and skin lists with the skin's preview, the score tools and the way to the information
// window. It also owns what the two lists choose: applying skins to the three large windows
// and switching the ball set, and the message table's defaults.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/players/language.h"
#include "core/players/players.h"
#include "shell/content_folders.h"
#include "shell/skin_loader.h"

namespace marblix {
class Game;
}

class ImageSlider;
class QLabel;
class PictureStore;
class TImage;
class TQVPngButton;

// What the settings window needs of the main window beyond its named controls.
struct MainWindowHooks {
    QWidget* window = nullptr;
    // The pictures the main window paints itself: "ImageBgn" (background), "ImageQuad" (cell
    // tile) and "ImageStart" (the built-in ball strip).
    std::function<QImage(const QString& name)> picture;
    std::function<void(const QString& name, const QImage& picture)> setPicture;
    // Cuts the nine ball pictures from a strip; false leaves them as they were.
    std::function<bool(const QImage& strip)> cutBalls;
    // Whether the board display has been started (its first surface exists).
    std::function<bool()> surfaceReady;
    // Builds the board display again from the background, the tile and the ball pictures.
    std::function<void()> initializeSurface;
    // The ball pictures changed: the preview tiles and the remove-colour picture show them.
    std::function<void()> ballsChanged;
    // The main window shows the game's state.
    std::function<void()> sync;
    // The pixels the main window draws from a picture a skin gives one of its controls,
    // besides the picture itself (the balls scaled to the cell tile's size).
    SkinnedWindow::CopyPixels copyPixels;
};

class TFrmSet : public QWidget, public marblix::SkinLists {
    Q_OBJECT
  public:
    // A child window of the main window, always on top of it.
    TFrmSet(marblix::Game& game, PictureStore& pictures, QWidget* mainWindow);
    ~TFrmSet() override;

    // The windows the skins re-dress. The main window's hooks must be set before FormCreate.
    void attachMainWindow(MainWindowHooks hooks);
    // The player window and how it writes the player names on its buttons again; it is
    // dressed at once in the skin chosen so far.
    void attachPlayerWindow(QWidget* window, std::function<void()> refreshNames);
    // The built-in pictures that carry words, shown again in the game's language now (the
    // main window's language change calls it): the built-in look's buttons and backgrounds,
    // or the skin put on again, whose copies of built-in pictures follow the language.
    void showPicturesInLanguage();

    // Creation: the message table's defaults, the built-in ball set, the skins and the ball
    // sets found in the content folders (`roots`, searched in order).
    void FormCreate(const QStringList& roots = contentFolders());

    // ---- The controls other parts read ----
    TQVPngButton* button(const QString& name) const;
    ImageSlider* SliderBallSpeed = nullptr;
    QComboBox* BallsList = nullptr;
    QComboBox* SkinList = nullptr;
    TImage* ImageSBgn = nullptr;
    TImage* SkinScreenShot = nullptr;
    // The game's keys, listed for the player under the window's title.
    QWidget* KeyHelp = nullptr;
    // The language: "System", "Polski", "English"; the first follows the system.
    QComboBox* LanguageList = nullptr;
    QLabel* LSLanguage = nullptr;
    // The controls show the game's settings (sound, speed, graphics switch).
    void syncFromGame();
    // LanguageList shows this choice (nullopt: the system's), without reporting it.
    void showLanguageChoice(std::optional<marblix::Language> chosen);

    // ---- The main window's settings button ----
    // Shown at the main window's position, in front.
    void BtnSettingClick();

    // ---- Skins ----
    // Applies the skin list's selection to the main, settings and player windows.
    // `reportErrors` false: an error stops the skin silently (a player's own saved choice).
    // True when the skin was applied without error. `rewriteNames` false leaves the player
    // buttons' names to the caller (a player's load, which writes them itself right after).
    bool SkinListChange(bool reportErrors = true, bool rewriteNames = true);
    // Applies the selected skin to one window; false with `error` when the skin stopped.
    bool WczytajSkorke(QWidget* form, QString* error);
    // Full path of the skin folder last applied, ending with "/"; empty before the first.
    QString currentSkinFolder() const { return currentSkinFolder_; }
    const std::vector<SkinEntry>& skins() const { return skins_; }
    // The playing area a skin set (the board frame before its margin).
    QRect playingArea() const { return playingArea_; }
    // The application-font id of the applied skin's MyFont.TTF; -1 when none is registered.
    int skinFontId() const { return fontId_; }

    // ---- Ball sets ----
    void BallsListChange(bool reportErrors = true);
    // Loads the ball set from a file, or the built-in set for "WBUDOWANE", and rebuilds the
    // balls on the board, the preview tiles and the remove-colour picture. False with `error`
    // when the file could not be used; the previous set stays.
    bool WybGrafChange(const QString& path, QString* error = nullptr);
    const std::vector<BallSetEntry>& ballSets() const { return ballSets_; }

    // ---- SkinLists: the player's saved choices ----
    int skinIndex() const override;
    // Errors are not shown: the players restore their own choices through these. The names
    // are not rewritten: the load that calls this has not chosen its player yet.
    void applySkin(int index) override;
    int ballsIndex() const override;
    void applyBalls(int index) override;

    // ---- Wiring ----
    // The clearing operations, run after the player has confirmed them.
    std::function<void()> clearAllScores;
    std::function<void(int colours)> clearScores;
    // Hides the game (the main window's hide buttons do the same).
    std::function<void()> hideGame;
    // Shows the information window.
    std::function<void()> showInfo;
    // Shows an error of a skin or a ball set; tests replace it.
    std::function<void(const QString& text)> showError;
    // The player chose a language in LanguageList (nullopt: follow the system).
    std::function<void(std::optional<marblix::Language> chosen)> languageChosen;
    // The question before clearing scores, naming the player and the level (0: all levels):
    // the question, a blank line, what it means.
    QString clearQuestion(int colours) const;
    // The confirmation before clearing scores: true for OK; tests replace it.
    std::function<bool(const QString& text)> confirm;

    // The four clear buttons.
    void KasujWszystkieWyniki1Click();
    void WyborMenuKasuj(int colours);

  signals:
    // BtnSendScore: send the player's best results to the online list.
    void sendScoreRequested();
    // A skin was applied (the windows were re-dressed).
    void skinApplied();

  protected:
    void hideEvent(QHideEvent* event) override;
    // A new language: the window's texts in it, then the game's texts and the skin's again.
    void changeEvent(QEvent* event) override;

  private:
    void setUpKeyboard();
    void buildLanguageChoice();
    void showLanguageTexts();
    void showGameTextsInLanguage();
    // The window's built-in picture of that file name.
    QImage shellPicture(const QString& name) const;
    // `hint` as written in the sources; it follows the language.
    TQVPngButton* addButton(const QString& name, const QRect& geometry, const char* hint = nullptr);
    void buildControls();
    // The window's own pictures, and the ball sets' previews, are read when it is first shown
    // or skinned, not at start-up: most games never open it.
    void useBuiltInPictures();
    // Each ball set's picture beside its name in the list.
    void showBallSetPreviews();
    TImage* pictureSlot(QWidget* window, const QString& name, const QImage& initial, bool overlay);
    void rebuildBoard(bool adjust);
    void report(bool reportErrors, const QString& text);
    void unregisterFont();

    marblix::Game& game_;
    PictureStore& pictures_;
    QPointer<QWidget> mainWindow_;
    MainWindowHooks main_;
    QPointer<QWidget> playerWindow_;
    std::function<void()> refreshNames_;
    std::map<QString, TQVPngButton*> buttons_;
    std::vector<SkinEntry> skins_;
    std::vector<BallSetEntry> ballSets_;
    QString currentSkinFolder_;
    int fontId_ = -1;
    void registerFont();
    static constexpr qint64 MaxSkinFileBytes = 4 * 1024 * 1024;
    QRect playingArea_{227, 134, 508, 508};
    bool shown_ = false;
    bool builtInPending_ = true;
    // A skin chosen by a player's load while this window was hidden reaches it when it shows.
    bool skinPending_ = false;
    bool languagePending_ = false; // the game's texts follow a new language once
    SkinPictureBudget skinBudget_; // shared by the windows one skin change dresses
};
