#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marblix {

// The text of the settings file: INI as Qt's QSettings writes it, so the file can be read and
// edited with any text editor and read back by QSettings' own INI format. Values of the root
// key go into the section [General], each player key into the section named by its number.
//
// A value is one line. Reading goes line by line, so a damaged line (an unclosed quote, a
// missing "=", stray bytes) costs only its own value and never the lines after it.

struct IniValue {
    std::string text; // UTF-8
    bool integer = false;
};

// A path is "name" for a value of the root key and "group/name" for a value in a group.
using IniEntry = std::pair<std::string, IniValue>;

// Every value of the file, in file order (a later duplicate overrides an earlier one for the
// reader that keeps the last). Texts are UTF-8; invalid UTF-8 is passed through unchanged.
std::vector<std::pair<std::string, std::string>> parseIni(std::string_view data);

// The file for these values: [General] first, then the groups in the order they first appear.
std::string writeIni(const std::vector<IniEntry>& entries);

// One value as the file writes it after "name=" (exposed for tests).
std::string iniValueText(const IniValue& value);

} // namespace marblix
