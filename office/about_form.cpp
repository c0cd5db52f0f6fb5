/*
 * Lays out the About form from a constant table and hands it to GameForm, replacing only what
 * closing the window does.
 */
#include "office/about_form.h"

#include "assets/pictures.h"

#include <QCloseEvent>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;

// clang-format off
const platform::FormSpec table{
    "About Vadrik Gold", 5235, 360, 6690, 5010, platform::FormColours::Default,
    {
        {"Picture1", PictureBox, assets::aboutPicture, 1800, 3720, 855, 1215, Shown, 1, Default, 0,
         assets::aboutPictureShows},
        {"Label1", Label, Form5::aboutText, 360, 240, 5895, 3735, Shown, 0, Default, 12},
    }};
// clang-format on

}  // namespace

Form5::Form5(Forms& game) : GameForm(game, table) {}

void Form5::closeEvent(QCloseEvent* event)
{
    // GameForm's handler is not called, since it would end the program.
    event->accept();
}
