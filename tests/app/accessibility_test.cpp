// What a screen reader gets from the main window, on the offscreen platform: the controls'
// roles, names and states, the board as a table with the keyboard's cell, and the game's news
// announced as it appears. (The tests install no translator: the texts are the Polish ones.)
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "components/accessibility.h"
#include "components/end_game_question.h"
#include "components/qvpngbutton.h"
#include "core/board.h"
#include "core/game_test_access.h"
#include "render/board_accessibility.h"
#include "render/board_widget.h"
#include "test_pictures.h"

namespace {

class ScreenReader : public ::testing::Test {
  protected:
    void SetUp() override {
        installAccessibility();
        installBoardAccessibility();
        Announcer::listenAlways(true);
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        game().random().seed(42);
        testState(game()).SoundOn = false;
        testState(game()).SliderBallSpeed = 10;
        game().Restart();
        form->show();
        form->startUp();
        rules(game()).onTimer(marblix::TimerId::ZmienGraf);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        announcer = form->findChild<Announcer*>();
        ASSERT_NE(announcer, nullptr);
    }
    void TearDown() override { Announcer::listenAlways(false); }

    marblix::Game& game() { return form->game(); }
    static QAccessibleInterface* of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString name(QObject* object) { return of(object)->text(QAccessible::Name); }
    // Runs the move's timer and frames until the ball has arrived.
    void finishMove() {
        for (int i = 0; i < 2000 && !game().state().InputEnabled; ++i) {
            if (game().state().TimerRuch.Enabled)
                rules(game()).onTimer(marblix::TimerId::TimerRuch);
            else
                rules(game()).DXTimerTimer();
            // The slide's frames are on screen before the next step.
            form->board()->finishPlayout();
        }
        ASSERT_TRUE(game().state().InputEnabled);
    }
    void clickCell(int x, int y) {
        const int cs = game().state().CellSize;
        game().DXDrawMouseUp(8 + (x - 1) * cs + cs / 2, 8 + (y - 1) * cs + cs / 2);
        form->syncFromModel();
    }
    static std::array<uint8_t, marblix::CellTotal> fullBoard() {
        std::array<uint8_t, marblix::CellTotal> codes{};
        for (int k = 0; k < marblix::CellTotal; ++k)
            codes[k] = static_cast<uint8_t>(1 + (k * 3 + k / 9) % 7);
        return codes;
    }

    std::unique_ptr<TForm1> form;
    Announcer* announcer = nullptr;
};

TEST_F(ScreenReader, ANewGameAndTheLinesPointsAreAnnounced) {
    form->button(QStringLiteral("BtnRestart"))->pressByKey();
    EXPECT_EQ(announcer->lastText(), QStringLiteral("RESTART"));

    // Four red balls in the top row and a fifth below: the move completes the line.
    std::array<uint8_t, marblix::CellTotal> codes{};
    for (int x = 1; x <= 4; ++x)
        codes[x - 1] = 1;
    codes[marblix::cellIndex(5, 3) - 1] = 1;
    game().placeBoard(codes);
    clickCell(5, 3);
    clickCell(5, 1);
    finishMove();
    form->syncFromModel();
    EXPECT_EQ(announcer->lastText(), QStringLiteral("Punkty: +10"));

    // The message's further frames are the same news: nothing more is said.
    const int said = announcer->count();
    for (int i = 0; i < 5; ++i) {
        rules(game()).DXTimerTimer();
        form->syncFromModel();
    }
    EXPECT_EQ(announcer->count(), said);
}

// A game ends when the board is full: the new game that follows is told as the end, with the
// score, and with the congratulations when the score enters the table.
TEST_F(ScreenReader, TheEndOfAGameIsAnnouncedWithItsScore) {
    const struct {
        int score;
        bool qualifies;
        const char* news;
    } cases[] = {
        {120, false, "Koniec gry, wynik: 120. RESTART"},
        {5000, true, "Koniec gry, wynik: 5000. Gratulacje! Nowy najlepszy wynik! RESTART"},
        {60, true, "Koniec gry, wynik: 60. Gratulacje! Wynik w tabeli. RESTART"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.news);
        testState(game()).FloatFrames = 0;
        form->syncFromModel();
        game().placeBoard(fullBoard());
        game().setScore(c.score);
        testState(game()).ScoreQualifies = c.qualifies;
        game().Restart(); // as the last drop that filled the board runs it
        EXPECT_EQ(announcer->lastText(), QString::fromUtf8(c.news));
    }
}

TEST_F(ScreenReader, TheBoardIsATableWithTheKeyboardsCell) {
    std::array<uint8_t, marblix::CellTotal> codes{};
    codes[marblix::cellIndex(5, 3) - 1] = 1; // red
    codes[marblix::cellIndex(1, 9) - 1] = 8; // black
    game().placeBoard(codes);
    BoardWidget* board = form->board();
    QAccessibleInterface* table = of(board);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Plansza 9 × 9"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 9);
    EXPECT_EQ(cells->columnCount(), 9);
    EXPECT_EQ(table->childCount(), 81);

    const struct {
        int row, column;
        const char* text;
    } named[] = {
        {3, 5, "wiersz 3, kolumna 5, czerwona kulka"},
        {9, 1, "wiersz 9, kolumna 1, czarna kulka"},
        {1, 1, "wiersz 1, kolumna 1, puste pole"},
    };
    for (const auto& n : named) {
        QAccessibleInterface* cell = cells->cellAt(n.row - 1, n.column - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(n.text));
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), (n.row - 1) * 9 + n.column - 1);
    }
    // The chosen ball is selected and says so.
    clickCell(5, 3);
    QAccessibleInterface* chosen = cells->cellAt(2, 4);
    EXPECT_TRUE(chosen->state().selected);
    EXPECT_EQ(chosen->text(QAccessible::Name),
              QStringLiteral("wiersz 3, kolumna 5, czerwona kulka, zaznaczona"));
    EXPECT_EQ(cells->selectedCellCount(), 1);

    // The keyboard's frame is the focused cell.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    board->setFocus(Qt::TabFocusReason);
    board->setFocusFrame({7, 2}, true);
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("wiersz 2, kolumna 7, puste pole"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(cells->cellAt(2, 4)->state().focused);
}

TEST_F(ScreenReader, ControlsAreNamedWithTheValuesTheyShow) {
    // The score, the previews and a held timed bonus with its clock.
    marblix::GameState& s = testState(game());
    s.Bonus4.Enabled = true;
    s.LBonus4.Visible = true;
    s.LBonus4.Caption = "(2:59)";
    form->syncFromModel();
    QWidget* score = nullptr;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (of(w) && of(w)->text(QAccessible::Name).startsWith(QStringLiteral("Punkty: ")))
            score = w;
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(name(score), QStringLiteral("Punkty: 0"));
    EXPECT_EQ(of(score)->role(), QAccessible::StaticText);

    TQVPngButton* preview = form->button(QStringLiteral("KNew1"));
    EXPECT_EQ(of(preview)->role(), QAccessible::Graphic);
    EXPECT_EQ(name(preview),
              QStringLiteral("Następna kulka 1: ") + ballColourText(game().state().KNew1.Tag));
    EXPECT_EQ(preview->focusPolicy(), Qt::NoFocus);

    TQVPngButton* triple = form->button(QStringLiteral("Bonus4"));
    EXPECT_EQ(name(triple), QStringLiteral("Wszystkie zdobywane punkty mnożone przez 3! (2:59)"));
    EXPECT_FALSE(of(triple)->state().disabled);
    EXPECT_TRUE(of(form->button(QStringLiteral("Bonus6")))->state().disabled) << "not held";
    EXPECT_EQ(name(form->button(QStringLiteral("Bonus1"))),
              QStringLiteral("Bonus losowy: ") + QString::fromStdString(s.Bonus1.Caption));

    // A button without a caption is named by its hint; one with a caption is described by it,
    // its line breaks made one line. A toggle is checkable and checked while down.
    const struct {
        const char* button;
        QAccessible::Text which;
        const char* text;
        bool checkable;
    } buttons[] = {
        {"BtnClose", QAccessible::Name, "Wyłącz gre :-(", false},
        {"Bonus7", QAccessible::Description, "Usuń wszystkie kulki o podanym kolorze z planszy!",
         false},
        {"BtnLevel1", QAccessible::Name, "Poziom normalny (7 kolorów kulek, bonusy)", true},
        {"BtnListOnline", QAccessible::Name, "Wyniki online", true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        TQVPngButton* button = form->button(QString::fromLatin1(b.button));
        QAccessibleInterface* iface = of(button);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(b.which), QString::fromUtf8(b.text));
        EXPECT_EQ(iface->state().checkable, b.checkable);
        if (b.checkable) {
            EXPECT_EQ(iface->state().checked, button->isDown());
        }
    }
}

// The press action a screen reader offers is the button's own click, and held off where the
// mouse is.
TEST_F(ScreenReader, ThePressActionIsTheButtonsClick) {
    game().setScore(700);
    TQVPngButton* restart = form->button(QStringLiteral("BtnRestart"));
    QAccessibleActionInterface* actions = of(restart)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    endGameAnswer = [](QWidget*) { return true; }; // the game with points asks first: yes
    actions->doAction(QAccessibleActionInterface::pressAction());
    endGameAnswer = nullptr;
    EXPECT_EQ(game().score(), 0);

    TQVPngButton* undo = form->button(QStringLiteral("Bonus9")); // not held: disabled
    EXPECT_FALSE(of(undo)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

} // namespace
