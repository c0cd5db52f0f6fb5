// The training and appearances forms' common part: a grid of check boxes, six to a column,
// stored from the highest number down so a higher box lies in front where columns overlap,
// and one button back to the office.
#pragma once

#include "office/game_form.h"
#include "platform/layout.h"

#include <span>

struct TickBox {
    const char* caption;
    int width;
};

// The form's whole table, front-most first: its button, the boxes, its label and the banner,
// which both forms show at the same place. Box n (from 1) is named Check<n>, lies in column
// (n - 1) / 6 and row (n - 1) % 6, from top 2280 in steps of 360, and takes tab index n.
platform::FormSpec tickBoxTable(platform::FormSpec form, const platform::ControlSpec& button,
                                std::span<const TickBox> boxes, std::span<const int> columnLefts,
                                const platform::ControlSpec& label);

// Nothing reads the ticks; they stay as the player left them between visits.
class TickBoxForm : public GameForm {
    Q_OBJECT
public:
    TickBoxForm(Forms& game, const platform::FormSpec& spec);

    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");

private:
    void command1Click();
};
