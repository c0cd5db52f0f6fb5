/*
 * Fills the roster list, limits what can be typed as a name, and moves the player on to the office
 * with or without saving. Both buttons show the office and hide this form; the save button then
 * hands the typed text to runFileAction.
 */
#include "office/roster_form.h"

#include "assets/pictures.h"
#include "common/roster.h"
#include "office/office_form.h"
#include "office/stat_files.h"

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// The list is known by the caption above it.
constexpr const char* listCaption = "List of Boxers";

// clang-format off
const platform::FormSpec table{
    "Vadrik Gold", 2160, 1980, 6990, 5535, platform::FormColours::Black,
    {
        {"Command1", Button, "Continue (Already have Saved Boxer)", 1920, 5040, 3015, 375, Shown, 6},
        {"txtNotepad", TextBox, "", 720, 4080, 5535, 285, Shown, 4, Default, 0, "Your boxer's name"},
        {"cmdSave", Button, "Save Boxer", 2160, 4560, 2535, 375, Shown, 3},
        {"List1", ListBox, "", 720, 2160, 5535, 1425, Shown, 1, Default, 0, listCaption},
        {"Label2", Label, "Look at the names on the list, choose one and type it below", 1320, 3720, 4335, 255,
         Shown, 5, GreyOnBlack},
        {"cdbOpenSave", FileDialog},
        {"Label1", Label, listCaption, 2640, 1560, 1815, 495, Shown, 0, GreyOnBlack, 13.5},
        {"Image1", Image, assets::banner, 1560, 0, 3930, 1740, Shown, -1, Default, 0, assets::bannerShows},
    }};
// clang-format on

}  // namespace

Form2::Form2(Forms& game) : GameForm(game, table)
{
    // The validator is passed by pointer and stays owned by this form, hence a member and not a
    // local.
    txtNotepad.setValidator(&m_fileChars);
    connect(&Command1, &QPushButton::clicked, this, &Form2::command1Click);
    connect(&cmdSave, &QPushButton::clicked, this, &Form2::cmdSaveClick);
}

// Appends without clearing the list first, so a second call would list each name twice.
void Form2::formLoad()
{
    for (const char* name : common::roster)
        List1.addItem(QString::fromUtf8(name));
}

void Form2::command1Click()
{
    game.form3().show();
    hide();
}

void Form2::cmdSaveClick()
{
    // The player is in the office whatever the dialog brings, a cancel included.
    game.form3().show();
    hide();
    // This form is hidden, not destroyed, so txtNotepad still holds the name when runFileAction
    // reads it after the dialog returns a path.
    runFileAction(cdbOpenSave, FileAction::Save, txtNotepad);
}
