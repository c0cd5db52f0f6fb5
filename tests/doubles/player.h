// The player's hands: clicks and pointer moves at a point of the window, so the
// control in front at that point gets them, as on screen.
#pragma once

#include <QTest>
#include <QWidget>

namespace player {

inline QPoint centreIn(const QWidget& control)
{
    return control.mapTo(control.window(), control.rect().center());
}

// Clicks the window where the control lies; a control covering it takes the click.
inline void clickAt(const QWidget& control)
{
    QTest::mouseClick(control.window(), Qt::LeftButton, {}, centreIn(control));
}

inline void clickAt(QWidget* window, QPoint point)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
}

// Moves the pointer across the control, from its left part to its centre.
inline void moveOver(const QWidget& control)
{
    const QPoint left = control.mapTo(control.window(), QPoint(control.width() / 4, control.height() / 2));
    QTest::mouseMove(control.window(), left);
    QTest::mouseMove(control.window(), centreIn(control));
}

// Types the text into the focused control, one key per character, any character.
inline void type(QWidget& window, const QString& text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window.focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window.focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The control that would take a key press now.
inline QWidget* focused(QWidget& window)
{
    return window.focusWidget();
}

}  // namespace player
