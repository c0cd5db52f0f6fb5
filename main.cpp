// Vadrik Gold: opens the title menu and runs until the player quits.
#include "app/game.h"

#include <QApplication>

// The program reads no command line.
int main()
{
    prepareApplication();
    QtCommandLine commandLine;
    QApplication app(commandLine.argc, commandLine.argv);
    setUpApplication(app);
    platform::SystemServices system;
    Game game(system.services());
    game.start();
    return app.exec();
}
