// The judges' eight verdicts, one for each draw value from 1 to 8: what the player
// is told and who wins. The scorecard plays no part in them.
#pragma once

#include "fight/rounds.h"

#include <array>

namespace fight {

struct Verdict {
    const char* message;
    Side winner;
};

inline constexpr std::array<Verdict, 8> verdicts{{
    {"Emil rules for you, Rolf rules for him, Anselm rules for you.", Side::You},
    {"Emil rules for you, Rolf rules for him, Anselm rules for him.", Side::Him},
    {"Emil rules for him, Rolf rules for him, Anselm rules for you.", Side::Him},
    {"Emil rules for you, Rolf rules for you, Anselm rules for him.", Side::You},
    {"Emil rules for him, Rolf rules for you, Anselm rules for him.", Side::Him},
    {"Emil rules for him, Rolf rules for you, Anselm rules for you.", Side::You},
    {"Emil rules for you, Rolf rules for you, Anselm rules for you.", Side::You},
    {"Emil rules for him, Rolf rules for him, Anselm rules for him.", Side::Him},
}};

}  // namespace fight
