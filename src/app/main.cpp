// The program entry: creates the game's windows, shows the main one and runs the event loop.
#include <QApplication>
#include <QFontDatabase>
#include <QSessionManager>

#include "app/main_form.h"
#include "players/session.h"
#include "players/termination.h"

namespace {
void loadFonts() {
    for (const char* file :
         {":/fonts/ComicNeue-Bold.ttf", ":/fonts/ComicNeue-Regular.ttf",
          ":/fonts/LiberationSerif-Bold.ttf", ":/fonts/LiberationSerif-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marblix"));
    QApplication::setOrganizationName(QStringLiteral("Marblix"));
    loadFonts();

    TForm1 form;
    form.FormCreate();
    // The settings and information windows join here as they arrive. The player window comes
    // last: its creation restores the last player's game into the main form.
    PlayerSession players(&form, form.game(), [&form] { form.syncFromModel(); });
    form.attachPlayers(&players);
    players.FormCreate();

    // Closing the main form ends the program; ending it from outside (a signal, the end of
    // the desktop session) saves exactly as that close does.
    QObject::connect(&players, &PlayerSession::mainFormClosed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, &form,
                     &QWidget::close);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &players,
                     [&players](QSessionManager&) { players.commitData(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &players,
                     [&players] { players.FormClose(); });

    form.startUp();
    form.show();
    players.showPlayerForm();
    return app.exec();
}
