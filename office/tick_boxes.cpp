/*
 * Builds the table shared by the tick-box forms and gives them their way back to the office. Rows
 * are appended front-most first, so the order of the push_back calls is the stacking order.
 */
#include "office/tick_boxes.h"

#include "assets/pictures.h"
#include "office/office_form.h"

platform::FormSpec tickBoxTable(platform::FormSpec form, const platform::ControlSpec& button,
                                std::span<const TickBox> boxes, std::span<const int> columnLefts,
                                const platform::ControlSpec& label)
{
    std::vector<platform::ControlSpec>& rows = form.controls;
    rows.push_back(button);
    for (int n = static_cast<int>(boxes.size()); n >= 1; --n) {
        const TickBox& box = boxes[n - 1];
        // Box 8 gives (8 - 1) / 6 = 1 and (8 - 1) % 6 = 1: second column, top 2640. columnLefts
        // needs an entry for every column begun, four for 24 boxes.
        rows.push_back({QStringLiteral("Check%1").arg(n), platform::Kind::CheckBox, box.caption,
                        columnLefts[(n - 1) / 6], 2280 + 360 * ((n - 1) % 6), box.width, 255, platform::Shown, n,
                        platform::Colours::GreyOnBlack});
    }
    rows.push_back(label);
    rows.push_back({"Image1", platform::Kind::Image, assets::banner, 2280, 120, 3930, 1740, platform::Shown, -1,
                    platform::Colours::Default, 0, assets::bannerShows});
    return form;
}

TickBoxForm::TickBoxForm(Forms& game, const platform::FormSpec& spec) : GameForm(game, spec)
{
    connect(&Command1, &QPushButton::clicked, this, &TickBoxForm::command1Click);
}

void TickBoxForm::command1Click()
{
    game.form3().show();
    hide();
}
