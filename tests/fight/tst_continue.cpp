// "Continue": the reminder, the fight form back to its start look with every list
// emptied, the office shown with its armed refresh button, and bout after bout.
#include "bout.h"
#include "doubles/game_test.h"

#include <QTest>

#include <memory>

namespace {

enum class Ending { KnockoutByYou, KnockoutByHim, DecisionForYou, DecisionForHim };

const QString reminder = QStringLiteral("Reminder: Refresh wins and losses after each fight");

}  // namespace

class TestContinue : public GameTest {
    Q_OBJECT
public:
    TestContinue() : GameTest(Stage::FightNight) {}

private slots:
    void returnsToTheOffice_data();
    void returnsToTheOffice();
    void showsTheOfficeBeforeHidingTheFight();
    void nextBoutStartsAfresh();
    void unrefreshedResultStaysArmed_data();
    void unrefreshedResultStaysArmed();
    void outOfTurnPressLeavesNoListToFail_data();
    void outOfTurnPressLeavesNoListToFail();

private:
    void fightTo(Ending ending);
    void pressContinue();
};

void TestContinue::fightTo(Ending ending)
{
    switch (ending) {
    case Ending::KnockoutByYou:
        bout::pressRound(*t, 1, 3);
        break;
    case Ending::KnockoutByHim:
        bout::playRounds(*t, 1, 8, bout::youWin);
        bout::pressRound(*t, 9, 4);
        break;
    case Ending::DecisionForYou:
    case Ending::DecisionForHim:
        bout::playRounds(*t, 1, 12, bout::heWins);
        t->random.drawNext(ending == Ending::DecisionForYou ? 7 : 8, 8);
        player::clickAt(fight().Command14);
        break;
    }
}

void TestContinue::pressContinue()
{
    player::clickAt(fight().Command13);
    QVERIFY(QTest::qWaitForWindowExposed(&office()));
}

void TestContinue::returnsToTheOffice_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("armed");
    QTest::newRow("after you knock him out in round 1") << Ending::KnockoutByYou << "Command16";
    QTest::newRow("after he knocks you out in round 9") << Ending::KnockoutByHim << "Command17";
    QTest::newRow("after YOU WIN! by decision") << Ending::DecisionForYou << "Command16";
    QTest::newRow("after HE WINS! by decision") << Ending::DecisionForHim << "Command17";
}

void TestContinue::returnsToTheOffice()
{
    // The reminder shows over the finished bout; then the fight form has its start
    // look with all 25 lists empty and is hidden, and the office is back with the
    // result's refresh button still armed and the record as it was.
    QFETCH(Ending, ending);
    QFETCH(QString, armed);
    fightTo(ending);
    const qsizetype shownBefore = t->messageBox.shown.size();
    QStringList whileReminded;
    t->messageBox.whileShown = [&](const QString&) {
        int entries = fight().List1.count();
        for (const QStringList& box : bout::scorecard(fight()))
            entries += box.size();
        whileReminded << QStringLiteral("%1 entries, fight form %2, office %3, continue %4")
                             .arg(entries)
                             .arg(fight().isVisible() ? "shown" : "hidden")
                             .arg(office().isVisible() ? "shown" : "hidden")
                             .arg(fight().Command13.isEnabled() ? "armed" : "disarmed");
    };

    pressContinue();
    QCOMPARE(t->messageBox.shown.mid(shownBefore), QStringList{reminder});
    QCOMPARE(whileReminded, QStringList{"25 entries, fight form shown, office hidden, continue armed"});
    const QStringList faults = bout::unlikeTheStartLook(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QCOMPARE(fight().List1.count(), 0);
    QVERIFY(!fight().isVisible());
    QVERIFY(office().isVisible());
    for (platform::CommandButton* refresh : {&office().Command16, &office().Command17})
        QCOMPARE(refresh->isEnabled(), refresh->objectName() == armed);
    QCOMPARE(office().longCap.text(), QStringLiteral("0"));
    QCOMPARE(office().longCap2.text(), QStringLiteral("0"));

    player::clickAt(office().control<platform::CommandButton>(armed.toLatin1().constData()));
    const bool won = armed == QLatin1String("Command16");
    QCOMPARE(office().longCap.text(), QLatin1String(won ? "1" : "0"));
    QCOMPARE(office().longCap2.text(), QLatin1String(won ? "0" : "1"));
}

void TestContinue::showsTheOfficeBeforeHidingTheFight()
{
    // "Continue" hides the fight form only once the office is up, so some window always is.
    fightTo(Ending::KnockoutByYou);
    FormMoves moves{&fight(), &office()};
    pressContinue();
    QCOMPARE(moves.seen, (QStringList{"Form3 shown", "Form7 hidden"}));
}

void TestContinue::nextBoutStartsAfresh()
{
    // Bout after bout the name list holds only the current bout's name, and the
    // opponent list keeps its 41 names and whatever the player typed there.
    office().txtNotepad.setText(QStringLiteral("Corin Vale\r\n"));
    player::type(fight(), QStringLiteral("Dell Marrow"));
    fightTo(Ending::KnockoutByYou);
    pressContinue();

    office().txtNotepad.setText(QStringLiteral("Semisi Fale\r\n"));
    QVERIFY(bout::schedule(*t));
    QCOMPARE(fight().List1.items(), QStringList{"Semisi Fale\r\n"});
    QCOMPARE(fight().Combo1.count(), 41);
    QCOMPARE(fight().Combo1.currentText(), QStringLiteral("Dell Marrow"));
    const QStringList faults = bout::unlikeTheStartLook(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

    fightTo(Ending::DecisionForHim);
    pressContinue();
    QCOMPARE(fight().List1.count(), 0);
    for (const QStringList& box : bout::scorecard(fight()))
        QVERIFY(box.isEmpty());
    QCOMPARE(fight().Combo1.count(), 41);
}

void TestContinue::unrefreshedResultStaysArmed_data()
{
    QTest::addColumn<Ending>("second");
    QTest::addColumn<QString>("wins");
    QTest::addColumn<QString>("losses");
    QTest::newRow("a win left uncounted, then a loss: each counts once") << Ending::DecisionForHim << "1"
                                                                         << "1";
    QTest::newRow("a win left uncounted, then a win: one press counts one") << Ending::DecisionForYou << "1"
                                                                            << "0";
}

void TestContinue::unrefreshedResultStaysArmed()
{
    // A refresh button armed by an earlier bout stays armed through the next one;
    // arming it again adds nothing, and each armed button counts its own result once.
    QFETCH(Ending, second);
    QFETCH(QString, wins);
    QFETCH(QString, losses);
    fightTo(Ending::KnockoutByYou);
    pressContinue();
    QVERIFY(bout::schedule(*t));
    fightTo(second);
    pressContinue();

    for (platform::CommandButton* refresh : {&office().Command16, &office().Command17})
        if (refresh->isEnabled())
            player::clickAt(*refresh);
    QCOMPARE(office().longCap.text(), wins);
    QCOMPARE(office().longCap2.text(), losses);
    QVERIFY(!office().Command16.isEnabled());
    QVERIFY(!office().Command17.isEnabled());
}

void TestContinue::outOfTurnPressLeavesNoListToFail_data()
{
    QTest::addColumn<bool>("thenKnockout");
    QTest::addColumn<QString>("left");
    QTest::newRow("round 12 first, then the decision: rounds 1 to 11 empty") << false << QString();
    QTest::newRow("round 12 first, then a knockout in round 1: round 12 keeps its later entry")
        << true << QStringLiteral("-");
}

void TestContinue::outOfTurnPressLeavesNoListToFail()
{
    // Tab reaches the covered "Calculate RD 12" past the 24 boxes and Space presses it.
    // "Continue" then passes over the lists that hold nothing, takes the first entry
    // off every other list, and does all its other steps.
    QFETCH(bool, thenKnockout);
    QFETCH(QString, left);
    for (int box = 0; box < 25; ++box)
        QTest::keyClick(player::focused(fight()), Qt::Key_Tab);
    QCOMPARE(player::focused(fight()), &fight().Command1);
    t->random.drawNext(1, 6);
    QTest::keyClick(player::focused(fight()), Qt::Key_Space);
    QCOMPARE(bout::youBox(fight(), 12).items(), QStringList{"10"});
    QVERIFY(fight().Command12.isVisibleTo(&fight()));
    if (thenKnockout) {
        fightTo(Ending::KnockoutByYou);
    } else {
        t->random.drawNext(7, 8);
        player::clickAt(fight().Command14);
    }
    QVERIFY(office().Command16.isEnabled());

    pressContinue();
    QCOMPARE(t->messageBox.shown.last(), reminder);
    for (int round = 1; round <= 12; ++round) {
        const QStringList expected = round == 12 && !left.isEmpty() ? QStringList{left} : QStringList{};
        QCOMPARE(bout::youBox(fight(), round).items(), expected);
        QCOMPARE(bout::himBox(fight(), round).items(), expected);
    }
    QCOMPARE(fight().List1.count(), 0);
    for (int round = 1; round <= 12; ++round)
        QVERIFY(bout::roundButton(fight(), round).isVisibleTo(&fight()));
    QVERIFY(fight().Command14.isVisibleTo(&fight()) && !fight().Command14.isEnabled());
    QVERIFY(!fight().Command13.isEnabled());
    QVERIFY(!fight().Command15.isVisibleTo(&fight()) && !fight().Command16.isVisibleTo(&fight()));
    QVERIFY(!fight().isVisible());
    QVERIFY(office().isVisible());
    QVERIFY(office().Command16.isEnabled());
}

VADRIK_TEST_MAIN(TestContinue)
#include "tst_continue.moc"
