// The skin file reader: any bytes as `skin.all`, applied to a window that has one component
// of every kind. Every number that reaches the window is within the bounds the reader
// promises, every picture path stays inside the skin folder.
#include <cctype>
#include <map>
#include <string>

#include "core/messages.h"
#include "fuzz_check.h"
#include "core/skins/skin_file.h"

namespace {

using namespace marblix::skin;

constexpr std::string_view Folder = "/skins/Noc/";

class Window : public SkinWindow {
  public:
    Kind componentKind(std::string_view name) const override {
        static const std::map<std::string, Kind> components = {
            {"imagebgn", Kind::Picture},       {"btnclose", Kind::Button},
            {"sliderballspeed", Kind::Slider}, {"lgamename", Kind::Label},
            {"punkty", Kind::EffectsLabel},    {"eusername", Kind::Edit},
            {"skinlist", Kind::Combo},         {"board", Kind::Bevel},
        };
        std::string lower(name);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto it = components.find(lower);
        return it == components.end() ? Kind::None : it->second;
    }
    void clearGlyphs(std::string_view) override {}
    bool apply(std::string_view, Kind kind, Key key, const Value& value,
               std::string& error) override {
        FUZZ_CHECK(takes(kind, key));
        if (formOf(key) == Form::Number) {
            FUZZ_CHECK(inRange(key, value.number, kind == Kind::Bevel));
            // What the window computes from them: a font's pixels, a right edge.
            if (key == Key::FontSize)
                FUZZ_CHECK((value.number < 0 ? -value.number : value.number * 96 + 36) > 0);
            if (key == Key::Left || key == Key::Width) sum += value.number;
        }
        if (value.file) {
            FUZZ_CHECK(value.file->starts_with(Folder));
            FUZZ_CHECK(value.file->find("/../") == std::string::npos);
            if (value.file->size() % 7 == 0) {
                error = "Cannot open file";
                return false;
            }
        }
        return true;
    }
    void setBoard(Key key, int32_t value) override {
        FUZZ_CHECK(inRange(key, value, true));
        // The playing area's frame is 8 pixels around it, and nine cells wide.
        if (key == Key::Left || key == Key::Top) FUZZ_CHECK(value - 8 < value);
        if (key == Key::Width) FUZZ_CHECK(value / 9 >= MinCellSize && value / 9 <= MaxCellSize);
    }
    int64_t sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = decodeLines(fuzzText(data, size));
    for (const std::string& line : lines)
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    Window window;
    marblix::MessageTable messages;
    messages.fillDefaults();
    const auto error = applyLines(lines, Folder, window, messages);
    if (error)
        FUZZ_CHECK(error->line >= 1 && static_cast<std::size_t>(error->line) <= lines.size());
    return 0;
}
