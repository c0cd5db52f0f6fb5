#include "fight/fight_form.h"

namespace {

using enum platform::Kind;
using enum platform::State;

const platform::FormSpec table{
    "Vadrik Gold", 1440, 1080, 9390, 7305, platform::FormColours::Black,
    {
        {"List1", ListBox, "", 1800, 1920, 6015, 255, Disabled, 1},
    }};

}  // namespace

Form7::Form7(Game& game) : GameForm(game, table) {}
