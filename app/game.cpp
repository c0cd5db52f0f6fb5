#include "app/game.h"

#include "assets/pictures.h"
#include "fight/fight_form.h"
#include "office/about_form.h"
#include "office/appearances_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

void prepareApplication()
{
    // The forms draw their own look. Unaware of the desktop, Qt loads no platform theme that
    // the desktop would name (GNOME's costs start-up time and memory, and brings its palette,
    // dark or not). A theme the player names in QT_QPA_PLATFORMTHEME is still loaded, for
    // what it offers besides, such as its file dialogs; the forms keep the style and palette
    // that setUpApplication gives them.
    QGuiApplication::setDesktopSettingsAware(false);
    // Only under X can a window open at the place it asks for; Wayland leaves that to the
    // compositor. Where the player has chosen no platform and an X server is named (Xwayland
    // on a Wayland desktop), use it, and Wayland only should it be unreachable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("VadrikGold"));
    QApplication::setApplicationVersion(QStringLiteral(VADRIK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("The Vadrik Gold team"));
    QApplication::setOrganizationDomain(QStringLiteral("vadrikgold.com"));
    // The launcher's name, which is the window's app id under Wayland; under X the window's
    // class is the application name above, which the launcher gives as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vadrikgold.VadrikGold"));
    QIcon icon;
    for (const char* image : assets::iconImages)
        icon.addPixmap(platform::readPicture(QString::fromLatin1(image)));
    QApplication::setWindowIcon(icon);
    // Closing a window is handled by the forms themselves.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::useStandardLook(app);
    // A save past a file-size limit then fails with EFBIG, silently like any failed save,
    // instead of the limit's signal killing the game and the unsaved record with it.
    std::signal(SIGXFSZ, SIG_IGN);
}

Game::Game(platform::Services services) : m_services(services), m_draw(services.clock, services.random) {}

Game::~Game() = default;

template <class F>
F& Game::load(std::unique_ptr<F>& form)
{
    if (!form) {
        form = std::make_unique<F>(*this);
        form->formLoad();
    }
    return *form;
}

Form1& Game::form1()
{
    return load(m_form1);
}
Form2& Game::form2()
{
    return load(m_form2);
}
Form3& Game::form3()
{
    return load(m_form3);
}
Form4& Game::form4()
{
    return load(m_form4);
}
Form5& Game::form5()
{
    return load(m_form5);
}
Form6& Game::form6()
{
    return load(m_form6);
}
Form7& Game::form7()
{
    return load(m_form7);
}

platform::ListBox& Game::form7List1()
{
    return form7().List1;
}

void Game::start()
{
    form1().show();
}

void Game::end()
{
    QCoreApplication::exit(0);
}
