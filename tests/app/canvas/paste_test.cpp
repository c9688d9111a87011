/*
 * Tests the canvas's Paste button against the fixture's scripted clipboard, message boxes and
 * event loop. Each test pastes a picture with pasteCanvas or clicks Command5, then checks which
 * picture boxes, the window's own picture and the Image1 thumbnail hold the picture and at what
 * size. Further cases cover a clipboard without a bitmap, auto paste, keeping the material image,
 * the gradient panel, copying a crop back, and clearing. The user-input test hooks every yield of
 * the event loop to see whether user input is held while the paste runs.
 */
#include "canvas_fixture.h"
#include "forms/user_input.h"

#include <vector>

namespace app::canvas::testing {
namespace {

class PasteTest : public CanvasFixture {};

TEST_F(PasteTest, BitmapBecomesTheCanvasEverywhere) {
    const QImage shot = positionImage(320, 200);
    pasteCanvas(shot);

    for (forms::PictureBox* box :
         {&window.PicImage, &window.Picture1, &window.Picture3, &window.Pic1, &window.picSmall}) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_EQ(box->Picture().image(), shot);
    }
    EXPECT_EQ(window.Picture().image(), shot);
    EXPECT_EQ(window.ClipwasLast, forms::True);
    // 0.9 x 320 x 200 = 288 x 180 -> enlarged to 480 x 300 -> the width capped at 350.
    EXPECT_EQ(window.Image1.Width(), 350);
    EXPECT_EQ(window.Image1.Height(), 300);
    EXPECT_EQ(window.Image1.Picture().image(), shot);
}

// The paste yields so that the window shows the new canvas; the user's clicks and keys
// wait for the paste to end, so that a click on the canvas crops the pasted picture
// afterwards instead of the half pasted one, which the paste would then cover.
TEST_F(PasteTest, UsersInputWaitsForThePaste) {
    std::vector<bool> held;
    // Records, at each yield the paste makes, whether user input is held at that moment.
    fake.events.everyTime = [&] { held.push_back(forms::HoldUserInput::active()); };
    pasteCanvas(positionImage(320, 200));
    // Exactly one yield, taken while input was held; a second yield or an unheld one changes the
    // vector.
    EXPECT_EQ(held, std::vector<bool>{true});
    EXPECT_FALSE(forms::HoldUserInput::active());
}

struct FitCase {
    int width;
    int height;
    double thumbWidth;
    double thumbHeight;
};

class PasteFitTest : public CanvasFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PasteFitTest, ThumbnailFollowsTheFitRule) {
    const FitCase c = GetParam();
    pasteCanvas(positionImage(c.width, c.height));
    EXPECT_EQ(window.Image1.Width(), c.thumbWidth);
    EXPECT_EQ(window.Image1.Height(), c.thumbHeight);
    // Only the thumbnail's box is resized; the picture inside keeps the pasted size.
    EXPECT_EQ(window.Image1.Picture().image().size(), QSize(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Examples, PasteFitTest,
                         ::testing::Values(FitCase{1000, 100, 400, 40}, FitCase{200, 200, 300, 300},
                                           FitCase{100, 50, 150, 75}));

TEST_F(PasteTest, KeepHoldsTheMaterialImageAndRefitsTheThumbnail) {
    pasteCanvas(positionImage(200, 200));
    // Set between the two pastes, so that the first paste still fills the material image.
    window.ckKeep.setValue(1);
    // Mirroring makes the second picture's pixels differ from the first's, not only its size.
    const QImage second = positionImage(800, 600).mirrored(true, false);
    pasteCanvas(second);

    EXPECT_EQ(window.PicImage.Picture().image(), second);
    EXPECT_EQ(window.picSmall.Picture().image(), positionImage(200, 200));
    // The thumbnail follows the kept 200 x 200 material image, as in the fit case 200 x 200 -> 300
    // x 300, not the 800 x 600 canvas.
    EXPECT_EQ(window.Image1.Width(), 300);
}

TEST_F(PasteTest, NoBitmapAsksForAScreenshotAndChangesNothing) {
    const QImage shot = positionImage(64, 48);
    pasteCanvas(shot);
    // The clipboard is not empty but holds only text, so the paste finds no bitmap and shows the
    // box.
    fake.clipboard.setText(QStringLiteral("not a picture"));
    fake.messages.expectMsgBox(
        QStringLiteral("Clipboard contains no picture; Hit Printscreen button"));

    window.Command5.userClick();

    EXPECT_EQ(window.PicImage.Picture().image(), shot);
    EXPECT_EQ(window.picSmall.Picture().image(), shot);
}

TEST_F(PasteTest, AutoPasteWithoutBitmapWipesNothing) {
    const QImage shot = positionImage(64, 48);
    pasteCanvas(shot);
    // An empty clipboard with auto paste on must neither show a box nor clear the canvas.
    fake.clipboard.clear();
    window.ckAutoPaste.setValue(1);

    window.Command5.userClick(); // no message: the scripted boxes would fail the test

    for (forms::PictureBox* box :
         {&window.PicImage, &window.Picture3, &window.Pic1, &window.picSmall}) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_EQ(box->Picture().image(), shot);
    }
    EXPECT_EQ(window.Picture().image(), shot);
}

TEST_F(PasteTest, CopyAfterACropPutsTheCropOnTheClipboardAndPasteMakesItTheCanvas) {
    const QImage shot = positionImage(640, 480);
    pasteCanvas(shot);
    // Dragging up and to the left still crops from the smaller corner: 300 - 100 = 200 wide, 200 -
    // 50 = 150 high, at (100, 50).
    drag({300, 200}, {100, 50});

    window.Command12.userClick();
    const QImage crop = shot.copy(100, 50, 200, 150);
    EXPECT_EQ(fake.clipboard.picture.image(), crop);

    // Pasting the copied crop replaces the whole canvas with it.
    window.Command5.userClick();
    EXPECT_EQ(window.PicImage.Picture().image(), crop);
    EXPECT_EQ(window.Picture().image(), crop);
}

TEST_F(PasteTest, ShownGradientPanelTakesThePictureAndItsSize) {
    window.FrameGradFX.setVisible(true);
    const QImage shot = positionImage(300, 120);
    pasteCanvas(shot);

    EXPECT_EQ(window.Picture4.Picture().image(), shot);
    EXPECT_EQ(window.pic1grad.Picture().image(), shot);
    // Picture4's pixels become the gradient pictures' twips: width to width, height to
    // height.
    for (forms::PictureBox* box : {&window.pic1grad, &window.pic2grad, &window.picDest}) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_EQ(box->Width(), window.Picture4.Width() * 15);
        EXPECT_EQ(box->Height(), window.Picture4.Height() * 15);
    }
}

TEST_F(PasteTest, HiddenGradientPanelKeepsItsPictures) {
    window.FrameGradFX.setVisible(false);
    const QImage kept = positionImage(10, 10);
    // Set directly, so the test can tell whether the paste touched Picture4 while the panel was
    // hidden.
    window.Picture4.setPicture(forms::Picture(kept));
    const forms::Picture gradient = window.pic1grad.Picture();
    pasteCanvas(positionImage(300, 120));
    EXPECT_EQ(window.Picture4.Picture().image(), kept);
    EXPECT_EQ(window.pic1grad.Picture(), gradient);
}

TEST_F(PasteTest, ClearEmptiesTheClipboard) {
    pasteCanvas(positionImage(8, 8));
    window.Command8.userClick();
    EXPECT_FALSE(fake.clipboard.getFormat(2));
    EXPECT_TRUE(fake.clipboard.picture.isNothing());
}

} // namespace
} // namespace app::canvas::testing
