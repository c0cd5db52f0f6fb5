// Every form's texts fit their controls in the forms' font at 96 DPI: no caption is
// cut off and no label needs more lines than its box holds.
#include "doubles/doubles.h"
#include "doubles/forms.h"
#include "platform/controls.h"

#include <QStyle>
#include <QTest>

namespace {

// Room a button's bevel and a check box's indicator take beside the caption.
constexpr int buttonPadding = 6;

// Returns an empty string when the text fits, otherwise the reason it does not. A widget of none
// of the four kinds tested here leaves need at 0 and so passes.
QString misfit(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    const QRect box = control.rect();
    QString text;
    int need = 0;
    if (const auto* button = qobject_cast<const platform::CommandButton*>(&control)) {
        text = button->text();
        need = metrics.horizontalAdvance(text) + buttonPadding;
        // Height is judged before width, so a button failing both reports only this. A box 20
        // pixels high takes a font up to 18 high.
        if (metrics.height() > box.height() - 2)
            return QStringLiteral("too low for its text");
    } else if (const auto* check = qobject_cast<const platform::CheckBox*>(&control)) {
        text = check->text();
        const QStyle* style = check->style();
        // The indicator and its gap are asked of the check box's own style, so the sum follows
        // whichever style draws it.
        need = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check) + metrics.horizontalAdvance(text);
    } else if (const auto* label = qobject_cast<const platform::Label*>(&control)) {
        text = label->text();
        // The width is the box's own and the height of 10000 is ample, so the wrapped text shows
        // its full height instead of being limited by the box.
        const QRect used = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
        if (used.height() > box.height())
            return QStringLiteral("needs %1 pixels of height, has %2").arg(used.height()).arg(box.height());
        // Wrapping breaks only between words, so a single word wider than the box would still be
        // cut; the widest word sets the width needed.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need = std::max(need, metrics.horizontalAdvance(word));
    } else if (const auto* frame = qobject_cast<const platform::Frame*>(&control)) {
        text = frame->windowTitle();
        need = metrics.horizontalAdvance(text) + 16;
    }
    // An exact fit passes: a need of 80 in a box 80 wide is no misfit.
    if (need > box.width())
        return QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(text).arg(need).arg(box.width());
    return {};
}

}  // namespace

class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void TestLayouts::captionsFit_data()
{
    QTest::addColumn<int>("form");
    for (int form : {1, 2, 3, 4, 5, 6, 7})
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(form))) << form;
}

void TestLayouts::captionsFit()
{
    QFETCH(int, form);
    TestGame t;
    QWidget* window = &formNumbered(t.game, form);
    QStringList misfits;
    // The search goes through nested children too, and misfits are gathered so that one failure
    // names them all.
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (const QString why = misfit(*control); !why.isEmpty())
            misfits << control->objectName() + QStringLiteral(": ") + why;
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String("; "))));
}

VADRIK_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
