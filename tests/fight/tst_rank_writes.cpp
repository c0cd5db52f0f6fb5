// Rank writes: the draws of rounds 1, 4, 5 and 8 that write the office's rank as the
// whole number 5 below the rank rounded down, or below the start rank 100 when the rank
// holds no number, and every other draw of every round leaving it alone.
#include "bout.h"
#include "doubles/game_test.h"

#include <QTest>

#include <map>
#include <memory>
#include <set>

// Each row names a round, a draw and the rank's text before and after. The test body plays up to
// that round, sets the rank, forces the draw and checks both the final text and the moment it
// changed.
class TestRankWrites : public GameTest {
    Q_OBJECT
public:
    TestRankWrites() : GameTest(Stage::FightNight) {}

private slots:
    void lowersTheRankOnItsDraws_data();
    void lowersTheRankOnItsDraws();
};

void TestRankWrites::lowersTheRankOnItsDraws_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Maps a round to the draws that lower the rank; a round missing here, such as 2, must leave
    // it alone on every draw.
    const std::map<int, std::set<int>> writes{
        {1, {1, 4, 5, 6, 7, 8, 10}}, {4, {1, 6, 8, 10}}, {5, {1, 4, 6, 8, 10}}, {8, {3, 5}}};
    for (int round = 1; round <= 12; ++round)
        for (int draw = 1; draw <= bout::drawSize[round]; ++draw) {
            // The count comes first because at() throws for a round that has no entry.
            const bool lowers = writes.count(round) && writes.at(round).count(draw);
            QTest::addRow("round %d, draw %d: %s", round, draw, lowers ? "rank 100 to 95" : "rank stays")
                << round << draw << QStringLiteral("100") << QString::fromLatin1(lowers ? "95" : "100");
        }
    QTest::newRow("round 1, draw 1: rank 37 to 32") << 1 << 1 << QStringLiteral("37") << QStringLiteral("32");
    QTest::newRow("round 4, draw 6: rank 2 to -3") << 4 << 6 << QStringLiteral("2") << QStringLiteral("-3");
    QTest::newRow("round 5, draw 4: rank -3 to -8") << 5 << 4 << QStringLiteral("-3") << QStringLiteral("-8");
    QTest::newRow("round 8, draw 3: loaded rank with its line end")
        << 8 << 3 << QStringLiteral("98\r\n") << QStringLiteral("93");
    // 12.5 goes down to 12, and 12 less 5 is 7.
    QTest::newRow("round 1, draw 4: a fraction is rounded down first")
        << 1 << 4 << QStringLiteral("12.5") << QStringLiteral("7");
    // Rounding down takes -0.5 to -1 and so to -6; cutting off the fraction would give -5.
    QTest::newRow("round 4, draw 1: below zero rounded down too")
        << 4 << 1 << QStringLiteral("-0.5") << QStringLiteral("-6");
    QTest::newRow("round 5, draw 6: a loaded rank in exponent form")
        << 5 << 6 << QStringLiteral("1e3\r\n") << QStringLiteral("995");
    // Doubles near 1e300 lie much further apart than 5, so the subtraction changes nothing and
    // only the text gains its plus sign.
    QTest::newRow("round 1, draw 5: beyond plain digits still whole")
        << 1 << 5 << QStringLiteral("1e300") << QStringLiteral("1e+300");
    QTest::newRow("round 8, draw 5: a rank that is no number, from the start rank")
        << 8 << 5 << QStringLiteral("champ\r\n") << QStringLiteral("95");
    QTest::newRow("round 1, draw 10: an empty rank, from the start rank")
        << 1 << 10 << QString() << QStringLiteral("95");
    // 1,048,576 nines far exceed the largest double, about 1.8e308, so the result is 100 less 5.
    QTest::newRow("round 4, draw 8: a mebibyte of nines, no number a double holds")
        << 4 << 8 << QString(1 << 20, u'9') << QStringLiteral("95");
}

void TestRankWrites::lowersTheRankOnItsDraws()
{
    // The rank is written once the round's scorecard entries are all in, and before
    // any round button goes.
    QFETCH(int, round);
    QFETCH(int, draw);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // For round 1 the range is 1 to 0, so no round is played first. The rank is set only
    // afterwards, so nothing the earlier rounds did to it carries over.
    bout::playRounds(*t, 1, round - 1, bout::heWins);
    platform::TextBox& rank = t->game.form3().intCap;
    rank.setText(before);

    // Every scorecard entry and every hidden button notes the rank's text at that moment; hooking
    // up after the earlier rounds keeps their entries out.
    QStringList ranksSeen;
    for (int r = 1; r <= 12; ++r)
        for (platform::ListBox* box : {&bout::youBox(fight(), r), &bout::himBox(fight(), r)})
            connect(box->model(), &QAbstractItemModel::rowsInserted, this,
                    [&] { ranksSeen << QStringLiteral("append at ") + rank.text(); });
    std::vector<std::unique_ptr<bout::OnEvent>> watches;
    for (int r = 1; r <= 12; ++r)
        watches.push_back(std::make_unique<bout::OnEvent>(bout::roundButton(fight(), r), QEvent::Hide, [&] {
            ranksSeen << QStringLiteral("hide at ") + rank.text();
        }));

    bout::pressRound(*t, round, draw);
    QCOMPARE(rank.text(), after);
    // With nothing recorded, the loop below would pass without checking anything.
    QVERIFY(!ranksSeen.isEmpty());
    // Only rows whose text changes can prove the order; where before equals after, both kinds of
    // note expect the same rank.
    for (const QString& seen : ranksSeen)
        QCOMPARE(seen, (seen.startsWith(QLatin1String("append")) ? QStringLiteral("append at ") + before
                                                                 : QStringLiteral("hide at ") + after));
}

VADRIK_TEST_MAIN(TestRankWrites)
#include "tst_rank_writes.moc"
