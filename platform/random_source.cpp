#include "platform/random_source.h"

#include <bit>

namespace platform {

namespace {
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void SeededRandom::reseed(float seed)
{
    m_state = mix(std::bit_cast<std::uint32_t>(seed) ^ 0x5851f42d4c957f2dULL);
}

float SeededRandom::next()
{
    m_state += 0x9e3779b97f4a7c15ULL;
    // 24 bits fill a float's mantissa exactly, so u stays below 1.
    return static_cast<float>(mix(m_state) >> 40) * 0x1p-24f;
}

}  // namespace platform
