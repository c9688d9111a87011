// The main window on a real X server with a window manager: shown at its design size,
// maximized with the panels pinned to the screen's right edge (by the full-screen button
// or by the window manager), and back; on top of windows activated after it; a crop
// cancelled with the real mouse buttons.
#include "app_fixture.h"
#include "platform/x11/x11_services.h"
#include "platform/x11/x11_test_support.h"
#include "shown_controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

// Xlib after Qt: its macros clash with Qt's names.
#include "platform/x11/x11_windows.h"
#include "platform/x11/x11_wm_requests.h"

namespace app {
namespace {

using OnScreen = WindowTest;

// Waits until done, or gives up after a deadline long enough for a window manager on a
// busy machine: a passing wait returns as soon as the condition holds.
template <class P> bool waitFor(P done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// With RAREVO_SCREENSHOTS set to a folder, keeps a picture of the screen for a person
// to look at.
void keepScreenshot(const char* name) {
    const QString dir = qEnvironmentVariable("RAREVO_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + u'/' + QLatin1String(name));
    }
}

TEST_F(OnScreen, NormalWindowHasItsDesignClientArea) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    ASSERT_TRUE(waitFor([&] { return w.widget()->isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.widget()->size(), QSize(647, 529));
    keepScreenshot("normal.png");
}

// Every visible control shows whole in the client area, under no frame, but for what the
// design hides itself (shown_controls.h).
void expectEveryControlInSight(FrmVodE& w) {
    for (const HiddenPart& h : wronglyHiddenParts(w)) {
        ADD_FAILURE() << h;
    }
}

TEST_F(OnScreen, MaximizedPanelsMeetTheRightEdge) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    w.setWindowState(2);
    // The window manager sizes the window later, and a resize of the normal window may
    // still be on its way: wait for the layout of the maximized size.
    const auto rightEdgeMet = [&] {
        return w.ScaleWidth() > 647 &&
               std::abs(w.Frame6.Left() + w.Frame6.Width() - w.ScaleWidth()) <= 8;
    };
    EXPECT_TRUE(waitFor(rightEdgeMet)) << "Frame6 ends at " << w.Frame6.Left() + w.Frame6.Width()
                                       << ", the window at " << w.ScaleWidth();
    // The tool strip ends where the window ends (within the frame's border); the material
    // panel's controls end where the strip begins.
    EXPECT_DOUBLE_EQ(w.Frame4.Left(), w.Frame6.Left() - 272);
    EXPECT_DOUBLE_EQ(w.Frame7.Left(), w.Frame4.Left() + 1);
    EXPECT_NEAR(w.Frame4.Height(), w.Height(), 1e-6);
    expectEveryControlInSight(w);
    keepScreenshot("maximized.png");
}

// Shows the main window and waits until the window manager handles it: requests about a
// window it does not handle yet are ignored.
FrmVodE& showHandled(Display* display) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    EXPECT_TRUE(waitFor([&] { return x11test::isManaged(display, w.hWnd()); }));
    return w;
}

// The maximized layout has the tool strip Frame6 end where the window ends.
bool maximizedLayoutDone(FrmVodE& w) {
    return w.WindowState() == 2 && w.ScaleWidth() > 647 &&
           std::abs(w.Frame6.Left() + w.Frame6.Width() - w.ScaleWidth()) <= 8;
}
bool normalLayoutDone(FrmVodE& w) {
    return w.WindowState() == 0 && w.widget()->size() == QSize(647, 529) && w.Frame4.Left() == 338;
}

TEST_F(OnScreen, FullScreenAndBack) {
    x11test::Connection x;
    ASSERT_TRUE(x);
    FrmVodE& w = showHandled(x.get());

    w.cmdFullScreen.userClick();
    EXPECT_TRUE(waitFor([&] { return maximizedLayoutDone(w); }));
    EXPECT_GT(w.widget()->height(), 529);
    expectEveryControlInSight(w);

    w.cmdFullScreen.userClick();
    ASSERT_TRUE(waitFor([&] { return normalLayoutDone(w); }));
    waitFor([] { return false; }, 300); // nothing more may come from the window manager
    EXPECT_EQ(w.widget()->size(), QSize(647, 529));
    EXPECT_DOUBLE_EQ(w.ScaleHeight(), 529);
    EXPECT_DOUBLE_EQ(w.Frame8.Width(), 270);
}

// Where the window's frame stands on the screen and how large its client area is, as the
// X server has them.
struct ScreenPlace {
    QPoint frame;
    QSize client;
    bool operator==(const ScreenPlace&) const = default;
};

ScreenPlace screenPlace(Display* display, FrmVodE& w) {
    const x11test::Placement p = x11test::placementOf(display, w.hWnd());
    return {QPoint(p.x - int(p.left), p.y - int(p.top)), QSize(p.width, p.height)};
}

std::ostream& operator<<(std::ostream& out, const ScreenPlace& place) {
    return out << place.frame.x() << ',' << place.frame.y() << ' ' << place.client.width() << 'x'
               << place.client.height();
}

// The window is moved away from where it opened by the window system, not by the program,
// so that only the window system knows its place; full screen and back leaves it there.
TEST_F(OnScreen, FullScreenAndBackKeepsThePlaceOfTheNormalWindow) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    FrmVodE& w = showHandled(x.get());
    const ScreenPlace opened = screenPlace(x.get(), w);
    const QPoint elsewhere = opened.frame + QPoint(-150, 90);
    x11test::requestMove(x.get(), w.hWnd(), elsewhere.x(), elsewhere.y());
    ASSERT_TRUE(waitFor([&] { return screenPlace(x.get(), w).frame == elsewhere; }))
        << "the window stands at " << screenPlace(x.get(), w);
    const ScreenPlace normal = screenPlace(x.get(), w);
    ASSERT_EQ(normal.client, QSize(647, 529));

    for (int round = 1; round <= 2; ++round) {
        w.cmdFullScreen.userClick();
        ASSERT_TRUE(waitFor([&] { return maximizedLayoutDone(w); })) << "round " << round;
        w.cmdFullScreen.userClick();
        ASSERT_TRUE(waitFor([&] { return normalLayoutDone(w); })) << "round " << round;
        EXPECT_TRUE(waitFor([&] { return screenPlace(x.get(), w) == normal; }))
            << "round " << round << ": the window stands at " << screenPlace(x.get(), w);
        waitFor([] { return false; }, 300); // nothing more may come from the window manager
        EXPECT_EQ(screenPlace(x.get(), w), normal) << "round " << round;
    }
}

TEST_F(OnScreen, WindowManagersMaximizeLaysTheWindowOut) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    FrmVodE& w = showHandled(x.get());

    x11test::requestMaximized(x.get(), w.hWnd(), true);
    EXPECT_TRUE(waitFor([&] { return maximizedLayoutDone(w); }));
    expectEveryControlInSight(w);

    x11test::requestMaximized(x.get(), w.hWnd(), false);
    EXPECT_TRUE(waitFor([&] { return normalLayoutDone(w); }));
}

// A panel of the desktop along the screen's left and top edges, as a dock beside the
// screen or a bar above it reserves its strip: the work area begins beside and below it.
// A strip may be empty (the window itself is at least a pixel each way).
class DesktopPanel {
public:
    DesktopPanel(Display* display, long left, long top) : m_display(display) {
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                       static_cast<unsigned>(std::max(1L, left)),
                                       static_cast<unsigned>(std::max(1L, top)), 0, 0, 0);
        const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False),
                        XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock),
                        1);
        const long strut[4] = {left, 0, top, 0}; // left, right, top, bottom
        XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_STRUT", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(strut), 4);
        XMapWindow(display, m_window);
        XSync(display, False);
    }
    ~DesktopPanel() {
        XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
        // The work area is the whole screen again for the tests that follow.
        const QScreen* screen = QGuiApplication::primaryScreen();
        waitFor([&] { return screen->availableGeometry() == screen->geometry(); });
    }
    DesktopPanel(const DesktopPanel&) = delete;
    DesktopPanel& operator=(const DesktopPanel&) = delete;

private:
    Display* m_display;
    Window m_window;
};

// Beside a dock and below a top bar the maximized window stands at the work area's corner:
// its panels still meet its right edge and every control stays in sight.
TEST_F(OnScreen, FullScreenBesideADesktopPanel) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    const DesktopPanel panel(x.get(), 70, 30);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(waitFor([&] { return screen->availableGeometry().topLeft() == QPoint(70, 30); }));
    FrmVodE& w = showHandled(x.get());

    w.cmdFullScreen.userClick();
    EXPECT_TRUE(waitFor([&] { return maximizedLayoutDone(w); }))
        << "Frame6 ends at " << w.Frame6.Left() + w.Frame6.Width() << ", the window at "
        << w.ScaleWidth();
    expectEveryControlInSight(w);
    keepScreenshot("full-screen-beside-a-panel.png");
}

// The work area as the window manager tells it (_NET_WORKAREA of the first desktop), in
// the X server's pixels.
QRect deviceWorkArea(Display* display) {
    const auto area =
        x11test::listProperty(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]))
                            : QRect();
}

// A work area as high as the client area and the room above it, which is the whole title
// bar (and all of the frame below but a row, as far as the screen allows: at scale 2 on
// a 1920 x 1080 screen, the whole screen) or half of it.
struct ShortWorkAreaCase {
    const char* name;
    bool roomForTheTitleBar;
};

void PrintTo(const ShortWorkAreaCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortWorkArea : public WindowTest, public ::testing::WithParamInterface<ShortWorkAreaCase> {};

// A new window on a work area too short for its frame, made so by a dock beside it and a
// bar above it: the client area stands inside the work area, with as much of the title bar
// as there is room for above it (the way to move the window), and the window is centred
// across. The window's place is chosen in Qt's logical pixels, the frame is drawn in the
// X server's: the test checks in the server's pixels, at whatever scale Qt runs
// (QT_SCALE_FACTOR; CMakeLists.txt runs it at 2 and 1.5 on a 1920 x 1080 screen too).
TEST_P(ShortWorkArea, NewWindowHasItsClientAreaInsideAndAsMuchTitleBarAsThereIsRoomFor) {
    REQUIRE_TEST_XVFB();
    const ShortWorkAreaCase& c = GetParam();
    const platform::X11Services
        displayServices; // the window manager's frame, as the program asks for it
    ASSERT_TRUE(displayServices.installed());
    x11test::Connection x;
    ASSERT_TRUE(x);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    const QSize screenSize(DisplayWidth(x.get(), DefaultScreen(x.get())),
                           DisplayHeight(x.get(), DefaultScreen(x.get())));

    // The frame and the client area in the server's pixels, as the window first opens.
    const auto window = static_cast<Window>(showHandled(x.get()).hWnd());
    x11test::Placement opened;
    ASSERT_TRUE(waitFor([&] {
        opened = x11test::placementOf(x.get(), window);
        return opened.top > 0;
    })) << "openbox draws a title bar";
    ASSERT_GT(opened.bottom, 0) << "openbox draws a handle below the client area";
    FrmVodE::discardInstance();
    const int top = int(opened.top);
    const int room = c.roomForTheTitleBar ? std::min(top + int(opened.bottom) - 1,
                                                     screenSize.height() - opened.height)
                                          : top / 2;
    if (c.roomForTheTitleBar) {
        ASSERT_GE(room, top) << "the screen is too low for the case";
    }
    const QRect workArea(QPoint(screenSize.width() / 4, screenSize.height() - opened.height - room),
                         QPoint(screenSize.width() - 1, screenSize.height() - 1));
    const DesktopPanel panel(x.get(), workArea.left(), workArea.top());
    ASSERT_TRUE(waitFor([&] {
        return deviceWorkArea(x.get()) == workArea &&
               screen->availableGeometry() != screen->geometry();
    })) << "the work area is "
        << deviceWorkArea(x.get()).height() << " high from " << deviceWorkArea(x.get()).y();

    FrmVodE& w = showHandled(x.get());
    const auto placed = [&] {
        const x11test::Placement p = x11test::placementOf(x.get(), w.hWnd());
        return QRect(p.x, p.y, p.width, p.height);
    };
    EXPECT_TRUE(waitFor([&] { return workArea.contains(placed()); }))
        << "the client area stands at " << placed().x() << ',' << placed().y() << ' '
        << placed().width() << 'x' << placed().height() << " at scale " << scale
        << ", the work area at " << workArea.x() << ',' << workArea.y() << ' ' << workArea.width()
        << 'x' << workArea.height();
    const x11test::Placement p = x11test::placementOf(x.get(), w.hWnd());
    EXPECT_EQ(QSize(p.width, p.height), QSize(opened.width, opened.height));
    const int frameTop = p.y - int(p.top);
    if (c.roomForTheTitleBar) {
        EXPECT_GE(frameTop, workArea.top())
            << "the title bar begins at " << frameTop << " at scale " << scale
            << ", the work area at " << workArea.top();
    } else {
        EXPECT_LT(frameTop, workArea.top());
        // The window goes in steps of a logical pixel, `scale` pixels of the server: one
        // such step may show a row less than the room.
        EXPECT_GE(p.y - workArea.top(), room - (int(std::ceil(scale)) - 1))
            << "rows of the title bar in sight at scale " << scale;
    }
    // Centred to a logical pixel for the halving, and one for the frame's widths rounded
    // to whole logical pixels.
    const int frameLeft = p.x - int(p.left);
    const int frameRight = p.x + p.width + int(p.right);
    EXPECT_LE(std::abs((frameLeft - workArea.left()) - (workArea.right() + 1 - frameRight)),
              2 * scale)
        << "centred across";
    keepScreenshot(c.roomForTheTitleBar ? "new-window-with-room-for-the-title-bar.png"
                                        : "new-window-with-room-for-half-the-title-bar.png");
}

INSTANTIATE_TEST_SUITE_P(Rooms, ShortWorkArea,
                         ::testing::Values(ShortWorkAreaCase{"RoomForTheTitleBar", true},
                                           ShortWorkAreaCase{"RoomForHalfTheTitleBar", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The floating panel dragged with the real pointer: released over the canvas, its corner
// goes where the drag last passed over the window; released outside the window, it stays
// where the drag last was inside, so the way back to the hidden frames stays in sight.
TEST_F(OnScreen, FloatingPanelFollowsARealDragAndNeverLeavesTheWindow) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    FrmVodE& w = showHandled(x.get());
    w.cmdHideFrame(1).userClick();
    forms::Frame& panel = w.FrShowFrames(0);
    const auto pump = [](int ms) { waitFor([] { return false; }, ms); };
    pump(200);

    // Presses 4 pixels into the panel (on its border) and releases at a point of the
    // client area, in pixels.
    const auto dragPanelTo = [&](QPoint target) {
        const x11test::Placement p = x11test::placementOf(x.get(), w.hWnd());
        const QPoint from(p.x + int(panel.Left()) + 4, p.y + int(panel.Top()) + 4);
        x11test::dragWithButton1(x.get(), from.x(), from.y(), p.x + target.x() - from.x(),
                                 p.y + target.y() - from.y(), pump);
    };
    dragPanelTo({300, 120});
    EXPECT_EQ(QPointF(panel.Left(), panel.Top()), QPointF(300, 120));
    EXPECT_EQ(w.MousePointer(), forms::vbSizeAll);

    dragPanelTo({647 + 150, 160});
    EXPECT_GE(panel.Left(), 0);
    EXPECT_LT(panel.Left(), 647);
    EXPECT_GE(panel.Top(), 0);
    EXPECT_LT(panel.Top(), 529);
}

// The user holds the left button on the canvas, clicks the right one and lets go of the
// left while the "Exiting Crop" box is open, then closes the box: with real buttons the
// box takes both releases, and the canvas never sees the end of the drag.
TEST_F(OnScreen, RightClickDuringARealDragEndsTheCropOnceTheMessageIsClosed) {
    REQUIRE_TEST_XVFB();
    x11test::Connection x;
    ASSERT_TRUE(x);
    forms::Services realBoxes;
    realBoxes.messages = &forms::qtMessages();
    const forms::ServicesScope boxes(realBoxes);
    FrmVodE& w = showHandled(x.get());
    const auto pump = [](int ms) { waitFor([] { return false; }, ms); };
    pump(200);
    Display* display = x.get();
    const x11test::Placement client = x11test::placementOf(display, w.hWnd());
    const auto moveTo = [&](int left, int top) {
        XTestFakeMotionEvent(display, -1, client.x + left, client.y + top, CurrentTime);
        XFlush(display);
        pump(80);
    };
    const auto setButton = [&](unsigned button, bool down) {
        XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
        XFlush(display);
    };

    moveTo(60, 50);
    setButton(1, true);
    pump(100);
    moveTo(120, 100);
    moveTo(180, 140);
    ASSERT_TRUE(w.Shape1.Visible());
    ASSERT_TRUE(w.Caption().startsWith(QStringLiteral("Mouse: X: 180")));

    // Runs inside the box's own event loop: lets go of both buttons, gives the releases
    // time to arrive, then closes the box with its OK button.
    QString shown;
    int ticks = 0;
    bool closed = false;
    QTimer whileOpen;
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || closed) {
            return;
        }
        if (++ticks == 1) {
            shown = box->text();
            setButton(3, false);
            setButton(1, false);
            return;
        }
        if (ticks == 6) {
            keepScreenshot("exiting_crop.png");
            const QPoint ok = box->buttons().front()->rect().center();
            const QPoint at = box->buttons().front()->mapToGlobal(ok);
            XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
            setButton(1, true);
            setButton(1, false);
            closed = true;
        }
    });
    whileOpen.start(50);
    setButton(3, true);
    ASSERT_TRUE(waitFor([&] { return closed && !QApplication::activeModalWidget(); }));
    whileOpen.stop();
    pump(100);

    EXPECT_EQ(shown.toStdString(), "Exiting Crop");
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_EQ(w.Caption().toStdString(), "Rarevo Rizovev Ivorovi");
    // The pointer comes back over the canvas with no button held: it reads the pointer,
    // and no band follows it.
    moveTo(100, 90);
    moveTo(110, 95);
    EXPECT_EQ(w.Caption().toStdString(), "Mouse-down-click or drag to sample: X: 110  Y: 95");
    EXPECT_FALSE(w.Shape1.Visible());
}

// A window of the test's own, mapped, handled by the window manager and then activated,
// as SketchUp's window would be when the user clicks it.
class OtherWindow {
public:
    explicit OtherWindow(Display* display) : m_display(display) {
        m_window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 40, 40, 300, 200, 0, 0, 0);
        XStoreName(display, m_window, "Other Window");
        XMapWindow(display, m_window);
        XSync(display, False);
        waitFor([&] {
            return platform::x11::findTopLevelByTitle(display, "Other Window") == m_window;
        });
    }
    ~OtherWindow() { XDestroyWindow(m_display, m_window); }
    Window id() const { return m_window; }
    bool activate() {
        platform::x11::requestActivation(m_display, m_window);
        return waitFor([&] { return platform::x11::hasInputFocus(m_display, m_window); });
    }

private:
    Display* m_display;
    Window m_window;
};

// The window is on top from its load (before it is first shown), stays above a window
// activated after it, and the on-top buttons switch that on the same native window.
TEST_F(OnScreen, StaysOnTopOfWindowsActivatedLater) {
    REQUIRE_TEST_XVFB();
    const platform::X11Services displayServices; // as the program installs them
    ASSERT_TRUE(displayServices.installed());
    x11test::Connection x;
    ASSERT_TRUE(x);
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    const auto window = static_cast<Window>(w.hWnd());
    ASSERT_TRUE(waitFor([&] {
        return platform::x11::findTopLevelByTitle(x.get(), "Rarevo Rizovev Ivorovi") == window;
    }));
    OtherWindow other(x.get());

    EXPECT_TRUE(waitFor([&] { return x11test::staysAbove(x.get(), window); }));
    ASSERT_TRUE(other.activate());
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(x.get(), window, other.id()); }));

    w.Command18(1).userClick(); // the never-visible "not on top" twin
    EXPECT_TRUE(waitFor([&] { return !x11test::staysAbove(x.get(), window); }));
    ASSERT_TRUE(other.activate());
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(x.get(), other.id(), window); }));

    w.Command18(0).userClick();
    EXPECT_TRUE(waitFor([&] { return x11test::staysAbove(x.get(), window); }));
    EXPECT_TRUE(waitFor([&] { return x11test::stackedAbove(x.get(), window, other.id()); }));
    EXPECT_EQ(w.hWnd(), window);
}

} // namespace
} // namespace app
