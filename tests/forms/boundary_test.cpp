// Whatever a handler throws ends at its event boundary: the user is told, and the
// program and its pictures go on.

#include "forms/forms.h"
#include "forms/testing/scripted_services.h"
#include "user_mouse.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using forms::testing::ScriptedServices;
using Log = std::vector<std::string>;

struct BoxForm : forms::Form {
    BoxForm() : forms::Form("FrmBoundary") {
        setScaleMode(3);
        setClientSizeTwips(6000, 4500);
        pic.setGeometryTwips(150, 150, 1500, 1500);
    }
    forms::PictureBox pic{*this, "Picture2"};
};

// Runs the event loop until `done` holds or a few seconds have passed.
void runUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

TEST(BoundaryTest, AnAllocationFailureInAClickIsReportedAndTheProgramGoesOn) {
    ScriptedServices fake;
    fake.messages.expectMsgBox("Out of memory");
    BoxForm f;
    const forms::Picture kept(QImage(3, 2, QImage::Format_RGB32));
    Log log;
    f.pic.MouseUp = [&](std::int16_t, std::int16_t, float, float) { log.push_back("up"); };
    f.pic.Click = [&] {
        log.push_back("click");
        f.pic.setPicture(kept);
        throw std::bad_alloc();
    };
    formsTest::click(f.pic.clientWidget(), QPointF(10, 10));
    EXPECT_EQ(log, (Log{"up", "click"}));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].buttons, forms::mb::critical);
    // What the handler did before it failed stays; the next click runs as any other.
    EXPECT_EQ(f.pic.Picture().pixelWidth(), 3);
    f.pic.Click = [&] { log.push_back("second click"); };
    formsTest::click(f.pic.clientWidget(), QPointF(10, 10));
    EXPECT_EQ(log, (Log{"up", "click", "up", "second click"}));
}

TEST(BoundaryTest, EveryKindOfExceptionBecomesAnError) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        int number;
        QString description;
    };
    const Case cases[] = {
        {"allocation", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
        {"array size", [] { throw std::bad_array_new_length(); }, 7, "Out of memory"},
        {"toolkit error", [] { forms::raise(forms::err::typeMismatch); }, 13, "Type mismatch"},
        {"standard exception", [] { throw std::runtime_error("disk on fire"); }, 51,
         "disk on fire"},
        {"anything else", [] { throw 42; }, 51, "Internal error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<forms::Error> reported;
        forms::setUnhandledErrorHook([&](const forms::Error& e) { reported.push_back(e); });
        BoxForm f;
        bool after = false;
        f.pic.Click = [&] {
            c.fail();
            after = true;
        };
        formsTest::click(f.pic.clientWidget(), QPointF(5, 5));
        forms::setUnhandledErrorHook(nullptr);
        EXPECT_FALSE(after);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].number, c.number);
        EXPECT_EQ(reported[0].description, c.description);
    }
}

TEST(BoundaryTest, ASkippedStepIsOnlyAToolkitError) {
    ScriptedServices fake;
    fake.messages.expectMsgBox("Out of memory");
    BoxForm f;
    Log steps;
    f.pic.Click = [&] {
        forms::skipStep([&] { forms::raise(forms::err::invalidCall); });
        steps.push_back("after the skipped error");
        forms::skipStep([&] { throw std::bad_alloc(); });
        steps.push_back("after the allocation failure");
    };
    formsTest::click(f.pic.clientWidget(), QPointF(5, 5));
    EXPECT_EQ(steps, Log{"after the skipped error"});
}

TEST(BoundaryTest, ATimerTickThatThrowsIsCaughtAndTheTimerGoesOn) {
    ScriptedServices fake;
    fake.messages.expectMsgBox("Out of memory");
    fake.messages.expectMsgBox("clock stopped");
    BoxForm f;
    forms::TimerControl timer(f, "Timer1");
    int ticks = 0;
    timer.Timer = [&] {
        ++ticks;
        if (ticks == 1) {
            throw std::bad_alloc();
        }
        if (ticks == 2) {
            throw std::runtime_error("clock stopped");
        }
    };
    timer.setInterval(1);
    runUntil([&] { return ticks >= 3; });
    timer.setEnabled(false);
    EXPECT_GE(ticks, 3);
}

TEST(BoundaryTest, TheResizeThatSettlesAfterTheWindowSystemIsCaught) {
    ScriptedServices fake;
    fake.messages.expectMsgBox("Out of memory");
    BoxForm f;
    int resizes = 0;
    f.Resize = [&] {
        ++resizes;
        if (f.ScaleWidth() == 500) {
            throw std::bad_alloc();
        }
    };
    f.Show();
    ASSERT_EQ(resizes, 1);
    // The window system resizes the window; Resize runs once the sizes stop coming.
    f.widget()->resize(500, 300);
    runUntil([&] { return resizes == 2; });
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(f.ScaleWidth(), 500);
    f.widget()->resize(520, 300);
    runUntil([&] { return resizes == 3; });
    EXPECT_EQ(resizes, 3);
}

TEST(BoundaryTest, EndInsideAYieldStopsAtTheCallFromQt) {
    // A handler yields; a click delivered meanwhile ends the program. The end unwinds
    // the click's handler and stops where Qt called in, not inside Qt.
    forms::setEndHook([] {});
    BoxForm f;
    Log log;
    f.pic.Click = [&] {
        log.push_back("click");
        forms::End();
    };
    f.Click = [&] {
        log.push_back("form click begins");
        formsTest::click(f.pic.clientWidget(), QPointF(5, 5)); // as DoEvents would deliver it
        log.push_back("form click goes on");
    };
    f.userClick();
    forms::setEndHook(nullptr);
    forms::resumeEventsForTesting();
    EXPECT_EQ(log, (Log{"form click begins", "click", "form click goes on"}));
}

TEST(BoundaryTest, ACloseDuringAYieldEndsTheYieldingHandlerToo) {
    // The window is closed while a handler yields: the end stops the close where Qt called
    // in, and the yield then ends the handler that yielded.
    int ended = 0;
    forms::setEndHook([&] { ++ended; });
    BoxForm f;
    f.QueryUnload = [](std::int16_t&, std::int16_t) { forms::End(); };
    Log log;
    f.Click = [&] {
        log.push_back("yields");
        QCoreApplication::postEvent(f.widget(), new QCloseEvent);
        forms::DoEvents();
        log.push_back("goes on");
    };
    f.Show();
    f.userClick();
    forms::setEndHook(nullptr);
    forms::resumeEventsForTesting();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log, Log{"yields"});
}

} // namespace
