#include "office/training_form.h"

#include "assets/pictures.h"
#include "office/office_form.h"
#include "office/tick_boxes.h"

#include <array>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// By number, six to a column.
constexpr std::array<TickBox, 24> exercises{{
    {"Check1", "Leg Press", 2055},      {"Check2", "Bench Press", 2055},       {"Check3", "Vertical Bench", 2055},
    {"Check4", "Incline Press", 2055},  {"Check5", "Speed Bag", 2055},         {"Check6", "Jump Rope", 2055},
    {"Check7", "Stair Master", 2055},   {"Check8", "Jog 10 Miles", 2055},      {"Check9", "Free Weights", 2055},
    {"Check10", "Gravitron", 2055},     {"Check11", "Squat", 2055},            {"Check12", "Power Clean", 2055},
    {"Check13", "Dead Lift", 2055},     {"Check14", "Hip Sled", 2055},         {"Check15", "Bike", 2055},
    {"Check16", "Chin-ups", 2055},      {"Check17", "In-ring Sparring", 2055}, {"Check18", "Precour", 2055},
    {"Check19", "Pull-ups", 2055},      {"Check20", "Push ups", 2055},         {"Check21", "Sit ups", 2055},
    {"Check22", "Ab Roller", 2055},     {"Check23", "Medacine Ball", 2055},    {"Check24", "Curls", 2055},
}};
constexpr std::array<int, 4> columnLefts{960, 2760, 4440, 6360};

platform::FormSpec table()
{
    platform::FormSpec spec{"Vadrik Gold", 1575, 2145, 8625, 5115, platform::FormColours::Black,
                            {{"Command1", Button, "Done", 2880, 4560, 2655, 375, Shown, 25}}};
    appendTickBoxes(spec.controls, exercises, columnLefts);
    spec.controls.push_back({"Label1", Label,
                             "Choose 5 exercises for your boxer, his new Strength Rating depends on how much "
                             "effort he puts into working out.",
                             240, 1680, 8055, 255, Shown, 0, GreyOnBlack});
    spec.controls.push_back({"Image1", Image, assets::banner, 2280, 120, 3930, 1740});
    return spec;
}

}  // namespace

Form4::Form4(Game& game) : GameForm(game, table())
{
    connect(&Command1, &QPushButton::clicked, this, &Form4::command1Click);
}

void Form4::command1Click()
{
    game.form3().show();
    hide();
}
