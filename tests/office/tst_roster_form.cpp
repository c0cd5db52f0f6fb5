// The roster form: the 41 suggested names, the name box, and the way on to the office.
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"

#include <QTest>

class TestRosterForm : public GameTest {
    Q_OBJECT
public:
    TestRosterForm() : GameTest(Stage::Roster) {}

private slots:
    void listsTheRosterInOrder();
    void choosingANameLeavesTheBoxAlone();
    void continueLeadsToOfficeWithoutTheName_data();
    void continueLeadsToOfficeWithoutTheName();
    void showsTheOfficeBeforeHidingTheRoster_data();
    void showsTheOfficeBeforeHidingTheRoster();
    void nameBoxTakesOnlyWhatAFileCanHold();
};

void TestRosterForm::listsTheRosterInOrder()
{
    // After "Manager Mode" the list holds exactly the roster, the name box is empty
    // and the list has the focus.
    const QStringList names = roster().List1.items();
    QCOMPARE(names.size(), 41);
    QCOMPARE(names.first(), QStringLiteral("Corin Vale"));
    QCOMPARE(names.at(13), QStringLiteral("Wade Pellam Jr."));
    QCOMPARE(names.at(18), QStringLiteral("Nestor Ruy Olmedo"));
    QCOMPARE(names.last(), QStringLiteral("Thunderclap"));
    QCOMPARE(roster().txtNotepad.text(), QString());
    QCOMPARE(player::focused(roster()), &roster().List1);
    QCOMPARE(roster().Label2.text(), QStringLiteral("Look at the names on the list, choose one and type it below"));
}

void TestRosterForm::choosingANameLeavesTheBoxAlone()
{
    // Picking a name in the list is only a look: nothing copies it into the box.
    auto& list = roster().List1;
    const QRect second = list.visualItemRect(list.item(1));
    QTest::mouseClick(&roster(), Qt::LeftButton, {}, list.viewport()->mapTo(&roster(), second.center()));
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(roster().txtNotepad.text(), QString());
}

void TestRosterForm::continueLeadsToOfficeWithoutTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty box") << QString();
    QTest::newRow("a typed name") << QStringLiteral("Lino Carbone");
}

void TestRosterForm::continueLeadsToOfficeWithoutTheName()
{
    // The typed name never reaches the office directly: its name field stays empty.
    QFETCH(QString, typed);
    player::clickAt(roster().txtNotepad);
    player::type(roster(), typed);
    QCOMPARE(roster().txtNotepad.text(), typed);
    player::clickAt(roster().Command1);
    QVERIFY(t->game.form3().isVisible());
    QVERIFY(!roster().isVisible());
    QCOMPARE(t->game.form3().txtNotepad.text(), QString());
}

void TestRosterForm::showsTheOfficeBeforeHidingTheRoster_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Continue") << "Command1";
    QTest::newRow("Save Boxer, its dialog cancelled") << "cmdSave";
}

void TestRosterForm::showsTheOfficeBeforeHidingTheRoster()
{
    // Either way on hides the roster form only once the office is up, so some window always is.
    QFETCH(QString, button);
    FormMoves moves{&roster(), &office()};
    player::clickAt(roster().control<platform::CommandButton>(button));
    QCOMPARE(moves.seen, (QStringList{"Form3 shown", "Form2 hidden"}));
}

void TestRosterForm::nameBoxTakesOnlyWhatAFileCanHold()
{
    // Characters a stat file can't hold are refused as typed, so a save never alters the name.
    player::clickAt(roster().txtNotepad);
    player::type(roster(), QString::fromUtf8("Jos\xc3\xa9 \xe2\x82\xac"));
    QCOMPARE(roster().txtNotepad.text(), QString::fromUtf8("Jos\xc3\xa9 "));
}

VADRIK_TEST_MAIN(TestRosterForm)
#include "tst_roster_form.moc"
