#pragma once

// Helpers of the X11 tests: a guard that they only ever type into the Xvfb server
// the test run started, and child processes (stand-in windows, Ruby) ended by PID.

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace x11test {

// These tests send real keystrokes to whatever window has the focus, so they run only
// on the X server of a test run: xvfb-run points XAUTHORITY into a temporary folder of
// its own. Elsewhere they are skipped, unless RAREVO_X11_TESTS=1 says that such a
// server is meant to be there (scripts/test.sh sets it): then they fail, so that a run
// that lost its X server cannot pass with the x11 tests quietly skipped.
inline bool onTestXvfb() {
    const char* display = std::getenv("DISPLAY");
    const char* authority = std::getenv("XAUTHORITY");
    return display && *display && authority &&
           std::string_view(authority).find("/xvfb-run.") != std::string_view::npos;
}

inline bool testXvfbRequired() {
    const char* required = std::getenv("RAREVO_X11_TESTS");
    return required && std::string_view(required) == "1";
}

#define REQUIRE_TEST_XVFB()                                                                        \
    do {                                                                                           \
        if (!x11test::onTestXvfb()) {                                                              \
            if (x11test::testXvfbRequired()) {                                                     \
                FAIL() << "RAREVO_X11_TESTS=1, but there is no X server of xvfb-run (DISPLAY, "    \
                          "XAUTHORITY)";                                                           \
            }                                                                                      \
            GTEST_SKIP() << "not under xvfb-run: no keystrokes are sent to this display";          \
        }                                                                                          \
    } while (false)

// A child process, ended (SIGTERM, then reaped) when the object goes.
class Child {
public:
    Child() = default;
    // stdinFd / stdoutFd: descriptors for the child's standard input and output, or -1.
    Child(const std::vector<std::string>& argv, int stdinFd, int stdoutFd) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdinFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
        }
        if (stdoutFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
        }
        std::vector<char*> args;
        for (const auto& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(Child&& other) noexcept : m_pid(other.m_pid) { other.m_pid = -1; }
    Child& operator=(Child&& other) noexcept {
        std::swap(m_pid, other.m_pid);
        return *this;
    }
    ~Child() { stop(); }

    bool started() const { return m_pid > 0; }

    void stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
};

// An X server of the test's own, without a window manager: `Xvfb -displayfd` picks a
// free display and writes its number. Ended by PID with the object.
class PrivateXServer {
public:
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        m_server =
            Child({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"}, -1,
                  fds[1]);
        close(fds[1]);
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&readable, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) {
            m_name = ":" + number;
        }
    }

    // ":N", or empty when the server did not start.
    const std::string& name() const { return m_name; }

private:
    Child m_server;
    std::string m_name;
};

// Polls `done` until it holds or `timeout` passes.
template <class F> bool waitUntil(F done, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace x11test
