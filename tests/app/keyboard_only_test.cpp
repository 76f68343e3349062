// The game by the keyboard alone, on the offscreen platform: Tab and Shift+Tab in every
// window's reading order, Space and Enter on the focused control, Enter to play and Escape to
// close; and a new player's whole way from choosing a player to quitting, without a mouse.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "components/accessibility.h"
#include "components/qvpngbutton.h"
#include "core/game_test_access.h"
#include "core/players/players.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "render/board_widget.h"
#include "shell/info_window.h"
#include "shell/rules_window.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"
#include "test_pictures.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << list.join(QStringLiteral(", ")).toStdString();
}

namespace {

class KeyboardOnly : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two skins to change between; the second moves the game's name.
        for (const auto& [name, text] :
             {std::pair{"Alfa", ""}, std::pair{"Beta", "[LGameName]\r\nLeft=600\r\n"}}) {
            const QString skin = dir.path() + QStringLiteral("/content/Skins/%1/").arg(name);
            QDir().mkpath(skin);
            QFile file(skin + QStringLiteral("skin.all"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }

        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        testState(form->game()).SliderBallSpeed = 10;
        settings = new TFrmSet(form->game(), testPictures(), form.get());
        info = std::make_unique<startup::InfoWindow>(form.get(), testPictures(), windows);
        startup::joinSettings(*form, *settings, windows, *info);
        rules = std::make_unique<RulesWindow>(form.get(), testPictures(), windows);
        startup::joinRules(*form, *rules);
        session = std::make_unique<PlayerSession>(
            form.get(), form->game(), testPictures(), [this] { form->syncFromModel(); },
            dir.path() + QStringLiteral("/Marblix.conf"), dir.path() + QStringLiteral("/data/"));
        session->showError = [](const QString&) {};
        startup::joinPlayers(*form, *settings, windows, *session, *info);
        settings->showError = [](const QString&) {};
        settings->FormCreate({dir.path() + QStringLiteral("/content/")});
        session->FormCreate(QStringLiteral("PL"));
        form->show();
        form->startUp();
        marblix::rules(form->game()).onTimer(marblix::TimerId::ZmienGraf);
        session->showPlayerForm();
        activate(players());
    }
    void TearDown() override {
        session.reset();
        rules.reset();
        info.reset();
        form.reset();
    }

    marblix::Game& game() { return form->game(); }
    TFormUser* players() { return session->form(); }

    // A key as the keyboard gives it: to whatever has the focus.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, modifiers);
    }
    static QString focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Tabs until the control of that name has the focus.
    static void tabTo(const QString& name) {
        for (int i = 0; i < 40 && focused() != name; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
    }
    static void activate(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::qWait(0); // the activation is delivered
    }
    void finishMove() {
        for (int i = 0; i < 2000 && !game().state().InputEnabled; ++i) {
            if (game().state().TimerRuch.Enabled)
                marblix::rules(game()).onTimer(marblix::TimerId::TimerRuch);
            else
                marblix::rules(game()).DXTimerTimer();
            // The slide's frames are on screen before the next step.
            form->board()->finishPlayout();
        }
    }

    QTemporaryDir dir;
    WindowGroup windows;
    std::unique_ptr<TForm1> form;
    TFrmSet* settings = nullptr; // a child of the main window
    std::unique_ptr<startup::InfoWindow> info;
    std::unique_ptr<RulesWindow> rules;
    std::unique_ptr<PlayerSession> session;
};

// Tab goes through a window's controls in reading order and round again; Shift+Tab goes back
// the same way. Disabled controls (the bonuses not held) are passed over.
TEST_F(KeyboardOnly, TabFollowsEveryWindowsReadingOrder) {
    const struct {
        const char* window;
        QStringList order;
    } cases[] = {
        {"player",
         {"BtnUser1", "BtnUser2", "BtnUser3", "BtnUser4", "BtnUser5", "EUserName", "EUserYear",
          "ECountry", "UserPhoto", "BtnULevel1", "BtnULevel2", "BtnULevel3", "BtnUPlay",
          "BtnUSetting", "BtnUClose"}},
        {"main",
         {"DXDraw", "BtnHelp", "BtnHide", "BtnFullscreen", "BtnClose", "BtnListOnline",
          "BtnListALL", "BtnListOne", "BtnLevel3", "BtnLevel2", "BtnLevel1", "BtnSetting",
          "BtnUserChange", "BtnRestart", "BtnHide2"}},
        {"settings",
         {"BtnSClose", "SliderBallSpeed", "BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3",
          "BtnSClearScoreALL", "BtnSendScore", "BtnSSound", "BtnSGrafikError", "BallsList",
          "SkinList", "BtnSInfo", "LanguageList", "BtnSSave", "BtnSHide"}},
        {"info", {"QVProMouseRegion1", "BtnIClose"}},
        {"rules", {"Text", "BtnRClose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const QString which = QString::fromLatin1(c.window);
        QWidget* window = nullptr;
        if (which == QLatin1String("player")) {
            window = players();
        } else if (which == QLatin1String("main")) {
            players()->BtnUPlayClick();
            window = form.get();
        } else if (which == QLatin1String("settings")) {
            settings->BtnSettingClick();
            window = settings;
        } else if (which == QLatin1String("info")) {
            info->show();
            window = form->findChild<TFormInfo*>();
        } else {
            rules->show();
            window = form->findChild<TFormRules*>();
        }
        ASSERT_NE(window, nullptr);
        activate(window);
        QWidget* first = window->findChild<QWidget*>(c.order.first());
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::TabFocusReason);
        QStringList forward{focused()};
        for (qsizetype i = 0; i < c.order.size(); ++i) {
            key(Qt::Key_Tab);
            forward << focused();
        }
        EXPECT_EQ(forward, c.order + QStringList{c.order.first()});
        QStringList back{focused()};
        for (qsizetype i = 0; i < c.order.size(); ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            back << focused();
        }
        QStringList reversed(c.order.rbegin(), c.order.rend());
        EXPECT_EQ(back, QStringList{c.order.first()} + reversed);
        if (window != form.get()) window->hide();
    }
}

// The mark shows where Tab took the keyboard, and only there; a click never shows it.
TEST_F(KeyboardOnly, FocusMarkFollowsTheKeyboardNotTheMouse) {
    TQVPngButton* second = players()->button(QStringLiteral("BtnUser2"));
    TQVPngButton* first = players()->button(QStringLiteral("BtnUser1"));
    first->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(first->focusMarkShown());
    key(Qt::Key_Tab);
    EXPECT_FALSE(first->focusMarkShown());
    EXPECT_TRUE(second->focusMarkShown());
    const QImage marked = second->grab().toImage();
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(first->focusMarkShown());
    EXPECT_NE(second->grab().toImage(), marked); // the mark went with the focus
}

// Space presses the focused button, Enter on the player window plays: from a player's button
// it chooses that player first; in an edit box it plays with what was typed.
TEST_F(KeyboardOnly, SpaceChoosesAndEnterPlays) {
    players()->button(QStringLiteral("BtnUser1"))->setFocus(Qt::TabFocusReason);
    tabTo(QStringLiteral("BtnUser3"));
    key(Qt::Key_Space);
    EXPECT_EQ(session->players().CurrentUser, 3);
    EXPECT_TRUE(players()->isVisible());
    tabTo(QStringLiteral("EUserName"));
    players()->EUserName->selectAll();
    QTest::keyClicks(players()->EUserName, QStringLiteral("Ala"));
    key(Qt::Key_Return);
    EXPECT_FALSE(players()->isVisible());
    EXPECT_EQ(session->players().CurrentUser, 3);
    EXPECT_EQ(form->button(QStringLiteral("BtnListOne"))->caption(), QStringLiteral("Ala"));

    // Back in the player window, Enter on another player's button takes that one and plays.
    form->button(QStringLiteral("BtnUserChange"))->pressByKey();
    activate(players());
    players()->button(QStringLiteral("BtnUser1"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Enter);
    EXPECT_EQ(session->players().CurrentUser, 1);
    EXPECT_FALSE(players()->isVisible());
}

// Escape closes the settings, information and rules windows, and nothing else.
TEST_F(KeyboardOnly, EscapeClosesTheSmallWindows) {
    players()->BtnUPlayClick();
    settings->BtnSettingClick();
    activate(settings);
    settings->SkinList->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());
    for (const bool rulesWindow : {false, true}) {
        SCOPED_TRACE(rulesWindow ? "rules" : "info");
        if (rulesWindow)
            rules->show();
        else
            info->show();
        QWidget* window = rulesWindow ? static_cast<QWidget*>(form->findChild<TFormRules*>())
                                      : form->findChild<TFormInfo*>();
        ASSERT_NE(window, nullptr);
        activate(window);
        key(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    activate(form.get());
    key(Qt::Key_Escape); // the main window has no Escape of its own: it stays
    EXPECT_TRUE(form->isVisible());
}

// A new player, from the first window to quitting, with keys alone: chooses the guest, plays,
// moves a ball, buys a bonus in the shop, changes the skin and quits.
TEST_F(KeyboardOnly, ANewPlayerGetsThroughTheWholeGameWithoutAMouse) {
    // Choose the guest and play.
    players()->button(QStringLiteral("BtnUser1"))->setFocus(Qt::TabFocusReason);
    tabTo(QStringLiteral("BtnUser5"));
    key(Qt::Key_Space);
    EXPECT_EQ(session->players().CurrentUser, marblix::GuestSlot);
    key(Qt::Key_Return);
    ASSERT_FALSE(players()->isVisible());
    activate(form.get());
    EXPECT_EQ(focused(), QStringLiteral("DXDraw"));

    // Play a move: a ball to an empty cell, by the arrows and Space.
    BoardWidget* board = form->board();
    const auto steerTo = [board](QPoint cell) {
        if (!board->focusShown()) key(Qt::Key_Right);
        while (board->focusCell().x() < cell.x())
            key(Qt::Key_Right);
        while (board->focusCell().x() > cell.x())
            key(Qt::Key_Left);
        while (board->focusCell().y() < cell.y())
            key(Qt::Key_Down);
        while (board->focusCell().y() > cell.y())
            key(Qt::Key_Up);
    };
    int ball = 0, empty = 0;
    for (int k = 1; k <= marblix::CellTotal; ++k) {
        const int colour = game().state().board.BoardCells[k].Colour;
        if (colour != 0 && !ball) ball = k;
        if (colour == 0) empty = k;
    }
    ASSERT_TRUE(ball && empty);
    steerTo({marblix::cellX(ball), marblix::cellY(ball)});
    key(Qt::Key_Space);
    EXPECT_TRUE(game().state().KulkaAnim.Visible);
    steerTo({marblix::cellX(empty), marblix::cellY(empty)});
    key(Qt::Key_Space);
    finishMove();
    EXPECT_NE(game().state().board.BoardCells[empty].Colour, 0);

    // Buy in the shop: arm the bomb, open the shop, take the first offer.
    marblix::rules(game()).ZmienBonusBomba(20);
    form->syncFromModel();
    tabTo(QStringLiteral("BonusBomba"));
    key(Qt::Key_Space); // armed
    key(Qt::Key_Space); // the shop opens
    ASSERT_TRUE(game().state().Bonus2.Enabled);
    const int points = game().state().BonusBomba.Tag;
    tabTo(QStringLiteral("Bonus2"));
    key(Qt::Key_Space);
    EXPECT_EQ(game().state().BonusBomba.Tag, points - 10);
    EXPECT_TRUE(game().state().Bonus2.Enabled); // held now
    EXPECT_FALSE(game().state().BonusBomba.Down);

    // Change the skin in the settings window and come back.
    tabTo(QStringLiteral("BtnSetting"));
    key(Qt::Key_Space);
    ASSERT_TRUE(settings->isVisible());
    activate(settings);
    tabTo(QStringLiteral("SkinList"));
    const int skin = settings->SkinList->currentIndex();
    key(Qt::Key_Down);
    EXPECT_EQ(settings->SkinList->currentIndex(), skin + 1);
    EXPECT_EQ(settings->SkinList->currentText(), QStringLiteral("Beta"));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("LGameName"))->x(), 600);
    key(Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());

    // Quit by the window's own button.
    activate(form.get());
    tabTo(QStringLiteral("BtnClose"));
    key(Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
