// Whether an action ends the program: it must stop the application's event loop at once.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

// Runs the action inside the application's event loop and tells whether the program
// ended there, rather than the loop running on until the fallback timer.
inline bool endsTheProgram(const std::function<void()>& action)
{
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(5000);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec() == 0;
}
