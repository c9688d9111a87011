// The X11 services as the program installs them, on a real X server with a window
// manager: always-on-top keeps the form's own window and the manager stacks it above
// windows activated after it; the Escape poll's events are taken by the event loop
// while the program idles.
#include "forms/forms.h"
#include "platform/x11/x11_key_poll.h"
#include "platform/x11/x11_services.h"
#include "platform/x11/x11_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <optional>

// Xlib after Qt: its macros clash with Qt's names.
#include "platform/x11/x11_window_probe.h"
#include "platform/x11/x11_windows.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using platform::x11::findTopLevelByTitle;

// Waits until done, or gives up after a deadline long enough for a window manager on a
// busy machine: a passing wait returns as soon as the condition holds.
template <class P> bool waitFor(P done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

void idle(int ms) {
    waitFor([] { return false; }, ms);
}

class X11ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TEST_XVFB();
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
        m_services.emplace();
        ASSERT_TRUE(m_services->installed());
    }

    void TearDown() override {
        m_services.reset();
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }

    // A window of the test's own, mapped and handled by the window manager.
    Window managedWindow(const char* title) {
        Window window =
            XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 300, 200, 0, 0, 0);
        XStoreName(m_display, window, title);
        XMapWindow(m_display, window);
        XSync(m_display, False);
        EXPECT_TRUE(waitFor([&] { return findTopLevelByTitle(m_display, title) == window; }));
        return window;
    }

    void activate(Window window) {
        platform::x11::requestActivation(m_display, window);
        EXPECT_TRUE(waitFor([&] { return platform::x11::hasInputFocus(m_display, window); }));
    }

    // Shows `form` titled `title` and waits until the window manager handles its window,
    // whose unmapping or destruction the test then watches.
    Window showWatched(forms::Form& form, const char* title) {
        form.setCaption(title);
        form.setClientSizeTwips(4500, 3000);
        form.Show();
        const auto window = static_cast<Window>(form.hWnd());
        EXPECT_TRUE(waitFor([&] { return findTopLevelByTitle(m_display, title) == window; }));
        XSelectInput(m_display, window, StructureNotifyMask);
        return window;
    }

    // Whether the server reported `window` unmapped or destroyed since StructureNotify
    // was selected on it.
    bool wasUnmappedOrDestroyed(Window window) {
        XSync(m_display, False);
        bool seen = false;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            seen = seen || ((event.type == UnmapNotify && event.xunmap.window == window) ||
                            (event.type == DestroyNotify && event.xdestroywindow.window == window));
        }
        return seen;
    }

    Display* m_display = nullptr;
    std::optional<platform::X11Services> m_services;
};

TEST_F(X11ServicesTest, OnTopKeepsTheWindowAndStaysAboveWindowsActivatedLater) {
    forms::Form form("FrmTop");
    const Window window = showWatched(form, "On top");
    const Window other = managedWindow("Other Window");

    forms::SetTopMost(form, true);
    EXPECT_TRUE(waitFor([&] { return x11test::staysAbove(m_display, window); }));
    activate(other);
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(m_display, window, other); }));

    forms::SetTopMost(form, false);
    EXPECT_TRUE(waitFor([&] { return !x11test::staysAbove(m_display, window); }));
    activate(other);
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(m_display, other, window); }));

    // The same native window all along, never taken off the screen.
    EXPECT_EQ(form.hWnd(), window);
    EXPECT_EQ(form.widget()->windowHandle()->winId(), window);
    EXPECT_FALSE(wasUnmappedOrDestroyed(window));
    EXPECT_TRUE(form.widget()->isVisible());
    XDestroyWindow(m_display, other);
}

// Where the X11 services are not installed, Qt's own way keeps the native window too.
TEST_F(X11ServicesTest, QtsOwnOnTopKeepsTheWindow) {
    forms::Form form("FrmQtTop");
    const Window window = showWatched(form, "On top by Qt");

    forms::qtWindows().setTopMost(form, true);
    EXPECT_TRUE(waitFor([&] { return x11test::staysAbove(m_display, window); }));
    forms::qtWindows().setTopMost(form, false);
    EXPECT_TRUE(waitFor([&] { return !x11test::staysAbove(m_display, window); }));

    EXPECT_EQ(form.widget()->windowHandle()->winId(), window);
    EXPECT_FALSE(wasUnmappedOrDestroyed(window));
}

// Form_Load puts the main window on top before it is first shown.
TEST_F(X11ServicesTest, OnTopBeforeTheFirstShowHoldsOnceShown) {
    forms::Form form("FrmLoad");
    form.setCaption("On top at load");
    form.setClientSizeTwips(4500, 3000);
    forms::SetTopMost(form, true);
    const auto window = static_cast<Window>(form.hWnd());
    form.Show();
    ASSERT_TRUE(
        waitFor([&] { return findTopLevelByTitle(m_display, "On top at load") == window; }));
    EXPECT_TRUE(waitFor([&] { return x11test::staysAbove(m_display, window); }));
    const Window other = managedWindow("Other Window");
    activate(other);
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(m_display, window, other); }));
    EXPECT_EQ(form.hWnd(), window);
    XDestroyWindow(m_display, other);
}

TEST_F(X11ServicesTest, AnIdleProgramTakesTheKeysOfTheDisplayAsTheyCome) {
    auto* poll = dynamic_cast<platform::X11KeyPoll*>(forms::services().keys);
    ASSERT_NE(poll, nullptr);
    const KeyCode a = XKeysymToKeycode(m_display, XK_a);
    for (int i = 0; i < 200; ++i) {
        XTestFakeKeyEvent(m_display, a, True, CurrentTime);
        XTestFakeKeyEvent(m_display, a, False, CurrentTime);
    }
    XSync(m_display, False);
    idle(500);
    EXPECT_EQ(poll->pendingEvents(), 0);

    // A press the event loop took is still the next poll's.
    const KeyCode escape = XKeysymToKeycode(m_display, XK_Escape);
    XTestFakeKeyEvent(m_display, escape, True, CurrentTime);
    XSync(m_display, False);
    idle(200);
    EXPECT_EQ(poll->pendingEvents(), 0);
    EXPECT_EQ(forms::GetAsyncKeyState(forms::vkEscape), forms::keyPressedSinceLastPoll);
    EXPECT_EQ(forms::GetAsyncKeyState(forms::vkEscape), -32768);
    XTestFakeKeyEvent(m_display, escape, False, CurrentTime);
    XSync(m_display, False);
    idle(100);
    EXPECT_EQ(forms::GetAsyncKeyState(forms::vkEscape), 0);
}

} // namespace
