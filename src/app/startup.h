// The steps of the program's start, in the order main() takes them (docs/architecture.md,
// "Start-up"): what the first picture shows is built first, everything else waits for it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class PictureStore;
class PlayerSession;
class QApplication;
class TForm1;
class TFormInfo;
class TFrmSet;
class TerminationWatcher;
class Translations;
class QWidget;
class RulesWindow;
class WindowGroup;

namespace startup {

// Before QApplication: how the process talks to the display server and the session bus.
void prepareEnvironment();
// Once QApplication exists: the application's names and its thread pool.
void describeApplication();
// Starts the picture worker on the main window's pictures, the skins' digests and then the
// player window's pictures.
void startPictureWorker(PictureStore& pictures);
// The windows' own fonts and one palette for active and inactive windows.
void prepareLook();
// The player's language (the settings file's Language, or the system's), before any window
// and any text of the game is made.
void chooseLanguage(Translations& translations);

// The information window, made the first time it is asked for; most games never open it.
class InfoWindow {
  public:
    InfoWindow(QWidget* mainWindow, PictureStore& pictures, WindowGroup& windows);
    ~InfoWindow();
    void show();
    // The address its picture opens (the settings file's HomePage, when there is one).
    void setHomePage(const QString& address);
    // The window once made; null before.
    TFormInfo* window() const { return window_.get(); }
    // Dresses the window in the current skin; called when it is made.
    std::function<void(QWidget* window)> dress;

  private:
    QWidget* mainWindow_;
    PictureStore& pictures_;
    WindowGroup& windows_;
    std::unique_ptr<TFormInfo> window_;
    QString homePage_;
};

// F1 and the main window's "?" button open the rules window.
void joinRules(TForm1& form, RulesWindow& rules);
// The rules and information windows wear the skin of the other windows: when they are made
// and at every change.
void dressRulesBySkins(TFrmSet& settings, RulesWindow& rules, InfoWindow& info);
// The settings window joins the main window and the window group.
void joinSettings(TForm1& form, TFrmSet& settings, WindowGroup& windows, InfoWindow& info);
// The players join: the player window is dressed by skins and moves with the group, and the
// settings window's score, skin and upload controls act on the players.
void joinPlayers(TForm1& form, TFrmSet& settings, WindowGroup& windows, PlayerSession& players,
                 InfoWindow& info);
// The settings window's language choice shows the stored one; a new choice is stored and
// applied at once.
void joinLanguage(TFrmSet& settings, PlayerSession& players, Translations& translations);
// What the settings window asks of the players (also what the tests wire).
void connectSettingsToPlayers(TFrmSet& settings, PlayerSession& players);

// Closing the main window, a signal from outside and the end of the desktop session all end
// the game as a close does, after any long action.
void connectTermination(QApplication& app, TForm1& form, PlayerSession& players,
                        TerminationWatcher& termination);

// Starts the board and shows the main window; the player window, the message font, the
// sound, the icon and the release of unused pictures follow the first picture.
void showWindows(QApplication& app, TForm1& form, PlayerSession& players, PictureStore& pictures);

} // namespace startup
