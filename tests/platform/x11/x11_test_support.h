#pragma once

// Helpers of the X11 tests: a guard that they only ever type into the Xvfb server
// the test run started, and child processes (stand-in windows, Ruby) ended by PID.

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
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

// These tests send real keystrokes to whatever window has the focus. They run only
// under xvfb-run (scripts/test.sh, or by hand as the README says), which points
// XAUTHORITY into its own temporary folder; anywhere else they are skipped.
inline bool onTestXvfb() {
    const char* display = std::getenv("DISPLAY");
    const char* authority = std::getenv("XAUTHORITY");
    return display && *display && authority &&
           std::string_view(authority).find("/xvfb-run.") != std::string_view::npos;
}

#define REQUIRE_TEST_XVFB()                                                                        \
    do {                                                                                           \
        if (!x11test::onTestXvfb()) {                                                              \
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
