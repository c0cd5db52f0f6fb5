// Vadrik Gold: opens the title menu and runs until the player quits.
#include "app/game.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    prepareApplication();
    QApplication app(argc, argv);
    setUpApplication(app);
    platform::SystemServices system;
    Game game(system.services());
    game.start();
    return app.exec();
}
