// The program entry: the composition root. It owns the game's objects, builds them in the
// order of docs/architecture.md ("Start-up") and runs the event loop; the steps themselves are
// in app/startup.h.
#include <QApplication>
#include <optional>

#include "app/command_line.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/single_game.h"
#include "app/startup.h"
#include "app/termination.h"
#include "components/picture_store.h"
#include "players/player_session.h"
#include "players/settings_registry.h"
#include "shell/rules_window.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"

int main(int argc, char* argv[]) {
    // --help and --version answer without a display.
    if (const int status = command_line::answer(argc, argv); status >= 0) return status;
    startup::prepareEnvironment();
    std::optional<command_line::DisplayGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    // One game on one set of saved games: a second start brings the running game forward.
    SingleGame single(SettingsRegistry::defaultPath());
    if (single.claim() == SingleGame::Claim::Running) return 0;
    WindowGroup windows;
    QObject::connect(&single, &SingleGame::raiseRequested, &app, [&windows](const QString& token) {
        bringWindowsForward(windows, token);
        raiseGameBoxes(); // an open box stays above the windows it belongs to
    });
    startup::describeApplication();
    Translations translations;
    startup::chooseLanguage(translations);
    PictureStore pictures;
    startup::startPictureWorker(pictures);
    startup::prepareLook();

    TForm1 form(pictures);
    form.FormCreate();
    TFrmSet settings(form.game(), pictures, &form);
    startup::InfoWindow info(&form, pictures, windows);
    startup::joinSettings(form, settings, windows, info);
    RulesWindow rules(&form, pictures, windows);
    startup::joinRules(form, rules);
    startup::dressRulesBySkins(settings, rules, info);
    // A screen too small for the game shows it scaled down.
    windows.followScreen();
    // The player window comes last: it is made when it first shows, right after the main
    // window's first picture, and is then dressed in the skin the last player's game brought
    // back.
    PlayerSession players(&form, form.game(), pictures, [&form] { form.syncFromModel(); });
    startup::joinPlayers(form, settings, windows, players, info);
    startup::joinLanguage(settings, players, translations);
    // A lock that could not be had is said once the windows are up.
    if (!single.problem().isEmpty()) players.showError(single.problem());
    players.beginStart();
    players.FormCreate();
    TerminationWatcher termination;
    startup::connectTermination(app, form, players, termination);

    startup::showWindows(app, form, players, pictures);
    return app.exec();
}
