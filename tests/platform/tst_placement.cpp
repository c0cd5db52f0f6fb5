// Where a form opens: at its stored place when the screen has room for it there, else
// moved just enough to lie on the screen; and once shown, wherever it was left.
#include "doubles/doubles.h"
#include "platform/form.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

using platform::Form;
using platform::FormColours;
using platform::FormSpec;

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void placeWithin_data();
    void placeWithin();
    void formOffTheScreenOpensOnIt();
    void shownAgainStaysWhereLeft();

private:
    ScriptedFilePicker picker;
};

void TestPlacement::placeWithin_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("place");
    // The area: 640 by 480 below a panel 32 pixels high.
    QTest::newRow("fits: stays") << QRect(100, 50, 500, 400) << QPoint(100, 50);
    QTest::newRow("fits exactly at the far corner: stays") << QRect(140, 112, 500, 400) << QPoint(140, 112);
    QTest::newRow("past the right edge: moved left just enough") << QRect(200, 50, 500, 400) << QPoint(140, 50);
    QTest::newRow("past the bottom: moved up just enough") << QRect(100, 150, 500, 400) << QPoint(100, 112);
    QTest::newRow("past both: moved to the far corner") << QRect(300, 300, 500, 400) << QPoint(140, 112);
    QTest::newRow("under the panel: moved down") << QRect(100, 0, 500, 400) << QPoint(100, 32);
    QTest::newRow("left of the screen: moved right") << QRect(-50, 50, 500, 400) << QPoint(0, 50);
    QTest::newRow("wider than the area: its left edge at the area's") << QRect(200, 50, 700, 400) << QPoint(0, 50);
    QTest::newRow("larger than the area: its top left at the area's") << QRect(200, 100, 700, 600) << QPoint(0, 32);
}

void TestPlacement::placeWithin()
{
    // A window goes where it is if it fits the area, else the least distance that makes it
    // fit; one too large for the area keeps its top left corner inside it.
    QFETCH(QRect, frame);
    QFETCH(QPoint, place);
    QCOMPARE(platform::placeWithin(frame, QRect(0, 32, 640, 480)), place);
}

void TestPlacement::formOffTheScreenOpensOnIt()
{
    // A form stored partly beyond the screen's far corner opens with its whole frame on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.bottomRight() - QPoint(100, 100);
    const int twips = platform::twipsPerPixel;
    const FormSpec spec{
        "Stored beyond the corner", corner.x() * twips, corner.y() * twips, 4500, 3000, FormColours::Default, {}};
    Form form(spec, picker);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
    QCOMPARE(frame.right(), area.right());
    QCOMPARE(frame.bottom(), area.bottom());
}

void TestPlacement::shownAgainStaysWhereLeft()
{
    // A form shown again opens where it was when hidden, even partly off the screen:
    // only the first showing places it.
    const FormSpec spec{"Moved by the player", 1500, 1500, 4500, 3000, FormColours::Default, {}};
    Form form(spec, picker);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    const QPoint left(area.right() - 100, area.bottom() - 80);
    form.windowHandle()->setFramePosition(left);
    QTRY_COMPARE(form.pos(), left);
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), left);
}

VADRIK_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
