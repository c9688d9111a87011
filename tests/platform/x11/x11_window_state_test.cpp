// Always-on-top on a real X server, on windows of the test's own: a window the window
// manager has not taken on yet gets the state in its property, which the manager honours
// when it maps the window; without a window manager the property is kept all the same
// and a window put on top is raised.
#include "platform/x11/x11_test_support.h"
#include "platform/x11/x11_window_probe.h"
#include "platform/x11/x11_windows.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using x11test::netWmState;
using x11test::waitUntil;
using Atoms = std::vector<unsigned long>;

// Creates an unmapped 120 by 80 top-level at (10, 10) with no border; the stored name is what
// findTopLevelByTitle looks for, so each test gives its windows distinct titles.
Window newWindow(Display* display, const char* title) {
    Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 120, 80, 0, 0, 0);
    XStoreName(display, window, title);
    return window;
}

// Passing False creates the atom if the server lacks it, so the result is never None and can be
// compared with what the property holds.
Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

class X11WindowState : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TEST_XVFB();
        m_display = XOpenDisplay(nullptr);
        // A failed assertion in SetUp stops the test before its body runs, so the body can use
        // m_display without checking it.
        ASSERT_NE(m_display, nullptr);
    }

    // Closing the connection also destroys any window it created and did not destroy, which covers
    // a test that ends on a failed assertion.
    void TearDown() override {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }

    Display* m_display = nullptr;
};

TEST_F(X11WindowState, AWindowNotMappedYetKeepsItsOtherStates) {
    const Window window = newWindow(m_display, "Not mapped");
    const Atom maximizedVert = atom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT");
    const Atom above = atom(m_display, "_NET_WM_STATE_ABOVE");
    // Seeding one other state checks that setStaysOnTop keeps existing atoms and appends ABOVE
    // after them.
    XChangeProperty(m_display, window, atom(m_display, "_NET_WM_STATE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&maximizedVert), 1);

    platform::x11::setStaysOnTop(m_display, window, true);
    EXPECT_EQ(netWmState(m_display, window), (Atoms{maximizedVert, above}));
    // A second request must not add ABOVE twice.
    platform::x11::setStaysOnTop(m_display, window, true);
    EXPECT_EQ(netWmState(m_display, window), (Atoms{maximizedVert, above}));
    // Removing takes out only ABOVE and keeps the rest in order.
    platform::x11::setStaysOnTop(m_display, window, false);
    EXPECT_EQ(netWmState(m_display, window), Atoms{maximizedVert});
    XDestroyWindow(m_display, window);
}

TEST_F(X11WindowState, AWindowNotMappedYetStaysAboveOnceTheManagerMapsIt) {
    ASSERT_TRUE(platform::x11::windowManagerActivates(m_display)) << "needs openbox";
    const Window window = newWindow(m_display, "On top from the start");
    // The state is set before the map, so the manager sees it when it first takes the window on.
    platform::x11::setStaysOnTop(m_display, window, true);
    XMapWindow(m_display, window);
    // XSync makes the server handle the map before the polling starts.
    XSync(m_display, False);
    ASSERT_TRUE(waitUntil(
        [&] {
            return platform::x11::findTopLevelByTitle(m_display, "On top from the start") == window;
        },
        5s));

    // A window mapped and activated after it comes below it.
    const Window later = newWindow(m_display, "Activated later");
    XMapWindow(m_display, later);
    XSync(m_display, False);
    ASSERT_TRUE(waitUntil(
        [&] { return platform::x11::findTopLevelByTitle(m_display, "Activated later") == later; },
        5s));
    // Activating a window would normally raise it; ABOVE must keep the first window over it.
    platform::x11::requestActivation(m_display, later);
    EXPECT_TRUE(waitUntil([&] { return platform::x11::hasInputFocus(m_display, later); }, 3s));
    EXPECT_TRUE(x11test::staysAbove(m_display, window));
    // The stacking list runs from bottom to top, so a later position means higher.
    EXPECT_TRUE(x11test::stackedAbove(m_display, window, later));
    XDestroyWindow(m_display, later);
    XDestroyWindow(m_display, window);
}

TEST_F(X11WindowState, WithoutAWindowManagerThePropertyFollowsAndTheWindowIsRaised) {
    // Per its assertion message, an Xvfb of the test's own with nothing managing its windows.
    x11test::PrivateXServer server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr);
    const Window window = newWindow(display, "Ours");
    const Window later = newWindow(display, "Mapped later");
    // With no manager the maps take effect at once, and the window mapped last ends up on top.
    XMapWindow(display, window);
    XMapWindow(display, later);
    XSync(display, False);
    // The root's last child is the top of the stack.
    auto topmost = [&] {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        Window top = count ? children[count - 1] : None;
        if (children) {
            XFree(children);
        }
        return top;
    };
    // Checks the starting order, so the next check shows that setStaysOnTop raised the window.
    ASSERT_EQ(topmost(), later);

    platform::x11::setStaysOnTop(display, window, true);
    EXPECT_EQ(netWmState(display, window), Atoms{atom(display, "_NET_WM_STATE_ABOVE")});
    EXPECT_EQ(topmost(), window);

    platform::x11::setStaysOnTop(display, window, false);
    // Removing the only atom leaves an empty list.
    EXPECT_EQ(netWmState(display, window), Atoms{});
    XCloseDisplay(display);
}

} // namespace
