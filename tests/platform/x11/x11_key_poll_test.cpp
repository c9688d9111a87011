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

class X11KeyPollTest : public ::testing::Test {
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
    }

    Display* m_display = nullptr;
    std::unique_ptr<platform::X11KeyPoll> m_poll;
};

TEST_F(X11KeyPollTest, OnlyTheFirstPollAfterAPressSeesIt) {
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
    key(XK_Escape, true);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), -32767);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), -32768); // still down, seen already
    key(XK_Escape, false);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
}

TEST_F(X11KeyPollTest, APressReleasedBeforeThePollIsNotAStop) {
    key(XK_Escape, true);
    key(XK_Escape, false);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 1);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
}

TEST_F(X11KeyPollTest, OtherKeysAreNotEscape) {
    key(XK_a, true);
    key(XK_a, false);
    key(XK_Return, true);
    EXPECT_EQ(m_poll->asyncKeyState(vkEscape), 0);
    EXPECT_EQ(m_poll->asyncKeyState('A'), 0);
    key(XK_Return, false);
}

} // namespace
