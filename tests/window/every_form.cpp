// Shows the game's seven forms one at a time in a real X server, made the game's way, and
// saves what the server holds in each form's window as DIR/formN.png, for the look tests.
#include "doubles/doubles.h"
#include "fight/fight_form.h"
#include "office/about_form.h"
#include "office/appearances_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir shots(QString::fromLocal8Bit(argv[1]));
    prepareApplication();
    QtCommandLine commandLine;
    QApplication app(commandLine.argc, commandLine.argv);
    setUpApplication(app);
    TestGame t;
    Game& game = t.game;
    const QList<platform::Form*> forms{&game.form1(), &game.form2(), &game.form3(), &game.form4(),
                                       &game.form5(), &game.form6(), &game.form7()};
    for (qsizetype i = 0; i < forms.size(); ++i) {
        platform::Form& form = *forms[i];
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        // Painted now, and read back after it on the same connection, so the copy is the paint.
        form.repaint();
        const QPixmap shown = form.screen()->grabWindow(form.winId());
        if (!shown.save(shots.filePath(QStringLiteral("form%1.png").arg(i + 1))))
            return 1;
        form.hide();
    }
    return 0;
}
