// The title menu, the window the program opens on: the way into the game, a
// description of each mode, and the About form.
#pragma once

#include "office/game_form.h"

// Holds the menu's texts, its references to the controls and the handlers that act on them. Labels
// 2, 3 and 4 start hidden, and the two mouse-move handlers switch them between the manager and
// trainer descriptions. The other two handlers open the roster form and the About form through
// game.
class Form1 : public GameForm {
    Q_OBJECT
public:
    // Public and static because the form's table, which lies outside the class, reads these texts
    // before a Form1 exists.
    static constexpr const char* unlockNote = "Must unlock         cheat";
    // The compiler joins the adjacent pieces with nothing between them, so each piece but the last
    // ends in a space to keep words apart.
    static constexpr const char* trainerDescription =
        "In Trainer mode you own your own training facility. You control who has the talent to make it into "
        "your facility but be prepared of the long term commitment. You travel with your boxers through thick "
        "and thin... from the gym to the ring. Train them too much, they might get injured... train them too "
        "little, they might lose. Be careful.";
    static constexpr const char* managerDescription =
        "In manager mode you try to find work with boxers whom you will schedule fights for, organize his "
        "training schedule, organize personal appearances, and many other aspects of a manager. I like to "
        "call this the Orvel Quist mode.";

    explicit Form1(Forms& game);

    platform::CommandButton& Command4 = control<platform::CommandButton>("Command4");
    platform::CommandButton& Command3 = control<platform::CommandButton>("Command3");
    platform::CommandButton& Command2 = control<platform::CommandButton>("Command2");
    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");
    platform::Label& Label4 = control<platform::Label>("Label4");
    platform::Label& Label3 = control<platform::Label>("Label3");
    platform::Label& Label2 = control<platform::Label>("Label2");
    platform::Label& Label1 = control<platform::Label>("Label1");

private:
    void command1Click();
    void command1MouseMove();
    void command2MouseMove();
    void aboutClick();
};
