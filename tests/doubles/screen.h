// The player's hands on a real X server: the real pointer, moved and clicked by xdotool,
// so the window system and the stacking of windows decide what a click reaches.
#pragma once

#include <QCursor>
#include <QProcess>
#include <QWidget>

namespace screen {

// Moves the real pointer to the control's centre on the screen and clicks there.
inline bool clickAt(const QWidget& control)
{
    const QPoint spot = control.mapToGlobal(control.rect().center());
    const auto moveTo = [](QPoint point) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                           QString::number(point.y())};
    };
    QStringList steps;
    // A synced move waits for the pointer to move, so it leaves the spot first.
    if (QCursor::pos() == spot)
        steps << moveTo(spot + QPoint(1, 0));
    steps << moveTo(spot) << QStringLiteral("click") << QStringLiteral("1");
    return QProcess::execute(QStringLiteral("xdotool"), steps) == 0;
}

}  // namespace screen
