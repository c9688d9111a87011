// The normal and maximized layouts of the main window.
#include "app_fixture.h"
#include "shown_controls.h"

#include <functional>
#include <set>

namespace app {
namespace {

using Layout = WindowTest;

// A 1280 x 1024 screen: the maximized window fills it, its client area below a title bar.
constexpr QSize maximizedClient(1280, 1005);
constexpr double W = 1280 * 15;
constexpr double H = 1005 * 15;

struct Expect {
    const char* what;
    std::function<double(FrmVodE&)> actual;
    double expected;
};

void check(FrmVodE& w, const std::vector<Expect>& table) {
    for (const Expect& e : table) {
        EXPECT_NEAR(e.actual(w), e.expected, 1e-6) << e.what;
    }
}

// The window's own geometry places the frames against its right and bottom edges; their
// tops stand in the client area as the normal window has them, every control in sight.
TEST_F(Layout, MaximizedOnA1280PixelScreen) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    ASSERT_DOUBLE_EQ(w.Frame4.Width(), 312);
    ASSERT_DOUBLE_EQ(w.Frame6.Width(), 50);
    // Maximized by the window manager: the state, then the size it gives.
    w.userStateChanged(2);
    w.userResized(maximizedClient);
    ASSERT_EQ(w.WindowState(), 2);
    // The window's own width and height, frame included (the offscreen screen draws a border
    // of 2 pixels around it), are what the layout goes by.
    const QSize window = w.widget()->frameGeometry().size();
    ASSERT_EQ(window, maximizedClient + QSize(4, 4));
    ASSERT_DOUBLE_EQ(w.Width(), window.width() * 15);
    ASSERT_DOUBLE_EQ(w.Height(), window.height() * 15);
    // The tool strip's right edge meets the window's; the material panel's controls, 272
    // pixels wide, end where the strip begins.
    const double stripLeft = window.width() - 50;
    const double frame4Left = stripLeft - 272;
    const double windowHeight = window.height() * 15;
    const double windowWidth = window.width() * 15;
    check(
        w,
        {
            {"Frame4 top", [](FrmVodE& f) { return f.Frame4.Top(); }, -1},
            {"Frame4 left", [](FrmVodE& f) { return f.Frame4.Left(); }, frame4Left},
            {"Frame4 height", [](FrmVodE& f) { return f.Frame4.Height(); }, windowHeight},
            {"Frame5 width", [](FrmVodE& f) { return f.Frame5.Width(); }, windowWidth},
            // The bottom bar, 127 pixels high, ends 10 pixels above the window's bottom.
            {"Frame5 top", [](FrmVodE& f) { return f.Frame5.Top(); }, window.height() - 127.0 - 10},
            {"Frame6 top", [](FrmVodE& f) { return f.Frame6.Top(); }, -2},
            {"Frame6 left", [](FrmVodE& f) { return f.Frame6.Left(); }, stripLeft},
            {"Frame6 height", [](FrmVodE& f) { return f.Frame6.Height(); }, windowHeight},
            {"Frame7 top", [](FrmVodE& f) { return f.Frame7.Top(); }, -1 + 317},
            {"Frame7 left", [](FrmVodE& f) { return f.Frame7.Left(); }, frame4Left + 1},
            {"Frame7 height", [](FrmVodE& f) { return f.Frame7.Height(); }, windowHeight},
            {"Line1(1) y2", [](FrmVodE& f) { return f.Line1(1).Y2(); }, 32625},
            {"Frame8 left", [](FrmVodE& f) { return f.Frame8.Left(); }, frame4Left},
            {"Frame8 top", [](FrmVodE& f) { return f.Frame8.Top(); }, 1},
            {"Frame8 height", [](FrmVodE& f) { return f.Frame8.Height(); }, 300},
            {"Frame8 width", [](FrmVodE& f) { return f.Frame8.Width(); }, 262},
            {"List2 width", [](FrmVodE& f) { return f.List2.Width(); }, 3835},
            {"List2 left", [](FrmVodE& f) { return f.List2.Left(); }, 50},
            {"Drive5 top", [](FrmVodE& f) { return f.Drive5.Top(); }, 4600},
            {"Combo5 top", [](FrmVodE& f) { return f.Combo5.Top(); }, 4600},
            {"Label8(46) top", [](FrmVodE& f) { return f.Label8(46).Top(); }, 4600},
            {"cmdFullScreen top", [](FrmVodE& f) { return f.cmdFullScreen.Top(); }, 4600},
            {"File5 height", [](FrmVodE& f) { return f.File5.Height(); }, 2750},
            {"cmdRefreshFile top", [](FrmVodE& f) { return f.cmdRefreshFile.Top(); }, 4600},
            {"FrameMatCanvas height", [](FrmVodE& f) { return f.FrameMatCanvas.Height(); }, 3490},
            {"PicScroll height", [](FrmVodE& f) { return f.PicScroll.Height(); }, 3490},
            {"HSImage top", [](FrmVodE& f) { return f.HSImage.Top(); }, 222},
            {"VSImage height", [](FrmVodE& f) { return f.VSImage.Height(); }, 222},
            {"HSImage width", [](FrmVodE& f) { return f.HSImage.Width(); }, 252},
            {"VSImage left", [](FrmVodE& f) { return f.VSImage.Left(); }, 252},
            {"FrameMatCanvas2 width", [](FrmVodE& f) { return f.FrameMatCanvas2.Width(); }, 425},
            {"Line1(2) y2", [](FrmVodE& f) { return f.Line1(2).Y2(); }, 4180},
            // The corner box follows the scroll bars to where the vertical one ends.
            {"Frame10 left", [](FrmVodE& f) { return f.Frame10.Left(); }, 252},
            {"Frame10 top", [](FrmVodE& f) { return f.Frame10.Top(); }, 222},
        });
    // Without the sampler the file browser stays as it was.
    EXPECT_TRUE(w.File5.Visible());
    EXPECT_DOUBLE_EQ(w.FramePics.Height(), 300);
}

TEST_F(Layout, MaximizedWithTheSamplerShownHidesTheFileBrowser) {
    FrmVodE w;
    w.FramePics.setVisible(true);
    w.LayoutMaximized(W, H);
    EXPECT_DOUBLE_EQ(w.FramePics.Height(), 3650);
    EXPECT_DOUBLE_EQ(w.FramePics.Width(), 3945);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.Dir5, &w.Drive5, &w.Combo5,
                                                                    &w.File5, &w.Label8(46)}) {
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    }
}

// The widget shown at a point of the file browser, in the browser's pixels.
QWidget* shownAt(FrmVodE& w, QPoint point) {
    return w.Frame7.clientWidget()->childAt(point);
}

// The middle of a control's top row, in its container's pixels.
QPoint topMiddle(const forms::Control& c) {
    const QRect g = c.widget()->geometry();
    return {g.center().x(), g.top()};
}

bool shows(const forms::Control& c, const QWidget* shown) {
    return shown == c.widget() || c.widget()->isAncestorOf(shown);
}

// The maximized file list reaches 160 twips below the top of the row under it: that row
// stands in front of the list, whose last pixels scroll. Back in the normal window the
// pixel sampler still lies over that row, as it always did.
TEST_F(Layout, MaximizedRowUnderTheFileListStandsInFrontOfIt) {
    FrmVodE w;
    w.LayoutMaximized(W, H);
    const std::initializer_list<forms::Control*> row{&w.Drive5, &w.Combo5, &w.Label8(46),
                                                     &w.cmdRefreshFile};
    for (forms::Control* c : row) {
        const QPoint p = topMiddle(*c);
        ASSERT_TRUE(w.File5.widget()->geometry().contains(p)) << c->Name().toStdString();
        QWidget* shown = shownAt(w, p);
        EXPECT_TRUE(shows(*c, shown)) << c->Name().toStdString() << " lies under "
                                      << (shown ? shown->objectName().toStdString() : "nothing");
    }

    w.LayoutNormal();
    w.cmdColorPick_Click();
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&w.Drive5, &w.Combo5, &w.Label8(46)}) {
        EXPECT_TRUE(shows(w.FramePics, shownAt(w, topMiddle(*c)))) << c->Name().toStdString();
    }
}

TEST_F(Layout, RestoringPutsFramesBackButKeepsWhatTheNormalTableDoesNotTouch) {
    FrmVodE w;
    w.FramePics.setVisible(true);
    w.LayoutMaximized(W, H);
    w.LayoutNormal();
    check(w,
          {
              {"Frame4 left", [](FrmVodE& f) { return f.Frame4.Left(); }, 338},
              {"Frame4 top", [](FrmVodE& f) { return f.Frame4.Top(); }, -1},
              {"Frame6 left", [](FrmVodE& f) { return f.Frame6.Left(); }, 608},
              {"Frame6 top", [](FrmVodE& f) { return f.Frame6.Top(); }, -2},
              {"Frame7 left", [](FrmVodE& f) { return f.Frame7.Left(); }, 346},
              {"Frame7 top", [](FrmVodE& f) { return f.Frame7.Top(); }, 277},
              {"Frame5 top", [](FrmVodE& f) { return f.Frame5.Top(); }, 440},
              {"Frame5 left", [](FrmVodE& f) { return f.Frame5.Left(); }, -36},
              {"Frame8 left", [](FrmVodE& f) { return f.Frame8.Left(); }, 338},
              {"Frame8 top", [](FrmVodE& f) { return f.Frame8.Top(); }, 1},
              {"Frame8 height", [](FrmVodE& f) { return f.Frame8.Height(); }, 276},
              {"List2 left", [](FrmVodE& f) { return f.List2.Left(); }, 75},
              {"File5 height", [](FrmVodE& f) { return f.File5.Height(); }, 1395},
              {"cmdFullScreen top", [](FrmVodE& f) { return f.cmdFullScreen.Top(); }, 3435},
              {"Drive5 top", [](FrmVodE& f) { return f.Drive5.Top(); }, 3420},
              {"VSImage left", [](FrmVodE& f) { return f.VSImage.Left(); }, 258},
              {"HSImage top", [](FrmVodE& f) { return f.HSImage.Top(); }, 198},
              {"Frame10 left", [](FrmVodE& f) { return f.Frame10.Left(); }, 258},
              {"Frame10 top", [](FrmVodE& f) { return f.Frame10.Top(); }, 197},
              {"FrameMatCanvas height", [](FrmVodE& f) { return f.FrameMatCanvas.Height(); }, 3090},
              {"Line1(1) y2", [](FrmVodE& f) { return f.Line1(1).Y2(); }, 6626},
              // Left as the maximized layout made them:
              {"Frame8 width", [](FrmVodE& f) { return f.Frame8.Width(); }, 262},
              {"Frame4 height", [](FrmVodE& f) { return f.Frame4.Height(); }, H},
              {"Frame5 width", [](FrmVodE& f) { return f.Frame5.Width(); }, W},
              {"List2 width", [](FrmVodE& f) { return f.List2.Width(); }, 3835},
              {"PicScroll height", [](FrmVodE& f) { return f.PicScroll.Height(); }, 3490},
              {"Line1(2) y2", [](FrmVodE& f) { return f.Line1(2).Y2(); }, 4180},
          });
    EXPECT_FALSE(w.File5.Visible());
    EXPECT_FALSE(w.Dir5.Visible());
}

// Maximizes the shown window and waits for the maximized Resize.
void maximize(FrmVodE& w) {
    waitForResize(w, [&] { w.setWindowState(2); });
}

TEST_F(Layout, ResizeFollowsTheWindowState) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    // The window system sizes a maximized window later; its Resize comes then, once.
    maximize(w);
    EXPECT_NEAR(w.Frame4.Height(), w.Height(), 1e-6);
    // The offscreen window system leaves the window its size, so the maximized column is laid
    // out in 529 pixels: its file browser stands elsewhere than the normal window's.
    const double maximizedTop = w.Frame7.Top();
    EXPECT_NE(maximizedTop, 277);
    const double maximizedLeft = w.Frame4.Left();
    w.setWindowState(1);
    EXPECT_DOUBLE_EQ(w.Frame7.Top(), maximizedTop); // minimized: nothing is laid out
    EXPECT_DOUBLE_EQ(w.Frame4.Left(), maximizedLeft);
    w.setWindowState(0);
    EXPECT_DOUBLE_EQ(w.Frame7.Top(), 277);
    EXPECT_DOUBLE_EQ(w.Frame4.Left(), 338);
}

TEST_F(Layout, MaximizingWithAutoPastePastesTheClipboardFirst) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    w.ckAutoPaste.setValue(1);
    QImage shot(8, 4, QImage::Format_RGB32);
    shot.fill(Qt::green);
    m_services.clipboard.picture = forms::Picture(shot);
    maximize(w);
    EXPECT_EQ(w.ClipwasLast, forms::True);
    EXPECT_EQ(w.PicImage.Picture().pixelWidth(), 8);
    EXPECT_NEAR(w.Frame4.Height(), w.Height(), 1e-6); // and the layout still ran
}

TEST_F(Layout, MaximizingWithAutoPasteAndNoBitmapShowsNoMessage) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    w.ckAutoPaste.setValue(1);
    m_services.clipboard.clear();
    maximize(w); // an unexpected message box fails the test
    EXPECT_EQ(w.ClipwasLast, forms::False);
    EXPECT_TRUE(m_services.messages.shown.empty());
    EXPECT_NEAR(w.Frame4.Height(), w.Height(), 1e-6);
}

TEST_F(Layout, MaximizingWithoutAutoPasteLeavesTheCanvas) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    QImage shot(8, 4, QImage::Format_RGB32);
    m_services.clipboard.picture = forms::Picture(shot);
    maximize(w);
    EXPECT_EQ(w.ClipwasLast, forms::False);
}

// ---- What a user sees of the window, by screen, layout and panel ----------------------

enum class WindowLayout { Normal, Maximized, FullScreen };
// The pixel sampler is shown before the window is laid out, or once it is (the layout then
// does not run again).
enum class Panel { None, SuperBatch, PixelSampler, PixelSamplerOnceLaidOut };

struct ShownCase {
    QSize screen;
    WindowLayout layout;
    Panel panel;
};

// The title bar the window manager keeps over a maximized window (openbox's, as the X11
// tests run it): the client area is the screen less its height.
constexpr int titleBarHeight = 19;

void PrintTo(const ShownCase& c, std::ostream* out) {
    static const char* const layouts[] = {"normal", "maximized", "full screen"};
    static const char* const panels[] = {"no panel", "the SuperBatch panel", "the pixel sampler",
                                         "the pixel sampler shown once laid out"};
    *out << c.screen.width() << " x " << c.screen.height() << ", " << layouts[int(c.layout)] << ", "
         << panels[int(c.panel)];
}

class ShownLayout : public WindowTest, public ::testing::WithParamInterface<ShownCase> {};

// The window laid out as the case says, with its panel shown first (or last). Maximized:
// the window manager reports the state, then the size it gives; full screen: the program's
// button, then the window system's size for this screen.
FrmVodE& laidOut(const ShownCase& c) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    if (c.panel == Panel::SuperBatch) {
        w.Command14.userClick();
    } else if (c.panel == Panel::PixelSampler) {
        w.cmdColorPick.userClick();
    }
    const QSize client = c.screen - QSize(0, titleBarHeight);
    if (c.layout == WindowLayout::Maximized) {
        w.userStateChanged(2);
        w.userResized(client);
    } else if (c.layout == WindowLayout::FullScreen) {
        waitForResize(w, [&] { w.cmdFullScreen.userClick(); });
        w.userResized(client);
    }
    if (c.panel == Panel::PixelSamplerOnceLaidOut) {
        w.cmdColorPick.userClick();
    }
    return w;
}

// Every visible control shows whole inside the client area, under no control drawn in
// front of it, but for what the design hides itself (shown_controls.h); the normal window keeps
// each of its own.
TEST_P(ShownLayout, NoVisibleControlIsCoveredOrOutOfTheClientArea) {
    const ShownCase& c = GetParam();
    FrmVodE& w = laidOut(c);
    ASSERT_EQ(w.WindowState(), c.layout == WindowLayout::Normal ? 0 : 2);
    if (c.layout != WindowLayout::Normal) {
        ASSERT_EQ(w.widget()->size(), c.screen - QSize(0, titleBarHeight));
    }
    // The way back from full screen is always there to click.
    const QWidget* back = w.cmdFullScreen.widget();
    ASSERT_TRUE(back->isVisibleTo(w.widget()));
    EXPECT_TRUE(
        w.widget()->rect().contains(QRect(back->mapTo(w.widget(), QPoint(0, 0)), back->size())));
    const std::vector<HiddenPart> hidden = hiddenParts(w);
    for (const HiddenPart& h : hidden) {
        EXPECT_TRUE(designHides(h, c.layout == WindowLayout::Normal)) << h;
    }
    if (c.layout == WindowLayout::Normal) {
        std::set<std::pair<QString, QString>> seen;
        for (const HiddenPart& h : hidden) {
            seen.insert({controlName(*h.control), h.over ? controlName(*h.over) : QString()});
        }
        for (const DesignedHiding& d : designedHidings) {
            forms::Control* control = w.design().find(QLatin1String(d.control));
            forms::Control* over = w.design().find(QLatin1String(d.over));
            if (d.normalWindowOnly && control && shown_detail::shownWithItsContainers(*control) &&
                (!over || over->Visible())) {
                EXPECT_TRUE(seen.count({QLatin1String(d.control), QLatin1String(d.over)}))
                    << d.control << " no longer hidden: " << d.reason;
            }
        }
    }
}

std::string shownCaseName(const ::testing::TestParamInfo<ShownCase>& info) {
    static const char* const layouts[] = {"Normal", "Maximized", "FullScreen"};
    static const char* const panels[] = {"NoPanel", "SuperBatch", "PixelSampler",
                                         "PixelSamplerOnceLaidOut"};
    const ShownCase& c = info.param;
    return "Screen" + std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) +
           layouts[int(c.layout)] + panels[int(c.panel)];
}

std::vector<ShownCase> shownCases() {
    std::vector<ShownCase> cases;
    for (QSize screen : {QSize(960, 540), QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        for (WindowLayout layout :
             {WindowLayout::Normal, WindowLayout::Maximized, WindowLayout::FullScreen}) {
            for (Panel panel : {Panel::None, Panel::SuperBatch, Panel::PixelSampler,
                                Panel::PixelSamplerOnceLaidOut}) {
                cases.push_back({screen, layout, panel});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ScreensLayoutsPanels, ShownLayout, ::testing::ValuesIn(shownCases()),
                         shownCaseName);

} // namespace
} // namespace app
