// The program entry: creates the game's windows, shows the main one and runs the event loop.
#include <QApplication>
#include <QFontDatabase>

#include "app/main_form.h"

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
    // The settings, information and player windows join here as they arrive; until the
    // player window restores the last player's game, a new game starts.
    form.game().Restart();
    form.startUp();
    form.show();
    return app.exec();
}
