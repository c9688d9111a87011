/*
 * Tests how a form raises its events and places its window, and how manual drag and drop and
 * timers reach their handlers. LoggedForm writes each Load, Resize, Activate and Deactivate into
 * its own log, so most tests compare whole event sequences. Methods named user... stand in for
 * what the window system or the user reports. Where a result has to come from the window system,
 * the test runs the Qt event loop with a time limit. FormTest's TearDown clears the end hook and
 * resumes events, so a test that ends the program does not affect the next test.
 */
#include "forms/forms.h"
#include "forms/testing/scripted_services.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Has a client area of 9705 x 7935 twips, which at 15 twips per pixel is 647 x 529 pixels. Every
// expected "Resize 647" follows from that width.
struct LoggedForm : forms::Form {
    explicit LoggedForm(const char* name = "FrmVodE") : forms::Form(name) {
        // With scale mode 3, ScaleWidth is in pixels, so the Resize log entry shows 647 rather
        // than 9705.
        setScaleMode(3);
        setClientSizeTwips(9705, 7935);
        Load = [this] { log.push_back("Load"); };
        Resize = [this] { log.push_back("Resize " + std::to_string(int(ScaleWidth()))); };
        Activate = [this] { log.push_back("Activate"); };
        Deactivate = [this] { log.push_back("Deactivate"); };
    }
    Log log;
};

class FormTest : public ::testing::Test {
protected:
    // Resets the process-wide end hook and event suspension that tests such as
    // CloseRequestEndsTheProgramAndNoEventFollows change.
    void TearDown() override {
        forms::setEndHook(nullptr);
        forms::resumeEventsForTesting();
    }
};

// A second Show on a visible form raises no further event: the log stays at three entries.
TEST_F(FormTest, ShowRaisesLoadResizeActivateInOrder) {
    LoggedForm f;
    f.Show();
    EXPECT_EQ(f.log, (Log{"Load", "Resize 647", "Activate"}));
    EXPECT_TRUE(f.Visible());
    f.Show();
    EXPECT_EQ(f.log.size(), 3u);
    EXPECT_NE(f.hWnd(), 0u);
}

// An explicit Load runs the Load handler once, even when called twice, and the later Show does not
// run it again.
TEST_F(FormTest, LoadRunsOnceBeforeShow) {
    LoggedForm f;
    forms::Load(f);
    forms::Load(f);
    f.Show();
    EXPECT_EQ(f.log, (Log{"Load", "Resize 647", "Activate"}));
}

TEST_F(FormTest, WindowStateRaisesResize) {
    LoggedForm f;
    f.Show();
    f.log.clear();
    // Window state 2 is maximized; unlike state 0, its Resize cannot be checked right after the
    // call.
    f.setWindowState(2);
    // The maximized size comes from the window system: Resize runs when it arrives.
    QElapsedTimer wait;
    wait.start();
    // Runs the event loop in 20 ms slices until the first Resize is logged, with a limit of 3 s.
    while (f.log.empty() && wait.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Runs the loop once more, so a second Resize would also show up and fail the size check
    // below.
    QCoreApplication::processEvents();
    ASSERT_EQ(f.log.size(), 1u) << f.log.back();
    EXPECT_EQ(f.WindowState(), 2);
    // Setting the state the form already has raises no Resize.
    f.setWindowState(2);
    EXPECT_EQ(f.log.size(), 1u);
    // Returning to state 0 resizes synchronously to the designed 647 pixels.
    f.setWindowState(0);
    EXPECT_EQ(f.log.back(), "Resize 647");
    // Any state outside the accepted values throws forms::Error instead of being ignored.
    EXPECT_THROW(f.setWindowState(3), forms::Error);
}

// The state change alone raises nothing: Resize waits for the size and then reports the final
// width. The same size reported again raises no second Resize.
TEST_F(FormTest, MaximizedByTheUserResizesOnceWithTheFinalSize) {
    LoggedForm f;
    f.Show();
    f.log.clear();
    // The window manager reports the state first and the size after it.
    f.userStateChanged(2);
    EXPECT_TRUE(f.log.empty());
    f.userResized(QSize(1000, 700));
    EXPECT_EQ(f.log, Log{"Resize 1000"});
    EXPECT_EQ(f.WindowState(), 2);
    f.userResized(QSize(1000, 700));
    EXPECT_EQ(f.log.size(), 1u);
}

// Activate is raised again only when main takes over from another form, here manual, which gets
// Deactivate. A second activation of a form that is already active raises nothing.
TEST_F(FormTest, ActivateAgainOnlyWhenComingBackFromAnotherForm) {
    LoggedForm main;
    LoggedForm manual("frmManual");
    main.Show();
    manual.Show();
    main.log.clear();
    main.userActivated();
    EXPECT_EQ(main.log, Log{"Activate"});
    main.userActivated(); // back from another program: no event
    EXPECT_EQ(main.log, Log{"Activate"});
    EXPECT_EQ(manual.log.back(), "Deactivate");
}

// A user close request reaches QueryUnload with mode 0. Calling End there runs the end hook once
// and skips Unload. After that no event is delivered, so setting the check box's value raises no
// Click.
TEST_F(FormTest, CloseRequestEndsTheProgramAndNoEventFollows) {
    forms::testing::ScriptedServices fake;
    int ended = 0;
    forms::setEndHook([&] { ++ended; });
    LoggedForm f;
    forms::CheckBox check(f, "check");
    int clicks = 0;
    check.Click = [&] { ++clicks; };
    int unloads = 0;
    f.QueryUnload = [&](std::int16_t&, std::int16_t mode) {
        EXPECT_EQ(mode, 0);
        forms::End();
    };
    f.Unload = [&](std::int16_t&) { ++unloads; };
    f.Show();
    f.userCloseRequest();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(unloads, 0);
    check.setValue(1);
    EXPECT_EQ(clicks, 0);
}

// A nonzero cancel from QueryUnload keeps the form loaded and the program running. With cancel at
// 0 the form unloads, and because it was the only form, the end hook runs.
TEST_F(FormTest, UnloadingTheLastFormEnds) {
    int ended = 0;
    forms::setEndHook([&] { ++ended; });
    LoggedForm f;
    f.Show();
    std::int16_t cancelOnce = 1;
    f.QueryUnload = [&](std::int16_t& cancel, std::int16_t) { cancel = cancelOnce; };
    f.userCloseRequest();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(f.isLoaded());
    cancelOnce = 0;
    f.userCloseRequest();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.isLoaded());
}

// Unloading one of two loaded forms hides and unloads that form without running the end hook.
TEST_F(FormTest, UnloadClosesOneFormOfSeveral) {
    int ended = 0;
    forms::setEndHook([&] { ++ended; });
    LoggedForm splash("frmFanfaroPRAX");
    LoggedForm main;
    splash.Show();
    main.Show();
    forms::Unload(splash);
    EXPECT_FALSE(splash.isLoaded());
    EXPECT_FALSE(splash.Visible());
    EXPECT_EQ(ended, 0);
}

// Where a window of 647 x 529 client pixels opens centred, in openbox's frame: a pixel at
// each side, a title bar of 20 and a handle of 5 below, so 649 x 554 in all.
struct OpeningCase {
    const char* what;
    QRect workArea;
    // The expected top-left of the frame, not of the client area.
    QPoint frameCorner;
};

class OpeningPlace : public ::testing::TestWithParam<OpeningCase> {};

// Beyond the exact corner, this checks that the client area (the corner moved by the left and top
// margins) lies inside the work area whenever it fits there.
TEST_P(OpeningPlace, PutsTheClientAreaInsideTheWorkAreaWhereItFits) {
    const OpeningCase& c = GetParam();
    const QSize client(647, 529);
    const QMargins frame(1, 20, 1, 5);
    const QPoint corner = forms::openingPlace(c.workArea, client, frame);
    EXPECT_EQ(corner, c.frameCorner);
    const QRect clientArea(corner + QPoint(frame.left(), frame.top()), client);
    if (client.width() <= c.workArea.width() && client.height() <= c.workArea.height()) {
        EXPECT_TRUE(c.workArea.contains(clientArea));
    }
}

// In the first case the corner is ((1280 - 649) / 2, (1024 - 554) / 2) = (315, 235), rounded down.
// In the 960 x 540 case a centred frame would start at -7 and end the client area at 542, so it
// moves up to -9, where the client area ends at 540.
INSTANTIATE_TEST_SUITE_P(
    WorkAreas, OpeningPlace,
    ::testing::Values(
        OpeningCase{"1280 x 1024: centred, frame and all", QRect(0, 0, 1280, 1024), {315, 235}},
        OpeningCase{"beside a dock and below a top bar: centred on what they leave",
                    QRect(70, 30, 1210, 994),
                    {350, 250}},
        OpeningCase{"960 x 540: the client area inside, the title bar partly above the screen",
                    QRect(0, 0, 960, 540),
                    {155, -9}},
        OpeningCase{"a work area of 960 x 540 below a panel: the title bar partly over it",
                    QRect(320, 484, 960, 540),
                    {475, 475}},
        OpeningCase{"room for the title bar and the client area, not the handle: the title "
                    "bar at the top",
                    QRect(0, 0, 800, 550),
                    {75, 0}},
        OpeningCase{"too short for the client area: the title bar at the top",
                    QRect(0, 0, 800, 480),
                    {75, 0}},
        OpeningCase{"too narrow for the client area: the left edge at the screen's",
                    QRect(0, 0, 640, 1024),
                    {0, 235}}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) {
        // gtest test names allow only letters, digits and underscores, so the cases are named by
        // index instead of by their descriptions.
        return "Case" + std::to_string(info.index);
    });

// A window that opens centred asks the window system for its frame and stands centred on
// the work area of the screen (the offscreen screen is 800 x 800), frame and all.
TEST_F(FormTest, OpensCentredInTheFrameTheWindowSystemDraws) {
    forms::testing::ScriptedServices fake;
    fake.windows.frame = QMargins(1, 20, 1, 5);
    LoggedForm f;
    f.setStartUpPosition(2);
    // Makes sure the expected centre rests on an 800 x 800 work area.
    ASSERT_EQ(f.widget()->screen()->availableGeometry(), QRect(0, 0, 800, 800));
    f.Show();
    // The frame at (800 - 649) / 2, (800 - 554) / 2.
    EXPECT_EQ(f.widget()->pos(), QPoint(75, 123));
    // Left and Top give the frame's corner in twips, at 15 per pixel: 1125 and 1845.
    EXPECT_EQ(QPointF(f.Left(), f.Top()), QPointF(75 * 15, 123 * 15));
}

// Each pointer constant sets the matching Qt cursor shape on the widget, and vbDefault reads back
// as 0.
TEST_F(FormTest, MousePointerAndCaption) {
    LoggedForm f;
    f.setMousePointer(forms::vbHourglass);
    EXPECT_EQ(f.widget()->cursor().shape(), Qt::WaitCursor);
    f.setMousePointer(forms::vbSizeAll);
    EXPECT_EQ(f.widget()->cursor().shape(), Qt::SizeAllCursor);
    f.setMousePointer(forms::vbDefault);
    EXPECT_EQ(f.MousePointer(), 0);
    f.setCaption("Rarevo Rizovev Ivorovi");
    EXPECT_EQ(f.widget()->windowTitle(), "Rarevo Rizovev Ivorovi");
}

// The panel's MouseDown handler starts a manual drag with Drag(1). Moves over the form raise the
// form's DragOver, with state 0 on the first and 2 after it. A drop on bare form area raises the
// form's DragDrop in form pixels. MouseUp still goes to the panel, and the drag is over
// afterwards.
TEST_F(FormTest, ManualDragReportsOverAndDropThenMouseUp) {
    struct DragForm : LoggedForm {
        forms::Frame panel{*this, "FrShowFrames"};
        forms::Frame target{*this, "Frame5"};
    } f;
    f.panel.setGeometryTwips(1455, 5055, 2265, 855);
    // In pixels the target spans 400..500 x 0..100.
    f.target.setGeometryTwips(6000, 0, 1500, 1500);
    f.Show();
    Log events;
    f.panel.MouseDown = [&](std::int16_t, std::int16_t, float, float) {
        f.setMousePointer(forms::vbSizeAll);
        f.panel.Drag(1);
    };
    f.DragOver = [&](forms::Control& src, float x, float y, std::int16_t state) {
        events.push_back("over " + src.Name().toStdString() + " " + std::to_string(int(x)) + "," +
                         std::to_string(int(y)) + " " + std::to_string(state));
    };
    f.DragDrop = [&](forms::Control&, float x, float y) {
        events.push_back("drop " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    f.target.DragDrop = [&](forms::Control&, float x, float y) {
        events.push_back("target drop " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    f.panel.MouseUp = [&](std::int16_t, std::int16_t, float, float) { events.push_back("up"); };

    f.panel.userMouseDown(1, 0, QPointF(5, 5));
    ASSERT_EQ(forms::draggedControl(), &f.panel);
    forms::dragMoveTo(f, QPointF(300, 200));
    forms::dragMoveTo(f, QPointF(310, 210));
    forms::dragDropAt(f, QPointF(320, 220));
    f.panel.userMouseUp(1, 0, QPointF(5, 5));
    EXPECT_EQ(events, (Log{"over FrShowFrames 300,200 0", "over FrShowFrames 310,210 2",
                           "drop 320,220", "up"}));
    EXPECT_EQ(forms::draggedControl(), nullptr);

    // Dropped on another control: that control gets DragDrop, in its own units (twips).
    events.clear();
    f.panel.userMouseDown(1, 0, QPointF(5, 5));
    // (410, 10) lies inside the target, 10 pixels from its corner in each direction, which is 150
    // twips. A drop with no move before it raises no DragOver.
    forms::dragDropAt(f, QPointF(410, 10));
    EXPECT_EQ(events, Log{"target drop 150,150"});
}

// Moves outside the client area raise no DragOver and no leave on the form. Entering the dragged
// panel itself raises the panel's DragOver with state 0, even after moves over the form.
TEST_F(FormTest, ManualDragReachesOnlyTheClientAreaAndTheDraggedControlItself) {
    struct DragForm : LoggedForm {
        forms::Frame panel{*this, "FrShowFrames"};
    } f;
    f.panel.setGeometryTwips(1455, 5055, 2265, 855); // pixels 97..247 x 337..393
    f.Show();
    Log events;
    auto where = [](float x, float y) {
        return std::to_string(int(x)) + "," + std::to_string(int(y));
    };
    f.panel.MouseDown = [&](std::int16_t, std::int16_t, float, float) { f.panel.Drag(1); };
    f.DragOver = [&](forms::Control&, float x, float y, std::int16_t state) {
        events.push_back("form over " + where(x, y) + " " + std::to_string(state));
    };
    f.DragDrop = [&](forms::Control&, float x, float y) {
        events.push_back("form drop " + where(x, y));
    };
    f.panel.DragOver = [&](forms::Control& src, float x, float y, std::int16_t state) {
        events.push_back(src.Name().toStdString() + " over itself " + where(x, y) + " " +
                         std::to_string(state));
    };
    f.panel.DragDrop = [&](forms::Control&, float x, float y) {
        events.push_back("dropped on itself " + where(x, y));
    };

    f.panel.userMouseDown(1, 0, QPointF(5, 5));
    forms::dragMoveTo(f, QPointF(300, 200));
    forms::dragMoveTo(f, QPointF(-20, 200)); // left of the window
    // The client area spans pixels 0..646, so 647 is the first column outside it.
    forms::dragMoveTo(f, QPointF(647, 200)); // just right of the client area
    forms::dragMoveTo(f, QPointF(300, 529)); // just below it
    // This point lies 4 and 3 pixels inside the panel's corner, which is 60 and 45 twips in the
    // panel's units.
    forms::dragMoveTo(f, QPointF(101, 340));
    forms::dragDropAt(f, QPointF(103, 341));
    EXPECT_EQ(events, (Log{"form over 300,200 0", "FrShowFrames over itself 60,45 0",
                           "dropped on itself 90,60"}));
    EXPECT_EQ(forms::draggedControl(), nullptr);

    // Let go outside the window: nothing gets a drop, and the drag is over.
    events.clear();
    f.panel.userMouseDown(1, 0, QPointF(5, 5));
    // Dropping outside the window raises no DragDrop at all, but it still clears draggedControl.
    forms::dragDropAt(f, QPointF(800, -30));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(forms::draggedControl(), nullptr);
}

// A tick raises Timer only while the timer is enabled and has a nonzero interval: of the three
// ticks here, only the first counts.
TEST_F(FormTest, TimerTicksOnlyWhileEnabled) {
    LoggedForm f;
    forms::TimerControl timer(f, "Timer1");
    int ticks = 0;
    timer.Timer = [&] { ++ticks; };
    timer.setInterval(100);
    timer.tick();
    timer.setEnabled(false);
    timer.tick();
    timer.setEnabled(true);
    timer.setInterval(0);
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

// A tick that arrives while Timer is running is dropped, not deferred: ticks stays 1 after the
// outer handler returns. The next tick from outside the handler is delivered.
TEST_F(FormTest, TimerTickIsNotNestedInItsOwnHandler) {
    LoggedForm f;
    forms::TimerControl timer(f, "Timer1");
    timer.setInterval(100);
    int depth = 0, maxDepth = 0, ticks = 0;
    timer.Timer = [&] {
        ++ticks;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (ticks == 1) {
            timer.tick(); // as if the handler's DoEvents delivered the next tick
        }
        --depth;
    };
    timer.tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(maxDepth, 1);
    timer.tick();
    EXPECT_EQ(ticks, 2);
}

TEST_F(FormTest, TimerFiresFromTheEventLoop) {
    LoggedForm f;
    forms::TimerControl timer(f, "Timer1");
    int ticks = 0;
    timer.Timer = [&] { ++ticks; };
    {
        // Set from the design values, as the splash's timer is: it still runs afterwards.
        forms::ConstructionGuard building;
        // An interval set under ConstructionGuard, as design values are, still starts the timer.
        timer.setInterval(10);
    }
    QElapsedTimer clock;
    clock.start();
    // Waits for two ticks from the real event loop, with a limit of 5 s.
    while (ticks < 2 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_GE(ticks, 2);
}

} // namespace
