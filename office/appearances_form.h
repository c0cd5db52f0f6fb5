// The appearances form: the engagements the player may tick on a personal appearance.
// Nothing reads the ticks; they stay as left between visits.
#pragma once

#include "office/game_form.h"

class Form6 : public GameForm {
    Q_OBJECT
public:
    explicit Form6(Game& game);

    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");

private:
    void command1Click();
};
