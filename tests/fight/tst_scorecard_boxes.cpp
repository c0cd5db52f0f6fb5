// The scorecard's one-line boxes when out-of-turn presses leave two entries in one: each
// box shows its first entry alone, and neither Tab nor "Continue" selects an entry.
#include "bout.h"
#include "doubles/game_test.h"

#include <QScrollBar>
#include <QTest>

namespace {

// How the boxes differ from showing their first entry alone, with nothing selected.
QStringList unlikeOneLine(Form7& fight)
{
    QStringList faults;
    for (int round = 1; round <= 12; ++round)
        for (platform::ListBox* box : {&bout::youBox(fight, round), &bout::himBox(fight, round)}) {
            const QString name = box->objectName();
            if (box->verticalScrollBar()->isVisibleTo(box))
                faults << name + QStringLiteral(" shows a scroll bar");
            if (box->count() > 0 && box->indexAt(QPoint(2, 2)).row() != 0)
                faults << name + QStringLiteral(" does not show its first entry");
            for (int i = 1; i < box->count(); ++i)
                if (box->visualItemRect(box->item(i)).intersects(box->viewport()->rect()))
                    faults << name + QStringLiteral(" shows a part of entry %1").arg(i + 1);
            if (!box->selectedItems().isEmpty())
                faults << name + QStringLiteral(" has an entry selected");
        }
    return faults;
}

}  // namespace

class TestScorecardBoxes : public GameTest {
    Q_OBJECT
public:
    TestScorecardBoxes() : GameTest(Stage::FightNight) {}

private slots:
    void twoEntriesShowAsOneAndNothingIsSelected();
};

void TestScorecardBoxes::twoEntriesShowAsOneAndNothingIsSelected()
{
    // Round 12 pressed out of turn from the keyboard, then a knockout in round 1: round 12's
    // boxes hold two entries and show the first alone. Tab then passes through all 24 boxes
    // and "Continue" takes every first entry off: no entry is selected, round 12 shows its "-".
    for (int stop = 0; stop < 25; ++stop)
        QTest::keyClick(player::focused(fight()), Qt::Key_Tab);
    QCOMPARE(player::focused(fight()), &fight().Command1);
    t->random.drawNext(bout::youWin, bout::drawSize[12]);
    QTest::keyClick(player::focused(fight()), Qt::Key_Space);
    bout::pressRound(*t, 1, 3);
    QCOMPARE(bout::youBox(fight(), 12).items(), (QStringList{"10", "-"}));
    QCoreApplication::processEvents();
    QStringList faults = unlikeOneLine(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

    player::clickAt(fight().Combo1);
    for (int box = 0; box < 24; ++box) {
        QTest::keyClick(player::focused(fight()), Qt::Key_Tab);
        QVERIFY(qobject_cast<platform::ListBox*>(player::focused(fight())));
    }
    faults = unlikeOneLine(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

    player::clickAt(fight().Command13);
    QVERIFY(QTest::qWaitForWindowExposed(&office()));
    QCOMPARE(bout::youBox(fight(), 12).items(), QStringList{"-"});
    QCOMPARE(bout::himBox(fight(), 12).items(), QStringList{"-"});
    QCoreApplication::processEvents();
    faults = unlikeOneLine(fight());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

VADRIK_TEST_MAIN(TestScorecardBoxes)
#include "tst_scorecard_boxes.moc"
