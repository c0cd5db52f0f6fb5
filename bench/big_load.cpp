// Large loads: the largest stat file the game takes and saves back, of each shape, loaded
// into each record field through its real "Load ..." button offscreen, then the next click.
// Each case runs in a process of its own, so the peak memory the kernel reports is its alone.
#include "doubles/doubles.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/stat_files.h"
#include "office/title_menu.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// What the player waits for at most, and what the game may hold at its peak.
constexpr double targetMs = 100;
constexpr double targetMiB = 100;
// A case that takes longer than this has frozen; it is ended and reported as such.
constexpr unsigned giveUpSeconds = 120;

struct Field {
    const char* name;
    const char* control;
    const char* load;
    // The click after the load: the name goes to the fight form's list with "Schedule Match";
    // a number is saved whole by its save button.
    const char* next;
    const char* nextCaption;
};
constexpr std::array<Field, 5> fields{{
    {"name", "txtNotepad", "Command2", "Command11", "Schedule Match"},
    {"rank", "intCap", "Command8", "Command4", "Save Rank"},
    {"wins", "longCap", "Command9", "Command5", "Save Wins"},
    {"losses", "longCap2", "Command12", "Command13", "Save Losses"},
    {"rating", "intCap4", "Command10", "Command6", "Save Rating"},
}};

constexpr std::array<const char*, 4> shapes{"one line", "only line ends", "random bytes", "98 CR LF (small)"};

// The largest value the game both loads and saves back: its file, CR LF included, is as
// large as a load takes, so the save after the load still writes it whole.
constexpr qint64 largest = largestStatFile - 2;

QByteArray fileOfShape(int shape)
{
    switch (shape) {
    case 0:
        return QByteArray(largest, '7');
    case 1:
        return QByteArray(largest, '\n');
    case 2: {
        QByteArray bytes(largest, '\0');
        std::mt19937 random(20240601);
        for (char& byte : bytes)
            byte = static_cast<char>(random() & 0xff);
        return bytes;
    }
    default:
        return QByteArray("98\r\n");
    }
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Clicks as the player does and lets Qt finish what the click set off: layouts, repaints.
double timedClick(const QWidget& control)
{
    QElapsedTimer timer;
    timer.start();
    player::clickAt(control);
    QCoreApplication::processEvents();
    return msSince(timer);
}

// One case in this process: prints "<load ms> <next click ms>", or fails when the game did
// not do what the click asks (so a fast wrong answer never passes for a fast one).
int runCase(int argc, char* argv[], size_t f, int shape)
{
    const Field& field = fields.at(f);
    alarm(giveUpSeconds);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    TestGame t;
    t.game.start();
    timedClick(t.game.form1().Command1);
    timedClick(t.game.form2().Command1);
    Form3& office = t.game.form3();
    if (!QTest::qWaitForWindowExposed(&office))
        return 2;

    QTemporaryDir folder;
    const QString loaded = folder.filePath(QStringLiteral("loaded.txt"));
    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    const QByteArray bytes = fileOfShape(shape);
    QFile file(loaded);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 2;
    file.close();

    t.files.answers << loaded << saved;
    const double loadMs = timedClick(office.control<platform::CommandButton>(field.load));
    const double nextMs = timedClick(office.control<platform::CommandButton>(field.next));

    const QString text = office.control<platform::TextBox>(field.control).text();
    const bool whole = text == QString::fromLatin1(bytes);
    const bool passedOn = f == 0 ? t.game.form7().List1.itemText(0) == text : QFile(saved).size() == bytes.size() + 2;
    if (!whole || !passedOn) {
        std::fprintf(stderr, "%s, %s: %s\n", field.name, shapes[shape],
                     whole ? "the next click lost the text" : "the load did not take the whole file");
        return 3;
    }
    std::printf("%.3f %.3f\n", loadMs, nextMs);
    return 0;
}

struct Result {
    bool ok = false;
    double loadMs = 0, nextMs = 0, peakMiB = 0;
};

// Runs one case in a child process; its peak resident memory comes from the kernel.
Result runChild(const char* self, int field, int shape)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string fieldArg = std::to_string(field), shapeArg = std::to_string(shape);
    std::vector<char*> args{const_cast<char*>(self), const_cast<char*>("--case"), fieldArg.data(), shapeArg.data(),
                            nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    Result result;
    result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                std::sscanf(line.c_str(), "%lf %lf", &result.loadMs, &result.nextMs) == 2;
    return result;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--case") == 0)
        return runCase(1, argv, std::stoul(argv[2]), std::stoi(argv[3]));

    int runs = 3;
    if (argc == 2 && std::strncmp(argv[1], "--runs=", 7) == 0)
        runs = std::max(1, std::atoi(argv[1] + 7));
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;

    std::printf("A load of a %lld-byte file through the field's \"Load ...\" button, then the next click;\n"
                "each case in a fresh game in a process of its own, %d runs, the worst shown.\n"
                "Target: each click answered within %.0f ms, peak resident memory under %.0f MiB.\n\n",
                static_cast<long long>(largest), runs, targetMs, targetMiB);
    std::printf("| field | file | load click (ms) | next click | next click (ms) | peak resident (MiB) | target |\n");
    std::printf("| --- | --- | --- | --- | --- | --- | --- |\n");
    bool allRan = true;
    for (size_t f = 0; f < fields.size(); ++f)
        for (size_t s = 0; s < shapes.size(); ++s) {
            Result worst;
            worst.ok = true;
            for (int run = 0; run < runs; ++run) {
                const Result r = runChild(self, static_cast<int>(f), static_cast<int>(s));
                worst.ok = worst.ok && r.ok;
                worst.loadMs = std::max(worst.loadMs, r.loadMs);
                worst.nextMs = std::max(worst.nextMs, r.nextMs);
                worst.peakMiB = std::max(worst.peakMiB, r.peakMiB);
            }
            const bool met =
                worst.ok && worst.loadMs <= targetMs && worst.nextMs <= targetMs && worst.peakMiB < targetMiB;
            allRan = allRan && worst.ok;
            const char* file = shapes[s];
            if (worst.ok)
                std::printf("| %s | %s | %.1f | \"%s\" | %.1f | %.1f | %s |\n", fields[f].name, file, worst.loadMs,
                            fields[f].nextCaption, worst.nextMs, worst.peakMiB, met ? "met" : "not met");
            else
                std::printf("| %s | %s | failed or frozen (over %u s) | \"%s\" | | %.1f | not met |\n", fields[f].name,
                            file, giveUpSeconds, fields[f].nextCaption, worst.peakMiB);
            std::fflush(stdout);
        }
    return allRan ? 0 : 1;
}
