#include "office/tick_boxes.h"

#include "office/office_form.h"

void appendTickBoxes(std::vector<platform::ControlSpec>& rows, std::span<const TickBox> boxes,
                     std::span<const int> columnLefts)
{
    for (int n = static_cast<int>(boxes.size()); n >= 1; --n) {
        const TickBox& box = boxes[n - 1];
        rows.push_back({QStringLiteral("Check%1").arg(n), platform::Kind::CheckBox, box.caption, columnLefts[(n - 1) / 6],
                        2280 + 360 * ((n - 1) % 6), box.width, 255, platform::Shown, n,
                        platform::Colours::GreyOnBlack});
    }
}

TickBoxForm::TickBoxForm(Game& game, const platform::FormSpec& spec) : GameForm(game, spec)
{
    connect(&Command1, &QPushButton::clicked, this, &TickBoxForm::command1Click);
}

void TickBoxForm::command1Click()
{
    game.form3().show();
    hide();
}
