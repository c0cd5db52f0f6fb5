/*
 * Supplies the captions, column positions and wording of the training form; tickBoxTable turns
 * them into a full table, and TickBoxForm does the rest.
 */
#include "office/training_form.h"

#include "office/tick_boxes.h"

#include <array>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// By number, one column of six to a line.
// clang-format off
constexpr std::array<TickBox, 24> exercises{{
    {"Leg Press", 2055}, {"Bench Press", 2055}, {"Vertical Bench", 2055},
    {"Incline Press", 2055}, {"Speed Bag", 2055}, {"Jump Rope", 2055},

    {"Stair Master", 2055}, {"Jog 10 Miles", 2055}, {"Free Weights", 2055},
    {"Gravitron", 2055}, {"Squat", 2055}, {"Power Clean", 2055},

    {"Dead Lift", 2055}, {"Hip Sled", 2055}, {"Bike", 2055},
    {"Chin-ups", 2055}, {"In-ring Sparring", 2055}, {"Precour", 2055},

    {"Pull-ups", 2055}, {"Push ups", 2055}, {"Sit ups", 2055},
    {"Ab Roller", 2055}, {"Medacine Ball", 2055}, {"Curls", 2055},
}};
// clang-format on
constexpr std::array<int, 4> columnLefts{960, 2760, 4440, 6360};

// Built once during static initialisation, before a Form4 can use it. Box 24 lands in column 3,
// row 5: left 6360, top 2280 + 5 * 360 = 4080, ending at 4335, above the button at 4560. Tab index
// 25 puts the button after the 24 boxes.
const platform::FormSpec table = tickBoxTable(
    {"Vadrik Gold", 1575, 2145, 8625, 5115, platform::FormColours::Black, {}},
    {"Command1", Button, "Done", 2880, 4560, 2655, 375, Shown, 25}, exercises, columnLefts,
    {"Label1", Label,
     "Choose 5 exercises for your boxer, his new Strength Rating depends on how much effort he puts into working "
     "out.",
     240, 1680, 8055, 255, Shown, 0, GreyOnBlack});

}  // namespace

Form4::Form4(Forms& game) : TickBoxForm(game, table) {}
