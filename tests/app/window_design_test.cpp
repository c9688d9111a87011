// The main window as built from its design, before it is loaded: the state from which
// every handler starts.
#include "app_fixture.h"
#include "resources/design_pictures.h"

namespace app {
namespace {

using DesignState = WindowTest;

// Only design values are checked here: the window is built but never loaded or shown.
TEST_F(DesignState, WindowItself) {
    FrmVodE w;
    EXPECT_EQ(w.Caption(), QStringLiteral("Rarevo Rizovev Ivorovi"));
    EXPECT_EQ(w.BackColor(), 0x404040u);
    EXPECT_EQ(w.ForeColor(), 0x000000u);
    // ScaleMode 3 puts the window's coordinates in pixels, which is why frames placed directly on
    // it report pixel positions later in this file.
    EXPECT_EQ(w.ScaleMode(), 3);
    EXPECT_EQ(w.BorderStyle(), 1);
    // 647 x 529 is the normal client size that the on-screen tests compare against.
    EXPECT_EQ(w.clientPixelSize(), QSize(647, 529));
    // Counts every entry of the design table, so adding or removing a control changes this number.
    EXPECT_EQ(w.design().all().size(), 273u);
    // Building the window does not load it, so no load handler has changed any of the values these
    // tests check.
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(DesignState, TextsAndValuesAtStart) {
    FrmVodE w;
    EXPECT_EQ(w.textProfileName.Text(), QStringLiteral("Enter Material Name"));
    // The combo shows its design text but has no list items until something fills it.
    EXPECT_EQ(w.textProfileName.ListCount(), 0);
    EXPECT_EQ(w.TextLoops.Text(), QStringLiteral("0"));
    EXPECT_EQ(w.Combo5.Text(), QStringLiteral("*.jpg"));
    // TextCrop is an indexed control array, and both of its elements start at the same value.
    EXPECT_EQ(w.TextCrop(0).Text(), QStringLiteral("200"));
    EXPECT_EQ(w.TextCrop(1).Text(), QStringLiteral("200"));
    EXPECT_EQ(w.TextMatSize.Text(), QStringLiteral("5"));
    // In the optUnits group only element 0 starts set.
    EXPECT_TRUE(w.optUnits(0).Value());
    EXPECT_FALSE(w.optUnits(1).Value());
    EXPECT_FALSE(w.optUnits(2).Value());
    EXPECT_EQ(w.ckIncrement.Value(), 0);
    EXPECT_EQ(w.Label8(46).Caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label8(1).Caption(), QStringLiteral("Sent: 0"));
    EXPECT_EQ(w.textProfileNamebk.Text(), QStringLiteral("TextureName"));
    EXPECT_EQ(w.cmdRGB2GBR.Caption(), QStringLiteral("5"));
    // List is zero-based, so index 1 is the second and last of the two entries.
    EXPECT_EQ(w.cmbDirection.ListCount(), 2);
    EXPECT_EQ(w.cmbDirection.List(1), QStringLiteral("Vertical"));
}

TEST_F(DesignState, BatchSendsHiddenAndDisabled) {
    FrmVodE w;
    // Each button is checked for both visibility and enabled state, and the message names the
    // button that fails.
    for (forms::CommandButton* b : {&w.Command10, &w.Command13}) {
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    }
    EXPECT_TRUE(w.Command6.Visible());
    EXPECT_FALSE(w.Command7.Visible());
}

TEST_F(DesignState, PanelsHiddenAtStart) {
    FrmVodE w;
    for (forms::Frame* f : {&w.FramePics, &w.Frame8, &w.FrShowFrames(0), &w.Frame1(1),
                            &w.FrameX(30), &w.Frame9, &w.FrameRGBFX, &w.FrameGradFX}) {
        // Index is streamed too, so a failure names the element of a control array and not just
        // the array.
        EXPECT_FALSE(f->Visible()) << f->Name().toStdString() << " " << f->Index();
    }
    for (forms::Frame* f : {&w.Frame4, &w.Frame5, &w.Frame6, &w.Frame7}) {
        EXPECT_TRUE(f->Visible()) << f->Name().toStdString();
    }
}

TEST_F(DesignState, SlidersAndParkedCheckBoxes) {
    FrmVodE w;
    // hEnd starts at 32767, the largest signed 16-bit value, while hStart starts at 0.
    EXPECT_EQ(w.hEnd.Value(), 32767);
    EXPECT_EQ(w.hStart.Value(), 0);
    EXPECT_EQ(w.hStart.LargeChange(), 20);
    EXPECT_EQ(w.chkStretch.Value(), 1);
    // RS, GS and BS start at three different values, so a swap between them fails here.
    EXPECT_EQ(w.RS.Value(), 444);
    EXPECT_EQ(w.GS.Value(), 999);
    EXPECT_EQ(w.BS.Value(), 555);
    for (forms::HScrollBar* b : {&w.RF, &w.GF, &w.BF}) {
        // Each of the three bars starts at its own Max.
        EXPECT_EQ(b->Value(), 1020);
        EXPECT_EQ(b->Min(), 4);
        EXPECT_EQ(b->Max(), 1020);
    }
    // The index is std::int16_t, matching the type the control-array accessor is called with.
    for (std::int16_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(w.HSColorShift(i).Min(), -255);
        EXPECT_EQ(w.HSColorShift(i).Max(), 255);
        EXPECT_EQ(w.HSColorShift(i).Value(), 0);
    }
    EXPECT_EQ(w.VSImage.Max(), 900);
    EXPECT_EQ(w.HSImage.Max(), 1400);
    EXPECT_EQ(w.Check1.Value(), 1);
    EXPECT_EQ(w.Check4.Value(), 1);
    EXPECT_EQ(w.Check2b.Value(), 1);
    EXPECT_EQ(w.Check3.Value(), 0);
    EXPECT_FALSE(w.Frame1(1).Visible()); // so Check1 and Check4 can never change
}

// Containers are compared by address, so the check needs the exact container object and not just
// one with the same name.
TEST_F(DesignState, ControlsSitInTheirContainers) {
    FrmVodE w;
    struct Case {
        forms::Control* control;
        forms::Container* container;
    };
    // Elements of one control array can sit in different containers, as Label2(2) and Label2(0)
    // do, and the window itself is the container for PicImage and Shape1.
    const Case cases[] = {
        {&w.picSmall, &w.PicScroll},
        {&w.VSImage, &w.PicScroll},
        {&w.PicScroll, &w.FrameMatCanvas},
        {&w.Image1, &w.FrameMatCanvas2},
        {&w.cmdColorDialog(4), &w.FrameGradFX2},
        {&w.cmdColorDialog(0), &w.Frame5},
        {&w.Label2(2), &w.FramePics},
        {&w.Label2(0), &w.Frame7},
        {&w.Command18(1), &w.Frame1(1)},
        {&w.Command18(0), &w.Frame6},
        {&w.FrShowFrames(1), &w.FrShowFrames(0)},
        {&w.Picture1, &w.FrameRGBFX2},
        {&w.Pic1, &w.FrameRGBFX},
        {&w.imgSlider(0), &w.FrameGradFX2},
        {&w.RS, &w.FrameFormGradFX},
        {&w.Label8(0), &w.Frame8},
        {&w.Label8(46), &w.Frame7},
        {&w.ckGradPic(1), &w.FrameX(30)},
        {&w.imStretch, &w.Frame9},
        {&w.PicImage, &w},
        {&w.Shape1, &w},
        {&w.CDialog1, &w.FramePics},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&c.control->container(), c.container)
            << c.control->Name().toStdString() << " " << c.control->Index();
    }
}

// Each position is read in its container's own units: pixels on the window and in the pixel-scale
// viewport, twips inside a frame.
TEST_F(DesignState, PlacesInTheContainersUnits) {
    FrmVodE w;
    // On the window: pixels, 15 twips each.
    EXPECT_DOUBLE_EQ(w.Frame7.Left(), 346);
    EXPECT_DOUBLE_EQ(w.Frame7.Top(), 278);
    // A negative Left is kept as designed: Frame5 starts past the window's left edge.
    EXPECT_DOUBLE_EQ(w.Frame5.Left(), -36);
    EXPECT_DOUBLE_EQ(w.Frame4.Height(), 544);
    // In a frame: twips.
    EXPECT_DOUBLE_EQ(w.cmdMatDirs(8).Left(), 4110);
    EXPECT_DOUBLE_EQ(w.cmdMatDirs(8).Top(), 2850);
    EXPECT_DOUBLE_EQ(w.Picture1.Top(), 7800);
    // In the pixel-scale viewport.
    EXPECT_DOUBLE_EQ(w.VSImage.Left(), 258);
    EXPECT_DOUBLE_EQ(w.VSImage.Height(), 197);
    EXPECT_DOUBLE_EQ(w.picSmall.Width(), 245);
    // Lines by their end points.
    EXPECT_DOUBLE_EQ(w.Line1(1).Y1(), -300);
    EXPECT_DOUBLE_EQ(w.Line1(1).Y2(), 6625);
    EXPECT_DOUBLE_EQ(w.Line3(1).X2(), 4030);
}

TEST_F(DesignState, PictureBoxRoles) {
    FrmVodE w;
    EXPECT_FALSE(w.PicImage.Visible());
    // PicImage sizes itself to its picture even though it is hidden.
    EXPECT_TRUE(w.PicImage.AutoSize());
    EXPECT_EQ(w.PicImage.ScaleMode(), 3);
    EXPECT_TRUE(w.Picture1.AutoSize());
    EXPECT_TRUE(w.Picture1.AutoRedraw());
    // Picture1 uses ScaleMode 1 while PicImage and picSmall use 3, so their coordinates are in
    // different units.
    EXPECT_EQ(w.Picture1.ScaleMode(), 1);
    EXPECT_TRUE(w.picTemp.AutoRedraw());
    EXPECT_FALSE(w.picTemp.AutoSize());
    EXPECT_TRUE(w.Pic1.AutoSize());
    EXPECT_FALSE(w.Pic1.Visible());
    EXPECT_TRUE(w.picSmall.AutoRedraw());
    EXPECT_EQ(w.picSmall.BorderStyle(), 0);
    EXPECT_EQ(w.picSmall.ScaleMode(), 3);
    EXPECT_TRUE(w.picDest.AutoRedraw());
    EXPECT_TRUE(w.Image1.Stretch());
    EXPECT_TRUE(w.Picture4.AutoRedraw());
    EXPECT_FALSE(w.Picture3.AutoRedraw());
}

TEST_F(DesignState, DesignPicturesInPlace) {
    FrmVodE w;
    struct Case {
        // The Case holds a reference, which stays valid only as long as w lives; the loop below
        // runs within that lifetime.
        const forms::Picture& picture;
        int width;
        int height;
    };
    const Case cases[] = {
        {w.Picture5.Picture(), 728, 410},     {w.Picture6.Picture(), 728, 410},
        {w.pic2grad.Picture(), 728, 410},     {w.pic1grad.Picture(), 383, 585},
        {w.Picture2.Picture(), 124, 209},     {w.Imagex.Picture(), 209, 139},
        {w.cmdShowFrames.Picture(), 123, 29}, {w.Command18(0).Picture(), 20, 10},
        {w.Command3.Picture(), 22, 21},       {w.imgSlider(1).Picture(), 10, 10},
    };
    for (const Case& c : cases) {
        // Sizes are compared in pixels, whatever units the holding control uses.
        EXPECT_EQ(c.picture.pixelWidth(), c.width);
        EXPECT_EQ(c.picture.pixelHeight(), c.height);
    }
    // Controls the design gives no picture report isNothing and not a zero-sized picture.
    EXPECT_TRUE(w.Picture1.Picture().isNothing());
    EXPECT_TRUE(w.picSmall.Picture().isNothing());
}

TEST_F(DesignState, FacesColoursFontsAndTooltips) {
    FrmVodE w;
    // Style 1 and Style 0 are kept apart, since buttons of the two styles do not share the same
    // face.
    EXPECT_EQ(w.Command5.Style(), 1);
    EXPECT_EQ(w.cmdRGB2RBG.Style(), 0);
    EXPECT_EQ(w.cmdColorDialog(0).BackColor(), 0x00FFFFu);
    EXPECT_EQ(w.cmdColorDialog(1).BackColor(), 0x404040u);
    EXPECT_EQ(w.cmdColorDialog(2).BackColor(), 0xFF00FFu);
    EXPECT_EQ(w.FrameMatCanvas.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(w.FrameRGBFX2.BackColor(), 0x000000u);
    EXPECT_EQ(w.Shape1.BorderColor(), 0x00FFFFu);
    EXPECT_EQ(w.Shape2.BorderColor(), 0xFFFFFFu);
    // Picture2 takes the system window colour constant, not a fixed RGB value.
    EXPECT_EQ(w.Picture2.BackColor(), forms::systemWindowBackground);
    EXPECT_DOUBLE_EQ(w.Label1.Font().size, 13.5);
    EXPECT_DOUBLE_EQ(w.textProfileNamebk.Font().size, 12);
    EXPECT_DOUBLE_EQ(w.Label3.Font().size, 8.25);
    // The tooltip keeps its embedded quotation marks exactly.
    EXPECT_EQ(w.picSmall2.ToolTipText(),
              QStringLiteral("Click image to sample color to palette; Double click for fast save "
                             "to app \"Textures\" directory"));
    // An empty QString means the button has no tooltip at all.
    EXPECT_EQ(w.cmdFullScreen.ToolTipText(), QString());
}

// A widget made later covers its earlier siblings; the first row of a design table is on top.
int stackPosition(const forms::Control& c) {
    // The result is the widget's index among its parent's children, narrowed to int; it is only
    // comparable between controls that share a parent.
    return static_cast<int>(c.widget()->parentWidget()->children().indexOf(c.widget()));
}

TEST_F(DesignState, FirstRowsLieOnTop) {
    FrmVodE w;
    // A larger position means the control was made later and is drawn over the other, so
    // textProfileName covers textProfileNamebk.
    EXPECT_GT(stackPosition(w.textProfileName), stackPosition(w.textProfileNamebk));
    EXPECT_GT(stackPosition(w.Command6), stackPosition(w.Command7));
    // Frame4 lies beneath both Frame7 and Frame6 but above Frame5.
    EXPECT_GT(stackPosition(w.Frame7), stackPosition(w.Frame4));
    EXPECT_GT(stackPosition(w.Frame6), stackPosition(w.Frame4));
    EXPECT_GT(stackPosition(w.Frame4), stackPosition(w.Frame5));
}

} // namespace
} // namespace app
