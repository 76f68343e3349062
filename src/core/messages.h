#pragma once
#include <array>
#include <string>

namespace marblix {

// The twenty player-facing texts, numbered 1 … 20. Empty until the defaults (in the chosen
// language, see core/translate.h) are filled in;
// a skin may replace any entry (a skin entry that repeats the Polish default counts as the
// default), and an entry keeps its last value across skin changes.
class MessageTable {
  public:
    void fillDefaults();
    const std::string& get(int number) const;
    void set(int number, std::string text);

  private:
    std::array<std::string, 21> entries_{};
};

} // namespace marblix
