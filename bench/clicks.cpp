// Click latency: every kind of click the game has, through the real forms offscreen with
// the layout and repaint Qt does for it, beside what the toolkit takes for an empty click,
// a bare hide-and-show of two windows and a bare write-and-rename of the same bytes.
#include "doubles/doubles.h"
#include "doubles/player.h"
#include "fight/fight_form.h"
#include "office/office_form.h"
#include "office/roster_form.h"
#include "office/title_menu.h"
#include "office/training_form.h"

#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Draw sizes of rounds 1 to 12 (index 0 unused); draw 2 scores every round for him.
constexpr int drawSize[13] = {0, 11, 11, 10, 11, 11, 12, 12, 12, 12, 8, 10, 6};
constexpr int heWins = 2;

struct Bench {
    TestGame t;
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("rank.txt"));
};
Bench* bench = nullptr;

Form3& office()
{
    return bench->t.game.form3();
}
Form7& fight()
{
    return bench->t.game.form7();
}

// Lets Qt finish what the click set off: layouts, repaints.
void settle()
{
    QCoreApplication::processEvents();
}

void click(const QWidget& control)
{
    player::clickAt(control);
    settle();
}

// Back in the office, the fight form at its start look and no result waiting.
void toOffice()
{
    Form7& f = fight();
    if (f.isVisible()) {
        while (!f.Command13.isEnabled() && !f.Command14.isEnabled()) {
            bench->t.random.drawNext(heWins, 12);
            click(f.Command12);
        }
        if (f.Command14.isEnabled()) {
            bench->t.random.drawNext(1, 8);
            click(f.Command14);
        }
        click(f.Command13);
    }
    Form4& training = bench->t.game.form4();
    if (training.isVisible())
        click(training.Command1);
    for (platform::CommandButton* refresh : {&office().Command16, &office().Command17})
        if (refresh->isEnabled())
            click(*refresh);
    bench->t.messageBox.shown.clear();
    bench->t.files.requests.clear();
}

// A bout scheduled and fought up to round r, whose button is now in front.
void toRound(int r)
{
    toOffice();
    click(office().Command11);
    for (int round = 1; round < r; ++round) {
        bench->t.random.drawNext(heWins, drawSize[round]);
        click(fight().Command12);
    }
}

// Times one click per iteration; prepare() brings the game to where it is made.
template <class Prepare, class Press>
void timeClicks(benchmark::State& state, Prepare prepare, Press press)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        press();
    }
}

void roundPress(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toRound(3);
            bench->t.random.drawNext(1, drawSize[3]);
        },
        [] { click(fight().Command12); });
}

void knockout(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toRound(1);
            bench->t.random.drawNext(3, drawSize[1]);
        },
        [] { click(fight().Command12); });
}

void judgesDecision(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toRound(13);
            bench->t.random.drawNext(7, 8);
        },
        [] { click(fight().Command14); });
}

void continueToOffice(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toRound(1);
            bench->t.random.drawNext(3, drawSize[1]);
            click(fight().Command12);
        },
        [] { click(fight().Command13); });
}

void scheduleMatch(benchmark::State& state)
{
    timeClicks(state, toOffice, [] { click(office().Command11); });
}

void trainBoxer(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toOffice();
            if (!office().Command1.isEnabled()) {
                click(office().Command11);
                toOffice();
            }
            bench->t.random.drawNext(5, 13);
        },
        [] { click(office().Command1); });
}

void refresh(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toOffice();
            office().Command16.setEnabled(true);
            settle();
        },
        [] { click(office().Command16); });
}

void saveStatFile(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toOffice();
            bench->t.files.answers << bench->file;
        },
        [] { click(office().Command4); });
}

void loadStatFile(benchmark::State& state)
{
    timeClicks(
        state,
        [] {
            toOffice();
            office().intCap.setText(QStringLiteral("100"));
            bench->t.files.answers << bench->file;
        },
        [] { click(office().Command8); });
}

// The toolkit's floor: a button the size of a round button with an empty handler, in a
// window the size of the fight form.
void emptyClick(benchmark::State& state)
{
    QWidget window;
    window.setFixedSize(fight().size());
    QPushButton button(QStringLiteral("Calculate RD 1"), &window);
    button.setGeometry(fight().Command12.geometry());
    QObject::connect(&button, &QPushButton::clicked, [] {});
    window.show();
    settle();
    for (auto _ : state)
        click(button);
}

// Two empty windows the sizes of the office and the fight form, one hidden as the
// other is shown.
void bareFormSwitch(benchmark::State& state)
{
    toOffice();
    office().hide();
    QWidget first, second;
    first.setFixedSize(office().size());
    second.setFixedSize(fight().size());
    first.show();
    settle();
    QWidget* shown = &first;
    QWidget* hidden = &second;
    for (auto _ : state) {
        hidden->show();
        shown->hide();
        settle();
        std::swap(shown, hidden);
    }
    first.hide();
    second.hide();
    office().show();
    settle();
}

void bareWriteAndRename(benchmark::State& state)
{
    for (auto _ : state) {
        QSaveFile file(bench->file);
        file.open(QIODevice::WriteOnly);
        file.write("100\r\n");
        file.commit();
    }
}

// Which baseline each click is held to, and the ratio it may reach.
struct Target {
    const char* baseline;
    double ratio;
};
// clang-format off
const std::map<std::string, Target> targets{
    {"roundPress", {"emptyClick", 1.5}},         {"knockout", {"emptyClick", 1.5}},
    {"judgesDecision", {"emptyClick", 1.5}},     {"refresh", {"emptyClick", 1.5}},
    {"continueToOffice", {"bareFormSwitch", 1.5}}, {"scheduleMatch", {"bareFormSwitch", 1.5}},
    {"trainBoxer", {"bareFormSwitch", 1.5}},     {"saveStatFile", {"bareWriteAndRename", 1.5}},
    {"loadStatFile", {"bareWriteAndRename", 1.5}},
};
// clang-format on

// Prints Google Benchmark's usual table, then each click beside its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-18s %12s %-20s %12s %7s %7s\n", "click", "time (us)", "baseline", "time (us)", "ratio",
                    "target");
        for (const auto& [click, target] : targets) {
            if (!m_times.count(click) || !m_times.count(target.baseline))
                continue;
            const double ratio = m_times[click] / m_times[target.baseline];
            std::printf("%-18s %12.1f %-20s %12.1f %7.2f %6.2f%s\n", click.c_str(), m_times[click] / 1000.0,
                        target.baseline, m_times[target.baseline] / 1000.0, ratio, target.ratio,
                        ratio <= target.ratio ? "" : "  not met");
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

BENCHMARK(emptyClick);
BENCHMARK(roundPress);
BENCHMARK(knockout);
BENCHMARK(judgesDecision);
BENCHMARK(refresh);
BENCHMARK(bareFormSwitch);
BENCHMARK(continueToOffice);
BENCHMARK(scheduleMatch);
BENCHMARK(trainBoxer);
BENCHMARK(bareWriteAndRename);
BENCHMARK(saveStatFile);
BENCHMARK(loadStatFile);

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    Bench state;
    bench = &state;
    state.t.game.start();
    click(state.t.game.form1().Command1);
    click(state.t.game.form2().Command1);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
