// The office: the career record's start values, the refresh buttons counting a result
// once, "Schedule Match" re-arming training, each way out and back showing the next form
// before hiding its own, and "Quit".
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "doubles/program_end.h"
#include "office/appearances_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"

#include <QTest>

class TestOfficeForm : public GameTest {
    Q_OBJECT
public:
    TestOfficeForm() : GameTest(Stage::Office) {}

private slots:
    void showsTheStartRecord();
    void refreshCountsOneResultPerArming_data();
    void refreshCountsOneResultPerArming();
    void scheduleMatchRearmsTraining();
    void eachWayOnShowsTheNextFormFirst_data();
    void eachWayOnShowsTheNextFormFirst();
    void quitEndsTheProgramAtOnce_data();
    void quitEndsTheProgramAtOnce();
};

void TestOfficeForm::showsTheStartRecord()
{
    // Name empty, rank "100", wins and losses "0", rating "3"; the refresh buttons
    // disabled; the record's boxes take no typing; the focus on "Load Boxer".
    QCOMPARE(office().txtNotepad.text(), QString());
    QCOMPARE(office().intCap.text(), QStringLiteral("100"));
    QCOMPARE(office().longCap.text(), QStringLiteral("0"));
    QCOMPARE(office().longCap2.text(), QStringLiteral("0"));
    QCOMPARE(office().intCap4.text(), QStringLiteral("3"));
    for (platform::TextBox* field :
         {&office().txtNotepad, &office().intCap, &office().longCap, &office().longCap2, &office().intCap4})
        QVERIFY(!field->isEnabled());
    QVERIFY(!office().Command16.isEnabled());
    QVERIFY(!office().Command17.isEnabled());
    QVERIFY(office().Command1.isEnabled());
    QCOMPARE(player::focused(office()), &office().Command2);
    QCOMPARE(office().size(), QSize(575, 448));
}

void TestOfficeForm::refreshCountsOneResultPerArming_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("Refresh Wins") << "Command16"
                                  << "longCap";
    QTest::newRow("Refresh Losses") << "Command17"
                                    << "longCap2";
}

void TestOfficeForm::refreshCountsOneResultPerArming()
{
    // An armed refresh adds one and disarms; arming it twice first still counts one.
    QFETCH(QString, button);
    QFETCH(QString, field);
    auto& refresh = office().control<platform::CommandButton>(button.toLatin1().constData());
    auto& count = office().control<platform::TextBox>(field.toLatin1().constData());

    refresh.setEnabled(true);
    refresh.setEnabled(true);
    player::clickAt(refresh);
    QCOMPARE(count.text(), QStringLiteral("1"));
    QVERIFY(!refresh.isEnabled());
    player::clickAt(refresh);
    QCOMPARE(count.text(), QStringLiteral("1"));

    count.setText(QStringLiteral("41\r\n"));
    refresh.setEnabled(true);
    player::clickAt(refresh);
    QCOMPARE(count.text(), QStringLiteral("42"));
}

void TestOfficeForm::scheduleMatchRearmsTraining()
{
    // "Schedule Match" enables "Train Boxer" again, used or not since the last match.
    office().Command1.setEnabled(false);
    player::clickAt(office().Command11);
    QVERIFY(office().Command1.isEnabled());
    QVERIFY(!office().isVisible());
}

void TestOfficeForm::eachWayOnShowsTheNextFormFirst_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("Train Boxer, then Done")
        << QStringList{"Command1", "Command1"}
        << QStringList{"Form4 shown", "Form3 hidden", "Form3 shown", "Form4 hidden"};
    QTest::newRow("Personal Appearance, then Continue")
        << QStringList{"Command3", "Command1"}
        << QStringList{"Form6 shown", "Form3 hidden", "Form3 shown", "Form6 hidden"};
    QTest::newRow("Schedule Match") << QStringList{"Command11"} << QStringList{"Form7 shown", "Form3 hidden"};
}

void TestOfficeForm::eachWayOnShowsTheNextFormFirst()
{
    // Every button that leaves a form for the next hides its own only once the next is up,
    // so some window always is.
    QFETCH(QStringList, presses);
    QFETCH(QStringList, moves);
    FormMoves forms{&office(), &t->game.form4(), &t->game.form6(), &fight()};
    for (const QString& button : presses) {
        platform::Form* up = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                up = qobject_cast<platform::Form*>(window);
        QVERIFY(up);
        player::clickAt(up->control<platform::CommandButton>(button));
    }
    QCOMPARE(forms.seen, moves);
}

void TestOfficeForm::quitEndsTheProgramAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("left Quit") << "Command14";
    QTest::newRow("right Quit") << "Command15";
}

void TestOfficeForm::quitEndsTheProgramAtOnce()
{
    // Either "Quit" ends the run without asking, the About form open or not.
    QFETCH(QString, button);
    auto& quit = office().control<platform::CommandButton>(button.toLatin1().constData());
    office().intCap.setText(QStringLiteral("7"));
    QVERIFY(endsTheProgram([&quit] { player::clickAt(quit); }));
    QVERIFY(t->messageBox.shown.isEmpty());
    QVERIFY(t->files.requests.isEmpty());
}

VADRIK_TEST_MAIN(TestOfficeForm)
#include "tst_office_form.moc"
