// The office: the career record in five display-only boxes, and the buttons that
// lead to training, appearances, the stat files and fight night.
#pragma once

#include "office/game_form.h"
#include "platform/common_dialog.h"

// Binds the office's named controls to references and declares the handlers behind its buttons.
// The roster form and the tick-box forms lead here through game.form3().show(). The references are
// set by their default initialisers, which run after the GameForm base is constructed and before
// the constructor's body, so that body can already use them.
class Form3 : public GameForm {
    Q_OBJECT
public:
    explicit Form3(Forms& game);

    // A reference cannot be bound again, so this member stays with one control for the form's
    // whole life.
    platform::CommandButton& Command17 = control<platform::CommandButton>("Command17");
    platform::CommandButton& Command16 = control<platform::CommandButton>("Command16");
    platform::CommandButton& Command15 = control<platform::CommandButton>("Command15");
    platform::TextBox& longCap = control<platform::TextBox>("longCap");
    platform::CommandButton& Command14 = control<platform::CommandButton>("Command14");
    platform::CommandButton& Command13 = control<platform::CommandButton>("Command13");
    platform::CommandButton& Command12 = control<platform::CommandButton>("Command12");
    platform::TextBox& txtNotepad = control<platform::TextBox>("txtNotepad");
    platform::TextBox& longCap2 = control<platform::TextBox>("longCap2");
    platform::TextBox& intCap = control<platform::TextBox>("intCap");
    platform::TextBox& intCap4 = control<platform::TextBox>("intCap4");
    platform::CommandButton& Command11 = control<platform::CommandButton>("Command11");
    platform::CommandButton& Command10 = control<platform::CommandButton>("Command10");
    platform::CommandButton& Command9 = control<platform::CommandButton>("Command9");
    platform::CommandButton& Command8 = control<platform::CommandButton>("Command8");
    platform::CommandButton& Command7 = control<platform::CommandButton>("Command7");
    platform::CommandButton& Command6 = control<platform::CommandButton>("Command6");
    platform::CommandButton& Command5 = control<platform::CommandButton>("Command5");
    platform::CommandButton& Command4 = control<platform::CommandButton>("Command4");
    platform::CommandButton& Command3 = control<platform::CommandButton>("Command3");
    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");
    platform::CommandButton& Command2 = control<platform::CommandButton>("Command2");
    // The dialog remembers the path last picked with it, so the next save or load through this
    // member offers that file name first. The roster form's dialog is a separate object with its
    // own memory.
    platform::CommonDialog& cdbOpenSave = control<platform::CommonDialog>("cdbOpenSave");

private:
    // Connecting by pointer to member needs no slots section, only access to the private name,
    // which the class's own code has.
    void command1Click();
    void command3Click();
    void command16Click();
    void command17Click();
    void command11Click();
    void quitClick();
};
