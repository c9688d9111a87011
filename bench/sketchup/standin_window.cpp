#include "standin_window.h"

#include "platform/x11/x11_windows.h"

extern "C" {
#include <xdo.h>
}

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace bench {

namespace {

constexpr const char* title = "Ruby Console";

// Polls `done` every 10 ms, 5 s at most.
template <class F> bool within5s(F done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// One display connection for the benches' own look-ups.
Display* display() {
    // Opened on the first call and never closed; null when no display can be opened, which
    // waitShown checks before any look-up.
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

} // namespace

bool onTestXvfb() {
    const char* d = std::getenv("DISPLAY");
    const char* authority = std::getenv("XAUTHORITY");
    return d && *d && authority &&
           std::string_view(authority).find("/xvfb-run.") != std::string_view::npos;
}

StandIn::StandIn(const std::string& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptor 1 is created or truncated with mode 0600, so each StandIn starts from
    // an empty output file.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    char* argv[] = {const_cast<char*>(RAREVO_WINDOW_STANDIN), const_cast<char*>(title), nullptr};
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ) != 0) {
        // A failed spawn leaves m_pid at -1: the destructor then signals nothing, and waitShown
        // times out after 5 s.
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

StandIn::~StandIn() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Reaps the child after SIGTERM, so no zombie is left between benches.
        waitpid(m_pid, nullptr, 0);
    }
}

bool StandIn::waitShown() {
    return display() &&
           within5s([] { return platform::x11::findTopLevelByTitle(display(), title) != None; });
}

bool StandIn::focus() {
    if (!waitShown()) {
        return false;
    }
    const Window window = platform::x11::findTopLevelByTitle(display(), title);
    platform::x11::requestActivation(display(), window);
    // requestActivation only asks the window manager, so the focus is confirmed by polling.
    return within5s([&] { return platform::x11::hasInputFocus(display(), window); });
}

struct XdoTyper::State {
    xdo_t* xdo = nullptr;
};

XdoTyper::XdoTyper() : m_state(std::make_unique<State>()) {
    m_state->xdo = xdo_new_with_opened_display(display(), nullptr, 0);
}

XdoTyper::~XdoTyper() {
    if (m_state->xdo) {
        xdo_free(m_state->xdo); // leaves the shared display open
    }
}

void XdoTyper::type(const std::string& text) {
    std::size_t begin = 0;
    // Only text ended by '\r' is typed: "a\rb\r" gives "a", Return, "b", Return, while "a\rb"
    // gives only "a", Return.
    for (std::size_t end; (end = text.find('\r', begin)) != std::string::npos; begin = end + 1) {
        const std::string line = text.substr(begin, end - begin);
        xdo_enter_text_window(m_state->xdo, CURRENTWINDOW, line.c_str(), 0);
        xdo_send_keysequence_window(m_state->xdo, CURRENTWINDOW, "Return", 0);
    }
    // Waits until the server has processed every key event, so the timed call includes their
    // delivery.
    XSync(display(), False);
}

} // namespace bench
