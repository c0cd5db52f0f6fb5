// Knockouts: every knockout draw closes the scorecard, hands the result to the office,
// clears the round buttons away and leaves only "Continue" to press.
#include "bout.h"
#include "doubles/game_test.h"

#include <QTest>

#include <memory>

class TestKnockouts : public GameTest {
    Q_OBJECT
public:
    TestKnockouts() : GameTest(Stage::FightNight) {}

private slots:
    void closesTheBout_data();
    void closesTheBout();
};

void TestKnockouts::closesTheBout_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("youWin");
    QTest::newRow("round 1, draw 3: you knock him out") << 1 << 3 << true;
    QTest::newRow("round 2, draw 3: he knocks you out") << 2 << 3 << false;
    QTest::newRow("round 4, draw 3: you knock him out") << 4 << 3 << true;
    QTest::newRow("round 5, draw 3: he knocks you out") << 5 << 3 << false;
    QTest::newRow("round 6, draw 3: you knock him out") << 6 << 3 << true;
    QTest::newRow("round 6, draw 4: he knocks you out") << 6 << 4 << false;
    QTest::newRow("round 7, draw 3: you knock him out") << 7 << 3 << true;
    QTest::newRow("round 7, draw 4: he knocks you out") << 7 << 4 << false;
    QTest::newRow("round 8, draw 3: you knock him out") << 8 << 3 << true;
    QTest::newRow("round 8, draw 4: he knocks you out") << 8 << 4 << false;
    QTest::newRow("round 9, draw 3: you knock him out") << 9 << 3 << true;
    QTest::newRow("round 9, draw 4: he knocks you out") << 9 << 4 << false;
}

void TestKnockouts::closesTheBout()
{
    // Earlier rounds keep their one score; "KO" goes to the winner's box of the round,
    // "-" to the loser's and to both boxes of every later round. The winner's refresh
    // button is armed; the round buttons go from round 2 on, in order, then the
    // round's own; "Continue" is armed and "Judges Decision?" stays disarmed.
    QFETCH(int, round);
    QFETCH(int, draw);
    QFETCH(bool, youWin);
    bout::playRounds(*t, 1, round - 1, bout::heWins);

    QStringList hidden;
    std::vector<std::unique_ptr<bout::OnEvent>> watches;
    for (int r = 1; r <= 12; ++r) {
        platform::CommandButton* button = &bout::roundButton(fight(), r);
        watches.push_back(std::make_unique<bout::OnEvent>(*button, QEvent::Hide,
                                                          [&hidden, button] { hidden << button->objectName(); }));
    }

    bout::pressRound(*t, round, draw);
    for (int r = 1; r <= 12; ++r) {
        QStringList you{"-"}, him{"-"};
        if (r < round) {
            you = {"9"};
            him = {"10"};
        }
        if (r == round)
            (youWin ? you : him) = {"KO"};
        QCOMPARE(bout::youBox(fight(), r).items(), you);
        QCOMPARE(bout::himBox(fight(), r).items(), him);
    }

    QStringList order;
    for (int r = std::max(round, 2); r <= 12; ++r)
        order << QStringLiteral("Command%1").arg(13 - r);
    if (round == 1)
        order << QStringLiteral("Command12");
    QCOMPARE(hidden, order);

    const Form3& office = t->game.form3();
    QCOMPARE(office.Command16.isEnabled(), youWin);
    QCOMPARE(office.Command17.isEnabled(), !youWin);
    QVERIFY(fight().Command13.isEnabled());
    QVERIFY(fight().Command14.isVisibleTo(&fight()));
    QVERIFY(!fight().Command14.isEnabled());
    QVERIFY(!fight().Command15.isVisibleTo(&fight()));
    QVERIFY(!fight().Command16.isVisibleTo(&fight()));
    QVERIFY(t->messageBox.shown.isEmpty());
    QCOMPARE(fight().List1.count(), 1);
}

VADRIK_TEST_MAIN(TestKnockouts)
#include "tst_knockouts.moc"
