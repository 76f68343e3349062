// The replay's text form; replay.h describes it field by field.
#include "core/replay.h"

namespace marblix {

namespace {

// A character's index is its 6-bit value; alphabetValue is the inverse and must change together
// with it.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Returns −1 for every other character, including "=" and white space, so padded or line-wrapped
// text is refused.
int alphabetValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Collects 6 bits per character and takes out a byte whenever 8 are there. "QQ" is 16 and 16: the
// 12 bits give the byte 65 and leave four zero bits. Old bits shifted out of the top of the 32-bit
// buffer have already been written.
std::optional<std::vector<uint8_t>> fromBase64url(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = alphabetValue(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    // What is left over must be the zero padding bits of the last character.
    if (count >= 6 || (bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return out;
}

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, −1,
// 1, −2 become 0, 1, 2, 3. The result is 32 bits wide, so v has to lie in the int32_t range.
uint32_t zigzag(int64_t v) {
    return static_cast<uint32_t>((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}
// The low bit selects between XOR with 0 and XOR with −1: 3 gives 1 ^ −1 = −2.
int64_t unzigzag(uint32_t v) {
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
}

// Appends numbers as varints: seven bits per byte, lowest group first, with the top bit set on
// every byte but the last. 300 becomes AC 02 in hexadecimal.
class Writer {
  public:
    void put(uint64_t v) {
        while (v >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(v));
    }
    std::vector<uint8_t> bytes;
};

// Reads the varints back in the order they were put and keeps the first error. It holds a
// reference to the bytes, so the vector must outlive the reader.
class Reader {
  public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool atEnd() const { return pos_ == bytes_.size(); }
    // One varint of at most 5 bytes, or nullopt (the error says why).
    // Once a field has failed, every later one fails too, so that checking the last of a
    // group checks them all.
    std::optional<uint32_t> get(const char* what) {
        if (!error.empty()) return std::nullopt;
        uint64_t v = 0;
        // Five groups of seven bits reach 35 bits, so a five-byte value can still exceed 32 bits
        // and is tested below. A fifth byte that asks for a sixth ends the loop as too long.
        for (int shift = 0; shift < 35; shift += 7) {
            if (pos_ == bytes_.size()) return fail(std::string("the text ends inside ") + what);
            const uint8_t b = bytes_[pos_++];
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                if (v > 0xFFFFFFFFu) return fail(std::string(what) + " is too large");
                return static_cast<uint32_t>(v);
            }
        }
        return fail(std::string(what) + " is too long");
    }
    // Both limits are inclusive. A failure of the plain get passes through with its own message.
    std::optional<uint32_t> get(const char* what, uint32_t lo, uint32_t hi) {
        auto v = get(what);
        if (v && (*v < lo || *v > hi))
            return fail(std::string(what) + " is out of range (" + std::to_string(*v) + ")");
        return v;
    }
    std::string error;

  private:
    // Only the first reason is kept, since it names the field where reading went wrong.
    std::nullopt_t fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }
    const std::vector<uint8_t>& bytes_;
    std::size_t pos_ = 0;
};

// Why a start is none a new game can leave (empty when it is one): the moves, the countdowns
// and the shop stopped, each timer due within its interval, the undo snapshot made of codes
// the game writes.
std::string startProblem(const ReplayStart& s) {
    // Levels 0, 1 and 2 go with 7, 5 and 3 colours.
    if (s.colourCount != 7 - 2 * s.level) return "the colour count does not fit the level";
    if (s.floatFrames > 50) return "the message runs longer than a new game's";
    // In TimerId order: the frames, the move, the vanish, the start-up, the triple points,
    // the four suffice, the black balls, the training clock.
    constexpr int Interval[8] = {20, 60, 200, 100, 1000, 1000, 1000, 1000};
    constexpr bool MayRun[8] = {true, false, true, true, false, false, false, true};
    for (std::size_t i = 0; i < s.timers.size(); ++i) {
        const ReplayTimer& t = s.timers[i];
        // The due time counts only for a running timer, whereas the tag is checked below for
        // stopped timers as well.
        if (t.on && (!MayRun[i] || t.dueIn > Interval[i]))
            return "a timer runs that a new game has stopped";
        // A stopped countdown keeps the tag it ended with; the training clock counts 600
        // seconds at most.
        if (t.tag < 0 || t.tag > 0xFFFFFF || (i == 7 && t.tag > 600))
            return "a timer's tag is out of range";
    }
    // The first 84 bytes are the 81 cells and the three preview codes, each 0 to 8.
    for (std::size_t i = 0; i < 84; ++i)
        if (s.undo[i] > 8) return "the undo snapshot holds a code no ball has";
    for (std::size_t i : {84u, 85u, 87u, 93u})
        if (s.undo[i] > 1) return "the undo snapshot holds a bonus flag out of range";
    if (s.undo[86] != 0 && s.undo[86] != 9 && s.undo[86] != 99)
        return "the undo snapshot holds a two-moves state out of range";
    if (s.undo[88] > 8 || s.undo[90] > 180 || s.undo[91] > 30 || s.undo[92] > 180)
        return "the undo snapshot holds a bonus out of range";
    if (s.undoScore < 0) return "the undo score is negative";
    return {};
}

} // namespace

// Writes no "=" padding; fromBase64url works out the end from the leftover bits. The reserved size
// is the exact length rounded up: 1, 2 and 3 bytes need 2, 3 and 4 characters.
std::string base64url(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (uint8_t b : bytes) {
        bits = (bits << 8) | b;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += Alphabet[(bits >> count) & 63];
        }
    }
    // One or two bytes past a group of three leave 2 or 4 bits, which are moved to the top of a
    // last character with zeros below. Byte 65 gives "Q" from its upper six bits, then 01 becomes
    // 010000, another "Q".
    if (count > 0) out += Alphabet[(bits << (6 - count)) & 63];
    return out;
}

bool hasReplayTag(std::string_view text) {
    return text.starts_with(ReplayTag) || text.starts_with(ReplayTagV1);
}

// A Press input carries an index into this list, so the order belongs to the text format.
// Inserting or moving a name would make existing replays press a different button; a new name
// belongs at the end.
const std::vector<std::string_view>& replayButtonNames() {
    static const std::vector<std::string_view> names = {
        "BtnRestart", "Bonus1",     "BonusBomba", "Bonus2",    "Bonus3",
        "Bonus9",     "Bonus7",     "Bonus5",     "Bonus4",    "Bonus6",
        "Bonus8",     "SuperBonus", "BtnLevel1",  "BtnLevel2", "BtnLevel3",
    };
    return names;
}

// The match is exact, including case: "Bonus3" gives 4, an unknown name nullopt.
std::optional<uint32_t> replayButtonIndex(std::string_view name) {
    const auto& names = replayButtonNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<uint32_t>(i);
    return std::nullopt;
}

// The text holds neither field names nor lengths, so the order of the put calls must be the order
// in which readReplay gets them. A field added to one needs adding to the other at the same place,
// under a new version if older texts are to stay readable.
std::string writeReplay(const Replay& r) {
    Writer w;
    const ReplayStart& s = r.start;
    w.put(static_cast<uint64_t>(r.length));
    if (r.version >= 2) w.put(r.newGameRandom);
    w.put(s.randomState);
    w.put(static_cast<uint32_t>(s.level));
    w.put(static_cast<uint32_t>(s.colourCount));
    w.put(static_cast<uint32_t>(s.cellSize));
    w.put(static_cast<uint32_t>(s.ballSpeed));
    // Eight yes-or-no settings in one number, each with its own bit: showFps and inputHeld alone
    // give 1 + 16 = 17. readReplay tests the same bits.
    w.put((s.showFps ? 1u : 0u) | (s.inactive ? 2u : 0u) | (s.slowRate ? 4u : 0u) |
          (s.moveRefused ? 8u : 0u) | (s.inputHeld ? 16u : 0u) | (s.bonus1Enabled ? 32u : 0u) |
          (s.startUpWaits ? 64u : 0u) | (s.clocksPaused ? 128u : 0u));
    w.put(static_cast<uint32_t>(s.selectedIndex));
    w.put(static_cast<uint32_t>(s.markerTag));
    w.put(static_cast<uint32_t>(s.floatFrames));
    for (uint8_t c : s.cells)
        w.put(c);
    for (uint8_t c : s.preview)
        w.put(c);
    w.put(s.ballX);
    w.put(s.ballY);
    w.put(s.movingColour);
    for (uint8_t c : s.undo)
        w.put(c);
    w.put(zigzag(s.undoScore));
    for (const ReplayTimer& t : s.timers) {
        // 0 is reserved for a stopped timer, so a running one stores its due time plus 1: due in 0
        // is written as 1, due in 20 as 21. The due time of a stopped timer is not kept.
        w.put(t.on ? static_cast<uint64_t>(t.dueIn) + 1 : 0);
        w.put(zigzag(t.tag));
    }
    // Each input stores the time since the one before, which keeps the numbers short. The inputs
    // must be in time order, because a negative difference would turn into a huge unsigned number
    // that the reader refuses.
    int64_t last = 0;
    for (const ReplayInput& in : r.inputs) {
        w.put(static_cast<uint64_t>(in.time - last));
        // The kind takes the low four bits and the value the rest, so kinds must stay below 16.
        // Value 81 contributes 1296.
        w.put(static_cast<uint64_t>(static_cast<uint32_t>(in.kind)) +
              16 * static_cast<uint64_t>(in.value));
        last = in.time;
    }
    return std::string(r.version >= 2 ? ReplayTag : ReplayTagV1) + base64url(w.bytes);
}

// Takes the text apart in stages: size, tag, base64url, start fields, start check, inputs. The
// first failure ends it with a message and no replay, so a caller sees either a complete replay or
// a reason.
ReplayRead readReplay(std::string_view text) {
    ReplayRead result;
    auto fail = [&result](std::string why) {
        result.replay.reset();
        result.error = std::move(why);
        return result;
    };
    // Tested before decoding, so the text's size also bounds the memory used for the bytes.
    if (text.size() > MaxReplayText) return fail("the replay is longer than 256 KB");
    if (!hasReplayTag(text))
        return fail(text.empty() ? "no replay" : "not a replay of this version");
    const int version = text.starts_with(ReplayTag) ? 2 : 1;
    // The length of ReplayTag is cut off for both versions, so the two tags must be equally long.
    const auto bytes = fromBase64url(text.substr(ReplayTag.size()));
    if (!bytes) return fail("the replay is not base64url text");

    Reader in(*bytes);
    Replay r;
    r.version = version;
    ReplayStart& s = r.start;
    const uint32_t Day = static_cast<uint32_t>(MaxReplayMs);
    auto length = in.get("the length", 0, Day);
    if (version >= 2) {
        auto before = in.get("the random state before the new game");
        // This value is used at once, so it needs its own check. A bad length shows up here too,
        // since the reader refuses everything after its first error.
        if (!before) return fail(in.error);
        r.newGameRandom = *before;
    }
    auto random = in.get("the random state");
    auto level = in.get("the level", 0, 2);
    auto colours = in.get("the colour count", 3, 7);
    auto cellSize = in.get("the cell size", 1, 4096);
    auto speed = in.get("the ball speed", 0, 10);
    auto flags = in.get("the flags", 0, 255);
    auto selected = in.get("the selected cell", 0, 81);
    auto marker = in.get("the selection marker", 0, 81);
    auto floatFrames = in.get("the message's frames", 0, 1000);
    // One check covers every field since the last one: had any of them failed, this one would be
    // empty too. The dereferences below rely on it, so a field added after this one must become
    // the one that is checked.
    if (!floatFrames) return fail(in.error);
    s.randomState = *random;
    s.level = static_cast<int>(*level);
    s.colourCount = static_cast<int>(*colours);
    s.cellSize = static_cast<int>(*cellSize);
    s.ballSpeed = static_cast<int>(*speed);
    s.showFps = *flags & 1;
    s.inactive = *flags & 2;
    s.slowRate = *flags & 4;
    s.moveRefused = *flags & 8;
    s.inputHeld = *flags & 16;
    s.bonus1Enabled = *flags & 32;
    s.startUpWaits = *flags & 64;
    s.clocksPaused = *flags & 128;
    s.selectedIndex = static_cast<int>(*selected);
    s.markerTag = static_cast<int>(*marker);
    s.floatFrames = static_cast<int>(*floatFrames);
    r.length = *length;
    for (uint8_t& c : s.cells) {
        auto v = in.get("a cell code", 0, 8);
        if (!v) return fail(in.error);
        c = static_cast<uint8_t>(*v);
    }
    for (uint8_t& c : s.preview) {
        auto v = in.get("a preview code", 0, 8);
        if (!v) return fail(in.error);
        c = static_cast<uint8_t>(*v);
    }
    auto bx = in.get("the ball's column", 0, 9);
    auto by = in.get("the ball's row", 0, 9);
    auto mc = in.get("the moving colour", 0, 8);
    // Again the last of the group answers for all three.
    if (!mc) return fail(in.error);
    s.ballX = static_cast<uint8_t>(*bx);
    s.ballY = static_cast<uint8_t>(*by);
    s.movingColour = static_cast<uint8_t>(*mc);
    for (uint8_t& c : s.undo) {
        auto v = in.get("an undo code", 0, 255);
        if (!v) return fail(in.error);
        c = static_cast<uint8_t>(*v);
    }
    auto undoScore = in.get("the undo score");
    if (!undoScore) return fail(in.error);
    // The stored number covers the whole int32_t range; a negative score is refused later, by
    // startProblem.
    s.undoScore = static_cast<int32_t>(unzigzag(*undoScore));
    for (ReplayTimer& t : s.timers) {
        auto due = in.get("a timer's due time", 0, Day);
        auto tag = in.get("a timer's tag");
        if (!tag) return fail(in.error);
        t.on = *due > 0;
        // Undoes the shift by one from writeReplay: 21 is a running timer due in 20, 0 a stopped
        // one.
        t.dueIn = t.on ? *due - 1 : 0;
        t.tag = static_cast<int32_t>(unzigzag(*tag));
    }

    // Each field was in its own range so far; this tests whether they fit together, before any
    // input is read.
    if (const std::string why = startProblem(s); !why.empty()) return fail(why);

    int64_t time = 0;
    // No count of inputs is stored; they run to the end of the bytes. Text cut off inside an input
    // fails in get, and a replay without inputs is accepted.
    while (!in.atEnd()) {
        if (r.inputs.size() == MaxReplayInputs) return fail("more than 100000 inputs");
        auto delta = in.get("an input's time", 0, Day);
        auto code = in.get("an input");
        if (!code) return fail(in.error);
        time += *delta;
        // Checked after every step, so the running time never goes far past the length. An input
        // exactly at the end is allowed.
        if (time > r.length) return fail("an input comes after the end of the replay");
        // Splits what writeReplay combined: 645 is kind 5 with value 40.
        const uint32_t kind = *code % 16, value = *code / 16;
        // Comes before the cast below, so that only known kinds become a ReplayInput::Kind.
        if (kind >= ReplayKindCount) return fail("an input of an unknown kind");
        ReplayInput input{time, static_cast<ReplayInput::Kind>(kind), value};
        // The allowed values depend on the kind: a click names a cell from 1 to 81, a press an
        // index into replayButtonNames, a key a code up to the last Unicode code point. Kinds that
        // carry no value must store 0. A kind added without a case here falls through to false,
        // and its inputs are refused.
        const bool valueOk = [&] {
            switch (input.kind) {
            case ReplayInput::Kind::Click:
                return value >= 1 && value <= 81;
            case ReplayInput::Kind::Press:
                return value < replayButtonNames().size();
            case ReplayInput::Kind::Key:
                return value <= 0x10FFFF;
            case ReplayInput::Kind::Active:
            case ReplayInput::Kind::SlowRate:
            case ReplayInput::Kind::InputHold:
                return value <= 1;
            case ReplayInput::Kind::BallSpeed:
                return value <= 10;
            case ReplayInput::Kind::Surface:
                return value == 0;
            case ReplayInput::Kind::Shown:
                return value <= 1;
            case ReplayInput::Kind::Freeze:
            case ReplayInput::Kind::Load:
            case ReplayInput::Kind::Resume:
            case ReplayInput::Kind::EndMoment:
                return value == 0;
            case ReplayInput::Kind::ClocksPaused:
                return value <= 1;
            case ReplayInput::Kind::PlayingArea:
                // Nine cells of the largest cell size accepted above, 36864 at most.
                return value >= 1 && value <= 4096 * 9;
            }
            return false;
        }();
        if (!valueOk) return fail("an input's value is out of range");
        r.inputs.push_back(input);
    }
    // The replay is handed over only now, after the last input has passed.
    result.replay = std::move(r);
    return result;
}

} // namespace marblix
