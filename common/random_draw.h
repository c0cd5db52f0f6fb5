// The one source of chance in the game: each draw reseeds the generator from the
// clock and takes one value, giving a whole number from 1 to n.
#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"

namespace common {

class RandomDraw {
public:
    RandomDraw(platform::Clock& clock, platform::RandomSource& random) : m_clock(clock), m_random(random) {}

    // A whole number from 1 to n, held in single precision as callers compare it.
    float operator()(int n);

private:
    platform::Clock& m_clock;
    platform::RandomSource& m_random;
};

}  // namespace common
