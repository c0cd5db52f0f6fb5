// The training form: the exercises the player may tick while his boxer trains.
#pragma once

#include "office/tick_boxes.h"

class Form4 : public TickBoxForm {
    Q_OBJECT
public:
    explicit Form4(Forms& game);
};
