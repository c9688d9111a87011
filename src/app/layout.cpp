// The two layouts of the main window. Controls on the window are in pixels, inside
// frames in twips, the scroll bars inside PicScroll in pixels. Where the window's own
// twips go into a frame's pixels, the numbers are taken as they are: the maximized
// frames reach far below the screen and the window clips them. Every position and size
// here is a constant or comes from the window's own geometry, so no step can fail.
#include "app/frmvode.h"

namespace app {

namespace {

// 1/15 as the layout has always written it; the exact digits matter to the results.
constexpr double twipsToPixels = 0.06666666666667;

} // namespace

void FrmVodE::Form_Resize() {
    if (WindowState() == 2) {
        // Auto-paste; the paste skips its own failing steps, so the layout always follows.
        if (ckAutoPaste.Value() == 1) {
            Command5_Click();
        }
        LayoutMaximized(Left(), Top(), Width(), Height());
    } else if (WindowState() == 0) {
        LayoutNormal();
    }
    // Minimized: nothing.
}

void FrmVodE::LayoutMaximized(double L, double T, double W, double H) {
    Frame4.setTop(T + 43);
    Frame4.setLeft((L + W - Frame4.Width() * 15) * twipsToPixels);
    Frame4.setHeight(H);
    Frame5.setWidth(W);
    Frame5.setTop((T + H - Frame5.Height() * 15) * twipsToPixels - 10);
    Frame6.setTop(T + 42);
    Frame6.setLeft((L + W - Frame6.Width() * 15) * twipsToPixels);
    Frame6.setHeight(H);
    Frame7.setTop(300);
    Frame7.setLeft(Frame4.Left() + 1);
    Frame7.setHeight(H);
    Line1(1).setY2(32625);
    PlaceSuperBatchMaximized();
    Drive5.setTop(4600);
    Combo5.setTop(4600);
    Label8(46).setTop(4600);
    cmdFullScreen.setTop(4600);
    File5.setHeight(2750);
    // The longer file list reaches into the row below it: it goes behind the drive list,
    // the pattern box, the count and the refresh button, and its last pixels scroll. No
    // other control of the file browser meets it, save the pixel sampler, which already
    // lies in front of it.
    File5.ZOrder(1);
    cmdRefreshFile.setTop(4600);
    FrameMatCanvas.setHeight(3490);
    PicScroll.setHeight(3490);
    HSImage.setTop(222);
    VSImage.setHeight(222);
    HSImage.setWidth(252);
    VSImage.setLeft(252);
    FrameMatCanvas2.setWidth(425);
    Line1(2).setY2(4180);
    // The pixel sampler, when shown, takes the file browser's place.
    if (FramePics.Visible()) {
        FramePics.setHeight(3650);
        FramePics.setWidth(3945);
        Dir5.setVisible(false);
        Drive5.setVisible(false);
        Combo5.setVisible(false);
        File5.setVisible(false);
        Label8(46).setVisible(false);
    }
}

void FrmVodE::PlaceSuperBatchMaximized() {
    Frame8.setLeft(Frame4.Left());
    Frame8.setTop(Frame4.Top() + 2);
    Frame8.setHeight(300);
    Frame8.setWidth(262);
    List2.setWidth(3835);
    List2.setLeft(50);
}

void FrmVodE::LayoutNormal() {
    // Heights of Frame4, Frame6 and Frame7, widths of Frame5, Frame8 and List2, and
    // whatever the sampler hid keep what the maximized layout gave them.
    cmdFullScreen.setTop(3435);
    Frame5.setTop(440);
    Frame5.setLeft(-36);
    FrameMatCanvas.setHeight(3090);
    VSImage.setLeft(258);
    HSImage.setWidth(259);
    HSImage.setTop(198);
    VSImage.setHeight(197);
    FrameMatCanvas2.setWidth(545);
    Frame4.setTop(-1);
    Frame4.setLeft(338);
    Frame6.setTop(-2);
    Frame6.setLeft(608);
    Frame7.setTop(277);
    Frame7.setLeft(346);
    Line1(1).setY2(6626);
    Frame8.setLeft(Frame4.Left());
    Frame8.setTop(Frame4.Top() + 2);
    Frame8.setHeight(276);
    List2.setLeft(75);
    Drive5.setTop(3420);
    Combo5.setTop(3420);
    Label8(46).setTop(3420);
    cmdRefreshFile.setTop(3420);
    File5.setHeight(1395);
}

} // namespace app
