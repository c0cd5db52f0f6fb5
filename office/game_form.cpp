/*
 * Builds a game form from its layout and makes closing it end the program.
 */
#include "office/game_form.h"

#include <QCloseEvent>

GameForm::GameForm(Forms& game, const platform::FormSpec& spec)
    : platform::Form(spec, game.services().filePicker), game(game)
{
}

void GameForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    game.end();
}
