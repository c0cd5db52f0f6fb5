// The random draw: one reseed from the clock right before each draw, and every whole
// number from 1 to n equally likely across the clock's readings through a day.
#include "common/random_draw.h"
#include "doubles/doubles.h"

#include <QTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Logs the calls in the order they come, so a test sees which value a reseed governs.
class CallLog final : public platform::RandomSource {
public:
    void reseed(float seed) override { calls << QStringLiteral("reseed %1").arg(seed); }
    float next() override
    {
        calls << QStringLiteral("next");
        return 0.0f;
    }
    QStringList calls;
};

class SteppingClock final : public platform::Clock {
public:
    double secondsSinceMidnight() override { return seconds; }
    double seconds = 0;
};

// The chi-square value above which a fair draw lands about once in a million
// (Wilson-Hilferty), for df degrees of freedom.
double chiSquareBound(int df)
{
    const double z = 4.753;
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

double chiSquare(const std::vector<long long>& counts)
{
    long long total = 0;
    for (long long c : counts)
        total += c;
    const double expected = double(total) / double(counts.size());
    double sum = 0;
    for (long long c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

}  // namespace

class TestRandomDraw : public QObject {
    Q_OBJECT
private slots:
    void reseedsFromTheClockBeforeEachDraw();
    void reseedsBeforeTakingTheValue();
    void mapsTheUnitIntervalOntoOneToN_data();
    void mapsTheUnitIntervalOntoOneToN();
    void uniformAcrossADayOfClockReadings();
};

void TestRandomDraw::reseedsFromTheClockBeforeEachDraw()
{
    // Each draw reads the clock as single-precision seconds and reseeds with them.
    FixedClock clock;
    ScriptedRandom random;
    common::RandomDraw draw(clock, random);
    clock.seconds = 45296.789;
    random.drawNext(4, 13);
    QCOMPARE(draw(13), 4.0f);
    clock.seconds = 45297.125;
    random.drawNext(8, 8);
    QCOMPARE(draw(8), 8.0f);
    QCOMPARE(random.seeds, (QList<float>{45296.789f, 45297.125f}));
}

void TestRandomDraw::reseedsBeforeTakingTheValue()
{
    // Every draw, a run's first too, takes its value from the seed of its own clock reading.
    FixedClock clock;
    CallLog random;
    common::RandomDraw draw(clock, random);
    clock.seconds = 100.5;
    draw(6);
    clock.seconds = 200.25;
    draw(6);
    QCOMPARE(random.calls, (QStringList{"reseed 100.5", "next", "reseed 200.25", "next"}));
}

void TestRandomDraw::mapsTheUnitIntervalOntoOneToN_data()
{
    QTest::addColumn<int>("n");
    for (int n : {6, 8, 10, 11, 12, 13})
        QTest::newRow(qPrintable(QStringLiteral("n = %1").arg(n))) << n;
}

void TestRandomDraw::mapsTheUnitIntervalOntoOneToN()
{
    // The lowest value gives 1 and the highest the generator can give still gives n.
    QFETCH(int, n);
    FixedClock clock;
    ScriptedRandom random;
    common::RandomDraw draw(clock, random);
    random.values = {0.0f, 1.0f - 0x1p-24f};
    QCOMPARE(draw(n), 1.0f);
    QCOMPARE(draw(n), float(n));
}

void TestRandomDraw::uniformAcrossADayOfClockReadings()
{
    // Stepping the clock through a whole day a millisecond at a time, each distinct
    // seed drawn once for one of the game's n in turn: every value of 1..n comes up
    // about equally often, none outside it, and a draw says nothing of the next
    // (pairs of successive draws are uniform too), so seeds that differ only in their
    // fraction give unrelated draws.
    SteppingClock clock;
    platform::SeededRandom random;
    common::RandomDraw draw(clock, random);
    constexpr std::array<int, 6> sizes{6, 8, 10, 11, 12, 13};
    std::array<std::vector<long long>, 6> singles, pairs;
    std::array<int, 6> previous{};
    for (size_t i = 0; i < sizes.size(); ++i) {
        singles[i].assign(sizes[i] + 2, 0);
        pairs[i].assign(sizes[i] * sizes[i], 0);
    }

    float lastSeed = -1;
    size_t turn = 0;
    for (long long ms = 0; ms < 86'400'000; ++ms) {
        clock.seconds = ms / 1000.0;
        const auto seed = static_cast<float>(clock.seconds);
        if (seed == lastSeed)
            continue;  // the same seed as the reading before: the same draw by design
        lastSeed = seed;
        const size_t k = turn++ % sizes.size();
        const int r = static_cast<int>(draw(sizes[k]));
        ++singles[k][std::clamp(r, 0, sizes[k] + 1)];
        if (previous[k] != 0)
            ++pairs[k][(previous[k] - 1) * sizes[k] + (r - 1)];
        previous[k] = r;
    }
    QVERIFY(turn > 1'000'000);

    for (size_t k = 0; k < sizes.size(); ++k) {
        const int n = sizes[k];
        QCOMPARE(singles[k].front(), 0LL);
        QCOMPARE(singles[k].back(), 0LL);
        const std::vector<long long> inRange(singles[k].begin() + 1, singles[k].end() - 1);
        QVERIFY2(chiSquare(inRange) < chiSquareBound(n - 1), qPrintable(QStringLiteral("n = %1").arg(n)));
        QVERIFY2(chiSquare(pairs[k]) < chiSquareBound(n * n - 1),
                 qPrintable(QStringLiteral("successive draws, n = %1").arg(n)));
    }
}

QTEST_APPLESS_MAIN(TestRandomDraw)
#include "tst_random_draw.moc"
