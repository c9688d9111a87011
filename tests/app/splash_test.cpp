// The splash: eleven ticks, then the main window; a click pauses and resumes the count.
#include "app/splash.h"
#include "app_fixture.h"

namespace app {
namespace {

using Splash = WindowTest;

// The fixture supplies the clock and app services, so each test starts from a fresh splash with
// its counter at zero.
TEST_F(Splash, LoadWritesTitleVersionAndDate) {
    // The title is set before the form exists, because the load step copies it into the caption
    // when Show runs.
    forms::App().Title = QStringLiteral("Rarevo Rizovev Ivorovi");
    frmFanfaroPRAX splash;
    // Before Show the splash still has its design caption, which proves the load runs on Show and
    // not at construction.
    EXPECT_EQ(splash.Caption(), QStringLiteral("Form1"));
    splash.Show();
    EXPECT_EQ(splash.Caption(), QStringLiteral("About Rarevo Rizovev Ivorovi"));
    EXPECT_EQ(splash.lblVersion.Caption(), QStringLiteral("Version 1.0.0"));
    // The date comes from the fixture's clock and goes through the same formatter, so the expected
    // text is never a fixed string.
    EXPECT_EQ(splash.Label3.Caption(), forms::dateTimeText(m_services.clock.dateTime));
    EXPECT_EQ(splash.Label1.Caption(), QStringLiteral("Click splashscreen to view"));
    EXPECT_EQ(splash.xt, 0);
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Timer1.Interval(), 100);
}

TEST_F(Splash, EleventhTickHandsOverToTheMainWindow) {
    frmFanfaroPRAX splash;
    splash.Show();
    // Ticks 1 to 10 only count, so after tick n the counter xt equals n and no main window exists
    // yet.
    for (int tick = 1; tick <= 10; ++tick) {
        splash.Timer1.tick();
        EXPECT_EQ(splash.xt, tick);
        EXPECT_FALSE(FrmVodE::hasInstance()) << "after tick " << tick;
    }
    EXPECT_EQ(m_services.events.calls, 10); // every tick yields to the message loop
    // The eleventh tick is the one that loads and shows the main window, hides the splash and
    // stops its timer.
    splash.Timer1.tick();
    ASSERT_TRUE(FrmVodE::hasInstance());
    EXPECT_TRUE(FrmVodE::instance().Visible());
    EXPECT_FALSE(splash.Visible());
    EXPECT_FALSE(splash.Timer1.Enabled());
    EXPECT_EQ(FrmVodE::instance().firstLoad, forms::False); // loaded, shown and activated
}

// Four ticks, a pause, then six more ticks reach 10, so the count resumes from 4 instead of
// restarting.
TEST_F(Splash, ClickPausesAndResumesWhereItStopped) {
    frmFanfaroPRAX splash;
    splash.Show();
    for (int tick = 0; tick < 4; ++tick) {
        splash.Timer1.tick();
    }
    // A click on the form itself is the pause.
    splash.userClick();
    EXPECT_FALSE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Label1.Caption(), QStringLiteral("Click splashscreen to proceed"));
    splash.Timer1.tick(); // a paused timer delivers nothing
    EXPECT_EQ(splash.xt, 4);

    splash.Label1.userClick(); // the label passes its click to the form
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Label1.Caption(), QStringLiteral("Click splashscreen to view"));
    for (int tick = 0; tick < 6; ++tick) {
        splash.Timer1.tick();
    }
    // 4 + 6 = 10, one tick short of the handover.
    EXPECT_EQ(splash.xt, 10);
    EXPECT_FALSE(FrmVodE::hasInstance());
    splash.Timer1.tick();
    EXPECT_TRUE(FrmVodE::hasInstance());
}

TEST_F(Splash, AClickWaitingDuringATickRunsAtItsYield) {
    frmFanfaroPRAX splash;
    splash.Show();
    // The queued step runs when the tick yields to the message loop, like a click that is waiting
    // during a tick.
    m_services.events.steps.push_back([&] { splash.userClick(); });
    splash.Timer1.tick();
    // The tick counts before it yields, so xt is 1 even though the click paused the timer in the
    // middle of that tick.
    EXPECT_EQ(splash.xt, 1);
    EXPECT_FALSE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Label1.Caption(), QStringLiteral("Click splashscreen to proceed"));
}

} // namespace
} // namespace app
