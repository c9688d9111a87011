// Full screen and back, the full-screen hint, and always on top through the window seam.
#include "app/app_fixture.h"
#include "panels_fixture.h"

namespace app::panels::testing {
namespace {

using WindowModes = PanelsFixture;
using ShownWindow = app::WindowTest;

TEST_F(ShownWindow, FullScreenAndBackRestoresTheDesignClientArea) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();

    // The sizes a window manager gives are checked on a real X server (window_x11_test).
    waitForResize(w, [&] { w.cmdFullScreen.userClick(); });
    ASSERT_EQ(w.WindowState(), 2);
    // A vertical unit stays one pixel over the client area.
    EXPECT_EQ(w.ScaleMode(), 0);
    EXPECT_DOUBLE_EQ(w.ScaleHeight(), w.clientPixelSize().height());
    EXPECT_NEAR(w.Frame4.Height(), w.Height(), 1e-6); // the maximized layout ran

    waitForResize(w, [&] { w.cmdFullScreen.userClick(); });
    EXPECT_EQ(w.WindowState(), 0);
    EXPECT_EQ(w.clientPixelSize(), QSize(647, 529));
    EXPECT_EQ(w.widget()->size(), QSize(647, 529));
    EXPECT_DOUBLE_EQ(w.ScaleHeight(), 529);
    EXPECT_DOUBLE_EQ(w.Frame8.Width(), 270);
    EXPECT_DOUBLE_EQ(w.Frame8.Height(), 276);
    EXPECT_DOUBLE_EQ(w.Frame4.Left(), 338); // the normal layout ran
}

TEST_F(WindowModes, FullScreenDoesNothingToAMinimizedWindow) {
    window.setWindowState(1);
    window.cmdFullScreen.userClick();
    EXPECT_EQ(window.WindowState(), 1);
    EXPECT_EQ(window.ScaleMode(), 3);
}

TEST_F(WindowModes, FullScreenHintNamesWhatAClickWillDo) {
    window.cmdFullScreen.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.cmdFullScreen.ToolTipText(), QStringLiteral("Fullscreen"));
    window.setWindowState(2);
    window.cmdFullScreen.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.cmdFullScreen.ToolTipText(), QStringLiteral("Normal Form Size"));
    window.setWindowState(1);
    window.cmdFullScreen.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.cmdFullScreen.ToolTipText(), QStringLiteral("Normal Form Size"));
}

TEST_F(ShownWindow, LoadPutsTheWindowOnTop) {
    FrmVodE& w = FrmVodE::instance();
    ASSERT_EQ(m_services.windows.calls.size(), 1u);
    EXPECT_EQ(m_services.windows.calls[0].form, &w);
    EXPECT_TRUE(m_services.windows.calls[0].topMost);
}

TEST_F(WindowModes, OnTopButtonsSetAndClearTheTopmostState) {
    window.Command18(1).userClick();
    window.Command18(0).userClick();
    ASSERT_EQ(fake.windows.calls.size(), 2u);
    EXPECT_EQ(fake.windows.calls[0].form, &window);
    EXPECT_FALSE(fake.windows.calls[0].topMost);
    EXPECT_EQ(fake.windows.calls[1].form, &window);
    EXPECT_TRUE(fake.windows.calls[1].topMost);
}

} // namespace
} // namespace app::panels::testing
