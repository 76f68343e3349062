// marblix-sim: the game core driven by text commands on standard input, with virtual time.
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_test_access.h"
#include "core/players/saved_game.h"
#include "core/replay_play.h"
#include "core/score_record.h"
#include "sim/json.h"

using namespace marblix;

namespace {

// Accepts the text only if all of it is one decimal integer from lo to hi. A leading minus is
// read, but from_chars takes no leading plus or blanks, so "+5" gives nullopt.
std::optional<long long> number(const std::string& text, long long lo, long long hi) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text and values too big for long long come back as an error in ec. The ptr test
    // catches trailing characters: "12x" parses as 12 but stops at the x, so it is refused.
    if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

// Holds one running game and answers text commands about it. run() splits a line and prints the
// answer, execute() picks the command, and the helpers below it return their result as a string in
// the same code that execute() uses.
class Simulator {
  public:
    // The game is started up before the first command, so even a dump on the first line has a
    // started game to show.
    Simulator() : session_(std::make_unique<HeadlessGame>(1)) { game().startUp(); }

    // Runs one command line; false at "quit".
    bool run(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        // Blank lines and lines starting with # print nothing, not even "ok", so a script's
        // answers do not match its lines one to one. Reading with >> never yields an empty word,
        // so words[0][0] exists.
        if (words.empty() || words[0][0] == '#') return true;
        const std::string& cmd = words[0];
        const std::string rest = restOf(line, cmd);
        const std::string error = execute(cmd, words, rest);
        if (error == "quit") return false;
        // Whatever a command changed, the frames show it at the full pace, as the window's
        // frames do after any input.
        if (error.empty() && cmd != "tick" && cmd != "settle" && cmd != "dump" && cmd != "path")
            game().wakeFrames();
        // "-" means the command printed its own result, so neither "ok" nor an error may follow
        // it.
        if (error == "-") return true; // answered already
        std::cout << (error.empty() ? "ok" : "error: " + error) << '\n';
        return true;
    }

  private:
    Game& game() { return session_->game(); }
    const Game& game() const { return session_->game(); }
    GameClock& clock() { return session_->clock(); }

    // The line after the command word, without the blanks around it.
    static std::string restOf(const std::string& line, const std::string& cmd) {
        // cmd is the first word of the line, so only blanks can stand before it and the first
        // match is the command itself, even if the same text occurs again later.
        std::size_t from = line.find(cmd);
        if (from == std::string::npos) return {};
        from = line.find_first_not_of(" \t", from + cmd.size());
        if (from == std::string::npos) return {};
        // A character that is not a blank was found at from, so this search cannot fail and to is
        // at least from. For "verify  a b " the result is "a b", with the inner blank kept.
        const std::size_t to = line.find_last_not_of(" \t");
        return line.substr(from, to - from + 1);
    }

    // The result is a code for run(): empty prints "ok", "-" means already answered, "quit" ends
    // the program, and anything else is printed as the text of an error. A new command must not
    // return one of these by accident. w still holds the command word at index 0, so arguments
    // start at w[1].
    std::string execute(const std::string& cmd, const std::vector<std::string>& w,
                        const std::string& rest) {
        const size_t argc = w.size() - 1;
        auto wants = [&](size_t n) { return argc == n; };
        if (cmd == "quit") return "quit";
        if (cmd == "seed") {
            if (!wants(1)) return "usage: seed N";
            // The upper limit is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            auto n = number(w[1], 0, 4294967295LL);
            if (!n) return "seed must be an unsigned 32-bit number";
            game().random().seed(static_cast<uint32_t>(*n));
            return "";
        }
        if (cmd == "restart") {
            if (!wants(0)) return "usage: restart";
            // While the main window is disabled the command does nothing but still answers "ok".
            // The click command treats a disabled window the same way.
            if (game().mainEnabled()) game().Restart();
            return "";
        }
        if (cmd == "level") {
            if (!wants(1)) return "usage: level L";
            auto l = number(w[1], 0, 2);
            if (!l) return "level must be 0, 1 or 2";
            game().setLevel(static_cast<int>(*l), true);
            return "";
        }
        if (cmd == "board") return setBoard(w);
        if (cmd == "preview") return setPreview(w);
        if (cmd == "click") {
            if (!wants(2)) return "usage: click X Y";
            auto x = number(w[1], 1, 9), y = number(w[2], 1, 9);
            if (!x || !y) return "cell column and row must be 1..9";
            // Turns a cell into the pixel at its middle, since the game takes mouse positions.
            // Columns and rows count from 1 and the board starts 8 pixels in: if CellSize were 40,
            // column 3 would give 8 + 80 + 20 = 108.
            const int cs = game().state().CellSize;
            if (game().mainEnabled())
                game().DXDrawMouseUp(8 + (int(*x) - 1) * cs + cs / 2,
                                     8 + (int(*y) - 1) * cs + cs / 2);
            return "";
        }
        if (cmd == "press") {
            if (!wants(1)) return "usage: press NAME";
            return press(w[1]);
        }
        if (cmd == "grant") return grant(w);
        if (cmd == "tick") {
            if (!wants(1)) return "usage: tick MS";
            auto ms = number(w[1], 0, 100000000LL);
            if (!ms) return "MS must be a non-negative number of milliseconds";
            clock().advance(*ms);
            return "";
        }
        if (cmd == "settle") {
            if (!wants(0)) return "usage: settle";
            // Time runs in steps of 20 ms with a check before each, so a game already at rest uses
            // no time and the clock stops at the first step that finds it settled. The limit keeps
            // a game that never comes to rest from hanging the program.
            for (int t = 0; t <= 60000; t += 20) {
                if (settled()) return "";
                clock().advance(20);
            }
            // The last pass of the loop advances the clock after its check, so the state has to be
            // tested once more here.
            return settled() ? "" : "did not settle";
        }
        if (cmd == "path") return path(w);
        if (cmd == "replay") {
            if (!wants(1)) return "usage: replay TEXT";
            const ReplayRead read = readReplay(w[1]);
            if (!read.replay) return read.error;
            // The replay is played on a new game, so a text that cannot be read or played returns
            // its error and leaves the current game as it was.
            auto fresh = std::make_unique<HeadlessGame>(1);
            const std::string played = playReplay(fresh->game(), *read.replay);
            if (!played.empty()) return played;
            // The new session must be in place before dump(), which reads through session_. The
            // old game and its clock are dropped together.
            session_ = std::move(fresh);
            std::cout << dump() << '\n';
            return "-";
        }
        if (cmd == "record") {
            if (!wants(0)) return "usage: record";
            ScoreRecord r;
            // Score, level and replay text come from the current game; the country and the name
            // are fixed, because the simulator has no player to ask.
            r.score = game().score();
            r.level = game().state().Level;
            r.countryName = "Poland";
            r.countryCode = "pl";
            r.name = std::string(PlaceholderName);
            r.replay = game().replayText();
            std::cout << buildScoreRecord(r) << '\n';
            return "-";
        }
        if (cmd == "verify") {
            // Uses rest instead of the split words, so blanks inside the record reach
            // verifyRecord() unchanged. The current game plays no part in the check.
            if (rest.empty()) return "usage: verify RECORD";
            const RecordVerdict verdict = verifyRecord(rest);
            if (!verdict.ok) return verdict.error;
            std::cout << "ok " << verdict.score << '\n';
            return "-";
        }
        if (cmd == "saved") {
            if (!wants(0)) return "usage: saved";
            // The game as the players' storage would keep it now.
            const SavedGame g = SavedGame::capture(game());
            Json j;
            j.beginObject()
                .key("SaveP")
                .value(g.SaveP)
                .key("SaveC")
                .value(g.SaveC)
                .key("SaveB")
                .value(g.SaveB)
                .key("Punkty")
                .value(g.Punkty)
                .key("PktC")
                .value(g.PktC)
                .key("Tavrel")
                .value(g.Tavrel)
                .endObject();
            std::cout << j.str() << '\n';
            return "-";
        }
        if (cmd == "dump") {
            if (!wants(0)) return "usage: dump";
            std::cout << dump() << '\n';
            return "-";
        }
        return "unknown command '" + cmd + "'";
    }

    // Tells the settle command when to stop: both timers must be off and no cell may be moving,
    // hit or vanishing. Other timers may still be running.
    bool settled() const {
        if (game().state().TimerRuch.Enabled || game().state().TimerZnik.Enabled) return false;
        // BoardCells is indexed from 1 to CellTotal, here and in dump().
        for (int k = 1; k <= CellTotal; ++k) {
            const TBoardCell& c = game().state().board.BoardCells[k];
            if (c.Moving || c.Hit || c.VanishSize > 0) return false;
        }
        return true;
    }

    std::string setBoard(const std::vector<std::string>& w) {
        // The length is checked first, because the loop below reads exactly CellTotal characters.
        // Every code is also checked before the board is touched, so a bad string changes nothing.
        if (w.size() != 2 || w[1].size() != CellTotal) return "usage: board S (81 cell codes)";
        for (char ch : w[1])
            if (ch != '.' && (ch < '0' || ch > '8')) return "cell codes are 0..8 or '.'";
        std::array<uint8_t, CellTotal> codes{};
        // Cell k of the board is character k - 1 of the string and entry k - 1 of codes. Both '.'
        // and '0' give code 0, and '7' gives 7.
        for (int k = 1; k <= CellTotal; ++k) {
            const char ch = w[1][k - 1];
            codes[k - 1] = static_cast<uint8_t>(ch == '.' ? 0 : ch - '0');
        }
        game().placeBoard(codes);
        return "";
    }

    std::string setPreview(const std::vector<std::string>& w) {
        if (w.size() != 4) return "usage: preview A B C";
        // All three codes are collected before placePreview() is called, so an error in the last
        // one leaves the preview unchanged.
        int codes[3];
        for (int i = 0; i < 3; ++i) {
            auto c = number(w[i + 1], 0, 8);
            if (!c) return "preview codes are 0..8";
            codes[i] = static_cast<int>(*c);
        }
        game().placePreview(codes[0], codes[1], codes[2]);
        return "";
    }

    // A full left click: the press (its sound) and the release inside, which clicks. A disabled
    // button, or any button while the main window is disabled, takes neither.
    std::string press(const std::string& name) {
        // BtnRestart is let through without the lookup; any other name must be known to
        // buttonByName(), so a misspelt one gives an error instead of a silent "ok".
        if (name != "BtnRestart" && !game().buttonByName(name))
            return "no button named '" + name + "'";
        game().mouseDownButton(name);
        game().pressButton(name);
        return "";
    }

    // Calls the rules directly to give a bonus, without playing for it. An unknown name falls
    // through to the error at the end and grants nothing.
    std::string grant(const std::vector<std::string>& w) {
        if (w.size() < 2) return "usage: grant NAME";
        const std::string& name = w[1];
        // bomb is handled before the others because it alone takes a second argument, a number
        // that may be negative, as in "grant bomb -2". The size check after this block then
        // refuses extra words for all other names.
        if (name == "bomb") {
            if (w.size() != 3) return "usage: grant bomb N";
            auto n = number(w[2], -100000, 100000);
            if (!n) return "N must be a number";
            rules(game()).ZmienBonusBomba(static_cast<int>(*n));
            return "";
        }
        if (w.size() != 2) return "usage: grant NAME";
        if (name == "random")
            rules(game()).grantRandom();
        else if (name == "othercolours")
            rules(game()).grantOtherColours();
        else if (name == "twomoves")
            rules(game()).grantTwoMoves();
        else if (name == "undo")
            rules(game()).grantUndo();
        else if (name == "removecolour")
            rules(game()).grantRemoveColour();
        else if (name == "deleteone")
            rules(game()).grantDeleteOne();
        else if (name == "triple")
            rules(game()).grantTriple();
        else if (name == "four")
            rules(game()).grantFour();
        else if (name == "black")
            rules(game()).grantBlack();
        else if (name == "super")
            rules(game()).grantSuper();
        else
            return "no grant named '" + name + "'";
        return "";
    }

    // Asks the game for a route between two cells and prints its cells as x,y pairs, for example
    // "path 1,1 1,2".
    std::string path(const std::vector<std::string>& w) {
        if (w.size() != 5) return "usage: path SX SY TX TY";
        int v[4];
        for (int i = 0; i < 4; ++i) {
            auto n = number(w[i + 1], 1, 9);
            if (!n) return "coordinates are 1..9";
            v[i] = static_cast<int>(*n);
        }
        const auto route = game().tryPath(v[0], v[1], v[2], v[3]);
        // No route is a valid answer, not a command error, so it prints "refused" without the
        // "error: " prefix.
        if (route.empty()) {
            std::cout << "refused\n";
            return "-";
        }
        std::cout << "path";
        for (const PathCell& c : route)
            std::cout << ' ' << int(c.x) << ',' << int(c.y);
        std::cout << '\n';
        return "-";
    }

    // Writes the state as one JSON object on a single line. Each beginObject() or beginArray()
    // needs its matching end call in the same order, so keep the pairs together when adding a
    // field.
    std::string dump() {
        Json j;
        j.beginObject();
        // One digit per cell in index order, the form the board command reads. This holds while
        // colours stay in 0..9, since each takes just one character.
        std::string cells;
        for (int k = 1; k <= CellTotal; ++k)
            cells += static_cast<char>('0' + game().state().board.BoardCells[k].Colour);
        j.key("board").value(cells);
        j.key("preview").beginArray();
        for (const ButtonModel* s :
             {&game().state().KNew1, &game().state().KNew2, &game().state().KNew3})
            j.value(s->Tag);
        j.endArray();
        j.key("score").value(game().score());
        j.key("level").value(game().state().Level);
        j.key("colourCount").value(game().state().ColourCount);
        // This is the clock's reading, not the time passed since the last dump.
        j.key("time").value(static_cast<long long>(clock().now()));
        j.key("inputEnabled").value(game().state().InputEnabled);
        j.key("checkNewBalls").value(game().state().CheckNewBalls);
        j.key("scoreQualifies").value(game().state().ScoreQualifies);
        j.key("moveRefused").value(game().state().board.MoveRefused);
        j.key("selection").beginObject();
        j.key("visible").value(game().state().KulkaAnim.Visible);
        j.key("tag").value(game().state().KulkaAnim.Tag);
        j.endObject();
        j.key("selectedIndex").value(game().state().SelectedIndex);
        j.key("lastPath").beginArray();
        for (const PathCell& c : game().state().lastPath) {
            j.beginArray().value(int(c.x)).value(int(c.y)).endArray();
        }
        j.endArray();
        j.key("buttons").beginObject();
        for (const ButtonModel* b : game().bonusAndLevelButtons()) {
            j.key(std::string(b->name)).beginObject();
            j.key("enabled").value(b->Enabled);
            j.key("tag").value(b->Tag);
            j.key("caption").value(b->Caption);
            j.key("down").value(b->Down);
            j.key("style").value(std::string(styleName(b->Style)));
            j.key("cursor").value(std::string(cursorName(b->Cursor)));
            j.endObject();
        }
        j.endObject();
        j.key("timers").beginObject();
        for (const TimerModel* t : game().allTimers()) {
            // These two timers are left out, so their state never shows up as a difference between
            // two dumps.
            if (t->id == TimerId::DXTimer || t->id == TimerId::ZmienGraf) continue;
            j.key(std::string(timerName(t->id))).beginObject();
            j.key("enabled").value(t->Enabled);
            j.key("tag").value(t->Tag);
            j.endObject();
        }
        j.endObject();
        j.key("labels").beginObject();
        for (const LabelModel* l : {&game().state().LBonus4, &game().state().LBonus5,
                                    &game().state().LBonus6, &game().state().LBonus8}) {
            j.key(std::string(l->name)).beginObject();
            j.key("visible").value(l->Visible);
            j.key("caption").value(l->Caption);
            j.endObject();
        }
        j.endObject();
        j.key("images").beginObject();
        for (const ImageModel* i : {&game().state().ImageBonus7, &game().state().ImageBonusBomba}) {
            j.key(std::string(i->name)).beginObject();
            j.key("visible").value(i->Visible);
            j.key("code").value(i->Code);
            j.endObject();
        }
        j.endObject();
        j.key("BBWybKolor").value(game().state().BBWybKolor.Tag);
        j.key("float").beginObject();
        j.key("text").value(game().state().FloatText);
        j.key("frames").value(game().state().FloatFrames);
        j.key("size").value(game().state().FloatSize);
        j.key("x").value(game().state().FloatX);
        j.key("y").value(game().state().FloatY);
        j.endObject();
        j.key("boardCursor").value(std::string(cursorName(game().state().boardCursor)));
        j.key("undo").beginObject();
        j.key("snapshot").beginArray();
        // The bytes are converted to int so that they are written as numbers and not taken for
        // characters.
        for (uint8_t b : game().state().UndoSnapshot)
            j.value(int(b));
        j.endArray();
        j.key("score").value(game().state().UndoScore);
        j.endObject();
        j.key("sounds").beginArray();
        for (const std::string& s : game().takeSoundLog())
            j.value(s);
        j.endArray();
        j.key("cells").beginArray();
        // Lists just the cells with something going on, so the array is empty for a board at rest.
        // Entries are skipped, so each carries its own index k.
        for (int k = 1; k <= CellTotal; ++k) {
            const TBoardCell& c = game().state().board.BoardCells[k];
            if (!c.Hit && !c.Moving && c.VanishSize == 0) continue;
            j.beginObject();
            j.key("k").value(k);
            j.key("hit").value(c.Hit);
            j.key("moving").value(c.Moving);
            j.key("vanish").value(c.VanishSize);
            // TargetX is reported as the spin only while the cell is vanishing; at other times the
            // field is a plain 0.
            j.key("spin").value(c.VanishSize > 0 ? c.TargetX : 0);
            j.endObject();
        }
        j.endArray();
        j.endObject();
        return j.str();
    }

    // Owns the game and its clock as one unit. The replay command replaces it, so fetch them
    // through game() and clock() each time and do not keep a reference from one command to the
    // next.
    std::unique_ptr<HeadlessGame> session_;
};

} // namespace

// Reads commands until "quit" or the end of the input. The exit code is 0 even when commands
// failed, so a caller has to look for errors in the output.
int main() {
    std::ios::sync_with_stdio(false);
    Simulator sim;
    for (std::string line; std::getline(std::cin, line);) {
        // Lines with Windows endings keep a carriage return after getline. Splitting into words
        // would skip it, but restOf() trims only spaces and tabs, so it would end up in the record
        // given to verify.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!sim.run(line)) break;
        // Sends each answer out before the next line is read, so a program that drives the
        // simulator through pipes can wait for it without both sides blocking.
        std::cout.flush();
    }
    return 0;
}
