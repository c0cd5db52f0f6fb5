// A bout as the player fights it: the way from the title menu to fight night, clicks
// at the round buttons' place with each draw fixed first, and looks at the scorecard.
#pragma once

#include "doubles/doubles.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"

#include <QTest>

#include <array>
#include <functional>

namespace bout {

// Draw sizes of rounds 1 to 12 (index 0 unused).
inline constexpr std::array<int, 13> drawSize{0, 11, 11, 10, 11, 11, 12, 12, 12, 12, 8, 10, 6};
// In every round draw 1 scores the round for you and draw 2 for him; draw 2 never
// moves the rank.
inline constexpr int youWin = 1;
inline constexpr int heWins = 2;

inline platform::ListBox& youBox(Form7& fight, int round)
{
    return fight.control<platform::ListBox>(qPrintable(QStringLiteral("List%1").arg(round + 1)));
}

inline platform::ListBox& himBox(Form7& fight, int round)
{
    return fight.control<platform::ListBox>(qPrintable(QStringLiteral("List%1").arg(round + 13)));
}

inline platform::CommandButton& roundButton(Form7& fight, int round)
{
    return fight.control<platform::CommandButton>(qPrintable(QStringLiteral("Command%1").arg(13 - round)));
}

// Every scorecard box's entries: the You boxes of rounds 1 to 12, then the Him boxes.
inline QList<QStringList> scorecard(Form7& fight)
{
    QList<QStringList> boxes;
    for (int round = 1; round <= 12; ++round)
        boxes << youBox(fight, round).items();
    for (int round = 1; round <= 12; ++round)
        boxes << himBox(fight, round).items();
    return boxes;
}

// How the fight form's buttons and scorecard differ from the look a bout starts with.
inline QStringList unlikeTheStartLook(Form7& fight)
{
    QStringList faults;
    for (int round = 1; round <= 12; ++round) {
        const platform::CommandButton& button = roundButton(fight, round);
        if (!button.isVisibleTo(&fight) || !button.isEnabled())
            faults << button.text() + QStringLiteral(" not visible and enabled");
        if (!youBox(fight, round).items().isEmpty() || !himBox(fight, round).items().isEmpty())
            faults << QStringLiteral("round %1's boxes not empty").arg(round);
    }
    if (fight.childAt(player::centreIn(fight.Command12)) != &fight.Command12)
        faults << QStringLiteral("\"Calculate RD 1\" not in front");
    for (platform::CommandButton* armed : {&fight.Command13, &fight.Command14})
        if (!armed->isVisibleTo(&fight) || armed->isEnabled())
            faults << armed->text() + QStringLiteral(" not visible and disabled");
    for (platform::CommandButton* sign : {&fight.Command15, &fight.Command16})
        if (sign->isVisibleTo(&fight) || sign->isEnabled())
            faults << sign->text() + QStringLiteral(" not hidden and disabled");
    return faults;
}

// "Schedule Match" in the office; the fight form comes up.
inline bool schedule(TestGame& t)
{
    player::clickAt(t.game.form3().Command11);
    return QTest::qWaitForWindowExposed(&t.game.form7());
}

// A click at the round buttons' place, the draw fixed to x of the given round's size.
inline void pressRound(TestGame& t, int round, int x)
{
    t.random.drawNext(x, drawSize[round]);
    player::clickAt(t.game.form7().Command12);
}

// Rounds first to last pressed in turn, each with the same draw.
inline void playRounds(TestGame& t, int first, int last, int x)
{
    for (int round = first; round <= last; ++round)
        pressRound(t, round, x);
}

// Runs an action whenever the watched object gets an event of the type.
class OnEvent : public QObject {
public:
    OnEvent(QObject& watched, QEvent::Type type, std::function<void()> action)
        : m_type(type), m_action(std::move(action))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_action();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

}  // namespace bout
