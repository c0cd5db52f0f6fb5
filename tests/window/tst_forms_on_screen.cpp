// Every form on a 1280 by 1024 screen at the scale the run is given (QT_SCALE_FACTOR): it
// opens at its stored place where the screen has room for it there, else just inside the
// screen's far edges, and never off the screen.
#include "doubles/doubles.h"
#include "doubles/forms.h"

#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

QString where(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

class TestFormsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheScreen_data();
    void opensOnTheScreen();
};

void TestFormsOnScreen::opensOnTheScreen_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("title menu") << 1;
    QTest::newRow("roster") << 2;
    QTest::newRow("office") << 3;
    QTest::newRow("training") << 4;
    QTest::newRow("About") << 5;
    QTest::newRow("appearances") << 6;
    QTest::newRow("fight night") << 7;
}

void TestFormsOnScreen::opensOnTheScreen()
{
    // A form whose frame has room at its stored place opens there; one that has not is moved
    // just enough to lie within the screen's free area. At scale 1 every form has room.
    QFETCH(int, form);
    TestGame t;
    t.game.start();
    QVERIFY(QTest::qWaitForWindowExposed(&t.game.form1()));
    QWidget& window = formNumbered(t.game, form);
    const QPoint stored = window.pos();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect storedFrame(stored, frame.size());
    const bool roomWhereStored = area.contains(storedFrame);
    if (qFuzzyCompare(window.devicePixelRatioF(), 1.0))
        QVERIFY2(roomWhereStored, qPrintable(where(storedFrame)));
    QVERIFY2(area.contains(frame), qPrintable(where(frame) + QStringLiteral(" is not within ") + where(area)));
    if (roomWhereStored) {
        QCOMPARE(frame.topLeft(), stored);
    } else {
        QCOMPARE(frame.right(), std::min(storedFrame.right(), area.right()));
        QCOMPARE(frame.bottom(), std::min(storedFrame.bottom(), area.bottom()));
    }
}

VADRIK_TEST_MAIN(TestFormsOnScreen)
#include "tst_forms_on_screen.moc"
