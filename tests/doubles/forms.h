// The game's forms by number, 1 to 7, for tests that go through every form.
#pragma once

#include "app/game.h"
#include "office/about_form.h"
#include "office/appearances_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"

// Form n, loaded by this first reference as by any other.
inline platform::Form& formNumbered(Game& game, int n)
{
    switch (n) {
    case 1:
        return game.form1();
    case 2:
        return game.form2();
    case 3:
        return game.form3();
    case 4:
        return game.form4();
    case 5:
        return game.form5();
    case 6:
        return game.form6();
    default:
        return game.form7();
    }
}
