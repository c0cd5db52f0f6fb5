// Fight night: the managed boxer against an opponent from the roster, fought round
// by round on a scorecard of one-line lists.
#pragma once

#include "office/game_form.h"

class Form7 : public GameForm {
    Q_OBJECT
public:
    explicit Form7(Game& game);

    platform::ListBox& List1 = control<platform::ListBox>("List1");
};
