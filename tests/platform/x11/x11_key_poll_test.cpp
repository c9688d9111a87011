// The global Escape poll on a real X server: presses come from XTest, as a user's
// would, whichever window has the focus.
#include "platform/x11/x11_key_poll.h"
#include "platform/x11/x11_test_support.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

using forms::vkEscape;

// Whether the program's event loop drained the poll's events between the key and the
// poll: what the poll answers must not depend on it.
class X11KeyPollTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        REQUIRE_TEST_XVFB();
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
        m_poll = platform::X11KeyPoll::open();
        ASSERT_NE(m_poll, nullptr);
    }

    void TearDown() override {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }

    void key(KeySym keysym, bool down) {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), down, CurrentTime);
        XSync(m_display, False);
        // Let the server deliver the raw event before the next poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (GetParam()) {
            m_poll->drain();
        }
    }

    Display* m_display = nullptr;
    std::unique_ptr<platform::X11KeyPoll> m_poll;
};

TEST_P(X11KeyPollTest, OnlyTheFirstPollAfterAPressSeesIt) {
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
    key(XK_Escape, true);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), -32767);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), -32768); // still down, seen already
    key(XK_Escape, false);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
}

TEST_P(X11KeyPollTest, APressReleasedBeforeThePollIsNotAStop) {
    key(XK_Escape, true);
    key(XK_Escape, false);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 1);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
}

TEST_P(X11KeyPollTest, OtherKeysAreNotEscape) {
    key(XK_a, true);
    key(XK_a, false);
    key(XK_Return, true);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
    EXPECT_EQ(m_poll->asyncKeyState('A'), 0);
    key(XK_Return, false);
}

// The poll hears every key of the display; what arrives waits on its connection until
// drained, however many keys come.
TEST_F(X11KeyPollTest, DrainingTakesEveryEventThatArrived) {
    constexpr int presses = 200;
    const KeyCode a = XKeysymToKeycode(m_display, XK_a);
    for (int i = 0; i < presses; ++i) {
        XTestFakeKeyEvent(m_display, a, True, CurrentTime);
        XTestFakeKeyEvent(m_display, a, False, CurrentTime);
    }
    XSync(m_display, False);
    ASSERT_TRUE(x11test::waitUntil([&] { return m_poll->pendingEvents() >= presses; },
                                   std::chrono::seconds(5)))
        << m_poll->pendingEvents() << " of " << presses << " presses arrived";
    m_poll->drain();
    EXPECT_EQ(m_poll->pendingEvents(), 0);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
}

INSTANTIATE_TEST_SUITE_P(DrainedOrNot, X11KeyPollTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Drained" : "Polled"; });

} // namespace
