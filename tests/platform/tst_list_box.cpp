// What a list box shows: a one-line list its first entry alone, a tall list a scroll bar
// when it needs one, an entry selected only by the player, and the focus, even when empty.
#include "doubles/doubles.h"
#include "doubles/player.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QScrollBar>
#include <QTest>

using enum platform::Kind;
using enum platform::State;
using platform::Form;
using platform::FormColours;
using platform::FormSpec;

namespace {

// clang-format off
const FormSpec spec{
    "Test form", 300, 300, 6000, 3000, FormColours::Default,
    {
        {"Before", Button, "Before", 0, 0, 1500, 375, Shown, 0},
        {"OneLine", ListBox, "", 0, 600, 495, 255, Shown, 1},
        {"Wide", ListBox, "", 1000, 600, 4000, 255, Shown, 2},
        {"Tall", ListBox, "", 0, 1200, 4000, 1425, Shown, 3},
    }};
// clang-format on

const QStringList entries{"10", "KO", "-", "9", "10", "9", "10", "9", "10", "9", "10", "9"};

// The entries that lie wholly in sight and the ones of which only a part shows.
std::pair<int, int> inSight(const platform::ListBox& list)
{
    int whole = 0;
    int part = 0;
    const QRect inside = list.viewport()->rect();
    for (int i = 0; i < list.count(); ++i) {
        const QRect entry = list.visualItemRect(list.item(i));
        if (inside.contains(entry))
            ++whole;
        else if (inside.intersects(entry))
            ++part;
    }
    return {whole, part};
}

}  // namespace

class TestListBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { form.reset(); }

    void showsWhatItsHeightHolds_data();
    void showsWhatItsHeightHolds();
    void onlyThePlayerSelects();
    void removalShowsTheFirstEntryAgain();
    void showsTheFocus_data();
    void showsTheFocus();

private:
    platform::ListBox& list(const QString& name) { return form->control<platform::ListBox>(name); }

    ScriptedFilePicker picker;
    std::unique_ptr<Form> form;
};

void TestListBox::init()
{
    form = std::make_unique<Form>(spec, picker);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestListBox::showsWhatItsHeightHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("one-line list, one entry") << "OneLine" << 1 << true;
    QTest::newRow("one-line list, two entries: the first alone") << "OneLine" << 2 << true;
    QTest::newRow("wide one-line list, twelve entries: the first alone") << "Wide" << 12 << true;
    QTest::newRow("tall list, more entries than it holds: a scroll bar") << "Tall" << 12 << false;
}

void TestListBox::showsWhatItsHeightHolds()
{
    // A one-line list shows its first entry whole, no part of the next and no scroll
    // bar; a tall list shows as many entries as it holds and scrolls to the rest.
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(bool, oneLine);
    platform::ListBox& shown = list(name);
    for (const QString& entry : entries.mid(0, count))
        shown.addItem(entry);
    QCoreApplication::processEvents();
    QTRY_COMPARE(shown.verticalScrollBar()->isVisible(), !oneLine);
    const auto [whole, part] = inSight(shown);
    if (oneLine) {
        QCOMPARE(whole, 1);
        QCOMPARE(part, 0);
    } else {
        QVERIFY2(whole > 1, qPrintable(QString::number(whole)));
    }
    QCOMPARE(shown.indexAt(QPoint(2, 2)).row(), 0);
}

void TestListBox::onlyThePlayerSelects()
{
    // Tab and the removal of an entry select nothing, even the entry that takes the
    // place of a removed current one; the player's click selects the entry clicked.
    platform::ListBox& oneLine = list("OneLine");
    for (const char* entry : {"10", "-", "9"})
        oneLine.addItem(QString::fromLatin1(entry));
    form->control<QWidget>("Before").setFocus();
    QTest::keyClick(player::focused(*form), Qt::Key_Tab);
    QCOMPARE(player::focused(*form), &oneLine);
    QTest::keyClick(player::focused(*form), Qt::Key_Tab);
    QVERIFY(oneLine.selectedItems().isEmpty());

    QVERIFY(oneLine.removeItem(0));
    QVERIFY(oneLine.selectedItems().isEmpty());

    player::clickAt(form.get(), oneLine.mapTo(form.get(), QPoint(4, 4)));
    QCOMPARE(oneLine.selectedItems().size(), 1);
    QCOMPARE(oneLine.selectedItems().first()->text(), QStringLiteral("-"));
    QVERIFY(oneLine.removeItem(0));
    QVERIFY(oneLine.selectedItems().isEmpty());
}

void TestListBox::removalShowsTheFirstEntryAgain()
{
    // A one-line list that the player's arrow key has moved on to its second entry shows
    // its first entry again once an entry comes off the front.
    platform::ListBox& oneLine = list("OneLine");
    for (const char* entry : {"10", "-", "9"})
        oneLine.addItem(QString::fromLatin1(entry));
    oneLine.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&oneLine, Qt::Key_Down);
    QCOMPARE(oneLine.indexAt(QPoint(2, 2)).row(), 1);
    QVERIFY(oneLine.removeItem(0));
    QCOMPARE(oneLine.indexAt(QPoint(2, 2)).row(), 0);
    QCOMPARE(oneLine.itemText(0), QStringLiteral("-"));
}

void TestListBox::showsTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::newRow("empty one-line list") << "OneLine" << 0;
    QTest::newRow("one-line list with an entry") << "OneLine" << 1;
    QTest::newRow("empty tall list") << "Tall" << 0;
    QTest::newRow("tall list with entries") << "Tall" << 12;
}

void TestListBox::showsTheFocus()
{
    // A list that Tab reaches looks different while it holds the focus, whatever it holds.
    QFETCH(QString, name);
    QFETCH(int, count);
    platform::ListBox& focused = list(name);
    for (const QString& entry : entries.mid(0, count))
        focused.addItem(entry);
    form->control<QWidget>("Before").setFocus();
    const QImage without = focused.grab().toImage();
    while (player::focused(*form) != &focused)
        QTest::keyClick(player::focused(*form), Qt::Key_Tab);
    QVERIFY(focused.grab().toImage() != without);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useStandardLook(app);
    TestListBox test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_list_box.moc"
