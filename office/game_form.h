// A form of the game: built from its layout, with the game at hand for its handlers.
#pragma once

#include "office/forms.h"
#include "platform/controls.h"
#include "platform/form.h"

class GameForm : public platform::Form {
    Q_OBJECT
public:
    GameForm(Forms& game, const platform::FormSpec& spec);

protected:
    // Closing a game window through its frame ends the program, as "Quit" does;
    // otherwise a player who closes the one window shown leaves the game running unseen.
    void closeEvent(QCloseEvent* event) override;

    Forms& game;
};
