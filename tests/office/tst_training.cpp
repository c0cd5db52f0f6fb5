// Training and personal appearances: what each does to the rank and the rating, in
// which order the forms change, and how often each can be used.
#include "doubles/files.h"
#include "doubles/game_test.h"
#include "doubles/player.h"
#include "office/appearances_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTraining : public GameTest {
    Q_OBJECT
public:
    TestTraining() : GameTest(Stage::Office) {}

private slots:
    void trainingChangesRatingByTheDraw_data();
    void trainingChangesRatingByTheDraw();
    void trainingOncePerScheduledMatch();
    void appearancesLowerTheRankEachTime();
    void appearanceAfterAMebibyteRank_data();
    void appearanceAfterAMebibyteRank();
    void ticksStayAndChangeNothing();
};

void TestTraining::trainingChangesRatingByTheDraw_data()
{
    QTest::addColumn<QString>("rating");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("after");
    const QStringList fromThree{"2", "1", "0", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    for (int r = 1; r <= 13; ++r)
        QTest::newRow(qPrintable(QStringLiteral("draw %1").arg(r))) << "3" << r << fromThree[r - 1];
    QTest::newRow("rating 1, draw 3: below zero") << "1" << 3 << "-2";
    QTest::newRow("loaded rating with its line end") << "3\r\n" << 13 << "13";
    QTest::newRow("loaded text that is no number") << "strong" << 13 << "strong";
}

void TestTraining::trainingChangesRatingByTheDraw()
{
    // "Train Boxer" takes 2 off the rank, shows the training form, disarms itself and
    // changes the rating by the one draw of 13, reseeded from the clock.
    QFETCH(QString, rating);
    QFETCH(int, draw);
    QFETCH(QString, after);
    office().intCap4.setText(rating);
    t->clock.seconds = 36000.5;
    t->random.drawNext(draw, 13);
    player::clickAt(office().Command1);

    QCOMPARE(office().intCap.text(), QStringLiteral("98"));
    QCOMPARE(office().intCap4.text(), after);
    QVERIFY(!office().Command1.isEnabled());
    QVERIFY(t->game.form4().isVisible());
    QVERIFY(!office().isVisible());
    QCOMPARE(t->random.seeds, QList<float>{36000.5f});
    QCOMPARE(player::focused(t->game.form4()), &t->game.form4().control<platform::CheckBox>("Check1"));
}

void TestTraining::trainingOncePerScheduledMatch()
{
    // After "Done" the button stays disarmed and a press there does nothing, until
    // "Schedule Match" arms it again.
    t->random.drawNext(4, 13);
    player::clickAt(office().Command1);
    player::clickAt(t->game.form4().Command1);
    QVERIFY(office().isVisible());
    QVERIFY(!t->game.form4().isVisible());
    player::clickAt(office().Command1);
    QCOMPARE(office().intCap.text(), QStringLiteral("98"));
    QCOMPARE(office().intCap4.text(), QStringLiteral("4"));
    QCOMPARE(t->random.seeds.size(), 1);

    player::clickAt(office().Command11);
    QVERIFY(office().Command1.isEnabled());
}

void TestTraining::appearancesLowerTheRankEachTime()
{
    // Each personal appearance shows its form and takes 1 off the rank, on past zero,
    // drawing nothing and disabling nothing.
    office().intCap.setText(QStringLiteral("1"));
    for (const char* expected : {"0", "-1", "-2"}) {
        player::clickAt(office().Command3);
        QVERIFY(t->game.form6().isVisible());
        QVERIFY(!office().isVisible());
        QCOMPARE(office().intCap.text(), QString::fromLatin1(expected));
        player::clickAt(t->game.form6().Command1);
        QVERIFY(office().isVisible());
        QVERIFY(office().Command3.isEnabled());
    }
    QVERIFY(t->random.seeds.isEmpty());
    QCOMPARE(office().intCap4.text(), QStringLiteral("3"));
}

void TestTraining::appearanceAfterAMebibyteRank_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("after");
    constexpr int mebibyte = 1 << 20;
    QTest::newRow("98 after a mebibyte of zeros: 97") << QByteArray(mebibyte - 2, '0') + "98" << QStringLiteral("97");
    QTest::newRow("a mebibyte of nines, more than a double holds: kept")
        << QByteArray(mebibyte, '9') << QString(mebibyte, u'9');
}

void TestTraining::appearanceAfterAMebibyteRank()
{
    // A loaded rank of 1 MiB of digits is read like any other rank: the appearance takes
    // 1 off it, or leaves a text that is no number as it is, and the game goes on.
    QFETCH(QByteArray, file);
    QFETCH(QString, after);
    QTemporaryDir folder;
    const QString rankFile = folder.filePath(QStringLiteral("rank.txt"));
    writeBytes(rankFile, file);
    t->files.answers << rankFile;
    player::clickAt(office().Command8);
    QCOMPARE(office().intCap.text().size(), file.size());

    player::clickAt(office().Command3);
    QVERIFY(t->game.form6().isVisible());
    QCOMPARE(office().intCap.text(), after);
    player::clickAt(t->game.form6().Command1);
    QVERIFY(office().isVisible());
}

void TestTraining::ticksStayAndChangeNothing()
{
    // Boxes ticked on one visit are ticked on the next; what is ticked changes nothing.
    player::clickAt(office().Command3);
    Form6& appearances = t->game.form6();
    auto& hospital = appearances.control<platform::CheckBox>("Check1");
    auto& charity = appearances.control<platform::CheckBox>("Check12");
    QCOMPARE(player::focused(appearances), &hospital);
    player::clickAt(hospital);
    player::clickAt(charity);
    player::clickAt(appearances.Command1);
    player::clickAt(office().Command3);
    QVERIFY(hospital.isChecked());
    QVERIFY(charity.isChecked());
    QCOMPARE(office().intCap.text(), QStringLiteral("98"));
}

VADRIK_TEST_MAIN(TestTraining)
#include "tst_training.moc"
