// The rules window and the shop's tooltips on the offscreen platform: F1 opens the rules from
// every window of the group, the "?" button and Esc, the text's width, and the bonus buttons'
// tooltips following the bonus shop.
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "components/plain_text.h"
#include "components/qvpngbutton.h"
#include "core/game_test_access.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "shell/info_window.h"
#include "shell/rules_window.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

class RulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        game().random().seed(42);
        testState(game()).SoundOn = false;
        game().Restart();
        settings = new TFrmSet(game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        form->attachShell(settings, &windows);
        windows.setMainWindow(form.get());
        windows.addGroupWindow(form.get(), [] { return QImage(); });
        windows.addGroupWindow(settings, [] { return QImage(); });
        rules = std::make_unique<RulesWindow>(form.get(), testPictures(), windows);
        startup::joinRules(*form, *rules);
        form->show();
        form->startUp();
        marblix::rules(game()).onTimer(marblix::TimerId::ZmienGraf);
        // F1 is a shortcut of the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        rules.reset();
        session.reset();
    }
    marblix::Game& game() { return form->game(); }
    bool rulesShown() const { return rules->window() && rules->window()->isVisible(); }

    // The player window, as the game makes it.
    TFormUser* playerWindow() {
        // Settings and data go to the temporary directory, which keeps a test run away from the
        // files of whoever runs it.
        session = std::make_unique<PlayerSession>(
            form.get(), game(), testPictures(), [this] { form->syncFromModel(); },
            dir.path() + QStringLiteral("/Marblix.conf"), dir.path() + QStringLiteral("/data/"));
        form->attachPlayers(session.get());
        session->FormCreate(QStringLiteral("PL"));
        session->showPlayerForm();
        return session->form();
    }

    // ASSERT_TRUE returns from the function it stands in, so this has to return void. A failure
    // here is recorded but does not stop the calling test.
    static void activate(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    TFrmSet* settings = nullptr; // a child of the main window
    WindowGroup windows;
    std::unique_ptr<PlayerSession> session;
    std::unique_ptr<RulesWindow> rules;
};

TEST_F(RulesTest, F1OpensTheRulesFromEveryWindowOfTheGroupAndEscClosesThem) {
    const struct {
        const char* name;
        // A function rather than a pointer, so the player window is created only when the loop
        // reaches its case.
        std::function<QWidget*()> window;
    } cases[] = {
        {"main window", [this] { return static_cast<QWidget*>(form.get()); }},
        {"settings window", [this] { return static_cast<QWidget*>(settings); }},
        {"player window", [this] { return static_cast<QWidget*>(playerWindow()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.window();
        ASSERT_NE(window, nullptr);
        activate(window);
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_TRUE(rulesShown());
        // In front, with the keyboard: Esc closes it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(rules->window()));
        // The key goes to the text browser, not to the window, so this also shows that the browser
        // does not keep Esc to itself.
        QTest::keyClick(rules->window()->Text, Qt::Key_Escape);
        // The next case depends on this too: with the rules still open, its check after F1 would
        // prove nothing.
        EXPECT_FALSE(rulesShown());
    }
}

// Where the compositor places the windows (Wayland), it opens the game's other windows over
// the main window only when they say they belong to it.
TEST_F(RulesTest, EveryOtherWindowIsATransientChildOfTheMainWindow) {
    TFormInfo info(form.get(), testPictures(), QStringLiteral("EN"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_TRUE(rulesShown());
    const struct {
        const char* name;
        QWidget* window;
    } cases[] = {
        {"settings window", settings},
        {"player window", playerWindow()},
        {"information window", &info},
        {"rules window", rules->window()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.window, nullptr);
        c.window->show();
        ASSERT_NE(c.window->windowHandle(), nullptr);
        EXPECT_EQ(c.window->windowHandle()->transientParent(), form->windowHandle());
    }
}

TEST_F(RulesTest, TheQuestionMarkButtonOpensAndTheCloseButtonClosesTheRules) {
    TQVPngButton* help = form->button(QStringLiteral("BtnHelp"));
    ASSERT_NE(help, nullptr);
    // Where the built-in look has room: clear of the board and of every other control.
    for (QWidget* other : form->findChildren<QWidget*>()) {
        // findChildren descends into nested widgets, but geometry() is relative to the parent, so
        // only direct children of the form can be compared with the button. Hidden ones take up no
        // room.
        if (other == help || other->parentWidget() != form.get() || !other->isVisible()) continue;
        EXPECT_FALSE(help->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    }
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(rulesShown());
    QTest::mouseClick(rules->window()->BtnClose, Qt::LeftButton);
    EXPECT_FALSE(rulesShown());
}

// Wrapped to the window's width: the player never scrolls sideways, only down.
TEST_F(RulesTest, TheTextFitsTheWidthOfTheWindow) {
    rules->show();
    QTextBrowser* text = rules->window()->Text;
    // Lets pending layout work finish before the scroll ranges and widths are read.
    QApplication::processEvents();
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(text->document()->idealWidth(), text->viewport()->width());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "the text should need scrolling";
    for (const TFormRules::Section& section : TFormRules::sections()) {
        EXPECT_FALSE(section.heading.isEmpty());
        EXPECT_FALSE(section.paragraphs.empty()) << section.heading.toStdString();
    }
}

// Out of the shop a bonus button's tooltip is its usual hint and then what the bonus does and
// how it is earned. While the shop is open a bonus button says what a press does there; when
// it closes, the button has its usual tooltip again.
TEST_F(RulesTest, BonusTooltipsFollowTheShop) {
    auto& s = testState(game());
    marblix::rules(game()).grantTriple(); // held: not for sale
    s.BonusBomba.Tag = 12;
    s.BonusBomba.Enabled = true;
    form->syncFromModel();
    const auto tip = [this](const char* name) { return form->button(name)->toolTip(); };
    const auto usual = [this](const char* name) {
        return plainToolTip(form->button(name)->hint());
    };
    const auto explains = [&](const char* name) {
        const QString t = tip(name);
        return t.startsWith(usual(name)) &&
               t.contains(QStringLiteral("Kliknij")) != t.contains(QStringLiteral("Działa sam")) &&
               (t.contains(QStringLiteral("zdobywasz"), Qt::CaseInsensitive) ||
                t.contains(QStringLiteral("dostajesz")));
    };
    for (const char* name : {"Bonus1", "BonusBomba", "Bonus2", "Bonus3", "Bonus9", "Bonus7",
                             "Bonus5", "Bonus4", "Bonus6", "Bonus8", "SuperBonus"})
        EXPECT_TRUE(explains(name)) << name << ": " << tip(name).toStdString();

    TQVPngButton* bomb = form->button(QStringLiteral("BonusBomba"));
    bomb->click(); // armed: 11 points left
    EXPECT_TRUE(tip("BonusBomba").contains(QStringLiteral("sklep")));
    EXPECT_TRUE(explains("Bonus2")) << "the shop is not open yet";
    bomb->click(); // the shop opens
    ASSERT_EQ(game().state().boardCursor, marblix::CursorKind::SizeAll);

    const struct {
        const char* button;
        QString says;
    } open[] = {
        {"Bonus2", QStringLiteral("kupić Inne Kolory za 10 pkt bomby (masz 11)")},
        {"Bonus3", QStringLiteral("kupić Dwa Ruchy za 11 pkt bomby (masz 11)")},
        {"Bonus9", QStringLiteral("Cofnij Ruch kosztuje 12 pkt bomby, a masz 11")},
        {"Bonus8", QStringLiteral("Czarna kosztuje 17 pkt bomby, a masz 11")},
        {"Bonus4", QStringLiteral("już masz")},
    };
    for (const auto& c : open) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(tip(c.button).contains(c.says)) << tip(c.button).toStdString();
        EXPECT_TRUE(tip(c.button).endsWith(usual(c.button))) << "the usual hint follows";
    }
    EXPECT_TRUE(explains("SuperBonus")) << "not for sale";

    form->button(QStringLiteral("Bonus2"))->click(); // bought: the shop closes
    EXPECT_EQ(game().state().boardCursor, marblix::CursorKind::Hand);
    for (const char* name : {"Bonus2", "Bonus3", "Bonus9", "Bonus8", "Bonus4", "BonusBomba"})
        EXPECT_TRUE(explains(name)) << name;
}

} // namespace
