// The two layouts of the main window. Controls on the window are in pixels, inside
// frames in twips, the scroll bars inside PicScroll in pixels. Where the window's own
// twips go into a frame's pixels, the numbers are taken as they are: the maximized
// frames reach far below the screen and the window clips them. Every position and size
// here is a constant or comes from the window's own geometry, so no step can fail.
#include "app/frmvode.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// 1/15 as the layout has always written it; the exact digits matter to the results.
constexpr double twipsToPixels = 0.06666666666667;

// The maximized right-hand column, from the client area's top. The material panel and the
// tool strip stand as in the normal window, their top border just above the client area
// and every control in sight; the file browser stands 317 pixels below the material panel,
// as the maximized design has it, clear of the panel's picture and scroll bar. (The design
// put the two at the window's top plus 43 and 42, reading the top's twips as pixels: only
// a frame that hangs 60 twips above the screen gave its -17 and -18, which even there hid
// the panels' top row; a window system that keeps the frame on the screen puts them 60
// pixels lower, under the file browser.)
constexpr double maximizedPanelTop = -1;  // Frame4
constexpr double maximizedStripTop = -2;  // Frame6
constexpr double browserBelowPanel = 317; // Frame7 below Frame4
// The material panel's controls reach 272 pixels into it (ckNoOpen ends 4080 twips in):
// the tool strip, drawn in front of it, begins there.
constexpr double materialPanelReach = 272;

// The row under the file list (twips in the file browser): where the maximized design puts
// it, and the height of its tallest controls (Drive5, Combo5). The maximized file list
// (2750 high from 2010) reaches 160 twips into it, behind it.
constexpr double maximizedRowTop = 4600;
constexpr double rowHeight = 315;
constexpr double listIntoRow = 160;

// The material picture (FrameMatCanvas, twips): as tall as the maximized design makes it,
// and never shorter than 100 pixels with its scroll bars. Its horizontal scroll bar stands
// 10 pixels above the picture's last whole pixel (222 in 3490 twips).
constexpr double maximizedPictureHeight = 3490;
constexpr double shortestPictureHeight = 1500;
constexpr double scrollBarAbovePictureEnd = 10;

double wholePixelsDown(double twips) {
    return std::floor(twips / forms::twipsPerPixel) * forms::twipsPerPixel;
}

} // namespace

void FrmVodE::Form_Resize() {
    if (WindowState() == 2) {
        // Auto-paste; the paste skips its own failing steps, so the layout always follows.
        if (ckAutoPaste.Value() == 1) {
            Command5_Click();
        }
        // A maximized window fills the work area of its screen: the layout measures it
        // from its own corner. Where that corner stands on the screen (beside a dock, below
        // a top bar) is no place in the client area.
        LayoutMaximized(Width(), Height());
    } else if (WindowState() == 0) {
        LayoutNormal();
    }
    // Minimized: nothing.
}

void FrmVodE::LayoutMaximized(double W, double H) {
    // The tool strip meets the window's right edge; the material panel stands left of it.
    const double stripLeft = (W - Frame6.Width() * 15) * twipsToPixels;
    Frame4.setTop(maximizedPanelTop);
    Frame4.setLeft(stripLeft - materialPanelReach);
    Frame4.setHeight(H);
    Frame5.setWidth(W);
    Frame5.setTop((H - Frame5.Height() * 15) * twipsToPixels - 10);
    Frame6.setTop(maximizedStripTop);
    Frame6.setLeft(stripLeft);
    Frame6.setHeight(H);
    Frame7.setLeft(Frame4.Left() + 1);
    Frame7.setHeight(H);
    Line1(1).setY2(32625);
    PlaceSuperBatchMaximized();
    // The longer file list reaches into the row below it: it goes behind the drive list,
    // the pattern box, the count and the refresh button, and its last pixels scroll. No
    // other control of the file browser meets it, save the pixel sampler, which already
    // lies in front of it.
    File5.ZOrder(1);
    PicScroll.setHeight(maximizedPictureHeight);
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
    placeMaximizedColumn();
}

// The maximized right-hand column, top to bottom: the material panel's picture, the file
// browser 317 pixels below the panel's top, and the row under the file list at the
// browser's 4600 twips, the full-screen button that leads back among them. Where the client
// area ends above that (800 x 600), the row moves up in whole pixels and the file list is
// shorter by as much. The row never goes over the controls above it that share its
// columns; where the client area ends above even that (960 x 540), the browser moves up
// instead and the material picture ends where the browser begins, its scroll bars at its
// bottom. PicScroll keeps its height: the picture's frame clips it.
void FrmVodE::placeMaximizedColumn() {
    const double clientHeight = clientPixelSize().height() * forms::twipsPerPixel;
    const double highestRow = highestRowTop();
    const double browserTop = std::max(
        Frame4.Top() + (FrameMatCanvas.Top() + shortestPictureHeight) / forms::twipsPerPixel,
        std::min(Frame4.Top() + browserBelowPanel,
                 std::floor((clientHeight - highestRow - rowHeight) / forms::twipsPerPixel)));
    Frame7.setTop(browserTop);
    const double rowTop =
        std::max(highestRow, std::min(wholePixelsDown(clientHeight - Frame7.topTwips() - rowHeight),
                                      maximizedRowTop));
    Drive5.setTop(rowTop);
    Combo5.setTop(rowTop);
    Label8(46).setTop(rowTop);
    cmdFullScreen.setTop(rowTop);
    cmdRefreshFile.setTop(rowTop);
    File5.setHeight(rowTop + listIntoRow - File5.Top());
    const double picture =
        std::min(maximizedPictureHeight,
                 (Frame7.Top() - Frame4.Top()) * forms::twipsPerPixel - FrameMatCanvas.Top());
    FrameMatCanvas.setHeight(picture);
    const double scrollBarTop =
        std::floor(picture / forms::twipsPerPixel) - scrollBarAbovePictureEnd;
    HSImage.setTop(scrollBarTop);
    VSImage.setHeight(scrollBarTop);
    placeScrollCorner();
}

// The highest the row under the file list may stand (twips in the file browser, a whole
// pixel): below the category buttons, which share the full-screen button's column, and,
// with the pixel sampler shown, below the send buttons it shows, which share the refresh
// button's column. The file list alone goes behind the row.
double FrmVodE::highestRowTop() const {
    double above = 0;
    for (const auto& [index, button] : cmdMatDirs) {
        above = std::max(above, button->Top() + button->Height());
    }
    if (FramePics.Visible()) {
        for (const auto& [index, button] : cmdColor) {
            if (button->Left() < FramePics.Width()) {
                above = std::max(above, FramePics.Top() + button->Top() + button->Height());
            }
        }
    }
    return std::ceil(above / forms::twipsPerPixel) * forms::twipsPerPixel;
}

void FrmVodE::PlaceSuperBatchMaximized() {
    Frame8.setLeft(Frame4.Left());
    Frame8.setTop(Frame4.Top() + 2);
    Frame8.setHeight(300);
    Frame8.setWidth(262);
    List2.setWidth(3835);
    List2.setLeft(50);
}

// The small box in the corner of the material image's scroll bars stands where the
// vertical bar ends (258, 197 in the normal window), so that it follows the bars when a
// layout moves them instead of standing over the vertical one.
void FrmVodE::placeScrollCorner() {
    Frame10.Move(VSImage.Left(), VSImage.Height());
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
    placeScrollCorner();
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
