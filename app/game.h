// The program: its forms, each loaded on first use and then kept for the whole run,
// and the services they share. It stands above the office and fight night, which
// reach each other only through it.
#pragma once

#include "fight/fight_form.h"
#include "office/forms.h"

#include <memory>

class QApplication;

// What the game and its tests do in turn: prepareApplication(), then a QApplication made
// from a QtCommandLine, then setUpApplication() on it.

// Settles what must be settled before the application object exists: the look owes nothing
// to the desktop, and an X server, where there is one, is preferred to Wayland.
void prepareApplication();

// The command line Qt is handed: the program's name alone, so that none of Qt's own options
// (-platform, -platformpluginpath, -stylesheet...) can be given to it. QApplication keeps a
// reference to the count, so this must outlive the application.
class QtCommandLine final {
public:
    QtCommandLine() = default;
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int argc = 1;
    char* argv[2] = {m_name, nullptr};

private:
    char m_name[sizeof "vadrik-gold"] = "vadrik-gold";
};

// Names the program, gives it its icon and its look; the game and its tests share it.
void setUpApplication(QApplication& app);

class Game final : public Forms {
public:
    explicit Game(platform::Services services);
    ~Game();

    platform::Services& services() override { return m_services; }
    common::RandomDraw& draw() override { return m_draw; }

    Form1& form1() override;
    Form2& form2() override;
    Form3& form3() override;
    Form4& form4() override;
    Form5& form5() override;
    Form6& form6() override;
    Form7& form7() override;
    platform::ListBox& form7List1() override;

    // Opens on the title menu.
    void start();
    void end() override;

private:
    template <class F>
    F& load(std::unique_ptr<F>& form);

    platform::Services m_services;
    common::RandomDraw m_draw;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form7> m_form7;
};
