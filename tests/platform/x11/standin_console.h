#pragma once

// The stand-in "Ruby Console" of the X11 tests: a window that hands every completed
// line to a real Ruby running the stand-in Sketchup module (its records in a file), and
// another window that writes down every key it receives, to show that none went there.

#include "platform/x11/x11_test_support.h"
#include "platform/x11/x11_windows.h"
#include "sketchup/standin_records.h"

#include <X11/Xlib.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace x11test {

using namespace std::chrono_literals;

class StandInConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TEST_XVFB();
        std::string dir = (std::filesystem::temp_directory_path() / "rarevo-x11-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
    }

    void TearDown() override {
        m_console.stop();
        m_ruby.stop();
        m_other.stop();
        if (m_display) {
            XCloseDisplay(m_display);
        }
        if (!m_dir.empty()) {
            std::filesystem::remove_all(m_dir);
        }
    }

    std::filesystem::path records() const { return m_dir / "records.txt"; }
    std::filesystem::path otherKeys() const { return m_dir / "other.txt"; }

    // The stand-in console window, its lines piped into Ruby.
    void startConsole() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        m_ruby = Child({"ruby", RAREVO_STANDIN_RB, records().string()}, fds[0], -1);
        m_console = Child({RAREVO_WINDOW_STANDIN, "Ruby Console"}, -1, fds[1]);
        close(fds[0]);
        close(fds[1]);
        ASSERT_TRUE(m_ruby.started() && m_console.started());
        ASSERT_TRUE(waitForWindow("Ruby Console"));
    }

    // Another window that writes every key it receives to a file.
    void startOtherWindow() { startKeysWindow(m_other, "Other Window", otherKeys()); }

    // A window titled `title` that writes every key it receives to `file`; on the
    // display `displayName` when given (`display` connects to it), else on the test's.
    void startKeysWindow(Child& child, const char* title, const std::filesystem::path& file,
                         Display* display = nullptr, const std::string& displayName = {}) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        std::vector<std::string> argv = {RAREVO_WINDOW_STANDIN, title, "--keys"};
        if (!displayName.empty()) {
            argv.insert(argv.begin(), {"env", "DISPLAY=" + displayName});
        }
        child = Child(argv, -1, fd);
        close(fd);
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(waitForWindow(title, display ? display : m_display));
    }

    bool waitForWindow(const char* title) { return waitForWindow(title, m_display); }
    static bool waitForWindow(const char* title, Display* display) {
        return waitUntil([&] { return platform::x11::findTopLevelByTitle(display, title) != None; },
                         5s);
    }

    // Gives the focus to another window, as a user's click would.
    void focusOther() {
        Window other = platform::x11::findTopLevelByTitle(m_display, "Other Window");
        ASSERT_NE(other, None);
        if (platform::x11::windowManagerActivates(m_display)) {
            platform::x11::requestActivation(m_display, other);
        } else {
            platform::x11::setFocusDirectly(m_display, other);
        }
        ASSERT_TRUE(waitUntil([&] { return platform::x11::hasInputFocus(m_display, other); }, 3s));
    }

    std::vector<standin::Record> waitForEffects(std::size_t count) {
        std::vector<standin::Record> effects;
        waitUntil(
            [&] {
                effects = standin::effects(standin::readRecords(records()));
                return effects.size() >= count;
            },
            10s);
        return effects;
    }

    // The lines the console has run so far.
    std::vector<standin::Record> lines() const {
        std::vector<standin::Record> out;
        for (const auto& r : standin::readRecords(records())) {
            if (r.kind == "line") {
                out.push_back(r);
            }
        }
        return out;
    }

    static std::string fileText(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string otherKeysText() const { return fileText(otherKeys()); }

    std::filesystem::path m_dir;
    Display* m_display = nullptr;
    Child m_ruby;
    Child m_console;
    Child m_other;
};

} // namespace x11test
