// The floor the game's start-up is measured against: Qt showing one fixed-size window
// of the title window's size and title, holding one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vadrik Gold"));
    window.setFixedSize(449, 310);
    QLabel label(QStringLiteral("By the Vadrik Gold team"), &window);
    label.move(24, 104);
    window.show();
    return app.exec();
}
