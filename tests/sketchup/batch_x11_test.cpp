// SuperBatchSend end to end under Xvfb and openbox: the main window's batch types into
// the stand-in "Ruby Console" through the real X11 console, whose lines a real Ruby
// runs. The clock and the event loop are scripted, so the pauses take no real time.
#include "app/frmvode.h"
#include "forms/testing/scripted_services.h"
#include "platform/x11/standin_console.h"
#include "platform/x11/x11_console_typer.h"
#include "sketchup/console_service.h"
#include "sketchup/ruby_statements.h"

#include <chrono>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using app::FrmVodE;
using standin::Record;

class BatchX11 : public x11test::StandInConsoleTest {
protected:
    void SetUp() override {
        StandInConsoleTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        fake.clock.advancePerRead = 0.5;
        fake.events.everyTime = [this] {
            if (fake.events.waits > yieldsSeen) {
                ++yieldsSeen;
                if (yieldsSeen == focusTakenAtYield) {
                    focusOther();
                }
            }
        };
    }

    // `count` image files whose sends are about 200 keystrokes each; their paths, in
    // the SuperBatch list.
    std::vector<std::string> listFiles(int count) {
        const std::filesystem::path folder = m_dir / "Support/Materials/Architecture";
        std::filesystem::create_directories(folder);
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            const std::string path = (folder / (nameOf(i) + ".jpg")).string();
            std::ofstream(path) << "not really a picture";
            window.List2.AddItem(QString::fromStdString(path));
            paths.push_back(path);
        }
        return paths;
    }

    static std::string nameOf(int i) {
        char name[32];
        std::snprintf(name, sizeof name, "Brick_wall_%04d", i);
        return name;
    }

    forms::testing::ScriptedServices fake;
    FrmVodE window;
    platform::X11ConsoleTyper typer;
    sketchup::ConsoleTyperScope consoleScope{typer};
    // Yields of the pauses so far (two a pause with this clock), and the one at which
    // another window takes the focus.
    int yieldsSeen = 0;
    int focusTakenAtYield = -1;
};

TEST_F(BatchX11, AHundredFileBatchArrivesWithEveryLineExact) {
    startConsole();
    const std::vector<std::string> paths = listFiles(100);
    std::string typed;
    for (int i = 0; i < 100; ++i) {
        typed += sketchup::openingBlock() + sketchup::addBlock(nameOf(i), paths[std::size_t(i)]);
    }

    const auto start = std::chrono::steady_clock::now();
    window.Command13_Click();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    waitForEffects(200);
    EXPECT_EQ(lines(), standin::lineRecords(typed));
    std::vector<Record> expected;
    for (int i = 0; i < 100; ++i) {
        expected.push_back({"add", nameOf(i)});
        expected.push_back({"texture", paths[std::size_t(i)], nameOf(i)});
    }
    EXPECT_EQ(standin::effects(standin::readRecords(records())), expected);
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 100"));
    EXPECT_TRUE(fake.messages.shown.empty());

    std::cout << "100-file batch, " << typed.size() / 100 << " keystrokes a file: " << seconds
              << " s typing, " << seconds / 100 << " s a file\n";
    RecordProperty("seconds_per_file", std::to_string(seconds / 100));
}

TEST_F(BatchX11, AWindowThatTakesTheFocusMidBatchReceivesNoKeystroke) {
    startConsole();
    startOtherWindow();
    // The window manager gives a new window the focus; let that happen first.
    focusOther();
    const std::vector<std::string> paths = listFiles(10);
    focusTakenAtYield = 3; // in the pause after the second file
    fake.messages.expectMsgBox(
        QStringLiteral("The send to SketchUp stopped: the Ruby Console lost the keyboard focus or "
                       "was closed, or a key could not be typed. SketchUp may hold part of the "
                       "send."));
    window.Command13_Click();

    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(otherKeysText(), "");
    const std::vector<Record> expected = {{"add", nameOf(0)},
                                          {"texture", paths[0], nameOf(0)},
                                          {"add", nameOf(1)},
                                          {"texture", paths[1], nameOf(1)}};
    EXPECT_EQ(waitForEffects(4), expected);
    // The batch ended there and said so, with the count of the materials sent.
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 2"));
    EXPECT_TRUE(fake.messages.allShown());
}

} // namespace
