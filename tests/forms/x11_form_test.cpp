// The form lifecycle on a real X server with a window manager: Qt's own show, resize,
// state and activation events must not add handler runs to the layer's order; a fixed
// border is maximized by the window manager but not resized by its edges.

#include "forms/forms.h"
#include "platform/x11/x11_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScreen>
#include <gtest/gtest.h>

// Xlib after Qt: its macros clash with Qt's names.
#include "platform/x11/x11_wm_requests.h"

namespace {

using Log = std::vector<std::string>;

void settle(int ms = 400) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Waits until done, or gives up after a deadline long enough for a window manager on a
// busy machine: a passing wait returns as soon as the condition holds.
template <class P> bool waitFor(P done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

struct LoggedForm : forms::Form {
    explicit LoggedForm(std::int16_t border = 1) : forms::Form("FrmVodE") {
        setScaleMode(3);
        setBorderStyle(border);
        setClientSizeTwips(9705, 7935);
        Load = [this] { log.push_back("Load"); };
        Resize = [this] { log.push_back("Resize " + std::to_string(WindowState())); };
        Activate = [this] { log.push_back("Activate"); };
    }
    Log log;
};

TEST(X11FormTest, ShowAndMaximizeRaiseTheirEventsOnce) {
    LoggedForm f;
    f.Show();
    settle();
    EXPECT_EQ(f.log, (Log{"Load", "Resize 0", "Activate"}));
    EXPECT_EQ(f.widget()->size(), QSize(647, 529));
    f.log.clear();
    f.setWindowState(2);
    settle();
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.front(), "Resize 2");
    EXPECT_EQ(f.log.size(), 1u) << "a maximize raised Resize more than once";
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), f.widget()->width());
    f.log.clear();
    f.setWindowState(0);
    settle();
    EXPECT_EQ(f.log, Log{"Resize 0"});
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 529);
}

TEST(X11FormTest, ClosingTheWindowAsksTheForm) {
    LoggedForm f;
    int queries = 0;
    f.QueryUnload = [&](std::int16_t& cancel, std::int16_t mode) {
        ++queries;
        EXPECT_EQ(mode, 0);
        cancel = 1;
    };
    f.Show();
    settle();
    f.widget()->close();
    settle(100);
    EXPECT_EQ(queries, 1);
    EXPECT_TRUE(f.widget()->isVisible());
}

// The window manager's own maximize (its title bar button, a double click on the title,
// a pager) works on a fixed-border form: Resize runs once with the maximized size, and
// restoring brings back the design size.
TEST(X11FormTest, WindowManagerMaximizesAFixedBorderForm) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    LoggedForm f;
    f.Show();
    ASSERT_TRUE(waitFor([&] { return x11test::isManaged(x.get(), f.hWnd()); }));
    settle();
    f.log.clear();

    x11test::requestMaximized(x.get(), f.hWnd(), true);
    ASSERT_TRUE(waitFor([&] { return f.WindowState() == 2 && !f.log.empty(); }));
    settle();
    EXPECT_EQ(f.log, Log{"Resize 2"});
    EXPECT_GT(f.ScaleWidth(), 647);
    EXPECT_GT(f.ScaleHeight(), 529);

    f.log.clear();
    x11test::requestMaximized(x.get(), f.hWnd(), false);
    ASSERT_TRUE(waitFor([&] { return f.WindowState() == 0 && !f.log.empty(); }));
    settle();
    EXPECT_EQ(f.log, Log{"Resize 0"});
    EXPECT_EQ(f.widget()->size(), QSize(647, 529));
}

// A maximized window stands at the corner of the screen's work area when its Resize
// runs, wherever the normal window stood: the layout pins its panels to the right and
// bottom edges from that position, and the window system reports the move late.
TEST(X11FormTest, MaximizedWindowStandsAtTheWorkAreaCorner) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    for (int round = 0; round < 4; ++round) {
        LoggedForm f;
        f.Move(4500 + 300 * round, 3000); // away from the screen's corner
        std::vector<QPoint> positions;
        f.Resize = [&] {
            if (f.WindowState() == 2) {
                positions.emplace_back(qRound(f.Left() / 15), qRound(f.Top() / 15));
            }
        };
        f.Show();
        ASSERT_TRUE(waitFor([&] { return x11test::isManaged(x.get(), f.hWnd()); }));
        settle(100);

        x11test::requestMaximized(x.get(), f.hWnd(), true);
        ASSERT_TRUE(waitFor([&] { return !positions.empty(); }));
        const QPoint corner = f.widget()->screen()->availableGeometry().topLeft();
        EXPECT_EQ(positions.front(), corner) << "round " << round;
    }
}

// A drag on the right edge and on the bottom-right corner of the frame: a fixed border
// keeps its size, a sizable one follows (which shows the drag reaches the frame).
struct EdgeCase {
    std::int16_t border;
    bool follows;
};

class X11EdgeDrag : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(X11EdgeDrag, ResizesOnlyASizableBorder) {
    const EdgeCase c = GetParam();
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    LoggedForm f(c.border);
    f.Show();
    ASSERT_TRUE(waitFor([&] { return x11test::isManaged(x.get(), f.hWnd()); }));
    settle();
    const QSize before = f.widget()->size();
    const auto pump = [](int ms) { settle(ms); };

    const x11test::Placement p = x11test::placementOf(x.get(), f.hWnd());
    ASSERT_GT(p.right, 0) << "no frame: is a window manager running?";
    x11test::dragWithButton1(x.get(), p.x + p.width + int(p.right) - 1, p.y + p.height / 2, 80, 0,
                             pump);
    const x11test::Placement q = x11test::placementOf(x.get(), f.hWnd());
    x11test::dragWithButton1(x.get(), q.x + q.width + int(q.right) - 1,
                             q.y + q.height + int(q.bottom) - 1, 60, 60, pump);
    settle();

    EXPECT_EQ(f.WindowState(), 0);
    if (c.follows) {
        EXPECT_GT(f.widget()->width(), before.width());
        EXPECT_GT(f.widget()->height(), before.height());
    } else {
        EXPECT_EQ(f.widget()->size(), before);
        EXPECT_DOUBLE_EQ(f.ScaleWidth(), before.width());
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, X11EdgeDrag,
                         ::testing::Values(EdgeCase{1, false}, EdgeCase{2, true}));

} // namespace
