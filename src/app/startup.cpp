#include "app/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QSessionManager>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <utility>

#include "app/language.h"
#include "app/main_window.h"
#include "app/termination.h"
#include "components/accessibility.h"
#include "components/picture_store.h"
#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"
#include "players/online_client.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "players/settings_registry.h"
#include "render/board_accessibility.h"
#include "render/board_widget.h"
#include "shell/content_folders.h"
#include "shell/info_window.h"
#include "shell/picture_widget.h"
#include "shell/rules_window.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace startup {

namespace {
// Qt's accessibility bridge looks for the desktop session's message bus while the first
// window is being built. With no bus in the environment, the D-Bus library then starts its
// launcher in a child process, even where no launcher is installed: a fork of the whole game,
// which stalls it for some 8 ms, for a bus that cannot come. Where neither a bus nor the
// launcher exists, the game says so up front; the bridge then finds no bus at once, as it
// would have after the fork. With a bus, or a launcher that may start one, nothing changes.
void skipHopelessBusLaunch() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    const QString launcher = QStringLiteral("dbus-launch");
    if (QFileInfo::exists(QStringLiteral("/usr/bin/") + launcher) ||
        !QStandardPaths::findExecutable(launcher).isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace

void prepareEnvironment() {
    // The board repaints a ball-sized rectangle up to 60 times a second. Through X shared
    // memory every such repaint waits for the display server to finish with the previous one;
    // sent plainly, the few kilobytes cost far less (about a third less CPU while a ball
    // wobbles).
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    skipHopelessBusLaunch();
}

void describeApplication() {
    // Qt copies the large start-up pictures on its pool's threads; let them go soon after, so
    // that nothing wakes up later on an idle board.
    QThreadPool::globalInstance()->setExpiryTimeout(3000);
    QApplication::setApplicationName(QStringLiteral("Marblix"));
    QApplication::setOrganizationName(QStringLiteral("Marblix"));
    // One application id for the desktop entry, the icon and the metadata, so the windows get
    // their name and icon on X11 and Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.marblix.Marblix"));
}

void startPictureWorker(PictureStore& pictures) {
    // The main window's pictures are decoded on a second core while the windows are being
    // built; then the digests of the skins' picture files are taken, so the skin a player
    // brings back at start is applied without reading its files; then come the player
    // window's pictures, which show after the main window's first picture. The settings
    // window reads its own when it first shows.
    QStringList skinFolders;
    for (const QString& root : contentFolders())
        skinFolders << root + QStringLiteral("Skins");
    pictures.prefetchBuiltInPictures({QStringLiteral(":/images/main")}, skinFolders,
                                     {QStringLiteral(":/images/players")});
}

void prepareLook() {
    loadWindowFonts();
    // The game's windows look the same whether or not they have the keyboard: with equal
    // colour groups Qt does not repaint every window each time another one is activated.
    QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }
    QApplication::setPalette(palette);
    // Screen readers see the game's own controls as what they are.
    installAccessibility();
    installBoardAccessibility();
}

void chooseLanguage(Translations& translations) {
    const SettingsRegistry settings;
    translations.apply(marblix::storedLanguage(settings));
}

InfoWindow::InfoWindow(QWidget* mainWindow, PictureStore& pictures, WindowGroup& windows)
    : mainWindow_(mainWindow), pictures_(pictures), windows_(windows) {}

InfoWindow::~InfoWindow() = default;

void InfoWindow::show() {
    if (!window_) {
        window_ =
            std::make_unique<TFormInfo>(mainWindow_, pictures_, TFormInfo::systemLanguageKey());
        window_->LVersion->setText(QString::fromLatin1(
            marblix::Game::Version.data(), static_cast<int>(marblix::Game::Version.size())));
        if (!homePage_.isEmpty()) window_->setHomePage(homePage_);
        if (dress) {
            dress(window_.get());
            window_->showLanguagePicture();
        }
        windows_.addSingleWindow(window_.get(),
                                 [w = window_.get()] { return w->ImageBgn->picture(); });
    }
    window_->showInfo();
}

void InfoWindow::setHomePage(const QString& address) {
    homePage_ = address;
    if (window_) window_->setHomePage(address);
}

void joinRules(TForm1& form, RulesWindow& rules) {
    QObject::connect(form.button(QStringLiteral("BtnHelp")), &TQVPngButton::clicked, &form,
                     [&rules] { rules.show(); });
    // Reading the rules costs no time: the clocks stand still while they are open.
    rules.shownChanged = [&form](bool shown) {
        form.game().pauseClocks(shown);
        form.syncFromModel();
    };
}

void dressRulesBySkins(TFrmSet& settings, RulesWindow& rules, InfoWindow& info) {
    rules.dress = [&settings](QWidget* window) { settings.WczytajSkorke(window, nullptr); };
    info.dress = rules.dress;
    QObject::connect(&settings, &TFrmSet::skinApplied, &settings, [&settings, &rules, &info] {
        if (rules.window()) settings.WczytajSkorke(rules.window(), nullptr);
        if (TFormInfo* window = info.window()) {
            settings.WczytajSkorke(window, nullptr);
            window->showLanguagePicture();
        }
    });
}

void joinSettings(TForm1& form, TFrmSet& settings, WindowGroup& windows, InfoWindow& info) {
    const MainWindowHooks mainHooks = form.shellHooks();
    settings.attachMainWindow(mainHooks);
    settings.FormCreate();
    form.attachShell(&settings, &windows);
    windows.setMainWindow(&form);
    windows.addGroupWindow(&form,
                           [mainHooks] { return mainHooks.picture(QStringLiteral("ImageBgn")); });
    windows.addGroupWindow(&settings, [&settings] { return settings.ImageSBgn->picture(); });
    settings.hideGame = [&windows] { windows.hideGame(); };
    settings.showInfo = [&info] { info.show(); };
    QObject::connect(&settings, &TFrmSet::skinApplied, &windows, &WindowGroup::reshapeVisible);
}

void joinPlayers(TForm1& form, TFrmSet& settings, WindowGroup& windows, PlayerSession& players,
                 InfoWindow& info) {
    form.attachPlayers(&players);
    players.withForm(&settings, [&](TFormUser* user) {
        settings.attachPlayerWindow(user, [&players] { players.GetUserName(); });
        windows.addGroupWindow(
            user,
            [user] {
                const auto* bgn =
                    ScaledStage::controlsOf(user)->findChild<TImage*>(QStringLiteral("ImageUBgn"));
                return bgn ? bgn->picture() : QImage(); // none: the form keeps its own outline
            },
            [user] { return user->builtInBackground(); });
        QObject::connect(user, &TFormUser::settingsRequested, &settings, &TFrmSet::BtnSettingClick);
    });
    connectSettingsToPlayers(settings, players);
    if (const std::string home = players.registry().readString(marblix::RootKey, "HomePage");
        !home.empty())
        info.setHomePage(QString::fromStdString(home));
    // Pages of the online list open through BrowseURL.
    players.online().browseUrl = BrowseURL;
}

void joinLanguage(TFrmSet& settings, PlayerSession& players, Translations& translations) {
    settings.showLanguageChoice(marblix::storedLanguage(players.registry()));
    settings.languageChosen = [&players, &translations](std::optional<marblix::Language> chosen) {
        marblix::storeLanguage(players.registry(), chosen);
        translations.apply(chosen);
    };
}

void connectSettingsToPlayers(TFrmSet& settings, PlayerSession& players) {
    players.setSkinLists(&settings);
    settings.clearAllScores = [&players] { players.players().KasujWszystkieWyniki(); };
    settings.clearScores = [&players](int colours) { players.players().WyborMenuKasuj(colours); };
    QObject::connect(&settings, &TFrmSet::sendScoreRequested, &players,
                     &PlayerSession::BtnSendScoreClick);
    // The player's own choices in the settings window end a guarded start's built-in look.
    QObject::connect(settings.SkinList, &QComboBox::activated, &players,
                     [&players] { players.skinChosen(); });
    QObject::connect(settings.BallsList, &QComboBox::activated, &players,
                     [&players] { players.ballsChosen(); });
}

void connectTermination(QApplication& app, TForm1& form, PlayerSession& players,
                        TerminationWatcher& termination) {
    // Closing the main form ends the program; ending it from outside (a signal, the end of
    // the desktop session) saves exactly as that close does.
    QObject::connect(&players, &PlayerSession::mainFormClosed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Both wait for a long action of the game to end.
    termination.holdWhile = [&form] { return form.inLongAction(); };
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, &form,
                     [&form, &players] {
                         if (!players.endWhileAsking()) form.close();
                     });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &players,
                     [&players, &termination](QSessionManager&) {
                         termination.whenSaveable([&players] { players.commitData(); });
                     });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &players,
                     [&players] { players.FormClose(); });
}

void showWindows(QApplication& app, TForm1& form, PlayerSession& players, PictureStore& pictures) {
    form.startUp();
    form.startRendering();
    form.show();
    // The player window opens over the main window once that one's first picture is on the
    // display, not while the display server is still busy putting up the main window; at
    // the latest after half a second, should the main window not be shown.
    auto playerFormShown = std::make_shared<bool>(false);
    auto showPlayers = [&form, &players, playerFormShown] {
        if (std::exchange(*playerFormShown, true)) return;
        players.showPlayerForm();
        // Both windows are up, dressed in the player's look: this start has succeeded.
        players.startReached();
        QTimer::singleShot(0, &form, &BoardWidget::loadMessageFont);
        // The sound output loads once both windows are up; a clip asked for earlier loads it.
        QTimer::singleShot(300, &form, [&form] { form.prepareSound(); });
    };
    // Connected directly: queued, the game measured 3 MB more resident memory for good
    // (bench/startup.sh).
    QObject::connect(&form, &TForm1::firstPictureShown, &players, showPlayers);
    QTimer::singleShot(500, &players, showPlayers);
    // The window icon follows the first frame: it is some 90 kB for the display server to
    // take for each window, and nobody sees it before the windows are up.
    QObject::connect(
        form.board(), &BoardWidget::surfaceRebuilt, &app,
        [] {
            QTimer::singleShot(0, [] {
                QIcon icon;
                for (int size : {16, 32, 48, 64, 128})
                    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
                QApplication::setWindowIcon(icon);
            });
        },
        Qt::SingleShotConnection);
    // Once every window is up, the pictures no window shows are let go.
    QTimer::singleShot(2000, &app, [&pictures] {
        pictures.finishPrefetch();
        pictures.releaseUnusedPictures();
#if defined(__GLIBC__)
        malloc_trim(0); // and the memory they held goes back to the system
#endif
    });
}

} // namespace startup
