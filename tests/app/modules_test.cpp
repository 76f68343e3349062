// The sound and network modules as the game finds them: loaded through the game's own loader
// from beside the program (this test program is built there), and called. A broken module
// would otherwise only show as a silent game or an Online view that never fills.
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "components/game_module.h"
#include "core/sound.h"
#include "players/http_transport.h"
#include "render/sound_backend.h"

namespace {

TEST(GameModules, TheSoundModulePlaysEveryClipOfTheGame) {
#ifndef MARBLIX_SOUND_MODULE
    GTEST_SKIP() << "built without the sound module";
#endif
    const auto make = reinterpret_cast<MakeSoundBackend>(
        resolveGameModule(QStringLiteral("libmarblix-sound.so"), MakeSoundBackendName));
    ASSERT_NE(make, nullptr) << "libmarblix-sound.so missing beside the program, or stale";
    std::unique_ptr<SoundBackend> sound(make());
    ASSERT_NE(sound, nullptr);
    for (std::string_view clip : marblix::ClipNames) {
        const QString name = QString::fromLatin1(clip.data(), qsizetype(clip.size()));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(name)))
            << "no sound resource for the clip " << clip;
        sound->play(name); // twice: a clip may overlap itself
        sound->play(name);
    }
}

TEST(GameModules, TheNetworkModuleFetchesFromAServer) {
    const auto make = reinterpret_cast<MakeHttpTransport>(
        resolveGameModule(QStringLiteral("libmarblix-network.so"), MakeHttpTransportName));
    const auto address = reinterpret_cast<HardwareAddress>(
        resolveGameModule(QStringLiteral("libmarblix-network.so"), HardwareAddressName));
    ASSERT_NE(make, nullptr) << "libmarblix-network.so missing beside the program, or stale";
    ASSERT_NE(address, nullptr);
    // Either no adapter, or its hardware address as "aa:bb:…".
    const QString mac = address();
    EXPECT_TRUE(mac.isEmpty() ||
                QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2})+$"))
                    .match(mac)
                    .hasMatch())
        << mac.toStdString();

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->readAll().contains("\r\n\r\n")) return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nok\n");
            socket->disconnectFromHost();
        });
    });
    std::unique_ptr<HttpTransport> transport(make());
    const QUrl url(
        QStringLiteral("http://127.0.0.1:%1/Score/getScore.php").arg(server.serverPort()));
    const HttpAnswer answer = transport->run(url, nullptr, 5000, 1 << 16, 5);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, QByteArray("ok\n"));
}

TEST(GameModules, AModuleOfAnotherVersionIsLeftAlone) {
    // Built with the previous interface version, it exports the sound module's entry point.
    EXPECT_EQ(resolveGameModule(QStringLiteral("libmarblix-stale-module.so"), MakeSoundBackendName),
              nullptr);
    EXPECT_EQ(
        resolveGameModule(QStringLiteral("libmarblix-no-such-module.so"), MakeSoundBackendName),
        nullptr);
}

} // namespace
