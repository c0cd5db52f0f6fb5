// The reseedable uniform generator behind every draw of the game.
#pragma once

#include <cstdint>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(float seed) = 0;
    // The next value u, 0 <= u < 1.
    virtual float next() = 0;
};

// SplitMix64 over the seed's bits. Its strong output mix makes seeds that differ
// only in their last fraction bit give unrelated values, so a clock read a few
// milliseconds later draws afresh rather than a value next to the last one.
class SeededRandom final : public RandomSource {
public:
    void reseed(float seed) override;
    float next() override;

private:
    std::uint64_t m_state = 0;
};

}  // namespace platform
