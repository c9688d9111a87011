// The pixel sampler on the main window: sampling into the palette, the coloured face
// send, the renaming and sizing by a click on the sampling picture.
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "forms/user_mouse.h"
#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_service.h"
#include "sketchup/ruby_statements.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using app::FrmVodE;

// Pixel (x, y) of the fixture is red 5x, green 7y, blue 99: every pixel differs, and a
// swapped axis or channel shows.
forms::Color fixtureColour(int x, int y) {
    // Each channel depends on one coordinate, so a sample's expected colour is computed here, not
    // read back from the picture. For example, pixel (10, 20) gives red 50, green 140 and blue 99,
    // which is the "50,140,99" checked below. The 40x30 fixture keeps red at most 195 and green at
    // most 203, so no channel passes 255.
    return forms::RGB(5 * x, 7 * y, 99);
}

forms::Picture fixturePicture(int width, int height) {
    // Fills the image with the same formula as fixtureColour, so what the window samples can be
    // compared with fixtureColour at the same point.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(5 * x, 7 * y, 99));
        }
    }
    return forms::Picture(image);
}

QString textOf(forms::Color c) {
    // Unpacks a forms::Color with red in the low byte, green in the next, and blue from bit 16 up.
    // For example, 0x000080FF gives "255,128,0", the text a slot shows.
    return QStringLiteral("%1,%2,%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg(c >> 16);
}

class Palette : public ::testing::Test {
protected:
    // Every test starts with a 40x30 picture on the sampling picture. Points beyond it, as in the
    // outside-sample test, read no pixel.
    void SetUp() override { window.Picture2.setPicture(fixturePicture(40, 30)); }

    // A user's click on Picture2 at a point of its picture (pixels of its drawing
    // surface): the press samples.
    void sampleAt(int x, int y) { formsTest::click(window.Picture2.clientWidget(), QPointF(x, y)); }

    QStringList slotTexts() const {
        QStringList texts;
        // There are ten slots, indices 0 to 9.
        for (std::int16_t k = 0; k < 10; ++k) {
            texts << window.Text2x(k).Text();
        }
        return texts;
    }

    forms::testing::ScriptedServices fake;
    FrmVodE window;
    platform::RecordingConsoleTyper console;
    sketchup::ConsoleTyperScope consoleScope{console};
};

TEST_F(Palette, PressOnTheSamplingPictureReadsThePixelUnderThePointerThroughItsTwips) {
    sampleAt(10, 20); // 150, 300 twips
    const forms::Color colour = fixtureColour(10, 20);
    EXPECT_EQ(window.Text2x(0).Text(), textOf(colour));
    EXPECT_EQ(window.Text2x(0).Text(), QStringLiteral("50,140,99"));
    // One press sets slot 0's text, slot 0's button colour, the Frame2 swatch and pixelValuePub,
    // all to the same colour.
    EXPECT_EQ(window.cmdColor(0).BackColor(), colour);
    EXPECT_EQ(window.Frame2.BackColor(), colour);
    EXPECT_EQ(window.pixelValuePub.toDouble(), double(colour));

    // A move only updates the swatch; the slot check below shows that slot 1 stays empty.
    window.Picture2.userMouseMove(0, 0, QPointF(3, 4));
    EXPECT_EQ(window.Frame2.BackColor(), fixtureColour(3, 4));
    EXPECT_EQ(window.Text2x(1).Text(), QString()); // a move samples nothing
}

TEST_F(Palette, SampleOfTheMaterialImageGoesToTheHiddenListAndThePalette) {
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(2, 3, qRgb(255, 128, 0)); // &H000080FF
    window.picSmall.setPicture(forms::Picture(image));
    // Button 1 on the material image samples into the slot and also adds the colour's text to
    // List1. Buttons 2 and 4 behave differently, as tested further down.
    window.picSmall.userMouseDown(1, 0, QPointF(2, 3));
    EXPECT_EQ(window.Text2x(0).Text(), QStringLiteral("255,128,0"));
    EXPECT_EQ(window.cmdColor(0).BackColor(), 0x000080FFu);
    EXPECT_EQ(window.Frame2.BackColor(), 0x000080FFu);
    ASSERT_EQ(window.List1.ListCount(), 1);
    EXPECT_EQ(window.List1.List(0), QStringLiteral("255,128,0"));
}

TEST_F(Palette, SlotsFillInOrderAndTheEleventhSampleChangesNoSlot) {
    window.ckSample.setValue(1);
    sampleAt(0, 0);
    sampleAt(0, 0); // the same colour twice fills two slots
    for (int x = 2; x < 10; ++x) {
        sampleAt(x, 1);
    }
    // Two samples of (0,0) and eight of row 1 make exactly ten entries, so every slot is full.
    QStringList full = {textOf(fixtureColour(0, 0)), textOf(fixtureColour(0, 0))};
    for (int x = 2; x < 10; ++x) {
        full << textOf(fixtureColour(x, 1));
    }
    ASSERT_EQ(slotTexts(), full);

    // The material image gets a picture first, so that its clearing by this press can be checked
    // below.
    window.picSmall.setPicture(fixturePicture(6, 5));
    sampleAt(30, 2);
    EXPECT_EQ(slotTexts(), full);
    // Slot 9 keeps the tenth sample, (9, 1); the eleventh does not overwrite it.
    EXPECT_EQ(window.cmdColor(9).BackColor(), fixtureColour(9, 1));
    // The rest of the press still happens: swatch, pixelValuePub, material image.
    EXPECT_EQ(window.Frame2.BackColor(), fixtureColour(30, 2));
    EXPECT_EQ(window.pixelValuePub.toDouble(), double(fixtureColour(30, 2)));
    EXPECT_TRUE(window.picSmall.Picture().isNothing());
    EXPECT_EQ(window.picSmall.BackColor(), fixtureColour(30, 2));
}

TEST_F(Palette, ASampleOutsideThePictureFillsNoSlot) {
    window.ckSample.setValue(1);
    window.picSmall.setPicture(fixturePicture(6, 5));
    window.Frame2.setBackColor(0x404080);
    sampleAt(500, 5); // beyond the box: Point reads -1
    EXPECT_EQ(slotTexts(), QStringList(10, QString()));
    // 0 means no slot button was coloured. The swatch and the material image's 6-pixel picture are
    // also left as they were.
    EXPECT_EQ(window.cmdColor(0).BackColor(), 0u);
    EXPECT_EQ(window.Frame2.BackColor(), 0x404080u);
    EXPECT_EQ(window.picSmall.Picture().pixelWidth(), 6);

    // A negative x on the material image is refused in the same way, and nothing reaches List1
    // either.
    window.picSmall.userMouseDown(1, 0, QPointF(-3, 2));
    EXPECT_EQ(slotTexts(), QStringList(10, QString()));
    EXPECT_EQ(window.List1.ListCount(), 0);
}

TEST_F(Palette, ClickRenamesWithTheNextCounterValueOrTheTimeOfDay) {
    // With the counter on, a click adds one to TextLoops, 7 to 8. The new value shows in the name,
    // the counter box and fCnt.
    window.ckIncrement.setValue(1);
    window.TextLoops.setText(QStringLiteral("7"));
    window.textProfileName.setText(QStringLiteral("Color_7"));
    window.Picture2.userClick();
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Color_8"));
    EXPECT_EQ(window.TextLoops.Text(), QStringLiteral("8"));
    EXPECT_EQ(window.fCnt.toDouble(), 8);

    window.ckIncrement.setValue(0);
    window.textProfileName.setText(QStringLiteral("Wood"));
    struct Case {
        double seconds;
        const char* name;
    } cases[] = {{45296.5, "Wood_45296"}, {45297.5, "Wood_45298"}, {45297.4, "Wood_45297"}};
    for (const auto& c : cases) {
        fake.clock.seconds = c.seconds;
        window.Picture2.userClick();
        EXPECT_EQ(window.textProfileName.Text(), QString::fromUtf8(c.name));
    }
    // Naming by the time of day leaves the counter where the first click put it.
    EXPECT_EQ(window.fCnt.toDouble(), 8);
}

TEST_F(Palette, ClickGivesTheMaterialImageTheStandardSizeUnlessLockedOrThreeHundredWide) {
    struct Case {
        double width;
        bool locked;
        double widthAfter;
        double heightAfter;
    } cases[] = {
        {100, false, 245, 200}, {299, false, 245, 200}, {300, false, 300, 120},
        {301, false, 245, 200}, {640, false, 245, 200}, {640, true, 640, 120},
    };
    for (const auto& c : cases) {
        window.picSmall.setWidth(c.width);
        // The height is set again on every round, so a kept size shows as 120 and is not left over
        // from the previous case.
        window.picSmall.setHeight(120);
        window.ckLock.setValue(c.locked ? 1 : 0);
        window.Picture2.userClick();
        EXPECT_EQ(window.picSmall.Width(), c.widthAfter) << c.width;
        EXPECT_EQ(window.picSmall.Height(), c.heightAfter) << c.width;
    }
}

TEST_F(Palette, DoubleClickSamplesAndRenamesOnceThenColoursTheWindow) {
    window.ckIncrement.setValue(1);
    window.TextLoops.setText(QStringLiteral("2"));
    window.textProfileName.setText(QStringLiteral("Color_2"));
    // A real double click: MouseDown, MouseUp, Click, DblClick, MouseUp.
    formsTest::doubleClick(window.Picture2.clientWidget(), QPointF(5, 6));
    // The double click colours the form itself with the pixel under the pointer.
    EXPECT_EQ(window.BackColor(), fixtureColour(5, 6));
    EXPECT_EQ(window.Frame2.BackColor(), fixtureColour(5, 6));
    // Nine empty slots and a single counter step, 2 to 3, show that the press sampled once and the
    // click renamed once.
    EXPECT_EQ(slotTexts().count(QString()), 9);
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Color_3"));
}

TEST_F(Palette, HoverOverTheMaterialImageShowsItsSizeOrTheSamplingHint) {
    window.picSmall.setPicture(fixturePicture(6, 5));
    window.picSmall.setWidth(245);
    window.picSmall.setHeight(200);
    // The caption is changed first, so that the hover's reset of the caption can be seen.
    window.setCaption(QStringLiteral("something else"));
    window.picSmall.userMouseMove(0, 0, QPointF(4, 1));
    EXPECT_EQ(window.Frame2.BackColor(), fixtureColour(4, 1));
    EXPECT_EQ(window.Caption(), QStringLiteral("Roduvid Uroroz Avoduvi"));
    // The size is given as height then width: height 200 and width 245 read "200X245".
    EXPECT_EQ(window.picSmall.ToolTipText(),
              QStringLiteral("200X245 Preview of material image to save; right-click to send to "
                             "Sampling Canvas"));
    // Once FramePics is visible, the hover shows the sampling hint instead of the size.
    window.FramePics.setVisible(true);
    window.picSmall.userMouseMove(0, 0, QPointF(4, 1));
    EXPECT_EQ(window.picSmall.ToolTipText(),
              QStringLiteral("Pick image point to sample pixel color at that image location"));
}

TEST_F(Palette, RightButtonSendsTheMaterialImageToTheCanvasAndMiddleDoesNothing) {
    window.picSmall.setPicture(fixturePicture(6, 5));
    window.picSmall.setWidth(60);
    window.picSmall.setHeight(50);
    // Kept so the test can check that sending to the canvas leaves Picture3 unchanged.
    const forms::Picture undo = window.Picture3.Picture();

    // Button 4 (the middle button) sends nothing to the canvas and adds nothing to List1.
    window.picSmall.userMouseDown(4, 0, QPointF(1, 1));
    EXPECT_TRUE(window.PicImage.Picture().isNothing());
    EXPECT_EQ(window.List1.ListCount(), 0);

    window.picSmall.userMouseDown(2, 0, QPointF(1, 1));
    // The whole material image, its background included, not only its picture.
    EXPECT_EQ(window.PicImage.Picture().pixelWidth(), 60);
    EXPECT_EQ(window.PicImage.Picture().pixelHeight(), 50);
    // Pixel (1,1) is the fixture's own colour (5, 7, 99), which shows the picture was carried over
    // unscaled.
    EXPECT_EQ(window.PicImage.Picture().image().pixel(1, 1), qRgb(5, 7, 99));
    EXPECT_TRUE(window.Picture().sharesImageWith(window.PicImage.Picture()));
    EXPECT_EQ(window.Picture3.Picture(), undo);
    EXPECT_EQ(slotTexts(), QStringList(10, QString()));
}

TEST_F(Palette, ColourSendTypesTheFaceWithTheSlotTextAsATripleOrAString) {
    // The slot's text reaches the block unchanged; line 9 shows how it is typed.
    struct Case {
        const char* slot;
        const char* line9;
    } cases[] = {
        {"255,128,0", "(new_face.material = Sketchup::Color.new 255,128,0)"},
        {"0,0,0; UI.messagebox(\"hi\")",
         R"x((new_face.material = Sketchup::Color.new "0,0,0; UI.messagebox(\"hi\")"))x"},
        {"", R"x((new_face.material = Sketchup::Color.new ""))x"},
    };
    // Each case uses its own slot, 0, 1 and 2 in turn, so a text left over from the previous case
    // cannot match.
    std::int16_t index = 0;
    for (const auto& c : cases) {
        // Cleared before each click, so the single block checked is this click's block.
        console.blocks.clear();
        window.Text2x(index).setText(QString::fromUtf8(c.slot));
        window.cmdColor(index).userClick();
        ASSERT_EQ(console.blocks.size(), 1u) << c.slot;
        EXPECT_EQ(console.blocks[0], sketchup::colouredFaceBlock(c.slot));
        // The carriage returns on both sides make the match cover the whole line, not just part of
        // one.
        EXPECT_NE(console.blocks[0].find(std::string("\r") + c.line9 + "\r"), std::string::npos)
            << c.slot;
        ++index;
    }

    console.blocks.clear();
    // With no console, the message is shown and no block is typed.
    console.consolePresent = false;
    fake.messages.expectMsgBox(QStringLiteral("Make sure the Ruby Console is visible"));
    window.cmdColor(0).userClick();
    EXPECT_TRUE(console.blocks.empty());

    // A send cut short says so.
    console.consolePresent = true;
    // The focus is reported lost before any block is recorded, so the send stops with nothing
    // typed and only its message shown.
    console.focusLostAfterBlocks = 0;
    fake.messages.expectMsgBox(
        QStringLiteral("The send to SketchUp stopped: the Ruby Console lost the keyboard focus or "
                       "was closed, or a key could not be typed. SketchUp may hold part of the "
                       "send."));
    window.cmdColor(0).userClick();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_TRUE(console.blocks.empty());
}

TEST_F(Palette, ClearEmptiesTheSlotsAndTheListAndKeepsTheSwatch) {
    window.picSmall.setPicture(fixturePicture(6, 5));
    // The first sample goes through the material image, so it fills a slot and List1. The second
    // fills another slot, so Command4 has both to clear.
    window.picSmall.userMouseDown(1, 0, QPointF(1, 2));
    sampleAt(3, 3);
    window.Command4.userClick();
    EXPECT_EQ(slotTexts(), QStringList(10, QString()));
    for (std::int16_t k = 0; k < 10; ++k) {
        EXPECT_EQ(window.cmdColor(k).BackColor(), 0u) << k;
    }
    EXPECT_EQ(window.List1.ListCount(), 0);
    // The clear leaves the swatch and pixelValuePub at the last sample, (3, 3).
    EXPECT_EQ(window.Frame2.BackColor(), fixtureColour(3, 3));
    EXPECT_EQ(window.pixelValuePub.toDouble(), double(fixtureColour(3, 3)));
}

} // namespace
