// What every form relies on of the platform layer: stacking, clicks landing on the
// front-most visible button, states independent of the form, tab order, exact texts.
#include "doubles/doubles.h"
#include "doubles/player.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QSignalSpy>
#include <QTest>

using enum platform::Kind;
using enum platform::State;
using platform::Colours;
using platform::CommandButton;
using platform::Form;
using platform::FormColours;
using platform::FormSpec;

namespace {

const FormSpec spec{
    "Test form",
    300,
    300,
    3000,
    4500,
    FormColours::Black,
    {
        {"Label1", Label, "listed first, drawn beneath", 0, 0, 3000, 600, Shown, 0, Colours::GreyOnBlack},
        {"Shape1", Shape, "", 0, 0, 3000, 600, Shown, -1, Colours::GreyOnBlack},
        {"Front", Button, "Front", 0, 0, 1500, 375, Shown, 5},
        {"Back", Button, "Back", 0, 0, 1500, 375, Shown, 4},
        {"Off", Button, "Off", 0, 1000, 1500, 375, Disabled, 1},
        {"Gone", Button, "Gone", 0, 1500, 1500, 375, Hidden, 2},
        {"Box", TextBox, "start", 0, 2000, 1500, 285, Shown, 3},
        {"Lines", TextBox, "", 1500, 2000, 1500, 600, Disabled | MultiLine, 8},
        {"List", ListBox, "", 0, 2500, 1500, 255, Shown, 6},
        {"Combo", ComboBox, "", 0, 3000, 1500, 315, Shown, 7},
    }};

}  // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init() { form = std::make_unique<Form>(spec, picker); }
    void cleanup() { form.reset(); }

    void clickLandsOnFrontMostVisibleButton();
    void statesBelongToControlsNotForm();
    void tabOrderFollowsTabIndexes();
    void focusedButtonTakesEnterAndSpace();
    void textBoxKeepsEveryCharacter();
    void listRemovesOnlyWhatItHolds();
    void comboKeepsTypedTextOutOfItsEntries();
    void showingAShownFormBringsItToTheFront();

private:
    template <class T>
    T& get(const char* name)
    {
        return form->control<T>(name);
    }
    void showForm()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    ScriptedFilePicker picker;
    std::unique_ptr<Form> form;
};

void TestForm::clickLandsOnFrontMostVisibleButton()
{
    // Of stacked buttons the one listed first takes the click; labels and shapes
    // listed before them still lie beneath; a hidden button lets the next one through.
    showForm();
    QSignalSpy front(&get<CommandButton>("Front"), &QPushButton::clicked);
    QSignalSpy back(&get<CommandButton>("Back"), &QPushButton::clicked);
    const QPoint spot = player::centreIn(get<CommandButton>("Front"));

    player::clickAt(form.get(), spot);
    QCOMPARE(front.count(), 1);
    QCOMPARE(back.count(), 0);

    get<CommandButton>("Front").hide();
    player::clickAt(form.get(), spot);
    QCOMPARE(front.count(), 1);
    QCOMPARE(back.count(), 1);

    QSignalSpy off(&get<CommandButton>("Off"), &QPushButton::clicked);
    player::clickAt(get<CommandButton>("Off"));
    QCOMPARE(off.count(), 0);
}

void TestForm::statesBelongToControlsNotForm()
{
    // A control on a form never shown reads its own Visible and Enabled, and a form
    // hidden and shown again keeps every control's state.
    auto& gone = get<CommandButton>("Gone");
    auto& front = get<CommandButton>("Front");
    QVERIFY(!form->isVisible());
    QVERIFY(front.isVisibleTo(form.get()));
    QVERIFY(!gone.isVisibleTo(form.get()));
    QVERIFY(!get<CommandButton>("Off").isEnabled());

    gone.show();
    front.hide();
    showForm();
    form->hide();
    QVERIFY(gone.isVisibleTo(form.get()));
    QVERIFY(!front.isVisibleTo(form.get()));
    showForm();
    QVERIFY(gone.isVisible());
    QVERIFY(!front.isVisible());
}

void TestForm::tabOrderFollowsTabIndexes()
{
    // The first showing focuses the lowest tab index that can take the focus; Tab
    // goes on in index order, to a covered button too, past disabled and hidden ones.
    showForm();
    QCOMPARE(player::focused(*form), get<platform::TextBox>("Box").focusProxy());

    const QStringList expected{"Back", "Front", "List", "Combo", "Box"};
    for (const QString& name : expected) {
        QTest::keyClick(player::focused(*form), Qt::Key_Tab);
        QWidget* now = player::focused(*form);
        const QString got = now->objectName().isEmpty() ? now->parentWidget()->objectName() : now->objectName();
        QCOMPARE(got, name);
    }
}

void TestForm::focusedButtonTakesEnterAndSpace()
{
    // The keyboard presses the focused button, even one that another covers.
    showForm();
    auto& back = get<CommandButton>("Back");
    QSignalSpy clicks(&back, &QPushButton::clicked);
    back.setFocus();
    QTest::keyClick(&back, Qt::Key_Space);
    QTest::keyClick(&back, Qt::Key_Return);
    QTRY_COMPARE(clicks.count(), 2);
}

void TestForm::textBoxKeepsEveryCharacter()
{
    // A text box gives back exactly what it was given, NUL and line ends included.
    QString all;
    for (int c = 0; c < 256; ++c)
        all += QChar(c);
    for (const char* name : {"Box", "Lines"}) {
        auto& box = get<platform::TextBox>(name);
        box.setText(all);
        QCOMPARE(box.text(), all);
        box.setText(QStringLiteral("Corin Vale\r\n"));
        QCOMPARE(box.text(), QStringLiteral("Corin Vale\r\n"));
    }
    QCOMPARE(get<platform::TextBox>("Box").text(), QStringLiteral("Corin Vale\r\n"));

    showForm();
    auto& box = get<platform::TextBox>("Box");
    box.setText({});
    QTest::keyClicks(box.focusProxy(), QStringLiteral("Dell Marrow"));
    QCOMPARE(box.text(), QStringLiteral("Dell Marrow"));
}

void TestForm::listRemovesOnlyWhatItHolds()
{
    // Entries go on at the end and come off the front; an empty list stays empty.
    auto& list = get<platform::ListBox>("List");
    QVERIFY(!list.removeItem(0));
    list.addItem(QStringLiteral("10"));
    list.addItem(QStringLiteral("KO"));
    QVERIFY(list.removeItem(0));
    QCOMPARE(list.items(), QStringList{"KO"});
    QVERIFY(!list.removeItem(1));
    QCOMPARE(list.count(), 1);
}

void TestForm::comboKeepsTypedTextOutOfItsEntries()
{
    // Adding entries leaves the edit field as it was; typing and Enter add none.
    showForm();
    auto& combo = get<platform::ComboBox>("Combo");
    combo.addItem(QStringLiteral("Corin Vale"));
    combo.addItem(QStringLiteral("Thunderclap"));
    QCOMPARE(combo.currentText(), QString());
    combo.setFocus();
    QTest::keyClicks(&combo, QStringLiteral("Somebody New"));
    QTest::keyClick(&combo, Qt::Key_Return);
    combo.addItem(QStringLiteral("Cal Dervin"));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.currentText(), QStringLiteral("Somebody New"));
}

void TestForm::showingAShownFormBringsItToTheFront()
{
    // Shown again while it is up behind another form, a form comes to the front and
    // takes the keyboard.
    showForm();
    form->setObjectName(QStringLiteral("shownAgain"));
    Form other(spec, picker);
    other.setObjectName(QStringLiteral("shownSince"));
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->show();
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useStandardLook(app);
    TestForm test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_form.moc"
