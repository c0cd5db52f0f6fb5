/*
 * Runs the office, the hub from which the player trains, makes appearances, schedules matches and
 * saves or loads the record. The text boxes hold the values themselves, so each action reads a
 * box, changes its number and writes it back. Training, appearances and matches each show another
 * form and hide this one. The fight form reaches back into it to lower the rank and to enable the
 * button that counts a win or a loss.
 */
#include "office/office_form.h"

#include "assets/pictures.h"
#include "common/number_text.h"
#include "common/record.h"
#include "office/appearances_form.h"
#include "office/stat_files.h"
#include "office/training_form.h"

#include <array>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;
namespace record = common::record;

// Ties a button to the box it saves or loads. The name has only a Load button here, while the
// rating has two Save buttons that do the same.
struct FileButton {
    const char* button;
    FileAction action;
    // Taken from the record's own constants, as the layout rows are, so a button and its box
    // cannot drift apart in name.
    const char* field;
};

// Every save and load button of the office runs the one file action on its field.
constexpr std::array<FileButton, 10> fileButtons{{
    {"Command2", FileAction::Load, record::name.control},
    {"Command4", FileAction::Save, record::rank.control},
    {"Command8", FileAction::Load, record::rank.control},
    {"Command5", FileAction::Save, record::wins.control},
    {"Command9", FileAction::Load, record::wins.control},
    {"Command13", FileAction::Save, record::losses.control},
    {"Command12", FileAction::Load, record::losses.control},
    {"Command6", FileAction::Save, record::rating.control},
    {"Command7", FileAction::Save, record::rating.control},
    {"Command10", FileAction::Load, record::rating.control},
}};

// A training's change of the strength rating for each draw of 1 to 13.
constexpr std::array<int, 13> ratingChanges{-1, -2, -3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// clang-format off
const platform::FormSpec table{
    "Vadrik Gold", 1575, 1770, 8625, 6720, platform::FormColours::Black,
    {
        {"Command17", Button, "Refresh Losses", 4680, 6360, 2295, 255, Disabled, 26},
        {"Command16", Button, "Refresh Wins", 1440, 6360, 2295, 255, Disabled, 25},
        {"Command15", Button, "Quit", 7080, 360, 1095, 255, Shown, 24},
        {record::wins.control, TextBox, record::wins.initial, 5040, 3480, 495, 285, Disabled, 23, Default, 0,
         record::wins.label},
        {"Command14", Button, "Quit", 480, 360, 1095, 255, Shown, 22},
        {"Command13", Button, "Save Losses", 7200, 3960, 1095, 255, Shown, 21},
        {"Command12", Button, "Load Losses", 7200, 3480, 1095, 255, Shown, 20},
        {record::name.control, TextBox, record::name.initial, 1080, 2040, 6495, 375, Disabled | MultiLine, 19, Default,
         0, record::name.label},
        {record::losses.control, TextBox, record::losses.initial, 6120, 3480, 495, 285, Disabled, 18, Default, 0,
         record::losses.label},
        {record::rank.control, TextBox, record::rank.initial, 1800, 3480, 1815, 285, Disabled, 17, Default, 0,
         record::rank.label},
        {record::rating.control, TextBox, record::rating.initial, 3240, 4440, 2055, 285, Disabled, 16, Default, 0,
         record::rating.label},
        {"Command11", Button, "Schedule Match", 2040, 5760, 4335, 495, Shown, 15},
        {"Command10", Button, "Load Rating", 3600, 4920, 1215, 195, Shown, 14},
        {"Command9", Button, "Load Wins", 7200, 3240, 1095, 255, Shown, 13},
        {"Command8", Button, "Load Rank", 240, 3240, 1095, 255, Shown, 12},
        {"Command7", Button, "Save Rating", 5640, 4440, 1095, 255, Shown, 11},
        {"Command6", Button, "Save Rating", 1800, 4440, 1095, 255, Shown, 10},
        {"Command5", Button, "Save Wins", 7200, 3720, 1095, 255, Shown, 9},
        {"Command4", Button, "Save Rank", 240, 3480, 1095, 255, Shown, 8},
        {"Command3", Button, "Personal Appearance", 4920, 5280, 2535, 375, Shown, 6},
        {"Command1", Button, "Train Boxer", 960, 5280, 2535, 375, Shown, 5},
        {"Command2", Button, "Load Boxer", 2280, 2520, 4215, 255, Shown, 1},
        {"Shape4", Shape, "", 3000, 4080, 2535, 735, Shown, -1, GreyOnBlack},
        {"Label5", Label, record::rating.label, 3480, 4200, 1815, 255, Shown, 7, GreyOnBlack},
        {"Line1", Line, "", 5760, 3720, 5880, 3480, Shown, -1, GreyOnBlack},
        {"Label4", Label, record::losses.label, 5880, 3240, 1095, 255, Shown, 4, GreyOnBlack},
        {"Shape3", Shape, "", 4560, 3120, 2535, 735, Shown, -1, GreyOnBlack},
        {"Label3", Label, record::wins.label, 4800, 3240, 1695, 255, Shown, 3, GreyOnBlack},
        {"Label2", Label, record::rank.label, 1920, 3240, 1695, 255, Shown, 2, GreyOnBlack},
        {"Shape2", Shape, "", 1440, 3120, 2535, 735, Shown, -1, GreyOnBlack},
        {"cdbOpenSave", FileDialog},
        {"Label1", Label, record::name.label, 3240, 1560, 2175, 255, Shown, 0, GreyOnBlack},
        {"Shape1", Shape, "", 840, 1920, 6975, 975, Shown, -1, GreyOnBlack},
        {"Image1", Image, assets::banner, 2400, 120, 3930, 1740, Shown, -1, Default, 0, assets::bannerShows},
    }};
// clang-format on

}  // namespace

Form3::Form3(Forms& game) : GameForm(game, table)
{
    connect(&Command16, &QPushButton::clicked, this, &Form3::command16Click);
    connect(&Command17, &QPushButton::clicked, this, &Form3::command17Click);
    connect(&Command11, &QPushButton::clicked, this, &Form3::command11Click);
    connect(&Command14, &QPushButton::clicked, this, &Form3::quitClick);
    connect(&Command15, &QPushButton::clicked, this, &Form3::quitClick);
    connect(&Command1, &QPushButton::clicked, this, &Form3::command1Click);
    connect(&Command3, &QPushButton::clicked, this, &Form3::command3Click);
    for (const FileButton& file : fileButtons) {
        auto& field = control<platform::TextBox>(file.field);
        // The lambda copies the action but refers to the text box itself, so it acts on the text
        // present at the time of the click. The reference stays good because the box belongs to
        // this form.
        connect(&control<platform::CommandButton>(file.button), &QPushButton::clicked, this,
                [this, action = file.action, &field] { runFileAction(cdbOpenSave, action, field); });
    }
}

void Form3::command1Click()
{
    // Training costs 2 off the rank, so 100 becomes 98. Text that holds no number stays as it is,
    // unlike in the fight form's lowerRank, which falls back to the start rank.
    intCap.setText(common::addToNumberText(intCap.text(), -2));
    game.form4().show();
    hide();
    // One training for each match: the button stays disabled until command11Click enables it
    // again.
    Command1.setEnabled(false);
    // The draw picks the entry one place below it: a 3 takes 3 off the rating, a 4 adds 1 and a 13
    // adds 10. From the starting rating of 3, a draw of 4 gives 4.
    const float r = game.draw()(13);
    for (int value = 1; value <= 13; ++value)
        if (r == value)
            intCap4.setText(common::addToNumberText(intCap4.text(), ratingChanges[value - 1]));
}

void Form3::command3Click()
{
    game.form6().show();
    hide();
    // The cost is the same whatever is ticked, since it is taken as the form opens.
    intCap.setText(common::addToNumberText(intCap.text(), -1));
}

void Form3::command16Click()
{
    longCap.setText(common::addToNumberText(longCap.text(), 1));
    // Disabled again at once, so one result cannot be counted twice; the fight form enables it
    // after the next win.
    Command16.setEnabled(false);
}

void Form3::command17Click()
{
    longCap2.setText(common::addToNumberText(longCap2.text(), 1));
    // The same rule for losses.
    Command17.setEnabled(false);
}

void Form3::command11Click()
{
    game.form7().show();
    hide();
    Command1.setEnabled(true);
    // Adds the boxer's name to the fight form's list as it stands now. The form is kept between
    // bouts, and its Continue button removes this entry, so each match brings its own name.
    game.form7List1().addItem(txtNotepad.text());
}

void Form3::quitClick()
{
    // Both Quit buttons come here, and closing the window ends the program the same way.
    game.end();
}
