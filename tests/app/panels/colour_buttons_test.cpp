// The colour and panel buttons of the bottom bar, their right-click defaults, Lock and
// Form as Canvas.
#include "panels_fixture.h"

namespace app::panels::testing {
namespace {

using ColourButtons = PanelsFixture;

// One chosen canvas colour and the colour expected on the three viewport frames.
struct CanvasColourCase {
    forms::Color chosen;
    forms::Color frames; // FrameMatCanvas, FrameMatCanvas2 and PicScroll
};

class CanvasColour : public PanelsFixture,
                     public ::testing::WithParamInterface<CanvasColourCase> {};

// Button 1 sets the canvas colour. The window and the button take it as chosen, while the frames
// take the colour number halved.
TEST_P(CanvasColour, WindowTakesTheColourAndTheViewportFramesHalfItsNumber) {
    const CanvasColourCase c = GetParam();
    fake.dialogs.expectColor(c.chosen);

    window.cmdColorDialog(1).userClick();

    EXPECT_EQ(window.BackColor(), c.chosen);
    EXPECT_EQ(window.cmdColorDialog(1).BackColor(), c.chosen);
    EXPECT_EQ(window.FrameMatCanvas.BackColor(), c.frames);
    EXPECT_EQ(window.FrameMatCanvas2.BackColor(), c.frames);
    EXPECT_EQ(window.PicScroll.BackColor(), c.frames);
}

// The colour number is halved as one number (rounded half to even), not per channel.
INSTANTIATE_TEST_SUITE_P(Examples, CanvasColour,
                         ::testing::Values(CanvasColourCase{0xFFFFFF, 0x800000},
                                           CanvasColourCase{0x000000, 0xC0C0C0},
                                           CanvasColourCase{0x000001, 0x000000},
                                           CanvasColourCase{0x000003, 0x000002},
                                           CanvasColourCase{0x00FF00, 0x007F80}));

// Button 0 sets the hairline colour of both crop shapes and its own face; the window keeps its
// 0x404040 background.
TEST_F(ColourButtons, HairlineColourGoesToBothCropShapesAndTheButton) {
    fake.dialogs.expectColor(0x123456);
    window.cmdColorDialog(0).userClick();
    EXPECT_EQ(window.Shape1.BorderColor(), 0x123456u);
    EXPECT_EQ(window.Shape2.BorderColor(), 0x123456u);
    EXPECT_EQ(window.cmdColorDialog(0).BackColor(), 0x123456u);
    EXPECT_EQ(window.BackColor(), 0x404040u);
}

// The flag is cleared first, so a true value after the click proves the click itself sets
// CancelError.
TEST_F(ColourButtons, EveryDialogIsAskedToRaiseOnCancel) {
    fake.dialogs.expectColor(std::nullopt);
    window.CDialog1.setCancelError(false);
    window.cmdColorDialog(0).userClick();
    EXPECT_TRUE(window.CDialog1.CancelError());
}

// Button 4 builds a flat field the size of Picture5's drawing area. The pixel reads 0xC0,0x40,0x20
// from 0x2040C0, so the colour number keeps red in its low byte.
TEST_F(ColourButtons, GradientColourBecomesAPlainGradientPicture) {
    fake.dialogs.expectColor(0x2040C0);

    window.cmdColorDialog(4).userClick();

    // A field of the colour as large as Picture5's drawing surface.
    const QImage field = window.pic2grad.Picture().image();
    ASSERT_EQ(field.size(), window.Picture5.clientPixelSize());
    // A width above 700 rules out an empty or placeholder image.
    ASSERT_GT(field.width(), 700);
    EXPECT_EQ(field.pixel(0, 0), qRgb(0xC0, 0x40, 0x20));
    EXPECT_EQ(field.pixel(field.width() - 1, field.height() - 1), qRgb(0xC0, 0x40, 0x20));
    // Picture5 gets no picture, only the colour as its background; button 4 also drops any picture
    // face for the plain colour.
    EXPECT_TRUE(window.Picture5.Picture().isNothing());
    EXPECT_EQ(window.Picture5.BackColor(), 0x2040C0u);
    EXPECT_TRUE(window.cmdColorDialog(4).Picture().isNothing());
    EXPECT_EQ(window.cmdColorDialog(4).BackColor(), 0x2040C0u);
}

// What a cancel could touch, to compare before and after.
struct Snapshot {
    // Captures each colour and image a cancelled dialog might overwrite. The defaulted == compares
    // every field, images included.
    explicit Snapshot(FrmVodE& w)
        : shape1(w.Shape1.BorderColor()), shape2(w.Shape2.BorderColor()), window(w.BackColor()),
          frames(w.FrameMatCanvas.BackColor()), scroll(w.PicScroll.BackColor()),
          gradientButton(w.cmdColorDialog(4).BackColor()),
          gradientFace(w.cmdColorDialog(4).Picture().image()),
          gradient(w.pic2grad.Picture().image()), backup(w.Picture5.Picture().image()),
          backupColour(w.Picture5.BackColor()) {}
    bool operator==(const Snapshot&) const = default;
    forms::Color shape1, shape2, window, frames, scroll, gradientButton;
    QImage gradientFace, gradient, backup;
    forms::Color backupColour;
};

class CancelledDialog : public PanelsFixture, public ::testing::WithParamInterface<int> {};

// Button 1 first applies blue, so a cancel that reused the last colour would change the snapshot.
TEST_P(CancelledDialog, ChangesNothing) {
    // A colour was chosen before, so a cancel has a last colour it could wrongly apply.
    fake.dialogs.expectColor(0x0000FF);
    window.cmdColorDialog(1).userClick();
    const Snapshot before(window);
    // The gradient and backup images must exist before the cancel, or an image-clearing cancel
    // could go unseen.
    ASSERT_FALSE(before.gradient.isNull());
    ASSERT_FALSE(before.backup.isNull());

    fake.dialogs.expectColor(std::nullopt);
    window.cmdColorDialog(static_cast<std::int16_t>(GetParam())).userClick();

    EXPECT_TRUE(Snapshot(window) == before);
}

// 0, 1 and 4 are the buttons that open a colour dialog; 2 and 3 switch panels.
INSTANTIATE_TEST_SUITE_P(ColourIndices, CancelledDialog, ::testing::Values(0, 1, 4));

class RightClick : public PanelsFixture, public ::testing::WithParamInterface<int> {};

// Every button, panel buttons included, restores the design colours on a right press (button 2).
TEST_P(RightClick, RestoresTheDesignColoursButNotTheViewportNorTheGradient) {
    fake.dialogs.expectColor(0x111111);
    window.cmdColorDialog(0).userClick();
    fake.dialogs.expectColor(0x222222);
    window.cmdColorDialog(1).userClick();
    fake.dialogs.expectColor(0x333333);
    window.cmdColorDialog(4).userClick();
    const QImage gradient = window.pic2grad.Picture().image();

    // Buttons 0, 1 and 4 are set to distinct colours first, so each restored value can be told
    // apart from a leftover.
    window.cmdColorDialog(static_cast<std::int16_t>(GetParam())).userMouseDown(2, 0, {2, 2});

    EXPECT_EQ(window.Shape1.BorderColor(), 0x00FFFFu);
    EXPECT_EQ(window.Shape2.BorderColor(), 0xFFFFFFu);
    EXPECT_EQ(window.BackColor(), 0x404040u);
    EXPECT_EQ(window.FrameMatCanvas.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(window.FrameMatCanvas2.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(window.cmdColorDialog(0).BackColor(), 0x00FFFFu);
    EXPECT_EQ(window.cmdColorDialog(1).BackColor(), 0x404040u);
    // Left as they were:
    EXPECT_EQ(window.PicScroll.BackColor(), 0x111111u);
    EXPECT_EQ(window.cmdColorDialog(4).BackColor(), 0x333333u);
    EXPECT_EQ(window.pic2grad.Picture().image(), gradient);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, RightClick, ::testing::Range(0, 5));

TEST_F(ColourButtons, LeftButtonDownChangesNoColour) {
    fake.dialogs.expectColor(0x111111);
    window.cmdColorDialog(0).userClick();
    // Button 1 is the left button, which must not trigger the right-click restore.
    window.cmdColorDialog(0).userMouseDown(1, 0, {2, 2});
    EXPECT_EQ(window.Shape1.BorderColor(), 0x111111u);
}

// twoColourPicture(20, 10) is expected red at column 2 and blue at column 15. Ticking the box
// takes the window as canvas at once, and the canvas colour change takes it again.
TEST_F(ColourButtons, FormAsCanvasTakesTheRecolouredWindowAsCanvasAndUndoCopy) {
    window.setPicture(twoColourPicture(20, 10));
    window.ckUseFormCanvas.setValue(1); // its own click takes the window as it is now
    fake.dialogs.expectColor(0x00FF00);

    window.cmdColorDialog(1).userClick();

    // PicImage is the canvas and Picture3 its undo copy; both must hold the same 647 x 529
    // capture.
    for (forms::PictureBox* box : {&window.PicImage, &window.Picture3}) {
        SCOPED_TRACE(box->Name().toStdString());
        const QImage canvas = box->Picture().image();
        ASSERT_EQ(canvas.size(), QSize(647, 529));
        EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 0, 0)); // the picture, at the corner
        EXPECT_EQ(canvas.pixel(15, 2), qRgb(0, 0, 255));
        // Pixel (300, 300) lies outside the 20 x 10 picture, so it shows the new green background.
        EXPECT_EQ(canvas.pixel(300, 300), qRgb(0, 255, 0)); // the new background
    }
}

// Clearing the box still takes the window: PicImage, emptied just before, is filled again with the
// grey 0x404040 window background.
TEST_F(ColourButtons, FormAsCanvasClickTakesTheWindowWhateverItsValue) {
    window.setPicture(twoColourPicture(20, 10));
    window.ckUseFormCanvas.setValue(1);
    window.PicImage.setPicture(forms::Picture());
    window.ckUseFormCanvas.setValue(0);

    const QImage canvas = window.PicImage.Picture().image();
    ASSERT_EQ(canvas.size(), QSize(647, 529));
    EXPECT_EQ(canvas.pixel(15, 2), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(300, 300), qRgb(0x40, 0x40, 0x40));
    EXPECT_EQ(window.Picture3.Picture().image(), canvas);
}

// Ticking Lock turns off the material image's AutoSize; the greyed value 2 leaves it off, and only
// clearing the box turns it back on.
TEST_F(ColourButtons, LockFixesTheMaterialImageSize) {
    window.picSmall.setAutoSize(true);
    window.ckLock.setValue(1);
    EXPECT_FALSE(window.picSmall.AutoSize());
    window.ckLock.setValue(2); // greyed: no change
    EXPECT_FALSE(window.picSmall.AutoSize());
    window.ckLock.setValue(0);
    EXPECT_TRUE(window.picSmall.AutoSize());
}

// The two FX panels share one spot; the buttons switch between them.
TEST_F(ColourButtons, PanelSwitchShowsAtMostOneFxPanel) {
    // Each step names the button pressed and the visibility of both FX panels expected afterwards.
    struct Step {
        int button;
        bool imageFx;
        bool gradientFx;
    };
    const Step steps[] = {
        {2, true, false},  // Image FX shown
        {3, false, true},  // Gradient FX replaces it
        {2, true, false},  // and Image FX replaces that
        {2, false, false}, // a second press hides both
        {3, false, true},  //
        {3, false, false}, // as does a second press of the gradient button
    };
    for (const Step& s : steps) {
        window.cmdColorDialog(static_cast<std::int16_t>(s.button)).userClick();
        EXPECT_EQ(window.FrameRGBFX.Visible(), s.imageFx) << "after button " << s.button;
        EXPECT_EQ(window.FrameGradFX.Visible(), s.gradientFx) << "after button " << s.button;
        // Switching must not change either panel's height of 1020.
        EXPECT_DOUBLE_EQ(window.FrameRGBFX.Height(), 1020);
    }
    EXPECT_DOUBLE_EQ(window.FrameGradFX.Height(), 1020);
}

// Image FX is shown first; switching straight to the gradient panel must take the current canvas
// as the first gradient picture.
TEST_F(ColourButtons, LeavingImageFxForTheGradientTakesTheCanvasAsFirstGradientPicture) {
    const forms::Picture canvas = twoColourPicture(30, 12);
    window.PicImage.setPicture(canvas);
    window.cmdColorDialog(2).userClick();

    window.cmdColorDialog(3).userClick();

    // Showing the panel renders the blend, which keeps the unstretched base aside.
    EXPECT_EQ(app::FrmVodEInspector::fx(window).gradPic1.image(), canvas.image());
}

// Without Image FX open before, showing the gradient panel keeps pic1grad's design picture and
// ignores the canvas.
TEST_F(ColourButtons, GradientPanelAloneLeavesTheFirstGradientPicture) {
    const QImage design = window.pic1grad.Picture().image();
    window.PicImage.setPicture(twoColourPicture(30, 12));
    window.cmdColorDialog(3).userClick();
    EXPECT_EQ(app::FrmVodEInspector::fx(window).gradPic1.image(), design);
}

} // namespace
} // namespace app::panels::testing
