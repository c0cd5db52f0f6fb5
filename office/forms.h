// The game's forms as each form reaches the others: every one is loaded by its first
// reference and kept for the whole run. The game above the office (app/) makes them; the
// office knows fight night only as a form to show and the name list it hands each bout.
#pragma once

#include "common/random_draw.h"
#include "platform/services.h"

namespace platform {
class Form;
class ListBox;
}  // namespace platform

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;

class Forms {
public:
    virtual platform::Services& services() = 0;
    virtual common::RandomDraw& draw() = 0;

    virtual Form1& form1() = 0;
    virtual Form2& form2() = 0;
    virtual Form3& form3() = 0;
    virtual Form4& form4() = 0;
    virtual Form5& form5() = 0;
    virtual Form6& form6() = 0;
    // The fight form, and its name list `List1`.
    virtual platform::Form& form7() = 0;
    virtual platform::ListBox& form7List1() = 0;

    // Ends the program at once, asking nothing and saving nothing.
    virtual void end() = 0;

protected:
    ~Forms() = default;
};
