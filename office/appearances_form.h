// The appearances form: the engagements the player may tick on a personal appearance.
#pragma once

#include "office/tick_boxes.h"

class Form6 : public TickBoxForm {
    Q_OBJECT
public:
    explicit Form6(Forms& game);
};
