// What every fuzz target shares: a check that holds in every build (the replay build keeps no
// assert of its own), reporting where it failed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline std::string_view fuzzText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
