#pragma once
// The bonus panel's tests share the core fixture (recording host, virtual time, scripted
// random draws) and add a few words for the panel.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures.h"

namespace marblix::testing {

class BonusTest : public GameTest {
  protected:
    // The next draws of the game's generator, in order.
    void script(std::initializer_list<uint32_t> values) {
        for (uint32_t v : values)
            random.script.push_back(v);
    }

    // A full left click on a button of the main window.
    void press(std::string_view name) {
        game.mouseDownButton(name);
        game.pressButton(name);
    }

    void emptyBoard() {
        setBoard({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."});
    }

    int balls() const {
        int n = 0;
        for (int k = 1; k <= 81; ++k)
            if (game.state().board.BoardCells[k].Colour != 0) ++n;
        return n;
    }

    // The cells whose vanish animation runs, as a mask of nine rows.
    std::string vanishing() const {
        return maskText(game.state().board, [](const TBoardCell& c, int, int) { return c.VanishSize > 0; });
    }

    // Only the clips named, in order (the score counter's ticks left out).
    std::vector<std::string> soundsWithoutTicks() {
        std::vector<std::string> out;
        for (std::string& s : sounds())
            if (s != "SoundPik") out.push_back(s);
        return out;
    }

    // Letters for the bonuses held or running: R random, O other colours, T two moves, U undo,
    // C remove colour, D delete one ball, X triple points, F four suffice, B black, S super.
    std::string held() const {
        const Game& g = game;
        std::string s;
        if (g.state().Bonus1.Enabled) s += 'R';
        if (g.state().Bonus2.Enabled) s += 'O';
        if (g.state().Bonus3.Enabled && g.state().Bonus3.Tag == 1) s += 'T';
        if (g.state().Bonus9.Enabled) s += 'U';
        if (g.state().Bonus7.Enabled) s += 'C';
        if (g.state().Bonus5.Enabled) s += 'D';
        if (g.state().Bonus4.Enabled && g.state().TimerBonusX3.Enabled) s += 'X';
        if (g.state().Bonus6.Enabled && g.state().TimerBonusOOOO.Enabled) s += 'F';
        if (g.state().Bonus8.Enabled && g.state().TimerBonusBlack.Enabled) s += 'B';
        if (g.state().SuperBonus.Enabled) s += 'S';
        return s;
    }
};

} // namespace marblix::testing
