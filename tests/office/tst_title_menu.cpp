// The title menu: how the game opens, the mode descriptions following the mouse,
// the way into the game, and one About form however often it is asked for.
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "doubles/program_end.h"
#include "office/about_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"

#include <QTest>

class TestTitleMenu : public GameTest {
    Q_OBJECT
public:
    TestTitleMenu() : GameTest(Stage::TitleMenu) {}

private slots:
    void opensOnTitleMenuWithNoDescription();
    void descriptionsFollowThePointer_data();
    void descriptionsFollowThePointer();
    void trainerModeClickOpensNothing();
    void managerModeLeadsToRosterByMouseOrKey_data();
    void managerModeLeadsToRosterByMouseOrKey();
    void managerModeShowsTheRosterBeforeHidingTheMenu();
    void eachAboutButtonOpensAbout_data();
    void eachAboutButtonOpensAbout();
    void aboutIsOneFormBesideTheMenu();
    void closingWindows();

private:
    QStringList shownLabels()
    {
        QStringList shown;
        for (platform::Label* label : {&menu().Label1, &menu().Label2, &menu().Label3, &menu().Label4})
            if (label->isVisibleTo(&menu()))
                shown << label->objectName();
        return shown;
    }
};

void TestTitleMenu::opensOnTitleMenuWithNoDescription()
{
    // At start only the credit line, the four buttons and the banner show, with the
    // focus on "Manager Mode" and the texts exactly as they stand.
    QCOMPARE(menu().windowTitle(), QStringLiteral("Vadrik Gold"));
    QCOMPARE(menu().size(), QSize(449, 310));
    QCOMPARE(shownLabels(), QStringList{"Label1"});
    QCOMPARE(player::focused(menu()), &menu().Command1);
    QCOMPARE(menu().Label4.text(), QStringLiteral("Must unlock         cheat"));
    QVERIFY(menu().Label2.text().endsWith(QLatin1String("I like to call this the Orvel Quist mode.")));
    QVERIFY(menu().Label3.text().startsWith(QLatin1String("In Trainer mode you own your own training facility.")));
    const auto& banner = menu().control<platform::Picture>("Image1");
    QCOMPARE(banner.pixmap().size(), QSize(262, 116));
    QCOMPARE(banner.geometry(), QRect(96, 0, 262, 116));
}

void TestTitleMenu::descriptionsFollowThePointer_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("over Manager Mode") << QStringList{"Command1"} << QStringList{"Label1", "Label2"};
    QTest::newRow("over Manager Mode, then off it")
        << QStringList{"Command1", "off"} << QStringList{"Label1", "Label2"};
    QTest::newRow("over Trainer Mode") << QStringList{"Command2"} << QStringList{"Label1", "Label3", "Label4"};
    QTest::newRow("manager, then trainer")
        << QStringList{"Command1", "Command2"} << QStringList{"Label1", "Label3", "Label4"};
    QTest::newRow("trainer, then back to manager")
        << QStringList{"Command2", "off", "Command1"} << QStringList{"Label1", "Label2"};
}

void TestTitleMenu::descriptionsFollowThePointer()
{
    // The description last pointed at stays until the pointer moves over the other button.
    QFETCH(QStringList, moves);
    QFETCH(QStringList, shown);
    for (const QString& target : moves) {
        if (target == QLatin1String("off"))
            QTest::mouseMove(&menu(), QPoint(20, 290));
        else
            player::moveOver(menu().control<platform::CommandButton>(target.toLatin1().constData()));
    }
    QCOMPARE(shownLabels(), shown);
}

void TestTitleMenu::trainerModeClickOpensNothing()
{
    // "Trainer Mode" changes nothing beyond what pointing at it shows.
    player::clickAt(menu().Command2);
    QVERIFY(menu().isVisible());
    QCOMPARE(shownLabels(), (QStringList{"Label1", "Label3", "Label4"}));
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
}

void TestTitleMenu::managerModeLeadsToRosterByMouseOrKey_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("space on the focused button") << true;
}

void TestTitleMenu::managerModeLeadsToRosterByMouseOrKey()
{
    // The roster form shows and the title menu hides; from the keyboard no description shows.
    QFETCH(bool, byKey);
    if (byKey)
        QTest::keyClick(player::focused(menu()), Qt::Key_Space);
    else
        player::clickAt(menu().Command1);
    QTRY_VERIFY(t->game.form2().isVisible());
    QVERIFY(!menu().isVisible());
    QCOMPARE(shownLabels().contains("Label2"), !byKey);
}

void TestTitleMenu::managerModeShowsTheRosterBeforeHidingTheMenu()
{
    // "Manager Mode" hides the title menu only once the roster form is up, so some window always is.
    FormMoves moves{&menu(), &roster()};
    player::clickAt(menu().Command1);
    QCOMPARE(moves.seen, (QStringList{"Form2 shown", "Form1 hidden"}));
}

void TestTitleMenu::eachAboutButtonOpensAbout_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("left-hand About") << "Command3";
    QTest::newRow("right-hand About") << "Command4";
}

void TestTitleMenu::eachAboutButtonOpensAbout()
{
    // Either "About", the first thing pressed in a game, shows the About form beside the menu.
    QFETCH(QString, button);
    player::clickAt(menu().control<platform::CommandButton>(button));
    QVERIFY(t->game.form5().isVisible());
    QVERIFY(menu().isVisible());
}

void TestTitleMenu::aboutIsOneFormBesideTheMenu()
{
    // Both "About" buttons, pressed again and again, show the same About form beside the
    // menu; it stays open after "Manager Mode" hides the menu.
    player::clickAt(menu().Command3);
    Form5& about = t->game.form5();
    QVERIFY(about.isVisible());
    player::clickAt(menu().Command4);
    player::clickAt(menu().Command3);
    QCOMPARE(&t->game.form5(), &about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Vadrik Gold"));
    QCOMPARE(about.size(), QSize(446, 334));
    QCOMPARE(about.control<platform::Picture>("Picture1").pixmap().size(), QSize(52, 81));
    int aboutForms = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        aboutForms += qobject_cast<Form5*>(window) != nullptr;
    QCOMPARE(aboutForms, 1);
    QVERIFY(menu().isVisible());

    player::clickAt(menu().Command1);
    QVERIFY(!menu().isVisible());
    QVERIFY(about.isVisible());
}

void TestTitleMenu::closingWindows()
{
    // Closing the About form only puts it away; closing the title menu ends the program.
    player::clickAt(menu().Command3);
    QVERIFY(t->game.form5().close());
    QVERIFY(!t->game.form5().isVisible());
    QVERIFY(menu().isVisible());

    QVERIFY(endsTheProgram([this] { menu().close(); }));
}

VADRIK_TEST_MAIN(TestTitleMenu)
#include "tst_title_menu.moc"
