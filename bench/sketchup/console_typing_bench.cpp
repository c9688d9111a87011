// Typing a material send into a stand-in "Ruby Console" on an X display, side by side
// with plain libxdo typing the same text (no activation, no focus checks): the ratio
// is what activation and the focus check before every keystroke cost.
//
// Run only under xvfb-run with a window manager, as the x11 tests are:
//   xvfb-run -a scripts/with-openbox.sh build/bench/sketchup/console_typing_bench
#include "platform/x11/x11_console_typer.h"
#include "platform/x11/x11_windows.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"

extern "C" {
#include <xdo.h>
}

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

const std::string path60 = "/home/ana/Support/Materials/Architecture/Brick_wall_0012.jpg";

bool onTestXvfb() {
    const char* display = std::getenv("DISPLAY");
    const char* authority = std::getenv("XAUTHORITY");
    return display && *display && authority &&
           std::string_view(authority).find("/xvfb-run.") != std::string_view::npos;
}

// The stand-in console window, its output discarded; ended by PID.
class StandIn {
public:
    StandIn() {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(RAREVO_WINDOW_STANDIN), const_cast<char*>("Ruby Console"),
                        nullptr};
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StandIn() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool waitShown(Display* display) {
        for (int i = 0; i < 500; ++i) {
            if (platform::x11::findTopLevelByTitle(display, "Ruby Console") != None) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    pid_t m_pid = -1;
};

void BM_MaterialSend(benchmark::State& state) {
    Display* display = XOpenDisplay(nullptr);
    StandIn console;
    if (!display || !console.waitShown(display)) {
        state.SkipWithError("no stand-in console");
        return;
    }
    platform::X11ConsoleTyper typer;
    for (auto _ : state) {
        sketchup::sendNewMaterial(typer, "Brick_12", path60,
                                  sketchup::SizeRequest{"5", false, false, true});
    }
    state.counters["keystrokes"] =
        double((sketchup::openingBlock() + sketchup::addBlock("Brick_12", path60) +
                sketchup::sizeBlock(196.85))
                   .size());
    XCloseDisplay(display);
}

// Reference: the same lines through libxdo alone, into whatever has the focus (the
// stand-in, which the window manager focused when it appeared).
void BM_XdoTypingReference(benchmark::State& state) {
    Display* display = XOpenDisplay(nullptr);
    StandIn console;
    if (!display || !console.waitShown(display)) {
        state.SkipWithError("no stand-in console");
        return;
    }
    Window window = platform::x11::findTopLevelByTitle(display, "Ruby Console");
    platform::x11::requestActivation(display, window);
    for (int i = 0; i < 300 && !platform::x11::hasInputFocus(display, window); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    xdo_t* xdo = xdo_new_with_opened_display(display, nullptr, 0);
    const std::string text = sketchup::openingBlock() + sketchup::addBlock("Brick_12", path60) +
                             sketchup::sizeBlock(196.85);
    for (auto _ : state) {
        std::size_t begin = 0;
        for (std::size_t end; (end = text.find('\r', begin)) != std::string::npos;
             begin = end + 1) {
            std::string line = text.substr(begin, end - begin);
            xdo_enter_text_window(xdo, CURRENTWINDOW, line.c_str(), 0);
            xdo_send_keysequence_window(xdo, CURRENTWINDOW, "Return", 0);
        }
        XSync(display, False);
    }
    xdo_free(xdo);
    XCloseDisplay(display);
}

} // namespace

int main(int argc, char** argv) {
    if (!onTestXvfb()) {
        std::fprintf(stderr, "console_typing_bench types real keystrokes: run it under "
                             "xvfb-run with a window manager only.\n");
        return 0;
    }
    benchmark::RegisterBenchmark("MaterialSend", BM_MaterialSend)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("XdoTypingReference", BM_XdoTypingReference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
