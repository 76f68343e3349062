#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace marblix {

// Everything the game remembers between runs lives in one tree of keys: the root key with the
// settings shared by all players, and one key per player slot, "1" … "5". This is the thin
// key-value facility the player logic reads and writes it through. The window keeps it in an
// INI file; tests keep it in memory.
//
// Every value is stored as text; an integer is stored as its decimal text, so a hand-edited
// integer that no longer parses reads as "not an integer" and the caller keeps its default.
inline constexpr std::string_view RootKey = "";
std::string playerKey(int slot);

class Registry {
  public:
    virtual ~Registry() = default;

    // A key exists when it holds at least one value.
    virtual bool keyExists(std::string_view key) const = 0;
    // The stored text (UTF-8) of a value; nullopt when the value is absent.
    virtual std::optional<std::string> value(std::string_view key, std::string_view name) const = 0;
    virtual void setText(std::string_view key, std::string_view name, std::string_view text) = 0;
    virtual void setInteger(std::string_view key, std::string_view name, int32_t number) = 0;
    // Removes a value; nothing when it is absent. Only settings whose absence means something
    // are removed (the language: follow the system).
    virtual void removeValue(std::string_view key, std::string_view name) = 0;
    // Ends one operation (the key is closed): whatever was written is on disk. False when the
    // store could not be written; what was written stays in memory for this run.
    virtual bool close() = 0;

    bool valueExists(std::string_view key, std::string_view name) const {
        return value(key, name).has_value();
    }
    // Empty text when absent.
    std::string readString(std::string_view key, std::string_view name) const;
    // nullopt when absent or not a 32-bit integer in decimal.
    std::optional<int32_t> readInteger(std::string_view key, std::string_view name) const;
    // True when the integer is non-zero; nullopt when absent or not an integer.
    std::optional<bool> readBool(std::string_view key, std::string_view name) const;
    // An 8-bit text: one byte per character U+0000 … U+00FF. A character beyond U+00FF (only a
    // hand edit makes one) reads as "?".
    std::string readBytes(std::string_view key, std::string_view name) const;

    void writeString(std::string_view key, std::string_view name, std::string_view text) {
        setText(key, name, text);
    }
    void writeInteger(std::string_view key, std::string_view name, int32_t number) {
        setInteger(key, name, number);
    }
    void writeBool(std::string_view key, std::string_view name, bool on) {
        setInteger(key, name, on ? 1 : 0);
    }
    void writeBytes(std::string_view key, std::string_view name, std::string_view bytes);
};

// The registry in memory, for tests and the headless driver. It stores exactly what the file
// would: text, with integers as decimal text.
class MemoryRegistry : public Registry {
  public:
    bool keyExists(std::string_view key) const override;
    std::optional<std::string> value(std::string_view key, std::string_view name) const override;
    void setText(std::string_view key, std::string_view name, std::string_view text) override;
    void setInteger(std::string_view key, std::string_view name, int32_t number) override;
    void removeValue(std::string_view key, std::string_view name) override;
    bool close() override;

    // Removes a value or a whole key (the game never does; tests simulate old or damaged data).
    void erase(std::string_view key, std::string_view name);
    void eraseKey(std::string_view key);

    using Values = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Values, std::less<>> keys;
    int closes = 0;
    int writes = 0;
    bool failWrites = false; // close() reports failure, as an unwritable file would
};

// A whole decimal 32-bit integer with an optional sign and surrounding spaces; nullopt otherwise.
std::optional<int32_t> parseInteger(std::string_view text);

} // namespace marblix
