// The send button end to end under Xvfb and openbox, cut short while it types: the main
// window's send goes through the real X11 console into the stand-in "Ruby Console",
// whose lines a real Ruby runs. The material's name is long enough (3,800 characters)
// for its line to take a good while to type, so that another window can take the
// focus, or the console go away, in the middle of it.
#include "app/frmvode.h"
#include "forms/testing/scripted_services.h"
#include "platform/x11/failing_returns.h"
#include "platform/x11/standin_console.h"
#include "platform/x11/x11_console_typer.h"
#include "sketchup/console_service.h"
#include "sketchup/ruby_statements.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;
using app::FrmVodE;
using standin::Record;

const QString sendStopped = QStringLiteral(
    "The send to SketchUp stopped: the Ruby Console lost the keyboard focus or was closed, or a "
    "key could not be typed. SketchUp may hold part of the send.");
const QString consoleNotVisible = QStringLiteral("Make sure the Ruby Console is visible");

// The real typer, which types the block holding the material's long line in two pieces
// and runs `midLine` between them: the line is then typed in part, however fast the typer
// and however slow the console. (Another client's focus change made while the typer works
// waits for the typer's server grabs, and the X server may serve it only once the whole
// block is typed.)
class HookedTyper : public platform::ConsoleTyper {
public:
    explicit HookedTyper(platform::ConsoleTyper& real) : m_real(real) {}

    void activate() override { m_real.activate(); }
    void type(std::string_view block) override {
        if (midLine && block.size() > 1000) {
            const std::size_t part = 200;
            m_real.type(block.substr(0, part));
            std::exchange(midLine, nullptr)();
            block.remove_prefix(part);
        }
        m_real.type(block);
    }

    std::function<void()> midLine;

private:
    platform::ConsoleTyper& m_real;
};

class MaterialSendsX11 : public x11test::StandInConsoleTest {
protected:
    void SetUp() override {
        StandInConsoleTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const std::filesystem::path image = m_dir / "Art_12.jpg";
        std::ofstream(image) << "not really a picture";
        window.File5.setPattern(QStringLiteral("*.jpg"));
        window.File5.setPath(QString::fromStdString(m_dir.string()));
        window.PubPath = QString::fromStdString(image.string());
        window.textProfileName.setText(QString::fromStdString(name));
    }

    // Sends the material while another window takes the focus in the middle of the
    // material's line: the send stops with its message and leaves that line cut short.
    void sendCutShort() {
        startConsole();
        startOtherWindow();
        // The window manager gives a new window the focus; let that happen first.
        focusOther();

        fake.messages.expectMsgBox(sendStopped);
        // In the middle of the material's line the other window takes the focus, as a click
        // on it would, but straight through the server.
        const Window other = platform::x11::findTopLevelByTitle(m_display, "Other Window");
        ASSERT_NE(other, None);
        inTheMaterialLine([this, other] {
            XSetInputFocus(m_display, other, RevertToParent, CurrentTime);
            XSync(m_display, False);
        });
        window.Command6_Click();
        EXPECT_TRUE(fake.messages.allShown());
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(otherKeysText(), "");
        EXPECT_EQ(standin::effects(standin::readRecords(records())), std::vector<Record>{});
    }

    // Runs `act` in the middle of the material's line, once the console has run the
    // lines before it.
    void inTheMaterialLine(std::function<void()> act) {
        hooked.midLine = [this, act = std::move(act)] {
            ASSERT_TRUE(x11test::waitUntil([&] { return lines().size() >= materialLine(); }, 10s));
            act();
        };
    }

    std::vector<Record> sendLines() const {
        return standin::lineRecords(
            sketchup::openingBlock() +
            sketchup::addBlock(name, window.PubPath.toText().toStdString()));
    }

    // The index of the material's line among the send's lines: the number of lines the
    // console runs before it.
    std::size_t materialLine() const {
        const std::vector<Record> whole = sendLines();
        return std::size_t(std::find_if(whole.begin(), whole.end(),
                                        [&](const Record& line) {
                                            return line.value.find(name) != std::string::npos;
                                        }) -
                           whole.begin());
    }

    const std::string name = "Brick_" + std::string(3794, 'N');
    forms::testing::ScriptedServices fake;
    FrmVodE window;
    platform::X11ConsoleTyper typer;
    HookedTyper hooked{typer};
    sketchup::ConsoleTyperScope consoleScope{hooked};
};

TEST_F(MaterialSendsX11, AWindowThatTakesTheFocusMidLineStopsTheSendAndTheNextSendArrivesWhole) {
    sendCutShort();
    if (HasFatalFailure()) {
        return;
    }

    // Sent again: the line left cut short runs on its own first, doing nothing but fail;
    // then the whole send runs.
    window.Command6_Click();
    const std::vector<Record> effects = waitForEffects(3);
    const std::vector<Record> whole = sendLines();
    const std::vector<Record> got = lines();
    const std::ptrdiff_t before = std::ptrdiff_t(materialLine());
    ASSERT_LT(std::size_t(before), whole.size());
    ASSERT_EQ(got.size(), std::size_t(before) + 1 + whole.size());
    EXPECT_EQ(std::vector<Record>(got.begin(), got.begin() + before),
              std::vector<Record>(whole.begin(), whole.begin() + before));
    const std::string& cut = got[std::size_t(before)].value;
    const std::string& material = whole[std::size_t(before)].value;
    EXPECT_FALSE(cut.empty());
    EXPECT_LT(cut.size(), material.size());
    EXPECT_EQ(material.compare(0, cut.size(), cut), 0) << cut.substr(0, 80);
    EXPECT_EQ(std::vector<Record>(got.begin() + before + 1, got.end()), whole);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].kind, "error");
    const std::vector<Record> added = {{"add", name},
                                       {"texture", window.PubPath.toText().toStdString(), name}};
    EXPECT_EQ(std::vector<Record>(effects.begin() + 1, effects.end()), added);
    EXPECT_EQ(otherKeysText(), "");
}

// The next send begins by ending the line left cut short with a Return. When that Return
// cannot be typed, nothing of the new send reached SketchUp: the user is told to make the
// console visible, as for a console that cannot be reached, not that SketchUp may hold
// part of the send.
TEST_F(MaterialSendsX11, AReturnThatCannotEndTheCutLineIsToldAsTheConsoleNotReached) {
    sendCutShort();
    if (HasFatalFailure()) {
        return;
    }
    x11test::returnsToFail = 1;
    fake.messages.expectMsgBox(consoleNotVisible);
    window.Command6_Click();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_EQ(x11test::returnsToFail, 0); // the Return was tried
    x11test::returnsToFail = 0;
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(lines().size(), materialLine());
    EXPECT_EQ(otherKeysText(), "");
}

TEST_F(MaterialSendsX11, AConsoleClosedMidSendStopsTheSendWithAMessage) {
    startConsole();
    fake.messages.expectMsgBox(sendStopped);
    inTheMaterialLine([this] { m_console.stop(); });
    window.Command6_Click();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_EQ(lines().size(), materialLine());
    EXPECT_EQ(standin::effects(standin::readRecords(records())), std::vector<Record>{});
}

// A size that cannot be sent is told before the console is activated: the console runs
// nothing of that send, and takes the next one whole.
TEST_F(MaterialSendsX11, ASizeThatCannotBeSentTypesNothingIntoTheConsole) {
    startConsole();
    window.textProfileName.setText(QStringLiteral("Art_12"));
    window.ckSize.setValue(1);
    window.TextMatSize.setText(QStringLiteral("1e400"));
    fake.messages.expectMsgBox(
        QStringLiteral("Cannot send: the texture size \"1e400\" is too large"));
    window.Command6_Click();
    EXPECT_TRUE(fake.messages.allShown());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(standin::readRecords(records()), std::vector<Record>{});

    window.TextMatSize.setText(QStringLiteral("5"));
    window.Command6_Click();
    const std::vector<Record> expected = {
        {"add", "Art_12"},
        {"texture", window.PubPath.toText().toStdString(), "Art_12"},
        {"size", "5", "Art_12"},
    };
    EXPECT_EQ(waitForEffects(3), expected);
    EXPECT_EQ(fake.messages.shown.size(), 1u);
}

} // namespace
