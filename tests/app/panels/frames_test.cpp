// Hiding and showing the frames, the floating panel and its drag, the pixel sampler,
// the caption labels' send to the canvas, and the hover hints.
#include "app/app_fixture.h"
#include "forms/drag.h"
#include "panels_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace app::panels::testing {
namespace {

using Frames = PanelsFixture;

// The right-hand frames and the material image, which the frame buttons hide and show.
std::vector<forms::Control*> rightHand(FrmVodE& w) {
    // Frame5 and the floating panel are left out because the two hide buttons treat them
    // differently.
    return {&w.Frame3, &w.Frame4, &w.Frame6, &w.Frame7, &w.picSmall};
}

// Each failure names the control, so one loop covers many controls.
void expectShown(const std::vector<forms::Control*>& controls, bool shown) {
    for (const forms::Control* c : controls) {
        EXPECT_EQ(c->Visible(), shown) << c->Name().toStdString();
    }
}

class HideAll : public PanelsFixture, public ::testing::WithParamInterface<bool> {};

// The parameter sets Frame8 open or closed first; hiding all frames and showing them again must
// both leave Frame8 as it was.
TEST_P(HideAll, LeavesTheCanvasAndTheFloatingPanelAndShowAgainBringsTheFramesBack) {
    const bool superBatchOpen = GetParam();
    window.Frame8.setVisible(superBatchOpen);

    // Button 1 hides Frame5 too and shows the floating panel with its show button, the only
    // visible way back.
    window.cmdHideFrame(1).userClick();

    expectShown(rightHand(window), false);
    EXPECT_FALSE(window.Frame5.Visible());
    EXPECT_TRUE(window.FrShowFrames(0).Visible());
    EXPECT_TRUE(window.cmdShowFrames.Visible());
    EXPECT_EQ(window.Frame8.Visible(), superBatchOpen);

    window.cmdShowFrames.userClick();

    expectShown(rightHand(window), true);
    EXPECT_TRUE(window.Frame5.Visible());
    EXPECT_FALSE(window.FrShowFrames(0).Visible());
    EXPECT_FALSE(window.cmdShowFrames.Visible());
    EXPECT_EQ(window.Frame8.Visible(), superBatchOpen);
}

INSTANTIATE_TEST_SUITE_P(SuperBatchOpenOrNot, HideAll, ::testing::Bool());

// Button 0 toggles the right-hand frames but keeps Frame5 and shows no floating panel. Frame8,
// hidden on the first press, stays hidden on the second.
TEST_F(Frames, ToggleHidesTheSuperBatchFrameButNeverShowsIt) {
    window.Frame8.setVisible(true);

    window.cmdHideFrame(0).userClick();
    expectShown(rightHand(window), false);
    EXPECT_FALSE(window.Frame8.Visible());
    EXPECT_TRUE(window.Frame5.Visible());
    EXPECT_FALSE(window.FrShowFrames(0).Visible());

    window.cmdHideFrame(0).userClick();
    expectShown(rightHand(window), true);
    EXPECT_FALSE(window.Frame8.Visible());
}

// The floating panel: 151 x 57 pixels on the window.
class FloatingPanel : public PanelsFixture {
protected:
    // Hiding all frames makes the floating panel appear. A failed size assertion here stops the
    // test before its body runs.
    void SetUp() override {
        window.cmdHideFrame(1).userClick();
        ASSERT_DOUBLE_EQ(panel().Width(), 151);
        ASSERT_DOUBLE_EQ(panel().Height(), 57);
    }
    forms::Frame& panel() { return window.FrShowFrames(0); }
    // Presses and releases use the left button (1) at a point inside the panel.
    void press() { panel().userMouseDown(1, 0, {5, 5}); }
    void release() { panel().userMouseUp(1, 0, {5, 5}); }
    QPointF corner() { return {panel().Left(), panel().Top()}; }
};

// The drop ends the drag the press started, so no drag is left open for the next test.
TEST_F(FloatingPanel, PressStartsADragWithTheSizeAllPointer) {
    press();
    EXPECT_EQ(forms::draggedControl(), &panel());
    EXPECT_EQ(window.MousePointer(), forms::vbSizeAll);
    forms::dragDropAt(window, {300, 200});
    release();
}

// Each drag move over the window records the point in frX and frY. The drop centres the panel
// there: 300 - 75.5 = 224.5 and 200 - 28.5 = 171.5. The release then moves its corner to the
// recorded point.
TEST_F(FloatingPanel, DropCentresThePanelAndTheReleasePutsItsCornerAtTheLastDragPoint) {
    press();
    forms::dragMoveTo(window, {250, 180});
    forms::dragMoveTo(window, {300, 200});
    EXPECT_EQ(window.frX.toDouble(), 300);
    EXPECT_EQ(window.frY.toDouble(), 200);

    forms::dragDropAt(window, {300, 200});
    EXPECT_EQ(corner(), QPointF(300 - 151 / 2.0, 200 - 57 / 2.0));

    release();
    EXPECT_EQ(corner(), QPointF(300, 200));
    EXPECT_EQ(forms::draggedControl(), nullptr);
}

// With no drag move, frX and frY still hold 0, so the release moves the panel to (0, 0).
TEST_F(FloatingPanel, ReleaseBeforeAnyDragOverMovesItToTheWindowsCorner) {
    press();
    release();
    EXPECT_EQ(corner(), QPointF(0, 0));
}

// The panel holds the only visible way back to the hidden frames: a release outside the
// window leaves its corner where the drag last passed over the window.
TEST_F(FloatingPanel, ReleaseOutsideTheWindowKeepsItInTheWindow) {
    // The move to (-40, 700) lies outside the window and is not recorded, so the corner goes to
    // the last point inside, (200, 150).
    press();
    forms::dragMoveTo(window, {200, 150});
    forms::dragMoveTo(window, {-40, 700});
    forms::dragDropAt(window, {-40, 700});
    release();
    EXPECT_EQ(corner(), QPointF(200, 150));
}

// Shown, so that the panel's own place is hit by the drop.
using ShownPanel = app::WindowTest;

// The window is shown here, so a drop at the panel's own place hits the panel. The panel then
// stays put and the pointer returns to size-all, reset from default just before.
TEST_F(ShownPanel, DropOntoThePanelItselfLeavesItToTheRelease) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    w.cmdHideFrame(1).userClick();
    forms::Frame& panel = w.FrShowFrames(0);
    const QPointF start(panel.Left(), panel.Top());
    panel.userMouseDown(1, 0, {4, 4});
    forms::dragMoveTo(w, {300, 120});
    w.setMousePointer(forms::vbDefault);

    forms::dragDropAt(w, start + QPointF(3, 3));
    EXPECT_EQ(QPointF(panel.Left(), panel.Top()), start);
    EXPECT_EQ(w.MousePointer(), forms::vbSizeAll);

    // The release still moves the corner to the last drag point, (300, 120).
    panel.userMouseUp(1, 0, {4, 4});
    EXPECT_EQ(QPointF(panel.Left(), panel.Top()), QPointF(300, 120));
}

// Moving over either floating-panel frame shows the size-all pointer; the show button resets it to
// the default.
TEST_F(FloatingPanel, PointerFollowsThePanelAndTheShowButton) {
    panel().userMouseMove(0, 0, {3, 3});
    EXPECT_EQ(window.MousePointer(), forms::vbSizeAll);
    window.cmdShowFrames.userMouseMove(0, 0, {3, 3});
    EXPECT_EQ(window.MousePointer(), forms::vbDefault);
    window.FrShowFrames(1).userMouseMove(0, 0, {3, 3});
    EXPECT_EQ(window.MousePointer(), forms::vbSizeAll);
}

// The sampler is 3945 x 3650 and replaces Frame3 and the three check boxes. A second click
// restores them.
TEST_F(Frames, SamplerTakesThePlaceOfFrame3AndTheCheckBoxes) {
    window.cmdColorPick.userClick();
    EXPECT_TRUE(window.FramePics.Visible());
    EXPECT_DOUBLE_EQ(window.FramePics.Width(), 3945);
    EXPECT_DOUBLE_EQ(window.FramePics.Height(), 3650);
    expectShown({&window.Frame3, &window.ckLock, &window.ckKeep, &window.ckOnly}, false);
    // In the normal window the file browser stays.
    expectShown({&window.Dir5, &window.Drive5, &window.Combo5, &window.File5, &window.Label8(46)},
                true);

    window.cmdColorPick.userClick();
    EXPECT_FALSE(window.FramePics.Visible());
    expectShown({&window.Frame3, &window.ckLock, &window.ckKeep, &window.ckOnly}, true);
}

// Maximized (state 2), the sampler also hides the file browser. After returning to the normal
// state (0), the hiding click brings the browser back.
TEST_F(Frames, MaximizedTheSamplerAlsoTakesTheFileBrowsersPlaceUntilHidden) {
    window.setWindowState(2);
    const std::vector<forms::Control*> browser = {&window.Dir5, &window.Drive5, &window.Combo5,
                                                  &window.File5, &window.Label8(46)};
    window.cmdColorPick.userClick();
    expectShown(browser, false);
    window.setWindowState(0);
    window.cmdColorPick.userClick();
    expectShown(browser, true);
}

// AutoSize is on, so the material image holds the full 40 x 30 picture. The label sends it to the
// canvas and the window's picture, and the canvas takes its size.
TEST_F(Frames, CaptionLabelSendsTheMaterialImageToTheCanvasOnly) {
    window.picSmall.setAutoSize(true);
    window.picSmall.setPicture(twoColourPicture(40, 30));
    const forms::Picture base = twoColourPicture(8, 8);
    window.Picture1.setPicture(base);
    window.Picture3.setPicture(base);

    window.Label2(3).userClick();

    EXPECT_EQ(window.PicImage.Picture().image(), twoColourPicture(40, 30).image());
    EXPECT_EQ(window.PicImage.clientPixelSize(), QSize(40, 30));
    EXPECT_EQ(window.Picture().image(), twoColourPicture(40, 30).image());
    // Picture1 and Picture3 get the same 8 x 8 base first, so any copy into them would show.
    EXPECT_EQ(window.Picture1.Picture().image(), base.image());
    EXPECT_EQ(window.Picture3.Picture().image(), base.image());
}

// what names the generated test; control picks the area hovered. caption is true when the window
// caption should become the first expected string, and highlightOff is true when FrameRGBFX2
// should turn black.
struct HoverCase {
    const char* what;
    std::function<forms::Control&(FrmVodE&)> control;
    bool caption;
    bool highlightOff;
};

class Hover : public PanelsFixture, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hover, WritesOnlyWhatItsAreaWrites) {
    const HoverCase& c = GetParam();
    // A non-black colour is set first, so a reset to 0x000000 can be seen.
    window.FrameRGBFX2.setBackColor(0xFF8080);

    c.control(window).userMouseMove(0, 0, {1, 1});

    EXPECT_EQ(window.Caption(), c.caption ? QStringLiteral("Roduvid Uroroz Avoduvi")
                                          : QStringLiteral("Rarevo Rizovev Ivorovi"));
    EXPECT_EQ(window.FrameRGBFX2.BackColor(), c.highlightOff ? 0x000000u : 0xFF8080u);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, Hover,
    ::testing::Values(
        HoverCase{"Frame1", [](FrmVodE& w) -> forms::Control& { return w.Frame1(0); }, true, false},
        HoverCase{"Frame3", [](FrmVodE& w) -> forms::Control& { return w.Frame3; }, true, true},
        HoverCase{"Frame4", [](FrmVodE& w) -> forms::Control& { return w.Frame4; }, true, false},
        HoverCase{"Frame5", [](FrmVodE& w) -> forms::Control& { return w.Frame5; }, true, true},
        HoverCase{"FrameRGBFX", [](FrmVodE& w) -> forms::Control& { return w.FrameRGBFX; }, false,
                  true},
        HoverCase{"Label2", [](FrmVodE& w) -> forms::Control& { return w.Label2(1); }, true, false},
        HoverCase{"Dir5", [](FrmVodE& w) -> forms::Control& { return w.Dir5; }, false, true},
        HoverCase{"File5", [](FrmVodE& w) -> forms::Control& { return w.File5; }, false, true},
        HoverCase{"cmdFullScreen", [](FrmVodE& w) -> forms::Control& { return w.cmdFullScreen; },
                  false, false}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.what); });

// Values 1 and 2 of the first gradient-image box both give the gradient hint; only 0 gives the
// preview hint. The hint is rewritten on each move over the list.
TEST_F(Frames, FileListHintFollowsTheGradientImageBox) {
    window.ckGradPic(0).setValue(1);
    window.File5.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.File5.ToolTipText(),
              QStringLiteral("Click to open for gradient image to gradate"));
    window.ckGradPic(0).setValue(2);
    window.File5.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.File5.ToolTipText(),
              QStringLiteral("Click to open for gradient image to gradate"));
    window.ckGradPic(0).setValue(0);
    window.File5.userMouseMove(0, 0, {1, 1});
    EXPECT_EQ(window.File5.ToolTipText(), QStringLiteral("Click to preview image file"));
}

} // namespace
} // namespace app::panels::testing
