/*
 * Turns stored text into typed values and back, and keeps a whole store in nested maps. The typed
 * reads all go through the virtual value(), and writeBytes through setText(), so a store supplies
 * only the raw text access. A failed lookup or parse comes back as nullopt, except that readString
 * and readBytes give empty text.
 */
#include "core/players/registry.h"

#include <charconv>

#include "core/text/codec.h"

namespace marblix {

std::string playerKey(int slot) {
    return std::to_string(slot);
}

std::optional<int32_t> parseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks are needed: "3000000000" overflows and sets the error, while "12x" parses as 12
    // but stops before the x.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Registry::readString(std::string_view key, std::string_view name) const {
    return value(key, name).value_or(std::string());
}

std::optional<int32_t> Registry::readInteger(std::string_view key, std::string_view name) const {
    const std::optional<std::string> text = value(key, name);
    if (!text) return std::nullopt;
    return parseInteger(*text);
}

std::optional<bool> Registry::readBool(std::string_view key, std::string_view name) const {
    const std::optional<int32_t> number = readInteger(key, name);
    if (!number) return std::nullopt;
    return *number != 0;
}

std::string Registry::readBytes(std::string_view key, std::string_view name) const {
    return text::utf8ToLatin1(readString(key, name));
}

void Registry::writeBytes(std::string_view key, std::string_view name, std::string_view bytes) {
    setText(key, name, text::latin1ToUtf8(bytes));
}

bool MemoryRegistry::keyExists(std::string_view key) const {
    const auto it = keys.find(key);
    // erase() can leave a key with no values in the map, and such a key must count as absent.
    return it != keys.end() && !it->second.empty();
}

std::optional<std::string> MemoryRegistry::value(std::string_view key,
                                                 std::string_view name) const {
    const auto k = keys.find(key);
    if (k == keys.end()) return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

void MemoryRegistry::setText(std::string_view key, std::string_view name, std::string_view text) {
    ++writes;
    // Creates the key and the value when missing and overwrites otherwise.
    keys[std::string(key)][std::string(name)] = std::string(text);
}

void MemoryRegistry::setInteger(std::string_view key, std::string_view name, int32_t number) {
    setText(key, name, std::to_string(number));
}

bool MemoryRegistry::close() {
    ++closes;
    return !failWrites;
}

void MemoryRegistry::removeValue(std::string_view key, std::string_view name) {
    // Counted even when there is nothing to remove, unlike a direct erase().
    ++writes;
    erase(key, name);
}

void MemoryRegistry::erase(std::string_view key, std::string_view name) {
    const auto k = keys.find(key);
    if (k == keys.end()) return;
    const auto v = k->second.find(name);
    // The key itself stays, even after its last value goes.
    if (v != k->second.end()) k->second.erase(v);
}

void MemoryRegistry::eraseKey(std::string_view key) {
    const auto k = keys.find(key);
    if (k != keys.end()) keys.erase(k);
}

} // namespace marblix
