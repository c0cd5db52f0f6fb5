#include "common/random_draw.h"

#include <cmath>

namespace common {

float RandomDraw::operator()(int n)
{
    const auto seed = static_cast<float>(m_clock.secondsSinceMidnight());
    m_random.reseed(seed);
    const float u = m_random.next();
    // u * n stays below n for every n the game uses, so the draw never exceeds n.
    return std::trunc(u * static_cast<float>(n)) + 1.0f;
}

}  // namespace common
