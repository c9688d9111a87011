// End to end under Xvfb and openbox: the real X11ConsoleTyper types the material
// sends into a stand-in "Ruby Console" window, which hands every completed line to a
// real Ruby running a stand-in Sketchup module.
#include "platform/x11/x11_console_typer.h"
#include "platform/x11/x11_test_support.h"
#include "platform/x11/x11_windows.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using platform::SendError;
using platform::X11ConsoleTyper;
using standin::Record;
using x11test::Child;
using x11test::waitUntil;

// Every character a keyboard types as itself, space to tilde (the name box trims
// spaces, so the test's names don't start or end with one).
std::string printableAscii() {
    std::string text;
    for (char c = ' '; c <= '~'; ++c) {
        text += c;
    }
    return text;
}

class X11Console : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TEST_XVFB();
        char dirTemplate[] = "/tmp/rarevo-x11-XXXXXX";
        m_dir = mkdtemp(dirTemplate);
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

    std::vector<Record> waitForEffects(std::size_t count) {
        std::vector<Record> effects;
        waitUntil(
            [&] {
                effects = standin::effects(standin::readRecords(records()));
                return effects.size() >= count;
            },
            10s);
        return effects;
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

TEST_F(X11Console, NamesPathsAndSizesArriveInRubyAsSent) {
    startConsole();
    struct Case {
        std::string name;
        std::string path;
    } cases[] = {
        {"Art_12", "/home/ana/Support/Materials/Art/Art_12.jpg"},
        {"Wood \"oak\"", "/tmp/dir\\"},
        {"#{1+1}", "/tmp/#{`touch /tmp/rarevo-pwned`}.jpg"},
        {"~+^%(){}[]", "/tmp/a~b+c%d(e){f}.jpg"},
        {"two\nlines", "/tmp/x\ny.jpg"},
        {"Mat\xc3\xa9riau \xe6\x9c\xa8", "/tmp/\xc3\x9c"
                                         "bung.png"},
        {"x" + printableAscii() + "x", "/tmp/" + printableAscii()},
    };
    std::filesystem::remove("/tmp/rarevo-pwned");
    X11ConsoleTyper typer;
    std::vector<Record> expected;
    for (const auto& c : cases) {
        sketchup::sendNewMaterial(typer, c.name, c.path, sketchup::SizeRequest{"2.5", false, true});
        sketchup::sendNewTexture(typer, c.name, c.path,
                                 sketchup::SizeRequest{"5", false, false, true});
        std::vector<Record> send = {{"add", c.name},    {"texture", c.path}, {"size", "30"},
                                    {"lookup", c.name}, {"texture", c.path}, {"size", "196.85"}};
        expected.insert(expected.end(), send.begin(), send.end());
    }
    EXPECT_EQ(waitForEffects(expected.size()), expected);
    EXPECT_FALSE(std::filesystem::exists("/tmp/rarevo-pwned"));
}

TEST_F(X11Console, NoConsoleWindowIsErrorFiveAndNothingIsTyped) {
    startOtherWindow();
    focusOther();
    X11ConsoleTyper typer;
    try {
        sketchup::sendNewMaterial(typer, "Art_12", "/tmp/Art_12.jpg", std::nullopt);
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_EQ(e.number, 5);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(otherKeysText(), "");
}

TEST_F(X11Console, AWindowThatTakesTheFocusReceivesNoKeystroke) {
    startConsole();
    startOtherWindow();
    // The window manager gives a new window the focus; let that happen first.
    focusOther();
    X11ConsoleTyper typer;
    typer.activate();
    typer.type(sketchup::openingBlock());
    focusOther();
    try {
        typer.type(sketchup::addBlock("Art_12", "/tmp/Art_12.jpg"));
        FAIL() << "typed after the console lost the focus";
    } catch (const SendError& e) {
        EXPECT_NE(e.number, 5); // ends silently
    }
    // Nor does a later block go anywhere until the console is activated again.
    EXPECT_THROW(typer.type(sketchup::sizeBlock(5)), SendError);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(otherKeysText(), "");

    // The console got the opening block, and again a whole send once reactivated.
    sketchup::sendNewMaterial(typer, "Art_12", "/tmp/Art_12.jpg", std::nullopt);
    std::vector<Record> expected = {{"add", "Art_12"}, {"texture", "/tmp/Art_12.jpg"}};
    EXPECT_EQ(waitForEffects(2), expected);
    auto lines = standin::readRecords(records());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Record{"line", "model = Sketchup::active_model"}));
}

// Another client moves the focus between the console and another window all the time,
// so the focus changes at every possible moment of a send, also between the check of a
// keystroke and the keystroke itself: a key reaches the console or nothing, never the
// other window. On a server of the test's own: a window manager would need seconds to
// catch up with so many focus changes.
TEST_F(X11Console, AFocusChangeAtAnyMomentNeverDivertsAKeystroke) {
    x11test::PrivateXServer server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr);
    const std::filesystem::path consoleKeys = m_dir / "console.txt";
    Child console;
    Child other;
    startKeysWindow(console, "Ruby Console", consoleKeys, display, server.name());
    startKeysWindow(other, "Other Window", otherKeys(), display, server.name());
    Child thief(
        {"env", "DISPLAY=" + server.name(), RAREVO_FOCUS_THIEF, "Ruby Console", "Other Window"}, -1,
        -1);
    ASSERT_TRUE(thief.started());

    X11ConsoleTyper::Options options;
    options.display = server.name();
    X11ConsoleTyper typer(options);
    int sends = 0;
    int interrupted = 0;
    for (auto until = std::chrono::steady_clock::now() + 3s;
         std::chrono::steady_clock::now() < until; ++sends) {
        try {
            typer.activate();
            typer.type("abcdefghijklmnopqrstuvwxyz");
        } catch (const SendError&) {
            ++interrupted;
        }
    }
    thief.stop();
    std::this_thread::sleep_for(300ms);
    XCloseDisplay(display);

    EXPECT_EQ(otherKeysText(), "") << sends << " sends, " << interrupted << " interrupted";
    // The test only proves something when keys were typed and focus changes came
    // between them.
    EXPECT_NE(fileText(consoleKeys), "");
    EXPECT_GT(interrupted, 0);
}

// Not a timed test: reports how long a send takes, and checks that twenty sends in a
// row arrive whole.
TEST_F(X11Console, TwentySendsInARowArriveWithNoCharacterLost) {
    startConsole();
    const std::string path = "/home/ana/Support/Materials/Architecture/Brick_wall_0012.jpg";
    ASSERT_EQ(path.size(), 60u);
    X11ConsoleTyper typer;
    std::vector<double> seconds;
    std::string typedText;
    for (int i = 0; i < 20; ++i) {
        std::string name = "Brick_" + std::to_string(i);
        auto start = std::chrono::steady_clock::now();
        sketchup::sendNewMaterial(typer, name, path,
                                  sketchup::SizeRequest{"5", false, false, true});
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        typedText +=
            sketchup::openingBlock() + sketchup::addBlock(name, path) + sketchup::sizeBlock(196.85);
    }
    std::vector<Record> expectedLines;
    std::size_t begin = 0;
    for (std::size_t end; (end = typedText.find('\r', begin)) != std::string::npos;
         begin = end + 1) {
        expectedLines.push_back({"line", typedText.substr(begin, end - begin)});
    }
    waitForEffects(20 * 3);
    std::vector<Record> lines;
    for (const auto& r : standin::readRecords(records())) {
        if (r.kind == "line") {
            lines.push_back(r);
        }
    }
    EXPECT_EQ(lines, expectedLines);

    double total = 0;
    double worst = 0;
    for (double s : seconds) {
        total += s;
        worst = std::max(worst, s);
    }
    std::cout << "material send, 60-character path (" << typedText.size() / 20
              << " keystrokes): first " << seconds[0] << " s, mean " << total / 20 << " s, worst "
              << worst << " s\n";
    RecordProperty("mean_send_seconds", std::to_string(total / 20));
    RecordProperty("worst_send_seconds", std::to_string(worst));
}

} // namespace
