// The judges' decision after twelve rounds: the analyst's note, one of eight verdicts
// drawn after it, the result handed to the office, and the sign in place of the button.
#include "bout.h"
#include "doubles/game_test.h"

#include <QTest>

#include <memory>

class TestDecision : public GameTest {
    Q_OBJECT
public:
    TestDecision() : GameTest(Stage::FightNight) {}

private slots:
    void announcesTheVerdict_data();
    void announcesTheVerdict();
};

void TestDecision::announcesTheVerdict_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("youWin");
    QTest::newRow("draw 1: you win 2 to 1")
        << 1 << QStringLiteral("Emil rules for you, Rolf rules for him, Anselm rules for you.") << true;
    QTest::newRow("draw 2: he wins 2 to 1")
        << 2 << QStringLiteral("Emil rules for you, Rolf rules for him, Anselm rules for him.") << false;
    QTest::newRow("draw 3: he wins 2 to 1")
        << 3 << QStringLiteral("Emil rules for him, Rolf rules for him, Anselm rules for you.") << false;
    QTest::newRow("draw 4: you win 2 to 1")
        << 4 << QStringLiteral("Emil rules for you, Rolf rules for you, Anselm rules for him.") << true;
    QTest::newRow("draw 5: he wins 2 to 1")
        << 5 << QStringLiteral("Emil rules for him, Rolf rules for you, Anselm rules for him.") << false;
    QTest::newRow("draw 6: you win 2 to 1")
        << 6 << QStringLiteral("Emil rules for him, Rolf rules for you, Anselm rules for you.") << true;
    QTest::newRow("draw 7: you win 3 to 0")
        << 7 << QStringLiteral("Emil rules for you, Rolf rules for you, Anselm rules for you.") << true;
    QTest::newRow("draw 8: he wins 3 to 0")
        << 8 << QStringLiteral("Emil rules for him, Rolf rules for him, Anselm rules for him.") << false;
}

void TestDecision::announcesTheVerdict()
{
    // The note, then the verdict; the draw comes after the note, the office button is
    // armed before the verdict shows, and only after it do "Continue" arm, "Judges
    // Decision?" go and the winner's sign show, disabled. Every row is fought with
    // every round won by the side the judges then rule against: the scorecard,
    // which stays as it is, decides nothing. The sign does nothing when clicked.
    QFETCH(int, draw);
    QFETCH(QString, verdict);
    QFETCH(bool, youWin);
    bout::playRounds(*t, 1, 12, youWin ? bout::heWins : bout::youWin);
    const QList<QStringList> scorecard = bout::scorecard(fight());
    const QString rank = t->game.form3().intCap.text();
    QVERIFY(fight().Command14.isEnabled());

    Form3& office = t->game.form3();
    platform::CommandButton& winnersRefresh = youWin ? office.Command16 : office.Command17;
    platform::CommandButton& losersRefresh = youWin ? office.Command17 : office.Command16;
    platform::CommandButton& sign = youWin ? fight().Command15 : fight().Command16;
    const qsizetype drawsBefore = t->random.seeds.size();
    QStringList seen;
    t->messageBox.whileShown = [&](const QString&) {
        seen << QStringLiteral("draws %1, refresh %2, signs %3, decision %4, continue %5")
                    .arg(t->random.seeds.size() - drawsBefore)
                    .arg(winnersRefresh.isEnabled() || losersRefresh.isEnabled() ? "armed" : "disarmed")
                    .arg(fight().Command15.isVisibleTo(&fight()) || fight().Command16.isVisibleTo(&fight()) ? "shown"
                                                                                                            : "hidden")
                    .arg(fight().Command14.isVisibleTo(&fight()) ? "shown" : "hidden")
                    .arg(fight().Command13.isEnabled() ? "armed" : "disarmed");
    };

    t->random.drawNext(draw, 8);
    player::clickAt(fight().Command14);
    QCOMPARE(t->messageBox.shown,
             (QStringList{QStringLiteral("The scores below are scored by ringside analyst Greta Olvanson, the "
                                         "scores that decide the bout are tabulated by ringside judges, Emil "
                                         "Fanshawe, Rolf Quennell, and Anselm Tarrow."),
                          verdict}));
    QCOMPARE(seen, (QStringList{"draws 0, refresh disarmed, signs hidden, decision shown, continue disarmed",
                                "draws 1, refresh armed, signs hidden, decision shown, continue disarmed"}));
    QVERIFY(winnersRefresh.isEnabled());
    QVERIFY(!losersRefresh.isEnabled());
    QVERIFY(!fight().Command14.isVisibleTo(&fight()));
    QVERIFY(sign.isVisibleTo(&fight()));
    QVERIFY(!sign.isEnabled());
    QVERIFY(!(youWin ? fight().Command16 : fight().Command15).isVisibleTo(&fight()));
    QVERIFY(fight().Command13.isEnabled());
    QCOMPARE(bout::scorecard(fight()), scorecard);
    QCOMPARE(t->game.form3().intCap.text(), rank);

    t->messageBox.whileShown = nullptr;
    player::clickAt(sign);
    QCOMPARE(t->messageBox.shown.size(), 2);
    QVERIFY(sign.isVisibleTo(&fight()));
    QVERIFY(fight().isVisible());
}

VADRIK_TEST_MAIN(TestDecision)
#include "tst_decision.moc"
