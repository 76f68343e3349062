#pragma once
// Shared test fixture for the game core: a recording host, virtual time, a random source whose
// draws can be scripted, and boards drawn as nine strings of nine characters.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/game.h"
#include "core/game_test_access.h"
#include "core/host.h"
#include "core/random.h"
#include "core/timers.h"

namespace marblix::testing {

// Nine rows, top row first; each row nine characters: '.' empty, '1'..'7' a colour, '8' black.
using Picture = std::array<const char*, 9>;

inline uint8_t codeOf(char c) {
    return c == '.' ? 0 : static_cast<uint8_t>(c - '0');
}

// Fills the cell records from a picture: every record is reset, a ball rests at its cell.
inline void drawBoard(Board& board, const Picture& rows, int cellSize = 56) {
    for (int y = 1; y <= 9; ++y) {
        const std::string_view row = rows[y - 1];
        EXPECT_EQ(row.size(), 9u) << "row " << y << " of the test board";
        for (int x = 1; x <= 9; ++x) {
            TBoardCell& cell = board.cell(x, y);
            cell = TBoardCell{};
            cell.Colour = codeOf(row[x - 1]);
            cell.DrawX = (x - 1) * cellSize + 12;
            cell.DrawY = (y - 1) * cellSize + 12;
        }
    }
}

// The cell codes of the records as nine lines, for readable failure messages.
inline std::string boardText(const Board& board) {
    std::string text;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const int c = board.cell(x, y).Colour;
            text += c == 0 ? '.' : static_cast<char>('0' + c);
        }
        text += '\n';
    }
    return text;
}

inline std::string pictureText(const Picture& rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

// Marks the cells for which pred holds with 'x', the others with '.'.
template <class Pred> std::string maskText(const Board& board, Pred pred) {
    std::string text;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x)
            text += pred(board.cell(x, y), x, y) ? 'x' : '.';
        text += '\n';
    }
    return text;
}

inline std::string pathText(const std::vector<PathCell>& path) {
    std::string text;
    for (const PathCell& c : path) {
        if (!text.empty()) text += ' ';
        text += std::to_string(c.x) + "," + std::to_string(c.y);
    }
    return text;
}

class RecordingHost : public Host, public FrameSink {
  public:
    std::vector<std::string> clips;
    int frames = 0;
    std::vector<uint32_t> framePeriods; // what each frame stood for
    int events = 0;
    std::vector<bool> enabledChanges;
    VirtualTimerService* timers = nullptr;

    void playClip(std::string_view clip) override { clips.emplace_back(clip); }
    FrameSink* frameSink() override { return this; }
    void presentFrame(const Frame& frame) override {
        ++frames;
        framePeriods.push_back(frame.periods);
    }
    // Pending messages: the timers due at the current virtual time.
    void processEvents() override {
        ++events;
        if (timers) timers->firePending();
    }
    void mainFormEnabledChanged(bool enabled) override { enabledChanges.push_back(enabled); }
};

// Returns scripted values first, then the game's own generator. Records every n asked for.
class ScriptedRandom : public RandomSource {
  public:
    std::deque<uint32_t> script;
    std::vector<uint32_t> asked;

    uint32_t Random(uint32_t n) override {
        asked.push_back(n);
        if (!script.empty()) {
            const uint32_t v = script.front();
            script.pop_front();
            EXPECT_TRUE(n == 0 ? v == 0 : v < n)
                << "scripted draw " << v << " for Random(" << n << ")";
            return v;
        }
        return RandomSource::Random(n);
    }
};

class GameTest : public ::testing::Test {
  protected:
    RecordingHost host;
    VirtualTimerService timers;
    ScriptedRandom random;
    Game game{host, timers, random};

    GameTest() {
        host.timers = &timers;
        timers.setCallback([this](TimerId id) { rules(game).onTimer(id); });
        random.seed(1);
        game.FormCreate();
        random.asked.clear();
        host.clips.clear();
    }

    void setBoard(const Picture& rows) {
        drawBoard(testState(game).board, rows, game.state().CellSize);
        testState(game).board.Uzup_Tab();
    }
    std::string board() const { return boardText(game.state().board); }
    TBoardCell& cell(int x, int y) { return testState(game).board.cell(x, y); }

    void setPreview(int a, int b, int c) {
        testState(game).KNew1.Tag = testState(game).KNew1.Glyph = a;
        testState(game).KNew2.Tag = testState(game).KNew2.Glyph = b;
        testState(game).KNew3.Tag = testState(game).KNew3.Glyph = c;
    }
    std::array<int, 3> preview() const {
        return {game.state().KNew1.Tag, game.state().KNew2.Tag, game.state().KNew3.Tag};
    }

    void click(int x, int y) { rules(game).SpeedButtonClick(x, y); }

    // The clips played since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> s;
        s.swap(host.clips);
        return s;
    }

    void startFrames() { marblix::GameTestAccess::setTimer(game, testState(game).DXTimer, true); }

    bool busy() const {
        if (game.state().TimerRuch.Enabled || game.state().TimerZnik.Enabled) return true;
        for (int k = 1; k <= 81; ++k) {
            const TBoardCell& c = game.state().board.BoardCells[k];
            if (c.Moving || c.Hit || c.VanishSize > 0) return true;
        }
        return false;
    }
    // Runs virtual time with the frame timer on until no move or animation is left.
    void settle() {
        startFrames();
        for (int i = 0; i < 3000 && busy(); ++i)
            timers.advance(20);
        ASSERT_FALSE(busy()) << "the game did not settle";
    }
};

} // namespace marblix::testing
