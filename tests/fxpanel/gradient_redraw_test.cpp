// Paste and open redraw the image gradient while its panel is shown, with the three
// gradient boxes holding exactly the new picture's pixels.

#include "app/canvas/canvas_fixture.h"
#include "gradient_fixture.h"
#include "library/window_fixture.h"

namespace app::testing {
namespace {

// Alpha byte 0xFF, so these equal what QImage::pixel returns for the opaque RGB32 pictures the
// tests read back.
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

// Checks each of the three gradient boxes against one client size, naming the box that differs.
void expectBoxesOfSize(FrmVodE& w, QSize size) {
    for (forms::PictureBox* box : {&w.pic1grad, &w.pic2grad, &w.picDest}) {
        EXPECT_EQ(box->clientPixelSize(), size) << box->Name().toStdString();
    }
}

using PasteRedraw = canvas::testing::CanvasFixture;

// With a white base under a black gradient picture, a pixel's red is 255 minus the alpha the
// vertical ramp reached there: 255 on the top row, 127 halfway and 2 on the last of the 80 rows.
TEST_F(PasteRedraw, ShownPanelBlendsThePastedPictureVertically) {
    window.FrameGradFX.setVisible(true);
    window.pic2grad.setPicture(forms::Picture(plainImage(10, 10, black)));
    pasteCanvas(plainImage(120, 80, white));

    expectBoxesOfSize(window, QSize(120, 80));
    EXPECT_EQ(window.gradVpub, forms::True);
    EXPECT_EQ(window.hEnd.Max(), 80);
    const QImage blend = window.picDest.Image().image();
    ASSERT_EQ(blend.size(), QSize(120, 80));
    EXPECT_EQ(qRed(blend.pixel(60, 0)), 255);
    EXPECT_EQ(qRed(blend.pixel(60, 40)), 127);
    EXPECT_EQ(qRed(blend.pixel(60, 79)), 2);
}

// Rendering across once before the paste makes the paste redraw across, so hEnd's maximum is the
// 120 columns rather than the 80 rows.
TEST_F(PasteRedraw, KeepsTheDirectionLastRendered) {
    window.FrameGradFX.setVisible(true);
    window.pic2grad.setPicture(forms::Picture(plainImage(10, 10, black)));
    window.cmdGradV_Click(0);
    pasteCanvas(plainImage(120, 80, white));
    EXPECT_EQ(window.gradHpub, forms::True);
    EXPECT_EQ(window.hEnd.Max(), 120);
    const QImage blend = window.picDest.Image().image();
    EXPECT_EQ(qRed(blend.pixel(0, 40)), 255);
    EXPECT_LT(qRed(blend.pixel(119, 40)), 10);
}

class OpenRedraw : public LibraryWindowTest {
protected:
    // The black gradient picture and the shown panel are set before any open, so the open alone
    // must resize the boxes and redraw.
    OpenRedraw() {
        addImage("lib/a.jpg", 40, 30);
        goTo("lib");
        w().FrameGradFX.setVisible(true);
        w().pic2grad.setPicture(forms::Picture(plainImage(10, 10, black)));
    }
    void openFirst() { w().File5.userSelected(0); }
    // Reads the same file again, so expected pixels are whatever loading it gives.
    QImage opened() { return forms::LoadPicture(pathOf("lib/a.jpg")).image(); }
};

TEST_F(OpenRedraw, ShownPanelBlendsTheOpenedPicture) {
    openFirst();
    expectBoxesOfSize(w(), QSize(40, 30));
    EXPECT_EQ(w().gradVpub, forms::True);
    const QImage blend = w().picDest.Image().image();
    ASSERT_EQ(blend.size(), QSize(40, 30));
    // The top row is the base itself; the ramp darkens it towards the bottom.
    EXPECT_EQ(blend.pixel(0, 0), opened().pixel(0, 0));
    EXPECT_EQ(blend.pixel(39, 0), opened().pixel(39, 0));
    EXPECT_LT(qBlue(blend.pixel(39, 29)), 10);
}

TEST_F(OpenRedraw, ImageOptionMakesTheOpenedFileTheGradientPicture) {
    // With the image option checked before the open, the opened file replaces the black gradient
    // picture.
    w().ckGradPic(0).setValue(1);
    openFirst();
    expectBoxesOfSize(w(), QSize(40, 30));
    EXPECT_EQ(w().pic2grad.Picture().image(), opened());
}

} // namespace
} // namespace app::testing
