// One QApplication for the whole suite, on the offscreen platform unless told otherwise, and
// the online list's transport.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "players/http_transport_qt.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The game's language as the program sets it, English here whatever the machine speaks;
    // a test that wants Polish sets it and puts English back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The online list's transport, linked in: the network module lies beside the game.
    useNetworkFunctions({makeQtHttpTransport, firstHardwareAddress});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
