// A skin reaches every control it may name on the real windows: the hidden labels, the score
// label's colour and angle, the settings window's key panel and the player window's photos.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "components/qvpngbutton.h"
#include "core/game_test_access.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "shell/picture_widget.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

class SkinComponents : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        settings = new TFrmSet(form->game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        settings->showError = [this](const QString& text) { errors << text; };
        form->attachShell(settings, &windows);
        session = std::make_unique<PlayerSession>(
            form.get(), form->game(), testPictures(), [this] { form->syncFromModel(); },
            dir.path() + QStringLiteral("/Marblix.conf"), dir.path() + QStringLiteral("/data/"));
        session->showError = [this](const QString& text) { errors << text; };
        form->attachPlayers(session.get());
        session->FormCreate(QStringLiteral("PL"));
        settings->attachPlayerWindow(session->form(), [] {});
    }
    void TearDown() override {
        session.reset();
        form.reset();
    }
    // Writes the skin and applies it.
    void applySkin(const QByteArray& text) {
        ASSERT_TRUE(tryApplySkin(text)) << errors.join(u'\n').toStdString();
    }
    // Writes the skin, with a 40 × 40 "photo.png" and any other pictures given, and applies it.
    bool tryApplySkin(const QByteArray& text,
                      const std::vector<std::pair<QString, QSize>>& extra = {}) {
        const QString folder = dir.path() + QStringLiteral("/content/Skins/Test/");
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("skin.all"));
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(text);
        file.close();
        QImage photo(40, 40, QImage::Format_RGB32);
        photo.fill(Qt::green);
        if (!photo.save(folder + QStringLiteral("photo.png"))) return false;
        for (const auto& [name, size] : extra) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            if (!picture.save(folder + name)) return false;
        }
        settings->FormCreate({dir.path() + QStringLiteral("/content/")});
        settings->SkinList->setCurrentIndex(settings->SkinList->findText(QStringLiteral("Test")));
        return settings->SkinListChange(true);
    }

    QTemporaryDir dir;
    QStringList errors;
    WindowGroup windows;
    std::unique_ptr<TForm1> form;
    TFrmSet* settings = nullptr; // a child of the main window
    std::unique_ptr<PlayerSession> session;
};

TEST_F(SkinComponents, EveryNamedControlTakesTheSkinsKeys) {
    // Colours are written blue, green, red: $0000FF has 00 for blue, 00 for green and FF for red,
    // hence the plain red expected below.
    applySkin("[Punkty]\r\nFontColor=$0000FF\r\nFontOrientation=900\r\n"
              "[LGameName]\r\nVisible=1\r\nLeft=600\r\n"
              "[BBWybKolor]\r\nLeft=5\r\nTop=6\r\n"
              "[KeyHelp]\r\nLeft=10\r\nTop=20\r\nVisible=0\r\n"
              "[UserPhoto]\r\nLeft=100\r\nTop=110\r\n"
              "[ImagePhoto]\r\nImage=photo.png\r\n"
              "[Bonus1]\r\nLeft=20\r\nTop=30\r\nFontOrientation=900\r\n");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // The skin's section names double as object names, so findChild gets the same word as the
    // section.
    auto* punkty = form->findChild<QWidget*>(QStringLiteral("Punkty"));
    ASSERT_NE(punkty, nullptr);
    EXPECT_EQ(punkty->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(punkty->property("FontOrientation").toInt(), 900);

    auto* gameName = form->findChild<QLabel*>(QStringLiteral("LGameName"));
    ASSERT_NE(gameName, nullptr);
    // isHidden reports the label's own flag, so the answer does not depend on the main window
    // being on screen.
    EXPECT_FALSE(gameName->isHidden());
    EXPECT_EQ(gameName->x(), 600);
    EXPECT_EQ(gameName->text(), QStringLiteral("Marblix"));
    auto* colour = form->findChild<QLabel*>(QStringLiteral("BBWybKolor"));
    ASSERT_NE(colour, nullptr);
    // This section moves the label without a Visible key, so the label takes the place but stays
    // hidden.
    EXPECT_EQ(colour->pos(), QPoint(5, 6));
    EXPECT_TRUE(colour->isHidden());

    EXPECT_EQ(settings->KeyHelp->pos(), QPoint(10, 20));
    EXPECT_TRUE(settings->KeyHelp->isHidden());

    TFormUser* user = session->form();
    auto* photo = user->findChild<QWidget*>(QStringLiteral("UserPhoto"));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->pos(), QPoint(100, 110));
    // The section names photo.png without a folder; applySkin put it beside skin.all, filled with
    // green, so one green pixel shows that it was found and loaded.
    EXPECT_EQ(user->defaultPhoto().pixelColor(5, 5), QColor(Qt::green));

    TQVPngButton* bonus1 = form->button(QStringLiteral("Bonus1"));
    EXPECT_EQ(bonus1->pos(), QPoint(20, 30));
    EXPECT_EQ(bonus1->property("FontOrientation").toInt(), 900);
}

// The score is drawn in the skin's colour: red pixels appear where the score is written.
TEST_F(SkinComponents, TheScoreIsDrawnInTheSkinsColour) {
    applySkin("[Punkty]\r\nFontColor=$0000FF\r\n");
    form->game().setScore(888);
    // Brings the score set on the game into the window before the label is grabbed.
    form->syncFromModel();
    auto* punkty = form->findChild<QWidget*>(QStringLiteral("Punkty"));
    const QImage shown = punkty->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x) {
            const QColor c = shown.pixelColor(x, y);
            // A strong red with little green and blue passes, such as (255, 0, 0); white (255,
            // 255, 255) fails on green. The first match ends both loops.
            red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(red);
}

// The balls are kept scaled to the cell tile's width, nine of them: a tile a few pixels high
// but thousands wide decodes to almost nothing and would become a gigabyte of balls. What a
// tile becomes counts against the skin's picture budget.
TEST_F(SkinComponents, ATilesScaledBallsCountAgainstTheSkinsPictureBudget) {
    struct Case {
        QSize tile;
        bool taken;
    };
    const std::vector<Case> cases = {
        {{60, 60}, true},      // balls of 54 pixels
        {{1200, 4}, true},     // 9 × 1194² pixels of balls, within the 64 million
        {{3000, 4}, false},    // 9 × 2994² pixels of balls: 80 million
        {{5600, 5600}, false}, // decodes within the budget, but not with its balls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile.width());
        errors.clear();
        const bool applied =
            tryApplySkin("[ImageQuad]\r\nImage=tile.png\r\n[LGameName]\r\nLeft=600\r\n",
                         {{QStringLiteral("tile.png"), c.tile}});
        EXPECT_EQ(applied, c.taken);
        // The board is built from the tile as the running game builds it.
        form->shellHooks().initializeSurface();
        const QImage tile = form->shellHooks().picture(QStringLiteral("ImageQuad"));
        const int ballSize = form->game().state().BallSize;
        if (c.taken) {
            EXPECT_EQ(tile.size(), c.tile);
            EXPECT_EQ(ballSize, c.tile.width() - 6);
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LGameName"))->x(), 600);
        } else {
            // Refused before it was decoded: the tile and the balls stay as they were.
            EXPECT_NE(tile.width(), c.tile.width());
            EXPECT_LE(ballSize, 1194);
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].contains(QStringLiteral("too large"))) << errors[0].toStdString();
        }
    }
}

// The main window paints its background from a copy in its own pixel format; the skin's
// picture is then held in that one copy only, not once more as it was read.
TEST_F(SkinComponents, ASkinsBackgroundIsHeldOnce) {
    ASSERT_TRUE(tryApplySkin("[ImageBgn]\r\nImage=back.png\r\n",
                             {{QStringLiteral("back.png"), QSize(300, 200)}}));
    const QImage painted = form->shellHooks().picture(QStringLiteral("ImageBgn"));
    ASSERT_EQ(painted.size(), QSize(300, 200));
    const TImage* slot = nullptr;
    for (const TImage* image : form->findChildren<TImage*>())
        if (image->objectName() == QLatin1String("ImageBgn")) slot = image;
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->picture().constBits(), painted.constBits());
}

} // namespace
