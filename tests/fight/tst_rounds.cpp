// Round scoring: every scored draw of every round, pressed at the round buttons'
// place, scores that round alone and uncovers the next round's button.
#include "bout.h"
#include "doubles/game_test.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

struct RoundRow {
    int round;
    QList<int> youWin;
    QList<int> heWins;
};

// The scored draws of each round.
const QList<RoundRow> scoredDraws{
    {1, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}},  {2, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}},
    {3, {1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}},   {4, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}},
    {5, {1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}},  {6, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}},
    {7, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}}, {8, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}},
    {9, {1, 5, 7, 9, 11}, {2, 6, 8, 10, 12}}, {10, {1, 3, 5, 7}, {2, 4, 6, 8}},
    {11, {1, 3, 5, 7, 10}, {2, 4, 6, 8, 9}},  {12, {1, 3, 5}, {2, 4, 6}},
};

}  // namespace

class TestRounds : public GameTest {
    Q_OBJECT
public:
    TestRounds() : GameTest(Stage::FightNight) {}

private slots:
    void scoresTheRoundAndUncoversTheNext_data();
    void scoresTheRoundAndUncoversTheNext();
};

void TestRounds::scoresTheRoundAndUncoversTheNext_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("youEntry");
    QTest::addColumn<QString>("himEntry");
    for (const RoundRow& row : scoredDraws) {
        for (int draw : row.youWin)
            QTest::addRow("round %d, draw %d: you win the round", row.round, draw)
                << row.round << draw << QStringLiteral("10") << QStringLiteral("9");
        for (int draw : row.heWins)
            QTest::addRow("round %d, draw %d: he wins the round", row.round, draw)
                << row.round << draw << QStringLiteral("9") << QStringLiteral("10");
    }
}

void TestRounds::scoresTheRoundAndUncoversTheNext()
{
    // A scored press appends to its round's You box, then to its Him box, and nowhere
    // else; its button goes and the next click at the place presses the next round.
    // Only round 12 arms "Judges Decision?", and it does so before it draws.
    QFETCH(int, round);
    QFETCH(int, draw);
    QFETCH(QString, youEntry);
    QFETCH(QString, himEntry);
    bout::playRounds(*t, 1, round - 1, bout::heWins);

    QStringList appends;
    for (int r = 1; r <= 12; ++r)
        for (platform::ListBox* box : {&bout::youBox(fight(), r), &bout::himBox(fight(), r)})
            connect(box->model(), &QAbstractItemModel::rowsInserted, this,
                    [&appends, box] { appends << box->objectName(); });
    const qsizetype drawsBefore = t->random.seeds.size();
    qsizetype drawsWhenArmed = -1;
    const bout::OnEvent armed(fight().Command14, QEvent::EnabledChange,
                              [&] { drawsWhenArmed = t->random.seeds.size(); });

    bout::pressRound(*t, round, draw);
    const QString you = bout::youBox(fight(), round).objectName();
    const QString him = bout::himBox(fight(), round).objectName();
    QCOMPARE(appends, (QStringList{you, him}));
    QCOMPARE(bout::youBox(fight(), round).items(), QStringList{youEntry});
    QCOMPARE(bout::himBox(fight(), round).items(), QStringList{himEntry});
    QVERIFY(!bout::roundButton(fight(), round).isVisibleTo(&fight()));
    QVERIFY(!fight().Command13.isEnabled());
    QCOMPARE(fight().Command14.isEnabled(), round == 12);
    QCOMPARE(drawsWhenArmed, round == 12 ? drawsBefore : -1);

    bout::pressRound(*t, round < 12 ? round + 1 : 12, bout::youWin);
    if (round < 12) {
        QCOMPARE(bout::youBox(fight(), round + 1).items(), QStringList{"10"});
        QCOMPARE(appends.size(), 4);
    } else {
        for (int r = 1; r <= 12; ++r)
            QVERIFY(!bout::roundButton(fight(), r).isVisibleTo(&fight()));
        QCOMPARE(appends.size(), 2);
    }
}

VADRIK_TEST_MAIN(TestRounds)
#include "tst_rounds.moc"
