#include "canvas_fixture.h"
#include "forms/key_poll.h"
#include "forms/user_mouse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <ostream>

namespace app::canvas::testing {
namespace {

const QString failureTail = QStringLiteral(": open file or paste image");

class CropTest : public CanvasFixture {
protected:
    void SetUp() override {
        canvasImage = positionImage(640, 480);
        pasteCanvas(canvasImage);
        window.ckIncrement.setValue(1);
    }
    QImage canvasImage;
};

TEST_F(CropTest, DragUpAndLeftCropsFromThePointerToTheStart) {
    drag({300, 200}, {100, 50});

    const QImage expected = canvasImage.copy(100, 50, 200, 150);
    EXPECT_EQ(window.picSmall.Width(), 200);
    EXPECT_EQ(window.picSmall.Height(), 150);
    EXPECT_EQ(material(), expected);
    // The hidden twin holds the same rectangle, cut to its own client area.
    const QImage twin = window.picSmall2.Image().image();
    ASSERT_FALSE(twin.isNull());
    EXPECT_EQ(twin, expected.copy(0, 0, twin.width(), twin.height()));
    // Half the band (100 x 75) is enlarged by 1.5 to 300 x 225.
    EXPECT_EQ(window.Image1.Width(), 300);
    EXPECT_EQ(window.Image1.Height(), 225);
    EXPECT_FALSE(window.Shape1.Visible());
    EXPECT_EQ(window.xs.toDouble(), 0);
    EXPECT_EQ(window.ys.toDouble(), 0);
}

TEST_F(CropTest, ClickCropsTheClickSizeAtThePoint) {
    click({50, 60});

    EXPECT_EQ(window.picSmall.Width(), 200);
    EXPECT_EQ(window.picSmall.Height(), 200);
    EXPECT_EQ(material(), canvasImage.copy(50, 60, 200, 200));
}

TEST_F(CropTest, ClickSizeTextsAreHeightThenWidth) {
    window.TextCrop(0).setText(QStringLiteral("30 px"));
    window.TextCrop(1).setText(QStringLiteral("70"));
    click({5, 7});
    EXPECT_EQ(material(), canvasImage.copy(5, 7, 70, 30));
}

TEST_F(CropTest, EscapeDuringADragCopiesNothingButTheNameAdvances) {
    drag({10, 10}, {60, 40});
    const QImage before = material();
    window.textProfileName.setText(QStringLiteral("Art_12"));
    window.fCnt = 12;

    window.userMouseDown(1, 0, {300, 200});
    window.userMouseMove(1, 0, {250, 150});
    fake.keys.keyDown(forms::vkEscape);
    window.userMouseMove(1, 0, {100, 50});
    EXPECT_FALSE(window.Shape1.Visible());
    window.userMouseUp(1, 0, {100, 50});

    EXPECT_EQ(material(), before);
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Art_13"));
    EXPECT_EQ(window.TextLoops.Text(), QStringLiteral("13"));
}

// Escape as the user presses it in the window: the window system gives the key to the
// window, which passes it on to the control with the focus.
void tapEscape(FrmVodE& window) {
    QWindow* shown = window.widget()->windowHandle();
    ASSERT_NE(shown, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(shown, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(shown, &release);
}

// When the user taps Escape, as the steps of a drag from (10, 10) to (110, 90) go.
enum class EscapeTap { AfterTheDragStopped, WithoutAMove, BeforeThePress };

struct EscapeCase {
    EscapeTap when;
    bool cancels;
};

const char* nameOf(EscapeTap when) {
    switch (when) {
    case EscapeTap::AfterTheDragStopped:
        return "AfterTheDragStopped";
    case EscapeTap::WithoutAMove:
        return "WithoutAMove";
    case EscapeTap::BeforeThePress:
        return "BeforeThePress";
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, const EscapeCase& c) {
    return out << nameOf(c.when);
}

class CropEscapeTest : public CropTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(CropEscapeTest, EscapeBetweenThePressAndTheReleaseCancels) {
    const EscapeCase c = GetParam();
    window.widget()->winId(); // the window the key comes to
    window.ckIncrement.setValue(1);
    window.textProfileName.setText(QStringLiteral("Art_12"));
    window.fCnt = 12;
    const QImage before = material();

    if (c.when == EscapeTap::BeforeThePress) {
        tapEscape(window);
        window.userMouseMove(0, 0, {5, 5});
    }
    window.userMouseDown(1, 0, {10, 10});
    if (c.when == EscapeTap::WithoutAMove) {
        tapEscape(window);
    } else {
        window.userMouseMove(1, 0, {60, 50});
        window.userMouseMove(1, 0, {110, 90});
        if (c.when == EscapeTap::AfterTheDragStopped) {
            tapEscape(window);
        }
    }
    // A cancelled crop shows no band from the moment Escape is pressed.
    EXPECT_EQ(window.Shape1.Visible(), !c.cancels);
    window.userMouseUp(1, 0,
                       c.when == EscapeTap::WithoutAMove ? QPointF(10, 10) : QPointF(110, 90));

    const QImage expected = c.cancels ? before : canvasImage.copy(10, 10, 100, 80);
    EXPECT_TRUE(samePicture(material(), expected));
    EXPECT_FALSE(window.Shape1.Visible());
    // The name goes on either way.
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Art_13"));
}

INSTANTIATE_TEST_SUITE_P(Taps, CropEscapeTest,
                         ::testing::Values(EscapeCase{EscapeTap::AfterTheDragStopped, true},
                                           EscapeCase{EscapeTap::WithoutAMove, true},
                                           EscapeCase{EscapeTap::BeforeThePress, false}),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) {
                             return std::string(nameOf(info.param.when));
                         });

TEST_F(CropTest, RightClickWithThePanelShownCancels) {
    drag({10, 10}, {60, 40});
    const QImage before = material();
    fake.messages.expectMsgBox(QStringLiteral("Exiting Crop"));
    click({200, 200}, 2);
    EXPECT_EQ(material(), before);
    EXPECT_FALSE(window.Shape1.Visible());
}

TEST_F(CropTest, RightClickWithThePanelHiddenBringsTheFloatingPanelToItsPlace) {
    drag({10, 10}, {60, 40});
    const QImage before = material();
    window.Frame4.setVisible(false);
    window.FrShowFrames(0).setVisible(false);
    fake.messages.expectMsgBox(QStringLiteral("Exiting Crop; Showing Frames"));

    click({200, 200}, 2);

    EXPECT_EQ(window.FrShowFrames(0).Left(), 60);
    EXPECT_EQ(window.FrShowFrames(0).Top(), 60);
    EXPECT_EQ(material(), before);
}

// The right button pressed during a drag, through the window's own mouse events: the
// "Exiting Crop" box takes the pointer, so the releases of both buttons go to the box
// and never reach the canvas. Once the box is closed the crop is over.
TEST_F(CropTest, RightPressDuringADragEndsTheCropOnceItsMessageIsClosed) {
    using formsTest::sendMouse;
    QWidget* canvas = window.widget();
    drag({10, 10}, {60, 40});
    const QImage before = material();
    sendMouse(canvas, QEvent::MouseButtonPress, {300, 200});
    sendMouse(canvas, QEvent::MouseMove, {100, 50});
    ASSERT_TRUE(window.Shape1.Visible());
    fake.messages.expectMsgBox(QStringLiteral("Exiting Crop"));

    sendMouse(canvas, QEvent::MouseButtonPress, {100, 50}, Qt::RightButton);

    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_FALSE(window.Shape1.Visible());
    EXPECT_EQ(window.Caption().toStdString(), "Rarevo Rizovev Ivorovi");
    // The pointer moves on with no button held: the title reads the pointer and no band
    // follows it.
    sendMouse(canvas, QEvent::MouseMove, {150, 120}, Qt::NoButton);
    EXPECT_EQ(window.Caption().toStdString(), "Mouse-down-click or drag to sample: X: 150  Y: 120");
    EXPECT_FALSE(window.Shape1.Visible());
    EXPECT_EQ(material(), before);
}

TEST_F(CropTest, LockKeepsTheMaterialSizeAndCutsALargerBand) {
    drag({5, 5}, {105, 85});
    window.ckLock.setValue(1);

    drag({10, 20}, {310, 220});

    EXPECT_EQ(window.picSmall.Width(), 100);
    EXPECT_EQ(window.picSmall.Height(), 80);
    EXPECT_EQ(material(), canvasImage.copy(10, 20, 100, 80));
}

TEST_F(CropTest, KeepHoldsTheMaterialButRefitsTheThumbnail) {
    drag({0, 0}, {200, 150});
    const QImage before = material();
    window.ckKeep.setValue(1);
    window.textProfileName.setText(QStringLiteral("Bio"));

    drag({100, 100}, {700, 400}); // half the band: 300 x 150

    EXPECT_EQ(material(), before);
    // 300 x 150 -> enlarged (1.5 x 200 x 150) to 300 x 225, as the rule reads picSmall.
    EXPECT_EQ(window.Image1.Width(), 300);
    EXPECT_EQ(window.Image1.Height(), 225);
    EXPECT_TRUE(window.textProfileName.Text().startsWith(QStringLiteral("Bio_")));
}

TEST_F(CropTest, MiddleClickAfterACropTakesTheBandFromTheOrigin) {
    drag({300, 200}, {100, 50});
    // The pointer travels to (120, 80): the hidden band follows from (0, 0).
    window.userMouseMove(0, 0, {120, 80});
    click({120, 80}, 4);

    EXPECT_EQ(material(), canvasImage.copy(0, 0, 120, 80));
}

TEST_F(CropTest, BandBeyondTheCanvasCopiesOnlyTheOverlap) {
    drag({600, 400}, {700, 500});

    const QImage got = material();
    ASSERT_EQ(got.size(), QSize(100, 100));
    EXPECT_EQ(got.copy(0, 0, 40, 80), canvasImage.copy(600, 400, 40, 80));
    // picSmall's back colour is black.
    EXPECT_EQ(got.pixel(50, 50), qRgb(0, 0, 0));
    EXPECT_EQ(got.pixel(10, 90), qRgb(0, 0, 0));
}

// The click-crop sizes as typed into TextCrop(0) (height) and TextCrop(1) (width), and
// the message that refuses them, or none and the size in whole pixels that a click crops.
struct ClickSizeCase {
    const char* height;
    const char* width;
    const char* refusal;
    int takenHeight = 0;
    int takenWidth = 0;
};

void PrintTo(const ClickSizeCase& c, std::ostream* os) {
    *os << "height \"" << c.height << "\", width \"" << c.width << '"';
}

const char* const heightRefused = "The Click-Crop height box takes a size from 1 to 32767 pixels";
const char* const widthRefused = "The Click-Crop width box takes a size from 1 to 32767 pixels";
const char* const areaRefused = "The Click-Crop height and width boxes take at most 67108864 "
                                "pixels together (height times width)";

class ClickSizeTest : public CropTest, public ::testing::WithParamInterface<ClickSizeCase> {
protected:
    // A click either crops the typed size at its point, or the press shows the message and
    // leaves the canvas, the material image, the name and what Copy puts on the clipboard as
    // they were, with no band or click box following the pointer afterwards. The box that
    // follows the pointer before the click shows what the click does: the size it crops, or
    // nothing where the click is refused.
    void clickAndCheck(const ClickSizeCase& c) {
        drag({10, 10}, {60, 40});
        const QImage before = material();
        const QString name = window.textProfileName.Text();
        window.TextCrop(0).setText(QString::fromLatin1(c.height));
        window.TextCrop(1).setText(QString::fromLatin1(c.width));

        window.userMouseMove(0, 0, {20, 30}); // the pointer comes to the click's point
        EXPECT_EQ(window.Shape2.Visible(), c.refusal == nullptr);
        if (c.refusal) {
            fake.messages.expectMsgBox(QString::fromLatin1(c.refusal));
        } else {
            EXPECT_EQ(window.Shape2.widget()->geometry(),
                      QRect(20, 30, c.takenWidth, c.takenHeight));
        }

        click({20, 30});
        window.userMouseMove(0, 0, {90, 70}); // on with no button held
        window.Command12.userClick();         // Copy

        EXPECT_TRUE(fake.messages.allShown());
        const QImage copied = fake.clipboard.picture.image();
        if (c.refusal) {
            EXPECT_EQ(material(), before);
            EXPECT_EQ(copied, before);
            EXPECT_EQ(window.textProfileName.Text().toStdString(), name.toStdString());
            EXPECT_EQ(window.PicImage.Picture().image(), canvasImage);
            EXPECT_EQ(window.Picture().image(), canvasImage);
            EXPECT_FALSE(window.Shape1.Visible());
            EXPECT_FALSE(window.Shape2.Visible());
            return;
        }
        // The crop at (20, 30), black (picSmall's back colour) beyond the canvas.
        QImage expected(c.takenWidth, c.takenHeight, QImage::Format_RGB32);
        expected.fill(qRgb(0, 0, 0));
        const QRect inside =
            QRect(20, 30, expected.width(), expected.height()) & canvasImage.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                expected.setPixel(x - 20, y - 30, canvasImage.pixel(x, y));
            }
        }
        EXPECT_EQ(material(), expected);
        EXPECT_EQ(copied, expected);
        EXPECT_NE(window.textProfileName.Text(), name);
        EXPECT_FALSE(window.Shape1.Visible());
        EXPECT_TRUE(window.Shape2.Visible());
    }
};

TEST_P(ClickSizeTest, ClickCropsThatSizeOrRefusesItBeforeTheCropStarts) {
    clickAndCheck(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SizeTexts, ClickSizeTest,
    ::testing::Values(
        ClickSizeCase{"-1", "200", heightRefused}, ClickSizeCase{"0", "200", heightRefused},
        ClickSizeCase{"1", "200", nullptr, 1, 200}, ClickSizeCase{"200", "200", nullptr, 200, 200},
        ClickSizeCase{"32767", "200", nullptr, 32767, 200},
        ClickSizeCase{"99999", "200", heightRefused}, ClickSizeCase{"abc", "200", heightRefused},
        ClickSizeCase{"", "200", heightRefused}, ClickSizeCase{"200", "-1", widthRefused},
        ClickSizeCase{"200", "0", widthRefused}, ClickSizeCase{"200", "1", nullptr, 200, 1},
        ClickSizeCase{"200", "32767", nullptr, 200, 32767},
        ClickSizeCase{"200", "99999", widthRefused}, ClickSizeCase{"200", "abc", widthRefused},
        ClickSizeCase{"200", "", widthRefused},
        ClickSizeCase{"-1", "abc",
                      "The Click-Crop height and width boxes take a size from 1 to 32767 pixels"},
        // Each side fits, but no picture box holds the two together.
        ClickSizeCase{"32767", "32767", areaRefused},
        // Fractions are taken as the boxes take them: to the nearest whole pixel, an exact
        // half away from zero.
        ClickSizeCase{"0.4", "200", heightRefused}, ClickSizeCase{"0.5", "200", nullptr, 1, 200},
        ClickSizeCase{"0.6", "200", nullptr, 1, 200},
        ClickSizeCase{"32767.4", "200", nullptr, 32767, 200},
        ClickSizeCase{"32767.5", "200", heightRefused}, ClickSizeCase{"200", "0.4", widthRefused},
        ClickSizeCase{"200", "0.6", nullptr, 200, 1},
        ClickSizeCase{"200", "32767.4", nullptr, 200, 32767},
        ClickSizeCase{"200", "32767.5", widthRefused},
        // 8193 x 8192, over the largest image though the typed product is under it.
        ClickSizeCase{"8192.5", "8191.5", areaRefused},
        ClickSizeCase{"8191.5", "8192.5", areaRefused}));

// The same at the area limit with a largest image of a million pixels, so that a crop of
// the largest image stays small enough to make quickly.
class ClickSizeAtTheAreaLimitTest : public ClickSizeTest {
protected:
    void SetUp() override {
        forms::Canvas::setLimits({32767, 1000 * 1000});
        ClickSizeTest::SetUp();
    }
    void TearDown() override { forms::Canvas::setLimits(savedLimits); }
    const forms::Canvas::Limits savedLimits = forms::Canvas::limits();
};

TEST_P(ClickSizeAtTheAreaLimitTest, ClickCropsThatSizeOrRefusesItBeforeTheCropStarts) {
    clickAndCheck(GetParam());
}

const char* const millionRefused =
    "The Click-Crop height and width boxes take at most 1000000 pixels together (height times "
    "width)";

INSTANTIATE_TEST_SUITE_P(
    SizeTexts, ClickSizeAtTheAreaLimitTest,
    ::testing::Values(ClickSizeCase{"1000", "1000", nullptr, 1000, 1000},
                      ClickSizeCase{"1001", "1000", millionRefused},
                      // 1001 x 1000, though the typed product is under the limit.
                      ClickSizeCase{"1000.5", "999.5", millionRefused},
                      ClickSizeCase{"999.5", "1000.5", millionRefused},
                      // 1000 x 1000: the largest image exactly.
                      ClickSizeCase{"1000.4", "999.5", nullptr, 1000, 1000},
                      ClickSizeCase{"999.5", "1000.4", nullptr, 1000, 1000}));

// The material image takes the band's width and height together: a size the press takes
// crops whatever shape the material image had, also where the new width with the old
// height would make an image larger than any box holds.
TEST_F(CropTest, AClickSizeThePressTakesCropsWhateverSizeTheMaterialImageHad) {
    window.TextCrop(0).setText(QStringLiteral("32767"));
    window.TextCrop(1).setText(QStringLiteral("1"));
    click({20, 30});
    ASSERT_EQ(material().size(), QSize(1, 32767));

    window.TextCrop(0).setText(QStringLiteral("1"));
    window.TextCrop(1).setText(QStringLiteral("32767"));
    click({20, 30});

    EXPECT_TRUE(fake.messages.allShown());
    const QImage got = material();
    ASSERT_EQ(got.size(), QSize(32767, 1));
    EXPECT_EQ(got.copy(0, 0, 620, 1), canvasImage.copy(20, 30, 620, 1));
    EXPECT_FALSE(window.Shape1.Visible());
}

TEST_F(CropTest, NameSuffixIsTheRoundedTimeWithoutIncrement) {
    window.ckIncrement.setValue(0);
    fake.clock.seconds = 45296.6; // 12:34:56.6
    drag({1, 1}, {11, 11});
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Enter Material Name_45297"));
}

TEST_F(CropTest, CounterSuffixReplacesFromTheFirstUnderscore) {
    window.textProfileName.setText(QStringLiteral("my_wall_3"));
    window.fCnt = 3;
    drag({1, 1}, {11, 11});
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("my_4"));
}

TEST_F(CropTest, TitleBarShowsThePointerThenTheBand) {
    window.userMouseMove(0, 0, {120, 80});
    EXPECT_EQ(window.Caption(),
              QStringLiteral("Mouse-down-click or drag to sample: X: 120  Y: 80"));
    window.userMouseDown(1, 0, {300, 200});
    window.userMouseMove(1, 0, {100, 50});
    EXPECT_EQ(window.Caption(),
              QStringLiteral("Mouse: X: 100  Y: 50 | Clip width: 200 Clip height: 150"));
    EXPECT_TRUE(window.Shape1.Visible());
    window.userMouseUp(1, 0, {100, 50});
}

TEST_F(CropTest, OnlyTheFirstPollAfterAPressSeesEscape) {
    // Another long operation polls first: the drag goes on and crops.
    window.userMouseDown(1, 0, {300, 200});
    fake.keys.keyDown(forms::vkEscape);
    EXPECT_EQ(forms::GetAsyncKeyState(forms::vkEscape), forms::keyPressedSinceLastPoll);
    window.userMouseMove(1, 0, {100, 50});
    EXPECT_TRUE(window.Shape1.Visible());
    window.userMouseUp(1, 0, {100, 50});
    EXPECT_EQ(material(), canvasImage.copy(100, 50, 200, 150));
    fake.keys.keyUp(forms::vkEscape);

    // The mouse move polls first: it cancels, and the next poller sees no new press.
    window.userMouseDown(1, 0, {10, 10});
    fake.keys.keyDown(forms::vkEscape);
    window.userMouseMove(1, 0, {50, 50});
    EXPECT_FALSE(window.Shape1.Visible());
    EXPECT_NE(forms::GetAsyncKeyState(forms::vkEscape), forms::keyPressedSinceLastPoll);
    window.userMouseUp(1, 0, {50, 50});
    EXPECT_EQ(material(), canvasImage.copy(100, 50, 200, 150));
}

class EmptyCanvasTest : public CanvasFixture {};

TEST_F(EmptyCanvasTest, ReleaseWithoutACanvasReportsAndStops) {
    fake.messages.expectMsgBox(QStringLiteral("Invalid picture") + failureTail);
    const QString name = window.textProfileName.Text();
    drag({300, 200}, {100, 50});
    // The material image was emptied and sized to the band before the copy failed; the
    // steps after the failure do not run: the band stays, the name keeps its suffix.
    EXPECT_EQ(window.picSmall.Width(), 200);
    EXPECT_EQ(window.picSmall.Height(), 150);
    EXPECT_TRUE(window.Shape1.Visible());
    EXPECT_EQ(window.xs.toDouble(), 300);
    EXPECT_EQ(window.textProfileName.Text(), name);
}

} // namespace
} // namespace app::canvas::testing
