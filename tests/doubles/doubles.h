// Stand-ins for the player's answers, the clock and the draw, so a test scripts them
// and nothing waits on a modal window.
#pragma once

#include "app/game.h"
#include "platform/services.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

class ScriptedMessageBox final : public platform::MessageBox {
public:
    void show(const QString& text) override
    {
        shown << text;
        if (whileShown)
            whileShown(text);
    }

    QStringList shown;
    // Runs while the box would be open, before the player's OK.
    std::function<void(const QString&)> whileShown;
};

class ScriptedFilePicker final : public platform::FilePicker {
public:
    std::optional<QString> pick(const platform::FileRequest& request) override
    {
        requests << request;
        if (whileOpen)
            whileOpen(request);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    // The player's next answers, front first; std::nullopt, or none left, cancels.
    QList<std::optional<QString>> answers;
    QList<platform::FileRequest> requests;
    // Runs while the dialog would be open, before the player's answer.
    std::function<void(const platform::FileRequest&)> whileOpen;
};

class FixedClock final : public platform::Clock {
public:
    double secondsSinceMidnight() override { return seconds; }
    double seconds = 43200.25;
};

// Hands out the values a test asks for; any reseed is recorded.
class ScriptedRandom final : public platform::RandomSource {
public:
    void reseed(float seed) override { seeds << seed; }
    float next() override { return values.isEmpty() ? 0.0f : values.takeFirst(); }

    // Makes the next draw of 1..n come out as r.
    void drawNext(int r, int n) { values << (static_cast<float>(r) - 0.5f) / static_cast<float>(n); }

    QList<float> values;
    QList<float> seeds;
};

// A whole game on the doubles.
struct TestGame {
    ScriptedMessageBox messageBox;
    ScriptedFilePicker files;
    FixedClock clock;
    ScriptedRandom random;
    Game game{{messageBox, files, clock, random}};
};

// A test's main: the application made and set up as the game makes it; the test's own
// arguments go to QtTest alone.
#define VADRIK_TEST_MAIN(TestClass)                           \
    int main(int argc, char* argv[])                          \
    {                                                         \
        prepareApplication();                                 \
        QtCommandLine commandLine;                            \
        QApplication app(commandLine.argc, commandLine.argv); \
        setUpApplication(app);                                \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
