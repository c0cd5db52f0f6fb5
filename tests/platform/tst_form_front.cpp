// A form shown again in a real X server, where stacking is the window system's: it comes
// out on top of the form that covered it, so the player's click there reaches it.
#include "doubles/doubles.h"
#include "doubles/screen.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QSignalSpy>
#include <QTest>

using enum platform::Kind;
using enum platform::State;
using platform::CommandButton;
using platform::Form;

namespace {

// Two of these open at the same place, one wholly over the other.
const platform::FormSpec layout{"Test form",
                                300,
                                300,
                                3000,
                                1500,
                                platform::FormColours::Black,
                                {{"Here", Button, "Here", 0, 0, 3000, 1500, Shown, 0}}};

}  // namespace

class TestFormFront : public QObject {
    Q_OBJECT
private slots:
    void shownAgainComesOutOnTop();
};

void TestFormFront::shownAgainComesOutOnTop()
{
    // A form shown again while another covers it takes the player's next click there.
    ScriptedFilePicker picker;
    Form again(layout, picker);
    Form since(layout, picker);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    since.show();
    QVERIFY(QTest::qWaitForWindowExposed(&since));
    QCOMPARE(since.geometry(), again.geometry());

    QSignalSpy clicksOnAgain(&again.control<CommandButton>("Here"), &QPushButton::clicked);
    QSignalSpy clicksOnSince(&since.control<CommandButton>("Here"), &QPushButton::clicked);
    again.show();
    // Sends the restacking to the X server before the real pointer clicks.
    QCoreApplication::processEvents();
    QVERIFY(screen::clickAt(again.control<CommandButton>("Here")));
    QTRY_COMPARE(clicksOnAgain.count() + clicksOnSince.count(), 1);
    QCOMPARE(clicksOnAgain.count(), 1);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useStandardLook(app);
    TestFormFront test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_form_front.moc"
