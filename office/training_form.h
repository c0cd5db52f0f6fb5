// The training form: the exercises the player may tick while his boxer trains.
// Nothing reads the ticks; they stay as left between visits.
#pragma once

#include "office/game_form.h"

class Form4 : public GameForm {
    Q_OBJECT
public:
    explicit Form4(Game& game);

    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");

private:
    void command1Click();
};
