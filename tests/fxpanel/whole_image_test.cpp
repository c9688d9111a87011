// The whole-image operations, the colour shift and Revert on the main window.

#include "app/app_fixture.h"
#include "forms/user_mouse.h"
#include "fx_fixture.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace fxTest {
namespace {

using Handler = void (app::FrmVodE::*)();

struct Operation {
    const char* name;
    Handler handler;
    QImage (*picture)();
    std::vector<Rgb> result;
};

void PrintTo(const Operation& o, std::ostream* os) {
    *os << o.name;
}

QImage rgb102030() {
    return pictureOf(1, 1, {{10, 20, 30}});
}
QImage onePixel() {
    return pictureOf(1, 1, {{7, 8, 9}});
}
QImage greyExamples() {
    // The examples of pure colours, white, black and (200, 100, 50); then colours whose
    // grey comes out one higher when the weights are applied as exact decimals (0, 51,
    // 133), when halves round away from zero (0, 18, 194), when the terms are summed in
    // another order (1, 77, 209), or when a multiply and an add are fused (92, 124, 48),
    // (233, 174, 236).
    return pictureOf(11, 1,
                     {{255, 0, 0},
                      {0, 255, 0},
                      {0, 0, 255},
                      {255, 255, 255},
                      {0, 0, 0},
                      {200, 100, 50},
                      {0, 51, 133},
                      {0, 18, 194},
                      {1, 77, 209},
                      {92, 124, 48},
                      {233, 174, 236}});
}
std::vector<Rgb> greys(const std::vector<int>& values) {
    std::vector<Rgb> out;
    for (int v : values) {
        out.push_back({v, v, v});
    }
    return out;
}

const std::vector<Rgb> six = coloursOf(sixColours());

class WholeImage : public FxWindowTest, public ::testing::WithParamInterface<Operation> {};

// Each operation's result becomes the canvas, the window's picture, the undo copy and the
// FX base, opaque, and "Undo last FX" right after it shows it unchanged.
TEST_P(WholeImage, CommitsItsResultEverywhere) {
    const Operation& op = GetParam();
    paste(op.picture());
    (w.*op.handler)();
    EXPECT_EQ(canvas(), op.result);
    EXPECT_EQ(shown(), op.result);
    EXPECT_EQ(undoCopy(), op.result);
    EXPECT_EQ(fxBase(), op.result);
    EXPECT_TRUE(opaque(w.PicImage.Picture()));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
    w.cmdRGBUndo.userClick();
    EXPECT_EQ(canvas(), op.result);
}

INSTANTIATE_TEST_SUITE_P(
    FxPanel, WholeImage,
    ::testing::Values(
        Operation{"FlipVertical",
                  &app::FrmVodE::cmdFlipVert_Click,
                  sixColours,
                  {six[4], six[5], six[2], six[3], six[0], six[1]}},
        Operation{"FlipHorizontal",
                  &app::FrmVodE::cmdFlipHoriz_Click,
                  sixColours,
                  {six[1], six[0], six[3], six[2], six[5], six[4]}},
        Operation{"FlipVertical1x1", &app::FrmVodE::cmdFlipVert_Click, onePixel, {{7, 8, 9}}},
        Operation{"FlipHorizontal1x1", &app::FrmVodE::cmdFlipHoriz_Click, onePixel, {{7, 8, 9}}},
        Operation{"Invert", &app::FrmVodE::cmdNegativeX_Click, rgb102030, {{245, 235, 225}}},
        Operation{"RGBtoRBG", &app::FrmVodE::cmdRGB2RBG_Click, rgb102030, {{10, 30, 20}}},
        Operation{"RGBtoBGR", &app::FrmVodE::cmdRGB2BGR_Click, rgb102030, {{30, 20, 10}}},
        Operation{"RGBtoBRG", &app::FrmVodE::cmdRGB2BRG_Click, rgb102030, {{30, 10, 20}}},
        Operation{"RGBtoGRB", &app::FrmVodE::cmdRGB2GRB_Click, rgb102030, {{20, 10, 30}}},
        Operation{"RGBtoGBR", &app::FrmVodE::cmdRGB2GBR_Click, rgb102030, {{20, 30, 10}}},
        Operation{"GreyScale", &app::FrmVodE::cmdGreyScale_Click, greyExamples,
                  greys({57, 180, 18, 255, 0, 119, 45, 26, 70, 111, 191})}),
    [](const auto& info) { return std::string(info.param.name); });

// The operations stack on whatever the canvas shows, whatever its size is now: the
// buffers follow a canvas that another handler resized (a gradient, Undo, Revert), and
// no transfer reads or writes past an image.
TEST_F(FxWindowTest, BuffersFollowTheCanvasSize) {
    paste(sixColours());
    w.cmdNoRed.userClick();
    for (const QImage& picture : {pictureOf(4, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 0}}),
                                  pictureOf(1, 2, {{9, 9, 9}, {200, 100, 0}})}) {
        w.PicImage.setPicture(forms::Picture(picture));
        w.cmdFlipHoriz.userClick();
        std::vector<Rgb> mirrored;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.width() - 1; x >= 0; --x) {
                const QRgb p = picture.pixel(x, y);
                mirrored.push_back({qRed(p), qGreen(p), qBlue(p)});
            }
        }
        EXPECT_EQ(canvas(), mirrored);
        for (const fxpanel::BitmapBits* b :
             {&app::FrmVodEInspector::bmPic1(w), &app::FrmVodEInspector::bmPicImage(w)}) {
            EXPECT_EQ(b->bmWidth, picture.width());
            EXPECT_EQ(b->bmHeight, picture.height());
            EXPECT_EQ(b->bmWidthBytes, 4 * picture.width());
        }
        EXPECT_EQ(app::FrmVodEInspector::bmPicImage(w).Bits.size(),
                  4u * picture.width() * picture.height());
    }
}

// No picture on the canvas (nothing pasted or opened yet): an operation changes nothing,
// and the empty box's background never becomes the canvas.
TEST_F(FxWindowTest, AnOperationWithoutCanvasChangesNothing) {
    const forms::Picture base(sixColours());
    w.Picture1.setPicture(base);
    for (Handler h : {&app::FrmVodE::cmdFlipVert_Click, &app::FrmVodE::cmdGreyScale_Click,
                      &app::FrmVodE::cmdRGB2GBR_Click}) {
        (w.*h)();
    }
    w.HSColorShift(2).setValue(30);
    EXPECT_TRUE(w.PicImage.Picture().isNothing());
    EXPECT_TRUE(w.Picture3.Picture().isNothing());
    EXPECT_TRUE(w.Picture().isNothing());
    EXPECT_TRUE(w.Picture1.Picture().sharesImageWith(base));
    EXPECT_FALSE(app::FrmVodEInspector::bmPic1(w).isSized());
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

// A result that cannot be stored ends the operation with every picture as it was.
TEST_F(FxWindowTest, AnOperationThatCannotStoreItsResultChangesNothing) {
    paste(sixColours());
    const forms::Picture before = w.PicImage.Picture();
    const forms::Canvas::Limits saved = forms::Canvas::limits();
    forms::Canvas::setLimits({1, 1});
    w.cmdGreyScale.userClick();
    forms::Canvas::setLimits(saved);
    EXPECT_TRUE(w.PicImage.Picture().sharesImageWith(before));
    EXPECT_TRUE(w.Picture3.Picture().sharesImageWith(before));
    EXPECT_TRUE(w.Picture1.Picture().sharesImageWith(before));
    EXPECT_TRUE(w.Picture().sharesImageWith(before));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

Rgb shifted(Rgb c, int dr, int dg, int db) {
    auto limit = [](int v) { return std::clamp(v, 0, 255); };
    return {limit(c.r + dr), limit(c.g + dg), limit(c.b + db)};
}

// Slider index 2 shifts red, 1 green, 0 blue; every run applies all three to the canvas
// of that moment, so moves compound; values never wrap.
TEST_F(FxWindowTest, ColourShiftCompoundsAndLimits) {
    paste(sixColours());
    w.HSColorShift(1).setValue(5);
    w.HSColorShift(1).setValue(10);
    EXPECT_EQ(canvas(), map(six, [](Rgb c) { return shifted(c, 0, 15, 0); }));

    w.HSColorShift(1).setValue(0);
    w.HSColorShift(2).setValue(20);
    w.HSColorShift(0).setValue(7); // red moves another 20 with it
    EXPECT_EQ(canvas(), map(six, [](Rgb c) { return shifted(c, 40, 15, 7); }));
    EXPECT_EQ(fxBase(), canvas());
    EXPECT_EQ(undoCopy(), canvas());

    // Blue back to 0 shifts red once more; blue keeps its 7.
    w.HSColorShift(0).setValue(0);
    w.HSColorShift(2).setValue(255);
    EXPECT_EQ(canvas(), map(six, [](Rgb c) { return shifted({255, c.g, c.b}, 0, 15, 7); }));
    w.HSColorShift(2).setValue(-255);
    EXPECT_EQ(canvas(), map(six, [](Rgb c) { return shifted({0, c.g, c.b}, 0, 15, 7); }));
}

// Pressing and releasing a slider's thumb without moving it changes no value, so it
// shifts nothing: the sliders off 0 are not applied once more.
TEST_F(FxWindowTest, ABareClickOnASliderThumbShiftsNothing) {
    paste(sixColours());
    w.HSColorShift(0).setValue(4);
    w.HSColorShift(1).setValue(-3);
    w.HSColorShift(2).setValue(7);
    const std::vector<Rgb> before = canvas();
    ASSERT_EQ(before, map(six, [](Rgb c) { return shifted(c, 7, -6, 12); }));
    for (std::int16_t i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        auto* bar = qobject_cast<QScrollBar*>(w.HSColorShift(i).widget());
        ASSERT_NE(bar, nullptr);
        formsTest::click(bar, formsTest::thumbCentre(bar));
        formsTest::click(bar, formsTest::thumbCentre(bar));
        EXPECT_EQ(canvas(), before);
        EXPECT_EQ(fxBase(), before);
    }
    EXPECT_EQ(w.HSColorShift(0).Value(), 4);
    EXPECT_EQ(w.HSColorShift(1).Value(), -3);
    EXPECT_EQ(w.HSColorShift(2).Value(), 7);
}

void moveSliders(app::FrmVodE& w) {
    w.HSColorShift(2).setValue(20);
    w.HSColorShift(1).setValue(-10);
}

// After a paste with the bitmap still on the clipboard: the canvas shows it again, and it
// is the undo copy and the FX base.
TEST_F(FxWindowTest, RevertRepastesTheClipboard) {
    paste(sixColours());
    moveSliders(w);
    w.cmdNegative.userClick();
    w.cmdCopy.userClick();
    EXPECT_EQ(canvas(), six);
    EXPECT_EQ(shown(), six);
    EXPECT_EQ(undoCopy(), six);
    EXPECT_EQ(fxBase(), six);
    expectSlidersAtZero();
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

// After a paste whose bitmap has left the clipboard: the canvas keeps its look (with two
// sliders off 0, no shift runs while they go back) and becomes the undo copy and the FX
// base.
TEST_F(FxWindowTest, RevertWithoutClipboardKeepsTheCanvas) {
    paste(sixColours());
    moveSliders(w);
    w.cmdNegative.userClick();
    const std::vector<Rgb> look = canvas();
    fake.clipboard.setText(QStringLiteral("text only"));
    w.cmdCopy.userClick();
    EXPECT_EQ(canvas(), look);
    EXPECT_EQ(shown(), look);
    EXPECT_EQ(undoCopy(), look);
    EXPECT_EQ(fxBase(), look);
    expectSlidersAtZero();
}

// Opens the picture as a library file, from a folder that lives as long as the test.
void openFile(app::FrmVodE& w, const QTemporaryDir& folder, const QImage& picture) {
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("wall_1.bmp")), "BMP"));
    w.Combo5.setText(QStringLiteral("*.bmp"));
    w.File5.setPath(folder.path());
    w.File5.setPattern(QStringLiteral("*.bmp"));
    w.File5.setListIndex(0);
}

// After an open: the selected file is opened again.
TEST_F(FxWindowTest, RevertReopensTheFile) {
    QTemporaryDir folder;
    openFile(w, folder, sixColours());
    ASSERT_EQ(canvas(), six);
    moveSliders(w);
    w.cmdFlipVert.userClick();
    w.cmdCopy.userClick();
    EXPECT_EQ(canvas(), six);
    EXPECT_EQ(fxBase(), six);
    expectSlidersAtZero();
}

enum class Start { Paste, PasteThenEmptyClipboard, OpenFile };

struct RevertCase {
    const char* name;
    Start start;
    bool showsStart; // whether Revert brings back the start picture or keeps the canvas
};

void PrintTo(const RevertCase& c, std::ostream* os) {
    *os << c.name;
}

class RevertThenEffect : public FxWindowTest, public ::testing::WithParamInterface<RevertCase> {
protected:
    QTemporaryDir folder;
};

// Whatever Revert shows is where the next effect and "Undo last FX" start: Invert,
// Revert, Blur gives the blur of the start picture, as Blur right after the start does;
// where the clipboard has lost its picture, Revert keeps the inverted canvas, and Blur
// gives its blur.
TEST_P(RevertThenEffect, StartsFromWhatRevertShows) {
    const RevertCase& c = GetParam();
    // Blur gives every pixel of this picture a colour of its own.
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(30 * x + 10, 50 * y + 5, 200 - 20 * x - 9 * y));
        }
    }
    const std::vector<Rgb> start = coloursOf(picture);
    if (c.start == Start::OpenFile) {
        openFile(w, folder, picture);
    } else {
        paste(picture);
    }
    ASSERT_EQ(canvas(), start);

    // Blur of the start picture and of the inverted one, each undone at once.
    w.cmdBlur1.userClick();
    const std::vector<Rgb> blurOfStart = canvas();
    w.cmdRGBUndo.userClick();
    w.cmdNegativeX.userClick();
    const std::vector<Rgb> inverted = canvas();
    ASSERT_EQ(inverted, map(start, [](Rgb p) { return Rgb{255 - p.r, 255 - p.g, 255 - p.b}; }));
    w.cmdBlur1.userClick();
    const std::vector<Rgb> blurOfInverted = canvas();
    w.cmdRGBUndo.userClick();
    ASSERT_NE(blurOfStart, blurOfInverted);

    if (c.start == Start::PasteThenEmptyClipboard) {
        fake.clipboard.setText(QStringLiteral("text only"));
    }
    w.cmdCopy.userClick();
    const std::vector<Rgb>& look = c.showsStart ? start : inverted;
    EXPECT_EQ(canvas(), look);
    EXPECT_EQ(shown(), look);
    EXPECT_EQ(fxBase(), look);
    EXPECT_EQ(undoCopy(), look);

    w.cmdBlur1.userClick();
    EXPECT_EQ(canvas(), c.showsStart ? blurOfStart : blurOfInverted);
    w.cmdRGBUndo.userClick();
    EXPECT_EQ(canvas(), look);
}

INSTANTIATE_TEST_SUITE_P(FxPanel, RevertThenEffect,
                         ::testing::Values(RevertCase{"Paste", Start::Paste, true},
                                           RevertCase{"OpenFile", Start::OpenFile, true},
                                           RevertCase{"PasteThenEmptyClipboard",
                                                      Start::PasteThenEmptyClipboard, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fxTest
