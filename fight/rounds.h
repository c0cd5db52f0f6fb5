// The twelve rounds of a bout as plain data: the controls each round writes, its
// draw size, and what every draw value from 1 to that size does.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace fight {

enum class Side { You, Him };

// Scorecard entries: the round's winner and loser, and a knockout closing the card.
inline constexpr const char* roundWon = "10";
inline constexpr const char* roundLost = "9";
inline constexpr const char* knockout = "KO";
inline constexpr const char* closed = "-";

// A set of draw values.
class Draws {
public:
    constexpr Draws() = default;
    constexpr Draws(std::initializer_list<int> values)
    {
        for (int value : values)
            m_bits |= 1u << value;
    }
    constexpr bool has(int value) const { return (m_bits >> value) & 1u; }

private:
    std::uint32_t m_bits = 0;
};

struct Round {
    const char* button;
    const char* youBox;
    const char* himBox;
    int drawSize;
    Draws youWin;
    Draws heWins;
    Draws knockoutByYou;
    Draws knockoutByHim;
    // Draws that also lower the office's rank.
    Draws rankWrites;
};

// Round 1 first; the buttons are stacked in this order, round 1's in front.
inline constexpr std::array<Round, 12> rounds{{
    {"Command12", "List2", "List14", 11, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}, {3}, {}, {1, 4, 5, 6, 7, 8, 10}},
    {"Command11", "List3", "List15", 11, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}, {}, {3}, {}},
    {"Command10", "List4", "List16", 10, {1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}, {}, {}, {}},
    {"Command9", "List5", "List17", 11, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}, {3}, {}, {1, 6, 8, 10}},
    {"Command8", "List6", "List18", 11, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}, {}, {3}, {1, 4, 6, 8, 10}},
    {"Command7", "List7", "List19", 12, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}, {3}, {4}, {}},
    {"Command6", "List8", "List20", 12, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}, {3}, {4}, {}},
    {"Command5", "List9", "List21", 12, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}, {3}, {4}, {3, 5}},
    {"Command4", "List10", "List22", 12, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}, {3}, {4}, {}},
    {"Command3", "List11", "List23", 8, {1, 3, 5, 7}, {2, 4, 6, 8}, {}, {}, {}},
    {"Command2", "List12", "List24", 10, {1, 3, 5, 7, 10}, {2, 4, 6, 8, 9}, {}, {}, {}},
    {"Command1", "List13", "List25", 6, {1, 3, 5}, {2, 4, 6}, {}, {}, {}},
}};

// Every draw value of a round has exactly one outcome, and no other value has one.
constexpr bool everyDrawHasOneOutcome()
{
    for (const Round& round : rounds)
        for (int value = 0; value < 32; ++value) {
            const int outcomes = round.youWin.has(value) + round.heWins.has(value) + round.knockoutByYou.has(value) +
                                 round.knockoutByHim.has(value);
            if (outcomes != (value >= 1 && value <= round.drawSize ? 1 : 0))
                return false;
        }
    return true;
}
static_assert(everyDrawHasOneOutcome());

}  // namespace fight
