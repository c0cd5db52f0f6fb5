/*
 * Offers twelve engagements as tick boxes, handing their captions, widths and columns to
 * tickBoxTable and the finished table to TickBoxForm. The ticks change no number here; the office
 * takes 1 off the rank when it opens this form.
 */
#include "office/appearances_form.h"

#include "office/tick_boxes.h"

#include <array>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// By number, six to a column.
constexpr std::array<TickBox, 12> appearances{{
    {"Visit Children's Hospital", 2055},
    {"ESPN Interview", 2055},
    {"Autograph Session", 2055},
    {"Press Conference", 2055},
    {"Boxing After Dark Analyst", 2175},
    {"Friday Night Fights Appearance", 2655},
    {"Donate to Homeless Shelter", 2415},
    {"Sports Illustrated Article", 2055},
    {"Appearance at Local Carnival", 2415},
    {"Weigh-in", 2055},
    {"Community Service for local event", 3135},
    {"Hold Charity Ball", 2055},
}};
// The widest box of the first six, 2655 from 1560, ends at 4215, just short of the second column.
constexpr std::array<int, 2> columnLefts{1560, 4320};

const platform::FormSpec table = tickBoxTable(
    {"Vadrik Gold", 1665, 1950, 8415, 5250, platform::FormColours::Black, {}},
    {"Command1", Button, "Continue", 2640, 4680, 3135, 375, Shown, 13}, appearances, columnLefts,
    {"Label1", Label,
     "This is part of every boxer's life before a big fight. It doesn't really do anything for you but it's still "
     "good to do.",
     360, 1800, 7695, 255, Shown, 0, GreyOnBlack});

}  // namespace

Form6::Form6(Forms& game) : TickBoxForm(game, table) {}
