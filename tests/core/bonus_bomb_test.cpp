// The bomb: its colour draw, arming, the reach and steps of a shot, and the bonus shop.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "core/game_test_access.h"

namespace marblix::testing {
namespace {

class Bomb : public BonusTest {
  protected:
    void points(int p) { rules(game).ZmienBonusBomba(p - game.state().BonusBomba.Tag); }

    // Arms the bomb with colour c drawn (the first draw of the colour search).
    void arm(int c) {
        script({uint32_t(c - 1)});
        rules(game).BonusBombaClick();
        ASSERT_TRUE(game.state().BonusBomba.Down);
    }

    std::vector<std::string> offered() const {
        std::vector<std::string> names;
        for (const ButtonModel* b :
             {&game.state().Bonus2, &game.state().Bonus3, &game.state().Bonus9,
              &game.state().Bonus7, &game.state().Bonus5, &game.state().Bonus4,
              &game.state().Bonus6, &game.state().Bonus8})
            if (b->Cursor == CursorKind::SizeAll) {
                EXPECT_TRUE(b->Enabled) << b->name;
                names.emplace_back(b->name);
            }
        return names;
    }
};

TEST(BombReach, ByTheClickedCell) {
    const struct {
        int x, y, reach;
    } cases[] = {
        {1, 1, 8}, {9, 1, 8}, {9, 9, 8}, {1, 9, 7}, {5, 5, 4}, {1, 6, 4}, {3, 6, 4}, {5, 6, 4},
        {6, 6, 5}, {5, 1, 4}, {4, 1, 5}, {2, 3, 7}, {1, 5, 5}, {6, 9, 7}, {7, 7, 6}, {8, 2, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameCore::bombReach(c.x, c.y), c.reach) << c.x << "," << c.y;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const int r = GameCore::bombReach(x, y);
            EXPECT_TRUE(r >= 4 && r <= 8) << x << "," << y;
        }
}

// The colour search goes upwards from a random colour to one that is on the board.
TEST_F(Bomb, TheColourDrawFindsAColourOnTheBoard) {
    setBoard({"....5....", ".........", ".........", ".........", "..2......", ".........",
              ".........", ".........", "........."});
    points(3);
    const struct {
        uint32_t draw;
        int colour;
    } cases[] = {{0, 2}, {1, 2}, {2, 5}, {4, 5}, {5, 2}, {6, 2}};
    for (const auto& c : cases) {
        script({c.draw});
        rules(game).BonusBombaWybKolor();
        EXPECT_EQ(random.asked.back(), 7u);
        EXPECT_EQ(game.state().BBWybKolor.Tag, c.colour) << c.draw;
        EXPECT_EQ(game.state().ImageBonusBomba.Code, c.colour);
        EXPECT_TRUE(game.state().ImageBonusBomba.Visible);
        EXPECT_EQ(game.state().BonusBomba.Caption, "3");
    }
}

// With no ball of colours 1 … N on the board the drawn colour stands.
TEST_F(Bomb, TheColourDrawOnABoardWithoutColours) {
    setBoard({"8........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........8"});
    testState(game).ColourCount = 5;
    script({3});
    rules(game).BonusBombaWybKolor();
    EXPECT_EQ(random.asked.back(), 5u);
    EXPECT_EQ(game.state().BBWybKolor.Tag, 4);
}

TEST_F(Bomb, ArmingCostsAPointAndDrawsAColour) {
    setBoard({"1234567..", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    points(5);
    arm(3);
    EXPECT_EQ(game.state().BonusBomba.Tag, 4);
    EXPECT_EQ(game.state().BonusBomba.Caption, "4");
    EXPECT_EQ(game.state().BBWybKolor.Tag, 3);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand); // the shop is not open yet
    EXPECT_EQ(offered(), std::vector<std::string>{});
}

// The last point arms for free and keeps the colour of the previous draw.
TEST_F(Bomb, TheLastPointArmsWithoutADraw) {
    setBoard({"..6......", ".........", "..6......", "..6......", ".........", ".........",
              ".........", ".........", "..6......"});
    testState(game).BBWybKolor.Tag = 6;
    points(1);
    random.asked.clear();
    rules(game).BonusBombaClick();
    EXPECT_TRUE(game.state().BonusBomba.Down);
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(game.state().BonusBomba.Tag, 1);

    // One step from (3, 2): the clicked cell and (3, 1), (3, 3), and the empty (2, 2), (4, 2).
    click(3, 2);
    EXPECT_EQ(vanishing(), "..x......\n"
                           ".xxx.....\n"
                           "..x......\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n"
                           ".........\n");
    EXPECT_EQ(game.state().BonusBomba.Tag, 0);
    EXPECT_FALSE(game.state().BonusBomba.Enabled);
    EXPECT_EQ(game.score(), 10);
}

// Firing at the centre with 20 points: four steps, four points, 40 points of score. Balls of
// the drawn colour and empty cells are cleared, others passed over.
TEST_F(Bomb, FiringAtTheCentre) {
    setBoard({"....2....", "....1....", "..2.2.3..", "....8....", "12.32.2.2", "....2....",
              ".........", "....2....", "....2...."});
    points(21);
    arm(2);
    rules(game).grantTriple(); // no multiplier applies to the bomb
    testState(game).Bonus1.Enabled = true;
    sounds();
    host.frames = 0;
    click(5, 5);

    EXPECT_EQ(vanishing(), "....x....\n"
                           ".........\n"
                           "....x....\n"
                           ".........\n"
                           ".xx.xxxxx\n"
                           "....x....\n"
                           "....x....\n"
                           "....x....\n"
                           "....x....\n");
    EXPECT_EQ(cell(5, 5).Colour, 0); // the clicked cell empties at once
    EXPECT_EQ(cell(5, 6).Colour, 2); // the others when their animation ends
    EXPECT_EQ(cell(5, 6).VanishSize, 50);
    EXPECT_EQ(cell(4, 5).Colour, 3);
    EXPECT_EQ(game.state().BonusBomba.Tag, 16);
    EXPECT_EQ(game.score(), 40);
    EXPECT_EQ(soundsWithoutTicks(),
              (std::vector<std::string>{"SoundGunShot", "SoundGunShot", "SoundGunShot",
                                        "SoundGunShot", "SoundGunShot"}));
    // A frame after the first shot, two per step, one per point counted.
    EXPECT_EQ(host.frames, 1 + 2 * 4 + 40);
    EXPECT_FALSE(game.state().BonusBomba.Down);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
    EXPECT_FALSE(game.state().ImageBonusBomba.Visible);
    EXPECT_TRUE(game.state().TimerZnik.Enabled);
    EXPECT_FALSE(game.state().Bonus1.Enabled);
    EXPECT_EQ(game.state().Bonus1.Caption, "?");
    EXPECT_TRUE(game.mainEnabled());
    EXPECT_EQ(cell(5, 5).TargetX, 1000 - 10 * 49);
    EXPECT_EQ(cell(5, 4).TargetX, 0); // the black ball is passed over

    settle();
    EXPECT_EQ(board(), ".........\n"
                       "....1....\n"
                       "..2...3..\n"
                       "....8....\n"
                       "1..3.....\n"
                       ".........\n"
                       ".........\n"
                       ".........\n"
                       ".........\n");
}

// From (1, 9) the reach is 7: the bomb stops one cell short of the top and the right end.
TEST_F(Bomb, FiringFromTheBottomLeftCorner) {
    setBoard({"4........", "4........", ".........", ".........", ".........", ".........",
              ".........", ".........", "4.......4"});
    points(9);
    arm(4);
    click(1, 9);
    EXPECT_EQ(vanishing(), ".........\n"
                           "x........\n"
                           "x........\n"
                           "x........\n"
                           "x........\n"
                           "x........\n"
                           "x........\n"
                           "x........\n"
                           "xxxxxxxx.\n");
    EXPECT_EQ(game.state().BonusBomba.Tag, 1);
    EXPECT_EQ(game.score(), 70);
}

TEST_F(Bomb, FiringKeepsAnotherSelectedBallSelected) {
    setBoard({"3........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........3"});
    click(1, 1);
    points(3);
    arm(3);
    click(9, 9);
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_TRUE(cell(1, 1).Selected);
}

TEST_F(Bomb, FiringAtTheSelectedBallEndsTheSelection) {
    setBoard({"3........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........3"});
    click(1, 1);
    points(3);
    arm(3);
    click(1, 1);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(1, 1).Selected);
}

// A step that clears the selected ball ends the selection as well; a selection left on an
// emptied cell would make the next click move nothing.
TEST_F(Bomb, AStepThroughTheSelectedBallEndsTheSelection) {
    setBoard({"3.3......", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    click(3, 1);
    points(4);
    arm(3);
    click(1, 1);
    EXPECT_FALSE(game.state().KulkaAnim.Visible);
    EXPECT_FALSE(cell(3, 1).Selected);
    EXPECT_GT(cell(3, 1).VanishSize, 0);
}

// The armed bomb takes the board click before an armed deletion.
TEST_F(Bomb, TheBombGoesBeforeTheDeletion) {
    setBoard({"3....5...", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    rules(game).grantDeleteOne();
    rules(game).Bonus5Click();
    points(2);
    arm(5);
    click(6, 1);
    EXPECT_FALSE(cell(6, 1).Hit); // fired at, not deleted
    EXPECT_EQ(cell(6, 1).Colour, 0);
    EXPECT_GT(cell(6, 1).VanishSize, 0);
    EXPECT_FALSE(game.state().BonusBomba.Down);
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btFlat);
    EXPECT_EQ(game.state().Bonus5.Tag, 3);
}

// ---- The shop ----

struct ShopCase {
    int points; // before arming, which takes one
    std::vector<std::string> offers;
};

TEST_F(Bomb, TheShopOffersWhatThePointsBuy) {
    const ShopCase cases[] = {
        {10, {}},
        {11, {"Bonus2"}},
        {13, {"Bonus2", "Bonus3", "Bonus9"}},
        {15, {"Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5"}},
        {18, {"Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5", "Bonus4", "Bonus6", "Bonus8"}},
        {40, {"Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5", "Bonus4", "Bonus6", "Bonus8"}},
    };
    for (const ShopCase& c : cases) {
        rules(game).resetBonusPanel();
        points(c.points);
        rules(game).BonusBombaClick();
        rules(game).BonusBombaClick();
        EXPECT_EQ(offered(), c.offers) << c.points;
        EXPECT_EQ(game.state().boardCursor, CursorKind::SizeAll);
        EXPECT_TRUE(game.state().BonusBomba.Down);
        EXPECT_EQ(game.state().BonusBomba.Tag, c.points - 1); // opening the shop is free
        const bool colourOffer = c.offers.size() >= 4;
        EXPECT_EQ(game.state().ImageBonus7.Visible, colourOffer);
        if (colourOffer) {
            EXPECT_EQ(game.state().ImageBonus7.Code, 0);
        }
    }
}

// A bonus already held is not offered and is left alone when the shop closes.
TEST_F(Bomb, HeldBonusesAreNotOffered) {
    rules(game).grantOtherColours();
    rules(game).grantTriple();
    points(30);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick();
    EXPECT_EQ(offered(), (std::vector<std::string>{"Bonus3", "Bonus9", "Bonus7", "Bonus5", "Bonus6",
                                                   "Bonus8"}));
    rules(game).UstawBonusBomba();
    EXPECT_EQ(offered(), std::vector<std::string>{});
    EXPECT_TRUE(game.state().Bonus2.Enabled);
    EXPECT_TRUE(game.state().Bonus4.Enabled);
    EXPECT_EQ(game.state().Bonus2.Cursor, CursorKind::Hand);
    EXPECT_FALSE(game.state().Bonus3.Enabled);
    EXPECT_EQ(game.state().Bonus3.Cursor, CursorKind::Hand);
    EXPECT_FALSE(game.state().Bonus6.Enabled);
    EXPECT_EQ(game.state().Bonus6.Cursor, CursorKind::No);
    EXPECT_FALSE(game.state().ImageBonus7.Visible);
    EXPECT_FALSE(game.state().ImageBonusBomba.Visible);
    EXPECT_FALSE(game.state().BonusBomba.Down);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
}

struct PurchaseCase {
    const char* button;
    int price;
    const char* held; // what the panel holds afterwards
};

TEST_F(Bomb, APurchaseClosesTheShopGrantsAndPays) {
    const PurchaseCase cases[] = {
        {"Bonus2", 10, "O"}, {"Bonus3", 11, "T"}, {"Bonus9", 12, "U"}, {"Bonus7", 13, "C"},
        {"Bonus5", 14, "D"}, {"Bonus4", 15, "X"}, {"Bonus6", 16, "F"}, {"Bonus8", 17, "B"},
    };
    for (const PurchaseCase& c : cases) {
        rules(game).resetBonusPanel();
        setPreview(1, 2, 3);
        points(20);
        rules(game).BonusBombaClick();
        rules(game).BonusBombaClick();
        sounds();
        press(c.button);
        EXPECT_EQ(held(), c.held) << c.button;
        EXPECT_EQ(game.state().BonusBomba.Tag, 19 - c.price) << c.button;
        EXPECT_EQ(offered(), std::vector<std::string>{}) << c.button;
        EXPECT_FALSE(game.state().BonusBomba.Down);
        EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
        // The bought bonus is not also used.
        EXPECT_EQ(preview(), std::string(c.held) == "B" ? (std::array<int, 3>{8, 2, 8})
                                                        : (std::array<int, 3>{1, 2, 3}));
    }
    EXPECT_EQ(game.state().Bonus8.Cursor, CursorKind::No);
}

TEST_F(Bomb, BuyingTheRemoveColourBonusShowsItsColour) {
    points(20);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick();
    script({5});
    rules(game).Bonus7Click();
    EXPECT_EQ(game.state().Bonus7.Tag, 6);
    EXPECT_EQ(game.state().ImageBonus7.Code, 6);
    EXPECT_TRUE(game.state().ImageBonus7.Visible);
}

// With 11 points, other colours is the one thing to buy, and buying it empties the bomb.
TEST_F(Bomb, BuyingWithExactlyEnoughPoints) {
    points(11);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick();
    rules(game).Bonus2Click();
    EXPECT_EQ(game.state().BonusBomba.Tag, 0);
    EXPECT_FALSE(game.state().BonusBomba.Enabled);
    EXPECT_TRUE(game.state().Bonus2.Enabled);
}

TEST_F(Bomb, FiringClosesTheShop) {
    setBoard({"3........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    points(20);
    arm(3);
    rules(game).BonusBombaClick();
    ASSERT_FALSE(offered().empty());
    click(5, 5);
    EXPECT_EQ(offered(), std::vector<std::string>{});
    EXPECT_FALSE(game.state().Bonus2.Enabled);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
}

// A new game disarms the bomb and closes the shop, so the next board click selects.
TEST_F(Bomb, ANewGameDisarmsTheBomb) {
    points(20);
    rules(game).BonusBombaClick();
    rules(game).BonusBombaClick();
    game.Restart();
    EXPECT_FALSE(game.state().BonusBomba.Down);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
    EXPECT_EQ(offered(), std::vector<std::string>{});
    EXPECT_FALSE(game.state().ImageBonusBomba.Visible);
    int k = 1;
    while (game.state().board.BoardCells[k].Colour == 0)
        ++k;
    click(cellX(k), cellY(k));
    EXPECT_TRUE(game.state().KulkaAnim.Visible);
    EXPECT_EQ(game.state().board.BoardCells[k].VanishSize, 0);
}

TEST_F(Bomb, ANewGameDisarmsTheDeletion) {
    setBoard({"3....5...", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    rules(game).grantDeleteOne();
    rules(game).Bonus5Click();
    game.Restart();
    EXPECT_EQ(game.state().Bonus5.Style, ButtonStyle::btNormal);
    EXPECT_EQ(game.state().boardCursor, CursorKind::Hand);
}

// In the training level the random bonus button is the clock; the bomb leaves it.
TEST_F(Bomb, FiringInTheTrainingLevelKeepsTheClock) {
    rules(game).BtnLevel2Click(true);
    setBoard({"3........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    points(3);
    arm(3);
    click(1, 1);
    EXPECT_TRUE(game.state().Bonus1.Enabled);
    timers.advance(1000);
    EXPECT_EQ(game.state().Bonus1.Caption, "9:59");
}

} // namespace
} // namespace marblix::testing
