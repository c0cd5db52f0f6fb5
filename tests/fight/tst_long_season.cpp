// A long season: ten thousand bouts in a row through the real forms, each result
// counted in the office, leave every list as it started and cost no memory.
#include "bout.h"

#include <QFile>
#include <QTest>

namespace {

// A clock that moves on a little at every reading, so each draw has its own seed.
class TickingClock final : public platform::Clock {
public:
    double secondsSinceMidnight() override { return seconds += 0.0173; }
    double seconds = 30000;
};

// Counts the boxes shown and keeps none of their texts, so the double itself does
// not grow over the season.
class CountingMessageBox final : public platform::MessageBox {
public:
    void show(const QString&) override { ++shown; }
    long shown = 0;
};

// The process's peak resident memory so far, in KiB.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace

class TestLongSeason : public QObject {
    Q_OBJECT
private slots:
    void tenThousandBouts();
};

void TestLongSeason::tenThousandBouts()
{
    // Bout after bout fought to its end and refreshed: after each "Continue" all 25
    // lists are empty again and the opponent list holds its 41 names; wins and losses
    // add up to the bouts fought; the peak memory after 10,000 bouts stays within
    // 1 MiB of that after 100.
    CountingMessageBox messageBox;
    ScriptedFilePicker files;
    TickingClock clock;
    platform::SeededRandom random;
    Game game({messageBox, files, clock, random});
    game.start();
    player::clickAt(game.form1().Command1);
    player::clickAt(game.form2().Command1);
    QVERIFY(game.form3().isVisible());
    Form3& office = game.form3();
    // Nothing is drawn: most of a bout's time would go to repainting two whole forms,
    // and the season is about what the game keeps, not what it draws.
    office.setUpdatesEnabled(false);
    game.form7().setUpdatesEnabled(false);

    constexpr int bouts = 10'000;
    long peakAfter100 = 0;
    int knockouts = 0;
    for (int b = 1; b <= bouts; ++b) {
        player::clickAt(office.Command11);
        Form7& fight = game.form7();
        while (!fight.Command13.isEnabled() && !fight.Command14.isEnabled())
            player::clickAt(fight.Command12);
        if (fight.Command13.isEnabled())
            ++knockouts;
        else
            player::clickAt(fight.Command14);
        player::clickAt(fight.Command13);
        for (platform::CommandButton* refresh : {&office.Command16, &office.Command17})
            if (refresh->isEnabled())
                player::clickAt(*refresh);

        if (fight.List1.count() != 0 || fight.Combo1.count() != 41)
            QFAIL(qPrintable(QStringLiteral("bout %1 left its name list or opponents changed").arg(b)));
        for (const QStringList& box : bout::scorecard(fight))
            if (!box.isEmpty())
                QFAIL(qPrintable(QStringLiteral("bout %1 left an entry on the scorecard").arg(b)));
        if (b == 100)
            peakAfter100 = peakMemoryKiB();
    }

    QCOMPARE(office.longCap.text().toInt() + office.longCap2.text().toInt(), bouts);
    QVERIFY(knockouts > 0 && knockouts < bouts);
    // A reminder after every bout, and the two boxes of every decision.
    QCOMPARE(messageBox.shown, bouts + 2L * (bouts - knockouts));
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory back on purpose, so peak memory says nothing here");
#endif
    const long peakAfterAll = peakMemoryKiB();
    QVERIFY2(peakAfterAll - peakAfter100 <= 1024,
             qPrintable(QStringLiteral("peak grew from %1 KiB to %2 KiB").arg(peakAfter100).arg(peakAfterAll)));
}

VADRIK_TEST_MAIN(TestLongSeason)
#include "tst_long_season.moc"
