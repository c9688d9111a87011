// The batch sends' speed goals, each beside a reference in the same run (alternating
// rounds, medians):
//   - typing: a SuperBatchSend of 100 files of about 200 keystrokes each into the
//     stand-in console, through the window's batch and the X11 console (activation,
//     the focus check before every keystroke), with the pauses cut short; beside the
//     same text typed by libxdo alone. The characters lost are counted from what the
//     stand-in received.
//   - waiting: the process's CPU time while it waits in a pause, beside the busy wait
//     that yields without sleeping (DoEvents in a loop) and beside plain 10 ms sleeps
//     (what any wait that wakes every 10 ms costs at least); and over a whole batch of
//     8 files with its real pauses.
// Run only under xvfb-run with a window manager, as the x11 tests are:
//   xvfb-run -a scripts/with-openbox.sh build/bench/sketchup/batch_bench [rounds [part]]
// where part is "typing" or "waiting" (both when left out).
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/services.h"
#include "platform/x11/x11_services.h"
#include "sketchup/ruby_statements.h"
#include "standin_window.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int files = 100;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A clock whose every read is two seconds after the last: each pause ends at its first
// look at the clock, so a batch costs its typing only.
class RacingClock : public forms::ClockService {
public:
    double secondsSinceMidnight() override { return m_seconds += 2.0; }
    QDateTime now() override { return QDateTime::currentDateTime(); }

private:
    double m_seconds = 0;
};

// The system clock, counting its reads: a pause reads it once a turn.
class CountingClock : public forms::ClockService {
public:
    double secondsSinceMidnight() override {
        ++reads;
        return forms::systemClock().secondsSinceMidnight();
    }
    QDateTime now() override { return forms::systemClock().now(); }
    long reads = 0;
};

// No box may block an unattended run: a message is printed and answered.
class PrintedMessages : public forms::MessageService {
public:
    int msgBox(const QString& prompt, int, const QString&) override {
        std::fprintf(stderr, "message: %s\n", prompt.toUtf8().constData());
        return forms::mb::ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stand-in writes each line it ran followed by "\n"; the console's lines end with
// "\r". Waits until `expected` has arrived (or 20 s passed) and returns how many of its
// characters did not arrive as typed: 0 when the two are identical.
std::size_t charactersLost(const std::filesystem::path& output, std::string expected) {
    std::replace(expected.begin(), expected.end(), '\r', '\n');
    std::string received;
    const auto start = Clock::now();
    while ((received = readAll(output)).size() < expected.size() && seconds(start) < 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (received == expected) {
        return 0;
    }
    const auto [e, r] =
        std::mismatch(expected.begin(), expected.end(), received.begin(), received.end());
    // Everything from the first difference on counts as lost.
    return std::size_t(expected.end() - e);
}

// The Part's busy wait: the clock, a yield that returns at once, Escape; for `p` seconds.
void spinPause(double p) {
    const double start = forms::Timer();
    while (forms::Timer() < start + p) {
        forms::DoEvents();
        if (forms::GetAsyncKeyState(forms::vkEscape) == forms::keyPressedSinceLastPoll) {
            return;
        }
    }
}

// The floor of any wait that looks at the clock every 10 ms: sleeping 10 ms a turn,
// with no event loop and no key poll; for `p` seconds.
void sleepPause(double p) {
    const auto until = Clock::now() + std::chrono::duration<double>(p);
    while (Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// CPU time over wall time of `wait`, in per cent of one core.
template <class Wait> double cpuPercent(Wait&& wait) {
    const double cpu = cpuSeconds();
    const auto start = Clock::now();
    wait();
    return 100.0 * (cpuSeconds() - cpu) / seconds(start);
}

} // namespace

int main(int argc, char** argv) {
    if (!bench::onTestXvfb()) {
        std::fprintf(stderr, "batch_bench types real keystrokes: run it under xvfb-run with a "
                             "window manager only.\n");
        return 0;
    }
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string part = argc > 2 ? argv[2] : "";

    // The program's own X11 services (the Escape poll of the whole display) and a
    // message box that needs nobody.
    const platform::X11Services displayServices;
    PrintedMessages messages;
    forms::Services installed;
    installed.messages = &messages;
    const forms::ServicesScope scope(installed);

    char dirTemplate[] = "/tmp/rarevo-batch-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(dirTemplate);
    const std::filesystem::path library = dir / "Support/Materials/Architecture";
    std::filesystem::create_directories(library);

    app::FrmVodE window;
    std::string typed;
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Brick_wall_%04d", i);
        const std::string path = (library / (std::string(name) + ".jpg")).string();
        std::ofstream(path) << "not really a picture";
        window.List2.AddItem(QString::fromStdString(path));
        typed += sketchup::openingBlock() + sketchup::addBlock(name, path);
    }
    const std::size_t keystrokes = typed.size() / files;

    std::vector<double> ours;
    std::vector<double> reference;
    std::size_t lost = 0;
    for (int round = 0; round < rounds && part != "waiting"; ++round) {
        {
            const auto output = dir / "batch.txt";
            bench::StandIn console(output.string());
            console.waitShown();
            RacingClock racing;
            forms::Services clock;
            clock.clock = &racing;
            const forms::ServicesScope fast(clock);
            const auto start = Clock::now();
            window.Command13_Click();
            ours.push_back(seconds(start) / files);
            lost += charactersLost(output, typed);
        }
        {
            bench::StandIn console;
            console.focus();
            bench::XdoTyper xdo;
            const auto start = Clock::now();
            xdo.type(typed);
            reference.push_back(seconds(start) / files);
        }
    }
    if (!ours.empty()) {
        std::printf("typing, %d files of %zu keystrokes, median of %d rounds:\n", files, keystrokes,
                    rounds);
        std::printf("  SuperBatchSend  %.4f s a file\n", median(ours));
        std::printf("  libxdo alone    %.4f s a file (x%.2f)\n", median(reference),
                    median(ours) / median(reference));
        std::printf("  characters lost over %d batches: %zu\n", rounds, lost);
    }
    if (part == "typing") {
        std::filesystem::remove_all(dir);
        return 0;
    }

    // Waiting: four pauses of 1.25 s against the same time of busy waiting.
    std::vector<double> pauseCpu;
    std::vector<double> spinCpu;
    std::vector<double> sleepCpu;
    CountingClock counting;
    forms::Services countingClock;
    countingClock.clock = &counting;
    const forms::ServicesScope countReads(countingClock);
    long pauseTurns = 0;
    long spinTurns = 0;
    for (int round = 0; round < rounds; ++round) {
        counting.reads = 0;
        pauseCpu.push_back(cpuPercent([&] {
            for (int i = 0; i < 4; ++i) {
                window.PauseTime2();
            }
        }));
        pauseTurns += counting.reads;
        counting.reads = 0;
        spinCpu.push_back(cpuPercent([&] { spinPause(5.0); }));
        spinTurns += counting.reads;
        sleepCpu.push_back(cpuPercent([&] { sleepPause(5.0); }));
    }
    std::printf("waiting, CPU of one core, median of %d rounds of 5 s:\n", rounds);
    std::printf("  PauseTime2      %.2f %% (%ld turns a second)\n", median(pauseCpu),
                pauseTurns / (5 * rounds));
    std::printf("  busy wait       %.2f %% (%ld turns a second)\n", median(spinCpu),
                spinTurns / (5 * rounds));
    std::printf("  10 ms sleeps    %.2f %% (the floor of a 10 ms turn)\n", median(sleepCpu));

    // A whole batch with its real pauses: typing and waiting together.
    for (int i = files - 1; i >= 8; --i) {
        window.List2.RemoveItem(i);
    }
    {
        bench::StandIn console;
        console.waitShown();
        const double percent = cpuPercent([&] { window.Command13_Click(); });
        std::printf("a batch of 8 files with real pauses: %.2f %% of one core\n", percent);
    }

    std::filesystem::remove_all(dir);
    return 0;
}
