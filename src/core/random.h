#pragma once
#include <cstdint>

namespace marblix {

// The game's one random generator: a 32-bit linear congruential generator. Every draw the
// rules make goes through Random(n), so a seed and a sequence of inputs replay a game exactly.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // 0 … n − 1; Random(0) is 0 and still advances the state.
    virtual uint32_t Random(uint32_t n) {
        RandSeed = RandSeed * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(RandSeed) * n) >> 32);
    }

    void seed(uint32_t value) { RandSeed = value; }
    uint32_t state() const { return RandSeed; }

  private:
    uint32_t RandSeed = 0;
};

} // namespace marblix
