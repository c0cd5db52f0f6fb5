// The forms as a screen reader and a keyboard player meet them: each form a window named by
// its caption, every control it reaches named, and every Tab stop marked while it has the focus.
#include "common/record.h"
#include "doubles/doubles.h"
#include "doubles/forms.h"
#include "platform/controls.h"

#include <QAccessible>
#include <QTest>

namespace {

void addFormRows()
{
    QTest::addColumn<int>("form");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
}

QAccessibleInterface* accessible(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget);
}

// The parts inside a control that a screen reader reaches on their own, such as a combo
// box's edit field; a list's entries say their own texts, and a closed drop-down is not there.
void reachableParts(const QWidget& control, QAccessibleInterface* face, QList<QAccessibleInterface*>& parts)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* part = face->child(i);
        const auto* widget = part ? qobject_cast<const QWidget*>(part->object()) : nullptr;
        if (!widget || !widget->isVisibleTo(&control))
            continue;
        if (part->state().focusable)
            parts << part;
        reachableParts(control, part, parts);
    }
}

// The widget a screen reader meets for a control: a text box's editor stands in for it.
QWidget& speaker(QWidget& control)
{
    return control.focusProxy() ? *control.focusProxy() : control;
}

// The form's controls from its layout; lines and outlines only draw the scorecard's grid.
QList<QWidget*> controlsOf(platform::Form& form)
{
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QLatin1String className(widget->metaObject()->className());
        if (className.startsWith(QLatin1String("platform::")) && !qobject_cast<platform::Line*>(widget) &&
            !qobject_cast<platform::Shape*>(widget))
            controls << widget;
    }
    return controls;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void formsAreWindowsNamedByTheirCaptions_data();
    void formsAreWindowsNamedByTheirCaptions();
    void everyControlHasAName_data() { addFormRows(); }
    void everyControlHasAName();
    void namesThatMatter_data();
    void namesThatMatter();
    void recordFieldsAreNamedByTheirLabels();
    void everyTabStopShowsTheFocus_data() { addFormRows(); }
    void everyTabStopShowsTheFocus();
};

void TestAccessibility::formsAreWindowsNamedByTheirCaptions_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("caption");
    QTest::newRow("title menu") << 1 << "Vadrik Gold";
    QTest::newRow("roster") << 2 << "Vadrik Gold";
    QTest::newRow("office") << 3 << "Vadrik Gold";
    QTest::newRow("training") << 4 << "Vadrik Gold";
    QTest::newRow("About") << 5 << "About Vadrik Gold";
    QTest::newRow("appearances") << 6 << "Vadrik Gold";
    QTest::newRow("fight") << 7 << "Vadrik Gold";
}

void TestAccessibility::formsAreWindowsNamedByTheirCaptions()
{
    // A screen reader meets each form as a window, called by its caption.
    QFETCH(int, form);
    QFETCH(QString, caption);
    TestGame t;
    QAccessibleInterface* window = accessible(formNumbered(t.game, form));
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), caption);
}

void TestAccessibility::everyControlHasAName()
{
    // Every control that takes the focus, every picture and every frame has a name and a
    // role of its own, and so has every part of one that takes the focus; none is a
    // nameless pane.
    QFETCH(int, form);
    TestGame t;
    QStringList nameless;
    for (QWidget* control : controlsOf(formNumbered(t.game, form))) {
        QWidget& reached = speaker(*control);
        QAccessibleInterface* face = accessible(reached);
        const bool named = reached.focusPolicy() != Qt::NoFocus || face->role() == QAccessible::Graphic ||
                           qobject_cast<platform::Frame*>(control);
        if (face->role() == QAccessible::Client || (named && face->text(QAccessible::Name).isEmpty()))
            nameless << control->objectName();
        QList<QAccessibleInterface*> parts;
        reachableParts(reached, face, parts);
        for (QAccessibleInterface* part : parts)
            if (part->text(QAccessible::Name).isEmpty())
                nameless << control->objectName() + QStringLiteral("'s ") + part->object()->metaObject()->className();
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
}

void TestAccessibility::namesThatMatter_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("the scorecard's frame: its caption")
        << 7 << "Frame1" << QAccessible::Grouping
        << "Your Boxer's Round by Round Scores (Scored from the table of Greta Olvanson)";
    QTest::newRow("a You box: its round and side") << 7 << "List4" << QAccessible::List << "RD 3 You";
    QTest::newRow("a Him box: its round and side") << 7 << "List16" << QAccessible::List << "RD 3 Him";
    QTest::newRow("the banner: the title it shows") << 3 << "Image1" << QAccessible::Graphic << "Vadrik Gold";
    QTest::newRow("the roster's list: the caption above it") << 2 << "List1" << QAccessible::List << "List of Boxers";
}

void TestAccessibility::namesThatMatter()
{
    // A screen reader says what a sighted player reads beside the control.
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TestGame t;
    QAccessibleInterface* face = accessible(speaker(formNumbered(t.game, form).control<QWidget>(control)));
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void TestAccessibility::recordFieldsAreNamedByTheirLabels()
{
    // Each field of the career record is called by the label that stands over it.
    namespace record = common::record;
    TestGame t;
    for (const common::RecordField& field :
         {record::name, record::rank, record::wins, record::losses, record::rating}) {
        QAccessibleInterface* face = accessible(speaker(t.game.form3().control<QWidget>(field.control)));
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(field.label));
    }
}

void TestAccessibility::everyTabStopShowsTheFocus()
{
    // Each control that Tab reaches looks different while it holds the focus: an empty
    // one-line list, a list, a text box, a check box, a button and a picture alike.
    QFETCH(int, form);
    TestGame t;
    platform::Form& shown = formNumbered(t.game, form);
    shown.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QWidget* const first = shown.focusWidget();
    QVERIFY(first);
    QStringList unmarked;
    QWidget* stop = first;
    do {
        const QImage focused = stop->grab().toImage();
        stop->clearFocus();
        const QImage unfocused = stop->grab().toImage();
        if (focused == unfocused)
            unmarked << (stop->objectName().isEmpty() ? stop->parentWidget()->objectName() : stop->objectName());
        stop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stop, Qt::Key_Tab);
        stop = shown.focusWidget();
    } while (stop != first && unmarked.size() < 100);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
}

VADRIK_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
