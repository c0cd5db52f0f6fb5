// One whole bout in a real X server: every click is a real pointer event sent to the
// screen by xdotool, so the window system and the stacking decide what it presses.
#include "bout.h"
#include "doubles/screen.h"

#include <QTest>

class TestRealBout : public QObject {
    Q_OBJECT
private slots:
    void wholeBoutThroughRealClicks();
};

void TestRealBout::wholeBoutThroughRealClicks()
{
    // From the title menu to fight night, twelve clicks at the round buttons' place,
    // the judges' decision, "Continue", and the office's armed "Refresh Wins".
    TestGame t;
    Game& game = t.game;
    game.start();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form1()));
    QVERIFY(screen::clickAt(game.form1().Command1));
    QTRY_VERIFY(game.form2().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&game.form2()));
    QVERIFY(screen::clickAt(game.form2().Command1));
    QTRY_VERIFY(game.form3().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&game.form3()));
    Form3& office = game.form3();
    QVERIFY(screen::clickAt(office.Command11));
    QTRY_VERIFY(game.form7().isVisible());
    Form7& fight = game.form7();
    QVERIFY(QTest::qWaitForWindowExposed(&fight));
    QVERIFY(!office.isVisible());

    // Round by round: you, him, you, him, him, him, you, you, him, him, him, you.
    const int draws[13] = {0, 10, 5, 3, 9, 2, 12, 7, 1, 6, 4, 9, 5};
    for (int round = 1; round <= 12; ++round) {
        t.random.drawNext(draws[round], bout::drawSize[round]);
        QVERIFY(screen::clickAt(fight.Command12));
        QTRY_VERIFY(!bout::roundButton(fight, round).isVisible());
    }
    QTRY_VERIFY(fight.Command14.isEnabled());

    t.random.drawNext(4, 8);
    QVERIFY(screen::clickAt(fight.Command14));
    QTRY_VERIFY(fight.Command15.isVisible());
    const QStringList you{"10", "9", "10", "9", "9", "9", "10", "10", "9", "9", "9", "10"};
    for (int round = 1; round <= 12; ++round) {
        QCOMPARE(bout::youBox(fight, round).items(), QStringList{you[round - 1]});
        QCOMPARE(bout::himBox(fight, round).items(), QStringList{you[round - 1] == "10" ? "9" : "10"});
    }
    QVERIFY(!fight.Command15.isEnabled());
    QVERIFY(!fight.Command14.isVisible());
    QCOMPARE(t.messageBox.shown.last(),
             QStringLiteral("Emil rules for you, Rolf rules for you, Anselm rules for him."));

    QVERIFY(screen::clickAt(fight.Command13));
    QTRY_VERIFY(office.isVisible() && !fight.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&office));
    QCOMPARE(t.messageBox.shown.size(), 3);
    for (const QStringList& box : bout::scorecard(fight))
        QVERIFY(box.isEmpty());

    QVERIFY(screen::clickAt(office.Command16));
    QTRY_COMPARE(office.longCap.text(), QStringLiteral("1"));
    QVERIFY(!office.Command16.isEnabled());
    QCOMPARE(office.longCap2.text(), QStringLiteral("0"));
    QCOMPARE(office.intCap.text(), QStringLiteral("95"));
}

VADRIK_TEST_MAIN(TestRealBout)
#include "tst_real_bout.moc"
