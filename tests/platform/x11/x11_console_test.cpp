// End to end under Xvfb and openbox: the real X11ConsoleTyper types the material
// sends into a stand-in "Ruby Console" window, which hands every completed line to a
// real Ruby running a stand-in Sketchup module.
#include "platform/x11/failing_returns.h"
#include "platform/x11/standin_console.h"
#include "platform/x11/x11_console_typer.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"

#include <iostream>

extern "C" {
#include <xdo.h>
}

// The libxdo handles this test program starts and frees: it is linked with
// --wrap=xdo_new_with_opened_display and --wrap=xdo_free, so that the typer's calls of
// libxdo come through these first (and with failing_returns.cpp for Returns that fail).
namespace {
int xdoHandlesStarted = 0;
int xdoHandlesFreed = 0;
} // namespace

extern "C" {
xdo_t* __real_xdo_new_with_opened_display(Display* display, const char* name, int closeDisplay);
void __real_xdo_free(xdo_t* xdo);

xdo_t* __wrap_xdo_new_with_opened_display(Display* display, const char* name, int closeDisplay) {
    xdo_t* xdo = __real_xdo_new_with_opened_display(display, name, closeDisplay);
    if (xdo) {
        ++xdoHandlesStarted;
    }
    return xdo;
}

void __wrap_xdo_free(xdo_t* xdo) {
    if (xdo) {
        ++xdoHandlesFreed;
    }
    __real_xdo_free(xdo);
}
}

namespace {

using namespace std::chrono_literals;
using platform::SendError;
using platform::X11ConsoleTyper;
using standin::Record;
using x11test::Child;

// Every character a keyboard types as itself, space to tilde (the name box trims
// spaces, so the test's names don't start or end with one).
std::string printableAscii() {
    std::string text;
    for (char c = ' '; c <= '~'; ++c) {
        text += c;
    }
    return text;
}

using X11Console = x11test::StandInConsoleTest;

TEST_F(X11Console, NamesPathsAndSizesArriveInRubyAsSent) {
    startConsole();
    const std::string marker = (m_dir / "pwned").string();
    struct Case {
        std::string name;
        std::string path;
    } cases[] = {
        {"Art_12", "/home/ana/Support/Materials/Art/Art_12.jpg"},
        {"Wood \"oak\"", "/tmp/dir\\"},
        {"#{1+1}", "/tmp/#{`touch " + marker + "`}.jpg"},
        {"~+^%(){}[]", "/tmp/a~b+c%d(e){f}.jpg"},
        {"two\nlines", "/tmp/x\ny.jpg"},
        {"Mat\xc3\xa9riau \xe6\x9c\xa8", "/tmp/\xc3\x9c"
                                         "bung.png"},
        {"x" + printableAscii() + "x", "/tmp/" + printableAscii()},
    };
    X11ConsoleTyper typer;
    std::vector<Record> expected;
    for (const auto& c : cases) {
        sketchup::sendNewMaterial(typer, c.name, c.path, sketchup::SizeRequest{"2.5", false, true});
        sketchup::sendNewTexture(typer, c.name, c.path,
                                 sketchup::SizeRequest{"5", false, false, true});
        std::vector<Record> send = {
            {"add", c.name},    {"texture", c.path, c.name}, {"size", "30", c.name},
            {"lookup", c.name}, {"texture", c.path, c.name}, {"size", "196.85", c.name}};
        expected.insert(expected.end(), send.begin(), send.end());
    }
    EXPECT_EQ(waitForEffects(expected.size()), expected);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A slot's colour reaches Ruby as the numbers the user sees, leading zeros and all.
TEST_F(X11Console, AColourTripleArrivesInRubyAsTheNumbersShown) {
    startConsole();
    X11ConsoleTyper typer;
    sketchup::sendColouredFace(typer, "010,020,030");
    sketchup::sendColouredFace(typer, "08, -0,+09");
    const std::string square = "[[1, 1, 0], [2, 1, 0], [2, 2, 0], [1, 2, 0]]";
    const std::vector<Record> expected = {
        {"face", square},
        {"color", "[10, 20, 30]"},
        {"front", "[10, 20, 30]", "face 1"},
        {"back", "[10, 20, 30]", "face 1"},
        {"face", square},
        {"color", "[8, 0, 9]"},
        {"front", "[8, 0, 9]", "face 2"},
        {"back", "[8, 0, 9]", "face 2"},
    };
    EXPECT_EQ(waitForEffects(expected.size()), expected);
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
    std::vector<Record> expected = {{"add", "Art_12"}, {"texture", "/tmp/Art_12.jpg", "Art_12"}};
    EXPECT_EQ(waitForEffects(2), expected);
    auto lines = standin::readRecords(records());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], standin::lineRecords(sketchup::openingBlock())[0]);
}

// A send cut short leaves the start of a line in the console, which the next activation
// ends with a Return. When that Return cannot be typed, nothing of the new send has
// reached the console: the activation fails as for a console that cannot be reached
// (error 5), not as a send cut short. A later send ends the line and arrives whole.
TEST_F(X11Console, AReturnThatCannotEndACutLineIsTheConsoleNotReached) {
    startConsole();
    X11ConsoleTyper typer;
    typer.activate();
    typer.type(sketchup::openingBlock());
    const std::string cut = "(material = materials.add \"Art"; // a send cut short here
    typer.type(cut);

    x11test::returnsToFail = 1;
    try {
        sketchup::sendNewMaterial(typer, "Art_12", "/tmp/Art_12.jpg", std::nullopt);
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_EQ(e.number, platform::sendErr::consoleNotActivated) << e.description;
    }
    EXPECT_EQ(x11test::returnsToFail, 0); // the Return was tried
    x11test::returnsToFail = 0;

    sketchup::sendNewMaterial(typer, "Art_12", "/tmp/Art_12.jpg", std::nullopt);
    const std::vector<Record> expected = {
        {"error", ""}, {"add", "Art_12"}, {"texture", "/tmp/Art_12.jpg", "Art_12"}};
    std::vector<Record> effects = waitForEffects(expected.size());
    ASSERT_EQ(effects.size(), expected.size());
    effects[0].value.clear(); // the syntax error's text is Ruby's
    EXPECT_EQ(effects, expected);
    // The cut line ran alone, then the whole send.
    EXPECT_EQ(lines(), standin::lineRecords(sketchup::openingBlock() + cut + "\r" +
                                            sketchup::openingBlock() +
                                            sketchup::addBlock("Art_12", "/tmp/Art_12.jpg")));
}

// libxdo loses a little memory for good with every handle it starts: a typer starts one
// handle, whatever the number of activations, also after the console lost the focus,
// and frees it when it goes.
TEST_F(X11Console, ATyperStartsOneLibxdoHandleForItsWholeLife) {
    startConsole();
    startOtherWindow();
    const int startedBefore = xdoHandlesStarted;
    const int freedBefore = xdoHandlesFreed;
    {
        X11ConsoleTyper typer;
        for (int i = 0; i < 4; ++i) {
            focusOther();
            typer.activate();
            typer.type(std::to_string(i) + "\r");
        }
        EXPECT_EQ(xdoHandlesStarted - startedBefore, 1);
        EXPECT_EQ(xdoHandlesFreed - freedBefore, 0);
    }
    EXPECT_EQ(xdoHandlesFreed - freedBefore, 1);

    // The one handle typed every send.
    x11test::waitUntil([&] { return standin::readRecords(records()).size() >= 4; }, 10s);
    std::vector<Record> expected = {{"line", "0"}, {"line", "1"}, {"line", "2"}, {"line", "3"}};
    EXPECT_EQ(standin::readRecords(records()), expected);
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
