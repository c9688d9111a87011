// The two layouts of the main window. Controls on the window are in pixels, inside
// frames in twips, the scroll bars inside PicScroll in pixels. Where the window's own
// twips go into a frame's pixels, the numbers are taken as they are: the maximized
// frames reach far below the screen and the window clips them.
#include "app/frmvode.h"

namespace app {

namespace {

template <class F> void step(F&& f) {
    forms::skipStep(std::forward<F>(f));
}

// 1/15 as the layout has always written it; the exact digits matter to the results.
constexpr double twipsToPixels = 0.06666666666667;

} // namespace

void FrmVodE::Form_Resize() {
    if (WindowState() == 2) {
        // Auto-paste: a failing paste does not stop the layout.
        if (ckAutoPaste.Value() == 1) {
            step([&] { Command5_Click(); });
        }
        LayoutMaximized(Left(), Top(), Width(), Height());
    } else if (WindowState() == 0) {
        LayoutNormal();
    }
    // Minimized: nothing.
}

void FrmVodE::LayoutMaximized(double L, double T, double W, double H) {
    step([&] { Frame4.setTop(T + 43); });
    step([&] { Frame4.setLeft((L + W - Frame4.Width() * 15) * twipsToPixels); });
    step([&] { Frame4.setHeight(H); });
    step([&] { Frame5.setWidth(W); });
    step([&] { Frame5.setTop((T + H - Frame5.Height() * 15) * twipsToPixels - 10); });
    step([&] { Frame6.setTop(T + 42); });
    step([&] { Frame6.setLeft((L + W - Frame6.Width() * 15) * twipsToPixels); });
    step([&] { Frame6.setHeight(H); });
    step([&] { Frame7.setTop(300); });
    step([&] { Frame7.setLeft(Frame4.Left() + 1); });
    step([&] { Frame7.setHeight(H); });
    step([&] { Line1(1).setY2(32625); });
    step([&] { Frame8.setLeft(Frame4.Left()); });
    step([&] { Frame8.setTop(Frame4.Top() + 2); });
    step([&] { Frame8.setHeight(300); });
    step([&] { Frame8.setWidth(262); });
    step([&] { List2.setWidth(3835); });
    step([&] { List2.setLeft(50); });
    step([&] { Drive5.setTop(4600); });
    step([&] { Combo5.setTop(4600); });
    step([&] { Label8(46).setTop(4600); });
    step([&] { cmdFullScreen.setTop(4600); });
    step([&] { File5.setHeight(2750); });
    step([&] { cmdRefreshFile.setTop(4600); });
    step([&] { FrameMatCanvas.setHeight(3490); });
    step([&] { PicScroll.setHeight(3490); });
    step([&] { HSImage.setTop(222); });
    step([&] { VSImage.setHeight(222); });
    step([&] { HSImage.setWidth(252); });
    step([&] { VSImage.setLeft(252); });
    step([&] { FrameMatCanvas2.setWidth(425); });
    step([&] { Line1(2).setY2(4180); });
    // The pixel sampler, when shown, takes the file browser's place.
    if (FramePics.Visible()) {
        step([&] { FramePics.setHeight(3650); });
        step([&] { FramePics.setWidth(3945); });
        step([&] { Dir5.setVisible(false); });
        step([&] { Drive5.setVisible(false); });
        step([&] { Combo5.setVisible(false); });
        step([&] { File5.setVisible(false); });
        step([&] { Label8(46).setVisible(false); });
    }
}

void FrmVodE::LayoutNormal() {
    // Heights of Frame4, Frame6 and Frame7, widths of Frame5, Frame8 and List2, and
    // whatever the sampler hid keep what the maximized layout gave them.
    step([&] { cmdFullScreen.setTop(3435); });
    step([&] { Frame5.setTop(440); });
    step([&] { Frame5.setLeft(-36); });
    step([&] { FrameMatCanvas.setHeight(3090); });
    step([&] { VSImage.setLeft(258); });
    step([&] { HSImage.setWidth(259); });
    step([&] { HSImage.setTop(198); });
    step([&] { VSImage.setHeight(197); });
    step([&] { FrameMatCanvas2.setWidth(545); });
    step([&] { Frame4.setTop(-1); });
    step([&] { Frame4.setLeft(338); });
    step([&] { Frame6.setTop(-2); });
    step([&] { Frame6.setLeft(608); });
    step([&] { Frame7.setTop(277); });
    step([&] { Frame7.setLeft(346); });
    step([&] { Line1(1).setY2(6626); });
    step([&] { Frame8.setLeft(Frame4.Left()); });
    step([&] { Frame8.setTop(Frame4.Top() + 2); });
    step([&] { Frame8.setHeight(276); });
    step([&] { List2.setLeft(75); });
    step([&] { Drive5.setTop(3420); });
    step([&] { Combo5.setTop(3420); });
    step([&] { Label8(46).setTop(3420); });
    step([&] { cmdRefreshFile.setTop(3420); });
    step([&] { File5.setHeight(1395); });
}

} // namespace app
