// The program: its forms, each loaded on first use and then kept for the whole run,
// and the services they share.
#pragma once

#include "common/random_draw.h"
#include "platform/services.h"

#include <memory>

class QApplication;

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;

// Names the program, gives it its icon and its look; the game and its tests share it.
void setUpApplication(QApplication& app);

class Game {
public:
    explicit Game(platform::Services services);
    ~Game();

    platform::Services& services() { return m_services; }
    common::RandomDraw& draw() { return m_draw; }

    // Each form is loaded by its first reference and never unloaded.
    Form1& form1();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    Form5& form5();
    Form6& form6();
    Form7& form7();

    // Opens on the title menu.
    void start();
    // Ends the program at once, asking nothing and saving nothing.
    void end();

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
