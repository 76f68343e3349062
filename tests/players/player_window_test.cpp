// The main window with its players on the offscreen platform: the player form over the main
// form, choosing players, their photos, the score list's views, and a game that survives the
// end of the program.
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "components/end_game_question.h"
#include "components/qvpngbutton.h"
#include "core/countries.h"
#include "core/game_test_access.h"
#include "core/players/saved_game.h"
#include "players/country_flags.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "players/settings_registry.h"
#include "shell/settings_window.h"
#include "test_pictures.h"

namespace {

class PlayerWindowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QStringList errors;
    // The session ends before the main form, as in the program.
    std::unique_ptr<TForm1> form;
    std::unique_ptr<PlayerSession> session;

    void SetUp() override { start(); }
    void TearDown() override {
        session.reset();
        form.reset();
    }

    QString dataFolder() const { return dir.path() + QStringLiteral("/data/"); }
    void start(const QString& language = QStringLiteral("PL"), const QString& data = QString(),
               bool showPlayers = true) {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        form->game().random().seed(42);
        session = std::make_unique<PlayerSession>(
            form.get(), form->game(), testPictures(), [this] { form->syncFromModel(); },
            dir.path() + QStringLiteral("/Marblix.conf"), data.isEmpty() ? dataFolder() : data);
        session->showError = [this](const QString& text) { errors << text; };
        form->attachPlayers(session.get());
        session->FormCreate(language);
        form->show();
        if (showPlayers) session->showPlayerForm();
    }
    // Closing the main form ends the program; it starts again on the same files.
    void restart(const QString& language = QStringLiteral("PL"), bool showPlayers = true) {
        form->close();
        session.reset();
        form.reset();
        start(language, QString(), showPlayers);
    }

    TFormUser* user() { return session->form(); }
    marblix::Game& game() { return form->game(); }
    marblix::Players& players() { return session->players(); }
    void click(TQVPngButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void clickUser(const char* name) { click(user()->button(QString::fromLatin1(name))); }
    void clickMain(const char* name) { click(form->button(QString::fromLatin1(name))); }
};

TEST_F(PlayerWindowTest, ThePlayerFormOpensOverTheMainForm) {
    EXPECT_TRUE(user()->isVisible());
    // A tool window of the main window: in front of it, not of other programs.
    EXPECT_EQ(user()->windowType(), Qt::Tool);
    EXPECT_FALSE(user()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(user()->parentWidget(), form.get());
    EXPECT_EQ(user()->pos(), form->pos());
    EXPECT_EQ(user()->size(), QSize(1024, 768));
    const struct {
        const char* name;
        QRect geometry;
    } expected[] = {{"BtnUser1", {282, 280, 260, 48}},    {"BtnUser5", {282, 501, 260, 43}},
                    {"BtnULevel3", {737, 489, 97, 20}},   {"BtnUPlay", {824, 544, 110, 118}},
                    {"BtnUSetting", {79, 544, 109, 117}}, {"BtnUClose", {969, 16, 33, 35}}};
    for (const auto& e : expected)
        EXPECT_EQ(user()->button(QString::fromLatin1(e.name))->geometry(), e.geometry) << e.name;
    EXPECT_EQ(user()->EUserName->maxLength(), 30);
    EXPECT_EQ(user()->EUserYear->maxLength(), 4);
    EXPECT_EQ(user()->ECountry->count(), int(marblix::CountryCount));
    EXPECT_EQ(user()->ECountry->currentText(), QStringLiteral("Poland"));
    EXPECT_FALSE(user()->ECountry->itemIcon(0).isNull());
    EXPECT_TRUE(user()->button(QStringLiteral("BtnUser1"))->isDown());
    EXPECT_EQ(user()->EUserName->text(), QStringLiteral("Gracz1"));
    // The board ignores clicks only after the change-player button, not at start.
    EXPECT_TRUE(game().state().InputEnabled);
}

TEST_F(PlayerWindowTest, ChoosingPlayersAndPlaying) {
    clickUser("BtnUser2");
    EXPECT_TRUE(user()->button(QStringLiteral("BtnUser2"))->isDown());
    EXPECT_FALSE(user()->button(QStringLiteral("BtnUser1"))->isDown());
    EXPECT_EQ(user()->EUserName->text(), QStringLiteral("Gracz2"));

    // Typing a name renames the slot at once.
    user()->EUserName->clear();
    QTest::keyClicks(user()->EUserName, QStringLiteral("Ola"));
    EXPECT_EQ(user()->button(QStringLiteral("BtnUser2"))->caption(), QStringLiteral("Ola"));
    EXPECT_EQ(players().CurrentName, "Ola");

    clickUser("BtnUser5");
    EXPECT_EQ(user()->EUserName->text(), QStringLiteral("Gość"));
    EXPECT_EQ(user()->EUserYear->text(), QStringLiteral("-"));
    bool asked = false;
    user()->choosePhotoFile = [&asked] {
        asked = true;
        return QString();
    };
    QTest::mouseClick(user()->UserPhoto, Qt::LeftButton);
    EXPECT_FALSE(asked); // the guest keeps the default photo

    clickUser("BtnUser2");
    clickUser("BtnULevel2");
    EXPECT_EQ(game().state().Level, 1);
    EXPECT_TRUE(user()->button(QStringLiteral("BtnULevel2"))->isDown());
    EXPECT_TRUE(form->button(QStringLiteral("BtnLevel2"))->isDown());

    clickUser("BtnUPlay");
    EXPECT_FALSE(user()->isVisible());
    EXPECT_TRUE(game().state().InputEnabled);
    EXPECT_EQ(game().state().BtnListOne.Caption, "Ola");
    EXPECT_TRUE(game().state().TimerTrening.Enabled);

    clickMain("BtnUserChange");
    EXPECT_TRUE(user()->isVisible());
    EXPECT_FALSE(game().state().InputEnabled);
    EXPECT_FALSE(game().state().TimerTrening.Enabled); // frozen until play resumes it
    clickUser("BtnUClose");
    EXPECT_FALSE(user()->isVisible());
    EXPECT_TRUE(game().state().TimerTrening.Enabled);
}

// What the score server would refuse never gets into a name: "|" and direction controls are
// dropped as they are typed, and a name that shows as nothing keeps the player on the form.
// Types each character as a key press with that text (keyClicks knows only ASCII keys).
void typeText(QWidget* w, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUcs4(&c, 1));
        QApplication::sendEvent(w, &press);
    }
}

TEST_F(PlayerWindowTest, NamesTheServerWouldRefuseAreMendedOrRefused) {
    user()->EUserName->clear();
    typeText(user()->EUserName, QStringLiteral("A|l\u202Ea\uFEFF"));
    EXPECT_EQ(user()->EUserName->text(), QStringLiteral("Ala"));
    EXPECT_EQ(players().CurrentName, "Ala");
    user()->EUserYear->clear();
    typeText(user()->EUserYear, QStringLiteral("19|\u20668"));
    EXPECT_EQ(user()->EUserYear->text(), QStringLiteral("198"));

    for (const QString& name : {QString(), QStringLiteral("   "), QStringLiteral("\u200B\u3000")}) {
        user()->EUserName->clear();
        typeText(user()->EUserName, name);
        clickUser("BtnUPlay");
        EXPECT_TRUE(user()->isVisible()) << name.toStdString();
    }
    QTest::keyClicks(user()->EUserName, QStringLiteral("Ola"));
    clickUser("BtnUPlay");
    EXPECT_FALSE(user()->isVisible());
}

TEST_F(PlayerWindowTest, TheScoreListSwitchesViews) {
    players().Zapisz_Wynik(900);
    clickUser("BtnUser2");
    players().Zapisz_Wynik(700);
    clickUser("BtnUPlay");
    EXPECT_EQ(game().state().scores.view, marblix::ScoreView::One);
    EXPECT_EQ(game().state().scores.gridPoints(0), 700);

    clickMain("BtnListALL");
    EXPECT_EQ(game().state().scores.view, marblix::ScoreView::All);
    EXPECT_TRUE(form->button(QStringLiteral("BtnListALL"))->isDown());
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[1], "Gracz1");
    EXPECT_EQ(game().state().scores.entryPoints(1), 900);
    EXPECT_EQ(game().state().scores.ScoreRows[2].field[1], "Gracz2");

    // No score server: the Online view falls back to ALL.
    clickMain("BtnListOnline");
    EXPECT_EQ(game().state().scores.view, marblix::ScoreView::All);
    EXPECT_TRUE(form->button(QStringLiteral("BtnListALL"))->isDown());
    EXPECT_FALSE(form->button(QStringLiteral("BtnListOnline"))->isDown());

    clickMain("BtnListOne");
    EXPECT_EQ(game().state().scores.view, marblix::ScoreView::One);
    EXPECT_EQ(game().state().scores.ScoreRows[1].field[2], marblix::formatPoints(700));
}

// The settings window's clearing buttons, wired to the players as the program wires them.
TEST_F(PlayerWindowTest, ClearingAsksFirst) {
    game().setLevel(1, false);
    players().Zapisz_Wynik(900);
    auto* settings = new TFrmSet(game(), testPictures(), form.get());
    settings->attachMainWindow(form->shellHooks());
    startup::connectSettingsToPlayers(*settings, *session);
    QStringList asked;
    bool answer = false;
    settings->confirm = [&](const QString& text) {
        asked << text;
        return answer;
    };
    auto clear = [&](const char* name) { settings->button(QString::fromLatin1(name))->click(); };
    clear("BtnSClearScore5");
    EXPECT_EQ(game().state().scores.gridPoints(0), 900);
    answer = true;
    clear("BtnSClearScore5");
    EXPECT_EQ(game().state().scores.gridPoints(0), 450);
    // The question names the player and the level whose scores go.
    const QString player = QString::fromStdString(players().CurrentName);
    EXPECT_TRUE(asked.value(0).startsWith(
        QStringLiteral("Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?")
            .arg(player)))
        << asked.value(0).toStdString();
    clear("BtnSClearScoreALL");
    EXPECT_TRUE(asked.value(2).startsWith(
        QStringLiteral("Skasować wszystkie wyniki gracza %1?").arg(player)));
    EXPECT_EQ(session->registry().readInteger("1", "P9"), 0);
}

TEST_F(PlayerWindowTest, PhotosAreKeptPerSlotAndMissingOnesGetTheDefault) {
    const QString photo1 = dataFolder() + QStringLiteral("Users/1.jpg");
    EXPECT_TRUE(QFile::exists(photo1));

    QImage chosen(300, 200, QImage::Format_RGB32);
    chosen.fill(QColor(20, 200, 40));
    const QString file = dir.path() + QStringLiteral("/me.jpeg");
    ASSERT_TRUE(chosen.save(file, "JPG"));
    user()->choosePhotoFile = [file] { return file; };
    QTest::mouseClick(user()->UserPhoto, Qt::LeftButton);
    EXPECT_EQ(QImage(photo1).pixelColor(10, 10).green() > 150, true);
    // The record of a best result carries the photo as an 80 × 80 JPEG.
    const std::vector<unsigned char> jpeg = user()->userImageJpeg();
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(QImage::fromData(jpeg.data(), int(jpeg.size())).size(), QSize(80, 80));

    // A damaged photo file shows the default portrait and is left as it is, said once.
    QFile broken(dataFolder() + QStringLiteral("Users/2.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    clickUser("BtnUser2");
    EXPECT_EQ(user()->UserPhoto->picture(), user()->defaultPhoto());
    clickUser("BtnUser1");
    EXPECT_GT(user()->UserPhoto->picture().pixelColor(10, 10).green(), 150);
    clickUser("BtnUser2");
    QFile kept(dataFolder() + QStringLiteral("Users/2.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a picture"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Users/2.jpg")));
}

// A photo file the game cannot read is the player's all the same: the default portrait shows,
// the file stays as it is, and the player is told once. A pipe is never waited on.
TEST_F(PlayerWindowTest, PhotosThatCannotBeReadShowTheDefaultAndAreKept) {
    const QString outside = dir.path() + QStringLiteral("/outside.txt");
    const struct {
        const char* slot;
        const char* name;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> kept;
    } cases[] = {
        {"BtnUser2", "a pipe",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0644) == 0; },
         [](const QString& p) {
             struct stat st {};
             return ::lstat(QFile::encodeName(p), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"BtnUser3", "a folder", [](const QString& p) { return QDir().mkpath(p); },
         [](const QString& p) { return QFileInfo(p).isDir(); }},
        {"BtnUser4", "a link to a file that is no picture",
         [outside](const QString& p) {
             QFile f(outside);
             return f.open(QIODevice::WriteOnly) && f.write("keep") == 4 && QFile::link(outside, p);
         },
         [outside](const QString& p) {
             QFile f(outside);
             return QFileInfo(p).isSymLink() && f.open(QIODevice::ReadOnly) &&
                    f.readAll() == "keep";
         }},
    };
    for (const auto& c : cases) {
        const QString photo = user()->photoPath(QString::fromLatin1(c.slot).right(1).toInt());
        ASSERT_TRUE(c.make(photo)) << c.name;
        errors.clear();
        clickUser(c.slot);
        EXPECT_EQ(user()->UserPhoto->picture(), user()->defaultPhoto()) << c.name;
        EXPECT_TRUE(c.kept(photo)) << c.name;
        ASSERT_EQ(errors.size(), 1) << c.name;
        EXPECT_TRUE(errors[0].contains(photo)) << c.name;
    }
}

// A camera's picture, larger than Qt would decode at full size, is decoded straight to the
// size a photo is kept at, and left as it is on disk.
TEST_F(PlayerWindowTest, ALargePhotoLoadsAndStaysAsItIs) {
    const QString photo = user()->photoPath(2);
    {
        QImage large(8000, 6000, QImage::Format_RGB32);
        large.fill(QColor(40, 90, 210));
        ASSERT_TRUE(large.save(photo, "JPG", 30));
    }
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    clickUser("BtnUser2");
    const QImage shown = user()->UserPhoto->picture();
    EXPECT_NE(shown, user()->defaultPhoto());
    EXPECT_EQ(shown.size(), QSize(240, 180));
    EXPECT_GT(shown.pixelColor(100, 100).blue(), 180);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(errors.isEmpty());
}

// A photo is written as a new file put in place of the old name: a link there is replaced,
// what it led to is never written (it may be a device, or another program's file).
TEST_F(PlayerWindowTest, AChosenPhotoReplacesALinkNotWhatItLeadsTo) {
    const QString photo = user()->photoPath(1);
    const QString outside = dir.path() + QStringLiteral("/outside.jpg");
    ASSERT_TRUE(QFile::rename(photo, outside));
    ASSERT_TRUE(QFile::link(outside, photo));
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();

    QImage chosen(300, 200, QImage::Format_RGB32);
    chosen.fill(QColor(20, 200, 40));
    const QString file = dir.path() + QStringLiteral("/me.png");
    ASSERT_TRUE(chosen.save(file, "PNG"));
    user()->choosePhotoFile = [file] { return file; };
    QTest::mouseClick(user()->UserPhoto, Qt::LeftButton);

    EXPECT_FALSE(QFileInfo(photo).isSymLink());
    EXPECT_GT(QImage(photo).pixelColor(10, 10).green(), 150);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
}

// The Restart button with a qualifying score: whenever the file is looked at, during the
// Restart or after it, it holds the finished game without its result or the new game with it.
TEST_F(PlayerWindowTest, ARestartsResultReachesTheFileWithTheNewGame) {
    clickUser("BtnUPlay");
    game().setScore(950);
    rules(game()).Kursor_Na_Wynik();
    ASSERT_TRUE(game().state().ScoreQualifies);
    players().ZapiszUsera();
    players().WczytajUsera(1); // the saved game goes on
    const QString settings = dir.path() + QStringLiteral("/Marblix.conf");
    QStringList seen;
    auto look = [&] {
        const SettingsRegistry file(settings);
        const bool resultIn = file.readInteger("1", "P0") == 950;
        const bool newGame = file.readInteger("1", "Punkty") == 0;
        seen << QStringLiteral("%1/%2").arg(resultIn).arg(newGame);
    };
    look();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, look);
    watcher.start(0);
    endGameAnswer = [](QWidget*) { return true; }; // yes, end the game with its points
    clickMain("BtnRestart");
    endGameAnswer = nullptr;
    watcher.stop();
    look();
    EXPECT_EQ(seen.first(), QStringLiteral("0/0"));
    EXPECT_EQ(seen.last(), QStringLiteral("1/1"));
    for (const QString& state : seen)
        EXPECT_TRUE(state == QStringLiteral("0/0") || state == QStringLiteral("1/1"))
            << seen.join(u' ').toStdString();
}

// A close that cannot write the game asks the player: back to the game (it stays in memory,
// and goes on), try again once the file is free, or close without saving.
TEST_F(PlayerWindowTest, AGameThatCannotBeWrittenAtCloseWaitsForThePlayer) {
    clickUser("BtnUPlay");
    game().setScore(345);
    const QString settings = dir.path() + QStringLiteral("/Marblix.conf");
    auto block = [&] {
        QFile::remove(settings);
        return QDir().mkpath(settings + QStringLiteral("/in the way"));
    };
    auto unblock = [&] { return QDir(settings).removeRecursively(); };
    ASSERT_TRUE(block());

    using Choice = PlayerSession::UnsavedClose;
    std::vector<std::function<Choice()>> answers = {
        [] { return Choice::KeepPlaying; },
        [] { return Choice::Retry; }, // still in the way
        [&] { return unblock() ? Choice::Retry : Choice::CloseAnyway; },
    };
    QStringList asked;
    session->askUnsavedClose = [&](const QString& text) {
        asked << text;
        return answers.at(std::size_t(asked.size() - 1))();
    };
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(game().score(), 345);
    EXPECT_TRUE(game().state().InputEnabled);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(settings));

    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(asked.size(), 3);
    const SettingsRegistry written(settings);
    EXPECT_EQ(written.readInteger("1", "Punkty"), 345);
    EXPECT_TRUE(errors.isEmpty()) << "asked, not reported";
}

// Closing without saving leaves what is in the way alone; so does a second request to end (a
// second signal) while the box asks.
TEST_F(PlayerWindowTest, ClosingWithoutSavingLeavesTheFileInTheWayAlone) {
    const QString settings = dir.path() + QStringLiteral("/Marblix.conf");
    for (const bool secondRequest : {false, true}) {
        QFile::remove(settings);
        ASSERT_TRUE(QDir().mkpath(settings + QStringLiteral("/in the way")));
        if (secondRequest) {
            restart();
            ASSERT_FALSE(session->endWhileAsking()) << "nothing asked yet";
            // The game's own box, asking; the request comes while it waits.
            QTimer::singleShot(50, session.get(), [this] {
                ASSERT_NE(QApplication::activeModalWidget(), nullptr);
                EXPECT_TRUE(session->endWhileAsking());
            });
        } else {
            session->askUnsavedClose = [](const QString&) {
                return PlayerSession::UnsavedClose::CloseAnyway;
            };
        }
        form->close();
        EXPECT_FALSE(form->isVisible()) << secondRequest;
        EXPECT_TRUE(QFileInfo::exists(settings + QStringLiteral("/in the way"))) << secondRequest;
    }
}

TEST_F(PlayerWindowTest, AnUnwritableDataFolderIsReportedOnceAndTheGameGoesOn) {
    QFile blocker(dir.path() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    session.reset();
    form.reset();
    start(QStringLiteral("PL"), dir.path() + QStringLiteral("/blocker/Marblix/"));
    clickUser("BtnUser2");
    clickUser("BtnUser3");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.value(0).contains(QStringLiteral("blocker")));
    EXPECT_FALSE(user()->UserPhoto->picture().isNull());
    int balls = 0;
    for (int k = 1; k <= marblix::CellTotal; ++k)
        balls += game().state().board.BoardCells[k].Colour > 0;
    EXPECT_EQ(balls, 3);
}

TEST_F(PlayerWindowTest, TheGameOnScreenComesBackAfterARestart) {
    clickUser("BtnUser3");
    user()->EUserName->setText(QStringLiteral("Ela"));
    user()->ECountry->setCurrentIndex(user()->ECountry->findText(QStringLiteral("Norway")));
    clickUser("BtnUPlay");
    game().setScore(345);
    const std::string board = marblix::encodeBoard(game());
    restart(QStringLiteral("EN"));
    EXPECT_TRUE(user()->button(QStringLiteral("BtnUser3"))->isDown());
    EXPECT_EQ(user()->EUserName->text(), QStringLiteral("Ela"));
    EXPECT_EQ(user()->ECountry->currentText(), QStringLiteral("Norway"));
    EXPECT_EQ(marblix::encodeBoard(game()), board);
    EXPECT_EQ(game().score(), 345);
}

// The box names and sorts the countries in the game's language; the game keeps and stores the
// table's English name whatever the box shows, and a change of language keeps the country.
TEST_F(PlayerWindowTest, TheCountryBoxSpeaksTheGamesLanguage) {
    const auto english =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    const auto speak = [this](QLocale::Language language, QLocale::Territory territory) {
        QLocale::setDefault(QLocale(language, territory));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(user(), &change); // Qt sends it to every widget
    };
    const auto sortedIn = [](const QComboBox* box, QLocale::Language language) {
        QCollator collator{QLocale(language)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (int i = 1; i < box->count(); ++i)
            if (collator.compare(box->itemText(i - 1), box->itemText(i)) > 0) return false;
        return true;
    };
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    restart(QStringLiteral("PL"));
    QComboBox* box = user()->ECountry;
    EXPECT_EQ(box->count(), int(marblix::CountryCount));
    EXPECT_EQ(box->currentText(), QStringLiteral("Polska"));
    EXPECT_TRUE(sortedIn(box, QLocale::Polish));
    box->setCurrentIndex(box->findText(QStringLiteral("Norwegia")));
    EXPECT_EQ(players().Country, marblix::findCountryByName("Norway"));

    speak(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(box->currentText(), QStringLiteral("Norway"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("Afghanistan"));
    EXPECT_TRUE(sortedIn(box, QLocale::English));
    EXPECT_EQ(players().Country, marblix::findCountryByName("Norway"));
    speak(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(box->currentText(), QStringLiteral("Norwegia"));
    // The flag beside a name is that country's.
    const int korea = box->findText(QStringLiteral("Korea Północna"));
    EXPECT_EQ(box->itemIcon(korea).pixmap(18, 12).toImage(),
              countryFlag(marblix::findCountry("Korea", "KP")).toImage());

    // Stored and read back as the table's English name, under Polish.
    restart(QStringLiteral("PL"));
    EXPECT_EQ(session->registry().readString("", "ECountry"), "Norway");
    EXPECT_EQ(user()->ECountry->currentText(), QStringLiteral("Norwegia"));
}

// At start the board shows the last game before the player form exists; the form, made when
// it first shows, then shows that player.
TEST_F(PlayerWindowTest, TheLastGameIsBackBeforeThePlayerFormIsMade) {
    clickUser("BtnUser3");
    clickUser("BtnUPlay");
    game().setScore(345);
    const std::string board = marblix::encodeBoard(game());
    restart(QStringLiteral("PL"), false);
    EXPECT_EQ(form->findChild<TFormUser*>(), nullptr);
    EXPECT_EQ(marblix::encodeBoard(game()), board);
    EXPECT_EQ(game().score(), 345);
    session->showPlayerForm();
    EXPECT_TRUE(user()->isVisible());
    EXPECT_TRUE(user()->button(QStringLiteral("BtnUser3"))->isDown());
    EXPECT_EQ(user()->ECountry->currentText(), QStringLiteral("Poland"));
    EXPECT_FALSE(user()->UserPhoto->picture().isNull());
}

// An error box is modal, in front of the window the player sees, and never above other
// programs: no window of the game can come in front of it. One asked for while the windows
// are still coming up waits for them, so that none opens behind a window shown after it.
TEST(PlayerSessionErrors, TheErrorBoxStaysInFrontOfItsWindow) {
    QTemporaryDir dir;
    TForm1 form(testPictures());
    form.FormCreate();
    testState(form.game()).SoundOn = false;
    PlayerSession session(
        &form, form.game(), testPictures(), [&form] { form.syncFromModel(); },
        dir.path() + QStringLiteral("/Marblix.conf"), dir.path() + QStringLiteral("/data/"));
    form.attachPlayers(&session);
    session.FormCreate(QStringLiteral("PL"));
    form.show();
    session.showError(QStringLiteral("<b>not markup</b>"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChild<QMessageBox*>(), nullptr);
    session.showPlayerForm();
    session.startReached();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = session.form()->findChild<QMessageBox*>()) != nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->close();
}

// The country box starts at the system's region; only where none is known does the language
// choose, as it always did.
TEST(CountryPreselection, TheSystemsRegionChoosesTheCountry) {
    const struct {
        const char* locale;
        const char* key;
        const char* country;
    } cases[] = {
        {"en_US", "US", "United States"},  {"sv_SE", "SE", "Sweden"},
        {"de_AT", "AT", "Austria"},        {"pl_PL", "PL", "Poland"},
        {"en_GB", "GB", "United Kingdom"}, {"C", "C", "Zimbabwe"},
    };
    for (const auto& c : cases) {
        const QString key = PlayerSession::languageKey(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(key, QString::fromLatin1(c.key)) << c.locale;
        const int country = marblix::Players::countryForLanguage(key.toStdString());
        EXPECT_EQ(marblix::Countries()[std::size_t(country)].name, std::string(c.country))
            << c.locale;
    }
}

} // namespace

// A flag is 18 × 12 units on every screen: on one of more than one pixel a unit it is drawn from
// the flag at twice the size, with twice the pixels. The suite runs once on each kind of screen.
TEST(CountryFlags, FlagsFollowTheScreen) {
    const bool denseScreen = qGuiApp->devicePixelRatio() > 1.0;
    for (const char* code : {"PL", "NO", "KP"}) {
        const QPixmap& flag = countryFlag(marblix::findCountry("", code));
        EXPECT_EQ(flag.deviceIndependentSize(), QSizeF(18, 12)) << code;
        EXPECT_EQ(flag.size(), denseScreen ? QSize(36, 24) : QSize(18, 12)) << code;
        // Drawn, not left empty: the middle of every flag is opaque.
        EXPECT_EQ(qAlpha(flag.toImage().pixel(flag.width() / 2, flag.height() / 2)), 255) << code;
    }
}
