// The real message box, shown as the game shows it: modal, captioned with the program's
// title, its text, one "OK" button and no icon; pressing OK lets the game go on.
#include "doubles/doubles.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "platform/message_box.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The game's look on a desktop whose theme puts its stock icons on dialog buttons, as
// Qt's theme for a plain X session does.
class IconsOnButtons : public QProxyStyle {
public:
    IconsOnButtons() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// What the player sees of the box while it is open.
struct Seen {
    bool open = false;
    bool modal = false;
    QString caption;
    QString text;
    QStringList buttons;
    bool buttonIcons = false;
    bool boxIcon = false;
};

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new IconsOnButtons); }
    void showsTextAndOneBareOk_data();
    void showsTextAndOneBareOk();
};

void TestMessageBox::showsTextAndOneBareOk_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the analyst's note") << QString::fromUtf8(Form7::analystNote);
    QTest::newRow("a verdict") << QString::fromUtf8(fight::verdicts.front().message);
    QTest::newRow("the reminder") << QString::fromUtf8(Form7::reminder);
}

void TestMessageBox::showsTextAndOneBareOk()
{
    // The box is captioned "VadrikGold" and shows the text, a lone "OK" with no icon, even
    // where the theme offers one, and no icon of its own; a click on OK closes it and
    // show() returns.
    QFETCH(QString, text);
    Seen seen;
    QTimer::singleShot(0, this, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        seen.open = true;
        seen.modal = box->isModal();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
        }
        seen.boxIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
        if (box->buttons().size() == 1)
            player::clickAt(*box->buttons().first());
    });
    // A box the click did not close is closed here, so the test fails rather than hangs.
    bool leftOpen = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [&leftOpen] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            leftOpen = true;
            box->done(QDialog::Rejected);
        }
    });
    fallback.start(5000);

    platform::QtMessageBox().show(text);
    QVERIFY(seen.open);
    QVERIFY(!leftOpen);
    QVERIFY(seen.modal);
    QCOMPARE(seen.caption, QStringLiteral("VadrikGold"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(!seen.buttonIcons);
    QVERIFY(!seen.boxIcon);
}

VADRIK_TEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
