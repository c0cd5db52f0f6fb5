/*
 * Lays out the title menu and swaps the mode descriptions as the mouse moves over the mode
 * buttons. Manager Mode leads to the roster form and hides the menu, while both About buttons
 * share one handler that leaves the menu open.
 */
#include "office/title_menu.h"

#include "assets/pictures.h"
#include "office/about_form.h"
#include "office/roster_form.h"

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// clang-format off
const platform::FormSpec table{
    "Vadrik Gold", 2340, 2475, 6735, 4650, platform::FormColours::Black,
    {
        {"Command4", Button, "About", 5760, 120, 855, 375, Shown, 6},
        {"Command3", Button, "About", 120, 120, 855, 375, Shown, 5},
        {"Command2", Button, "Trainer Mode", 1440, 2640, 3735, 375, Shown, 2},
        {"Command1", Button, "Manager Mode", 1440, 1920, 3735, 375, Shown, 1},
        {"Label4", Label, Form1::unlockNote, 5280, 2640, 975, 375, Hidden, 7},
        {"Label3", Label, Form1::trainerDescription, 480, 3360, 5775, 975, Hidden, 4, GreyOnBlack},
        {"Label2", Label, Form1::managerDescription, 600, 3480, 5535, 1095, Hidden, 3, GreyOnBlack},
        {"Label1", Label, "By the Vadrik Gold team", 360, 1560, 1815, 255, Shown, 0, GreyOnBlack},
        {"Image1", Image, assets::banner, 1440, 0, 3930, 1740, Shown, -1, Default, 0, assets::bannerShows},
    }};
// clang-format on

}  // namespace

Form1::Form1(Forms& game) : GameForm(game, table)
{
    connect(&Command1, &QPushButton::clicked, this, &Form1::command1Click);
    // CommandButton turns mouse tracking on, so this signal comes on plain movement, with no mouse
    // button held.
    connect(&Command1, &platform::CommandButton::mouseMoved, this, &Form1::command1MouseMove);
    connect(&Command2, &platform::CommandButton::mouseMoved, this, &Form1::command2MouseMove);
    connect(&Command3, &QPushButton::clicked, this, &Form1::aboutClick);
    connect(&Command4, &QPushButton::clicked, this, &Form1::aboutClick);
}

void Form1::command1Click()
{
    game.form2().show();
    hide();
}

// Label2 and Label3 cover much the same area, so showing one goes with hiding the other. No
// handler runs when the mouse leaves, so the last description stays up.
void Form1::command1MouseMove()
{
    Label4.hide();
    Label2.show();
    Label3.hide();
}

// Label4, the note beside Command2, appears only here and goes again in command1MouseMove.
void Form1::command2MouseMove()
{
    Label3.show();
    Label2.hide();
    Label4.show();
}

void Form1::aboutClick()
{
    game.form5().show();
}
