// The settings file's reader and writer: whatever the reader accepts from any bytes comes
// back unchanged after a write and another read.
#include <map>
#include <string>

#include "fuzz_check.h"
#include "core/players/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using Values = std::map<std::string, std::string>;
    Values first; // a later duplicate overrides an earlier one
    for (auto& [path, value] : marblix::parseIni(fuzzText(data, size)))
        first[path] = value;

    std::vector<marblix::IniEntry> entries;
    for (const auto& [path, value] : first)
        entries.push_back({path, {value, false}});
    const std::string written = marblix::writeIni(entries);

    Values second;
    for (auto& [path, value] : marblix::parseIni(written))
        second[path] = value;
    FUZZ_CHECK(second == first);
    // And the file the game writes reads back as itself.
    std::vector<marblix::IniEntry> again;
    for (const auto& [path, value] : second)
        again.push_back({path, {value, false}});
    FUZZ_CHECK(marblix::writeIni(again) == written);
    return 0;
}
