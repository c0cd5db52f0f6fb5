// A test class whose every case starts a fresh game on the doubles, played by the
// player's clicks to the form where the case begins.
#pragma once

#include "doubles/doubles.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"

#include <QEvent>
#include <QTest>

#include <initializer_list>
#include <memory>

// The program's own showing and hiding of the watched forms, in the order it did them:
// "Form2 shown", "Form1 hidden". A button that moves on must show the next form first.
class FormMoves final : public QObject {
public:
    explicit FormMoves(std::initializer_list<QWidget*> forms)
    {
        for (QWidget* form : forms)
            form->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!event->spontaneous() && (type == QEvent::Show || type == QEvent::Hide))
            seen << QStringLiteral("%1 %2").arg(QLatin1String(watched->metaObject()->className()),
                                                QLatin1String(type == QEvent::Show ? "shown" : "hidden"));
        return false;
    }
};

// Where a case begins, in the order of play.
enum class Stage { TitleMenu, Roster, Office, FightNight };

class GameTest : public QObject {
    Q_OBJECT
public:
    explicit GameTest(Stage stage) : m_stage(stage) {}

protected:
    Form1& menu() { return t->game.form1(); }
    Form2& roster() { return t->game.form2(); }
    Form3& office() { return t->game.form3(); }
    Form7& fight() { return t->game.form7(); }

    std::unique_ptr<TestGame> t;

protected slots:
    void init()
    {
        t = std::make_unique<TestGame>();
        t->game.start();
        QVERIFY(QTest::qWaitForWindowExposed(&menu()));
        if (m_stage == Stage::TitleMenu)
            return;
        player::clickAt(menu().Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&roster()));
        if (m_stage == Stage::Roster)
            return;
        player::clickAt(roster().Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&office()));
        if (m_stage == Stage::Office)
            return;
        player::clickAt(office().Command11);
        QVERIFY(QTest::qWaitForWindowExposed(&fight()));
    }
    void cleanup() { t.reset(); }

private:
    Stage m_stage;
};
