// The fight form as "Schedule Match" opens it: the start look, the opponent list,
// the name handed over, the scorecard's columns, and closing through the frame.
#include "bout.h"
#include "doubles/game_test.h"
#include "doubles/program_end.h"

#include <QScrollBar>
#include <QTest>

class TestFightForm : public GameTest {
    Q_OBJECT
public:
    TestFightForm() : GameTest(Stage::Office) {}

private slots:
    void opensOnTheScheduledLook();
    void offersTheRosterAsOpponents();
    void listsTheNameAsHandedOver_data();
    void listsTheNameAsHandedOver();
    void standsEachRoundInItsColumn_data();
    void standsEachRoundInItsColumn();
    void closingTheFormEndsTheProgram();
};

void TestFightForm::opensOnTheScheduledLook()
{
    // All round buttons up with round 1's in front, the result buttons disarmed, the
    // scorecard empty, the office hidden, and the focus in the opponent list.
    QVERIFY(bout::schedule(*t));
    const QStringList faults = bout::unlikeTheStartLook(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QVERIFY(!t->game.form3().isVisible());
    QVERIFY(!fight().List1.isEnabled());
    QCOMPARE(player::focused(fight()), &fight().Combo1);
    QCOMPARE(fight().size(), QSize(626, 487));
}

void TestFightForm::offersTheRosterAsOpponents()
{
    // The opponent list holds the 41 roster names in roster order, its edit field empty.
    QVERIFY(bout::schedule(*t));
    QStringList offered;
    for (int i = 0; i < fight().Combo1.count(); ++i)
        offered << fight().Combo1.itemText(i);
    const QStringList roster{
        "Corin Vale",      "Bastian Kreel", "Rafael Ostin",  "Dell Marrow",       "Milo Idris Koval",
        "Silvan Rieck",    "Piotr Hanzel",  "Deacon Ormsby", "Lucio Marant",      "Cal Dervin",
        "Mateo Ferrant",   "Lorne Ashbury", "Ramon Esquel",  "Wade Pellam Jr.",   "Tito San Varro",
        "Garrick Doane",   "Semisi Fale",   "Enzo Parrino",  "Nestor Ruy Olmedo", "Curtis Hallam Jr.",
        "Ivan Sotelo",     "Brendan Lusk",  "Tariq Beloe",   "Kofi Adjani",       "Mauro Tellez",
        "Ronnie Dufresne", "Alvin Petrak",  "Lamont Kitson", "Orlan Batts",       "Denny Rourke",
        "Lino Carbone",    "Quentin Mabry", "Efrain Solis",  "Cyrus Whitlock",    "Reggie Tambor",
        "Calvin Stroud",   "Tyrell Vance",  "Gavin Sarto",   "Damon Kettle",      "Victor Almanza",
        "Thunderclap",
    };
    QCOMPARE(offered, roster);
    QCOMPARE(fight().Combo1.currentText(), QString());
    QVERIFY(fight().Combo1.isEditable());
}

void TestFightForm::listsTheNameAsHandedOver_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name field: one empty entry") << QString();
    QTest::newRow("loaded name: its line end kept") << QStringLiteral("Corin Vale\r\n");
}

void TestFightForm::listsTheNameAsHandedOver()
{
    // The name list's one entry is the office's name field, unchanged, and it shows
    // whole on the list's one line.
    QFETCH(QString, name);
    t->game.form3().txtNotepad.setText(name);
    QVERIFY(bout::schedule(*t));
    platform::ListBox& list = fight().List1;
    QCOMPARE(list.items(), QStringList{name});
    QVERIFY(list.viewport()->rect().contains(list.visualItemRect(list.item(0))));
    QVERIFY(!list.verticalScrollBar()->isVisible());
}

void TestFightForm::standsEachRoundInItsColumn_data()
{
    QTest::addColumn<int>("round");
    for (int round = 1; round <= 12; ++round)
        QTest::newRow(qPrintable(QStringLiteral("round %1").arg(round))) << round;
}

void TestFightForm::standsEachRoundInItsColumn()
{
    // Round r's You box stands under "RD r" beside "You", its Him box below beside
    // "Him", inside the scorecard's column outline.
    QFETCH(int, round);
    QVERIFY(bout::schedule(*t));
    const platform::Label* caption = nullptr;
    const platform::Label* you = nullptr;
    const platform::Label* him = nullptr;
    for (const platform::Label* label : fight().Frame1.findChildren<platform::Label*>()) {
        if (label->text() == QStringLiteral("RD %1").arg(round))
            caption = label;
        if (label->text() == QLatin1String("You"))
            you = label;
        if (label->text() == QLatin1String("Him"))
            him = label;
    }
    QVERIFY(caption && you && him);
    const QRect youBox = bout::youBox(fight(), round).geometry();
    const QRect himBox = bout::himBox(fight(), round).geometry();
    QCOMPARE(youBox.left(), caption->x());
    QCOMPARE(himBox.left(), caption->x());
    QVERIFY(you->geometry().bottom() < youBox.top());
    QVERIFY(youBox.bottom() < him->y());
    QVERIFY(him->geometry().bottom() < himBox.top());

    // One column outline holds both boxes; the caption stands in the strip above it.
    int holding = 0;
    for (const platform::Shape* shape : fight().Frame1.findChildren<platform::Shape*>()) {
        const QRect outline = shape->geometry();
        if (!outline.contains(youBox) || !outline.contains(himBox))
            continue;
        ++holding;
        QVERIFY(caption->geometry().bottom() < outline.top());
        QVERIFY(outline.left() < caption->x() && caption->geometry().right() < outline.right());
    }
    QCOMPARE(holding, 1);
}

void TestFightForm::closingTheFormEndsTheProgram()
{
    // Closing the fight form through its frame ends the run, as the office's "Quit" does.
    QVERIFY(bout::schedule(*t));
    QVERIFY(endsTheProgram([this] { fight().close(); }));
}

VADRIK_TEST_MAIN(TestFightForm)
#include "tst_fight_form.moc"
