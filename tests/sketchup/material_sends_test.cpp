// The tool strip's material sends on the main window, with a recording console.
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::FrmVodE;

// Every send types these three lines first, as block 0, before the block that adds or looks up the
// material; the tests compare blocks[0] with this text.
const std::string opening = "(model = Sketchup::active_model)\r(model.entities.count)\r"
                            "(materials = model.materials)\r";
// The message expected whenever focusLostAfterBlocks cuts a send short after typing has begun,
// whichever of the two buttons started it.
const QString sendStopped = QStringLiteral(
    "The send to SketchUp stopped: the Ruby Console lost the keyboard focus or was closed, or a "
    "key could not be typed. SketchUp may hold part of the send.");

// Each test gets its own window, scripted services and recording console. consoleScope is built
// from console, so the window's sends are recorded in console.blocks and console.activations.
class MaterialSends : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Two images, one with a second dot in its name. The mode-toggle test selects Wood.oak.jpg
        // and expects the name box to read "Wood", so the name ends at the first dot.
        for (const char* name : {"Art_12.jpg", "Wood.oak.jpg"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not really a picture");
        }
    }

    // The file list shows the folder with the two images (or an empty one).
    void showImages(bool any = true) {
        window.File5.setPattern(QStringLiteral("*.jpg"));
        // With any false, the list points at a real but empty folder. The check cases use this to
        // stand for no image directory chosen.
        window.File5.setPath(any ? folder.path() : emptyFolder.path());
    }

    // Selects a file without opening it: only the selection matters here.
    void select(const QString& fileName) {
        // Clearing the Click handler keeps setListIndex from opening the file, so only the
        // selection changes.
        window.File5.Click = nullptr;
        // Every entry equal to fileName is selected. A name that is not listed leaves the
        // selection unchanged, and the ASSERT below then fails.
        for (std::int32_t i = 0; i < window.File5.ListCount(); ++i) {
            if (window.File5.List(i) == fileName) {
                window.File5.setListIndex(i);
            }
        }
        ASSERT_EQ(window.File5.FileName(), fileName);
    }

    QTemporaryDir folder;
    // Never written to, so showImages(false) always gives the list a folder with no images.
    QTemporaryDir emptyFolder;
    forms::testing::ScriptedServices fake;
    FrmVodE window;
    platform::RecordingConsoleTyper console;
    // Declared after console: members are built in declaration order and destroyed in reverse, so
    // the scope never outlives the typer it holds.
    sketchup::ConsoleTyperScope consoleScope{console};
};

TEST_F(MaterialSends, ChecksShowTheirMessageSetTheNameBoxAndTypeNothing) {
    // One row per check. An empty name box is filled with a placeholder: "Enter Image Name" in
    // send mode, or the quoted "\"EnterMaterialName\"" in re-texture mode. A name already typed is
    // kept as it was.
    struct Case {
        bool reTexture;
        const char* nameBox;
        bool images;
        const char* message;
        const char* nameBoxAfter;
    } cases[] = {
        {false, "", false,
         "Select image directory, and name material before sending materials to SketchUp",
         "Enter Image Name"},
        {false, "", true, "Enter image name before sending material to SketchUp",
         "Enter Image Name"},
        {false, "Art_12", false,
         "Select directory with images before sending materials to SketchUp", "Art_12"},
        {true, "", false,
         "Select directory and image before applying texture and enter exact material name (in "
         "quotes) before changing its texture in SketchUp",
         "\"EnterMaterialName\""},
        {true, "", true, "Enter material name before changing its texture in SketchUp",
         "\"EnterMaterialName\""},
        {true, "\"Art_12\"", false,
         "Select directory with images before applying texture to SketchUp", "\"Art_12\""},
    };
    for (const auto& c : cases) {
        // All cases share one window, so each row sets the list and the name box again before it
        // queues its expected message.
        showImages(c.images);
        window.textProfileName.setText(QString::fromUtf8(c.nameBox));
        fake.messages.expectMsgBox(QString::fromUtf8(c.message));
        if (c.reTexture) {
            window.Command7_Click();
        } else {
            window.Command6_Click();
        }
        EXPECT_TRUE(fake.messages.allShown()) << c.message;
        EXPECT_EQ(window.textProfileName.Text().toStdString(), c.nameBoxAfter);
    }
    // After all six rows, nothing has been typed and the console was never activated, so each
    // check stops the send before activation.
    EXPECT_EQ(console.activations, 0);
    EXPECT_TRUE(console.blocks.empty());
}

// Worked case: the first click fails the check and writes "Enter Image Name" into the box. The
// second click passes the check with that placeholder, which then becomes the material's name.
TEST_F(MaterialSends, AfterAFailedCheckASecondClickSendsThePlaceholderName) {
    showImages();
    window.PubPath = QStringLiteral("/lib/a.jpg");
    window.textProfileName.setText(QString());
    fake.messages.expectMsgBox(
        QStringLiteral("Enter image name before sending material to SketchUp"));
    window.Command6.userClick();
    EXPECT_TRUE(console.blocks.empty());
    window.Command6.userClick();
    // Two blocks, the opening and the add block, because no size was asked for.
    ASSERT_EQ(console.blocks.size(), 2u);
    EXPECT_EQ(console.blocks[1],
              "(material = nil)\r(material = materials.add \"Enter Image Name\")\r"
              "(material.texture = \"/lib/a.jpg\")\r");
}

// Units index 1 is feet, so 2.5 is typed as 2.5 × 12 = 30. The blanks around " Art_12 " are
// trimmed before the name is quoted.
TEST_F(MaterialSends, SendButtonAddsTheMaterialWithItsSize) {
    showImages();
    window.PubPath = QStringLiteral("/home/ana/Support/Materials/Art/Art_12.jpg");
    window.textProfileName.setText(QStringLiteral(" Art_12 "));
    window.ckSize.setValue(1);
    window.TextMatSize.setText(QStringLiteral("2.5"));
    window.optUnits(1).setValue(true);
    window.Command6.userClick();
    EXPECT_EQ(console.activations, 1);
    ASSERT_EQ(console.blocks.size(), 3u);
    EXPECT_EQ(console.blocks[0], opening);
    EXPECT_EQ(console.blocks[1],
              "(material = nil)\r(material = materials.add \"Art_12\")\r"
              "(material.texture = \"/home/ana/Support/Materials/Art/Art_12.jpg\")\r");
    EXPECT_EQ(console.blocks[2], "(material.texture.size=30)\r");
}

// Re-texture sends four blocks: the opening, a look-up by the quoted name, the texture, and the
// size. 5 metres at index 2 becomes 5 / 0.0254 = 196.85.
TEST_F(MaterialSends, ReTextureButtonLooksUpTheQuotedName) {
    showImages();
    window.PubPath = QStringLiteral("/lib/Bio/moss.jpg");
    window.textProfileName.setText(QStringLiteral("\"Brick_4\""));
    window.ckSize.setValue(1);
    window.TextMatSize.setText(QStringLiteral("5"));
    window.optUnits(2).setValue(true);
    window.Command7_Click();
    ASSERT_EQ(console.blocks.size(), 4u);
    EXPECT_EQ(console.blocks[1],
              "(material = nil)\r(material = Sketchup.active_model.materials[\"Brick_4\"])\r");
    EXPECT_EQ(console.blocks[2], "(material.texture = \"/lib/Bio/moss.jpg\")\r");
    EXPECT_EQ(console.blocks[3], "(material.texture.size=196.85)\r");
}

TEST_F(MaterialSends, MissingConsoleOrASendCutShortIsTold) {
    showImages();
    window.PubPath = QStringLiteral("/lib/a.jpg");
    window.textProfileName.setText(QStringLiteral("Art_12"));

    // With no console, both buttons show the same console message and type nothing.
    console.consolePresent = false;
    fake.messages.expectMsgBox(QStringLiteral("Make sure the Ruby Console is visible"));
    window.Command6_Click();
    EXPECT_TRUE(fake.messages.allShown());
    fake.messages.expectMsgBox(QStringLiteral("Make sure the Ruby Console is visible"));
    window.Command7_Click();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_TRUE(console.blocks.empty());

    // Lost focus after the opening block: the send ends there and says so.
    console.consolePresent = true;
    // The recording typer reports lost focus after one block, so only the opening block arrives
    // before the stop message.
    console.focusLostAfterBlocks = 1;
    fake.messages.expectMsgBox(sendStopped);
    window.Command6_Click();
    EXPECT_EQ(console.blocks.size(), 1u);
    // Cleared so that the next count covers only the re-texture send.
    console.blocks.clear();
    fake.messages.expectMsgBox(sendStopped);
    window.Command7_Click();
    EXPECT_EQ(console.blocks.size(), 1u);
    EXPECT_TRUE(fake.messages.allShown());
    // Four in all: two console messages and two stop messages, with no extra message from any
    // send.
    EXPECT_EQ(fake.messages.shown.size(), 4u);
}

// The size is checked before anything is typed: at the edge of what a double holds the
// size line is typed as Ruby reads it back; past it (the number typed, the size in
// inches, or its text rounded to 15 digits, which Ruby would read as Infinity) the send
// names the size and types nothing at all, the material included.
TEST_F(MaterialSends, ASizeThatCannotBeSentIsToldAndNothingIsTyped) {
    // Worked limits: 1.49807761238526e307 feet × 12 = 1.79769313486231e308, which is still sent,
    // while 1.5e307 × 12 is past the largest double and is refused. 1.7976931348623157e308 would
    // be typed as 1.79769313486232E+308, which is past the limit. 1e-400 underflows and is sent as
    // 0.
    struct Case {
        const char* text;
        int unit;         // 0 inches, 1 feet, 2 metres
        const char* sent; // the size as typed; nullptr: refused
    } cases[] = {
        {"1.79769313486231e308", 0, "1.79769313486231E+308"},
        {"-1.79769313486231e308", 0, "-1.79769313486231E+308"},
        {"1.7976931348623157e308", 0, nullptr},
        {"-1.7976931348623157e308", 0, nullptr},
        {"1e400", 0, nullptr},
        {"-1e400", 0, nullptr},
        {"1e400 in", 0, nullptr},
        {"1e-400", 0, "0"},
        {"1.49807761238526e307", 1, "1.79769313486231E+308"},
        {"1.5e307", 1, nullptr},
        {"1e400", 1, nullptr},
        {"4.56614969484966e306", 2, "1.79769313486231E+308"},
        {"4.56614969484967e306", 2, nullptr},
        {"1e308", 2, nullptr},
        {"1e400", 2, nullptr},
    };
    showImages();
    window.PubPath = QStringLiteral("/lib/a.jpg");
    window.ckSize.setValue(1);
    // Each size is tried with both buttons, so the new-material and re-texture paths are checked
    // against the same limit.
    for (const auto& c : cases) {
        for (const bool reTexture : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + " unit " + std::to_string(c.unit) +
                         (reTexture ? " re-texture" : " new material"));
            window.textProfileName.setText(reTexture ? QStringLiteral("\"A\"")
                                                     : QStringLiteral("A"));
            window.TextMatSize.setText(QString::fromUtf8(c.text));
            window.optUnits(std::int16_t(c.unit)).setValue(true);
            // The console and the message record carry over between rows, so both are reset before
            // each click.
            console.activations = 0;
            console.blocks.clear();
            fake.messages.shown.clear();
            if (!c.sent) {
                fake.messages.expectMsgBox(QStringLiteral("Cannot send: the texture size \"") +
                                           QString::fromUtf8(c.text) +
                                           QStringLiteral("\" is too large"));
            }
            (reTexture ? window.Command7 : window.Command6).userClick();
            EXPECT_TRUE(fake.messages.allShown());
            if (c.sent) {
                EXPECT_TRUE(fake.messages.shown.empty());
                EXPECT_EQ(console.activations, 1);
                // The size block is always the last one: third for a new material, fourth for a
                // re-texture.
                ASSERT_EQ(console.blocks.size(), reTexture ? 4u : 3u);
                EXPECT_EQ(console.blocks.back(),
                          "(material.texture.size=" + std::string(c.sent) + ")\r");
            } else {
                EXPECT_EQ(fake.messages.shown.size(), 1u);
                // A refused size leaves the console unactivated, so even the opening and add
                // blocks are never typed.
                EXPECT_EQ(console.activations, 0);
                EXPECT_EQ(console.blocks, std::vector<std::string>{});
            }
        }
    }
}

TEST_F(MaterialSends, ModeToggleSwitchesButtonsNameBoxAndTooltip) {
    showImages();
    select(QStringLiteral("Wood.oak.jpg"));
    ASSERT_TRUE(window.Command6.Visible());
    ASSERT_FALSE(window.Command7.Visible());

    // The toggle swaps which send button is visible, and it replaces the name box's colour, text
    // and tooltip.
    window.cmdReMat.userClick();
    EXPECT_TRUE(window.Command7.Visible());
    EXPECT_FALSE(window.Command6.Visible());
    EXPECT_EQ(window.textProfileName.BackColor(), 0x800080u);
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("\"\""));
    EXPECT_EQ(
        window.textProfileName.ToolTipText(),
        QStringLiteral(
            "Enter \" Material Name \" to attach new texture to as currently selected image"));

    // The two quotes pass the checks and look up the material with the empty name.
    window.PubPath = QStringLiteral("/lib/a.jpg");
    // The two quotes alone pass every check. They look up the material with the empty name, and
    // three blocks are sent because no size was asked for.
    window.Command7.userClick();
    ASSERT_EQ(console.blocks.size(), 3u);
    EXPECT_EQ(console.blocks[1],
              "(material = nil)\r(material = Sketchup.active_model.materials[\"\"])\r");

    window.cmdReMat.userClick();
    EXPECT_FALSE(window.Command7.Visible());
    EXPECT_TRUE(window.Command6.Visible());
    EXPECT_EQ(window.textProfileName.BackColor(), 0x000000u);
    // Switching back fills the box from the selected Wood.oak.jpg, up to its first dot.
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Wood"));
    EXPECT_EQ(window.textProfileName.ToolTipText(),
              QStringLiteral("Fast Save: Select/Enter file and material name for save; select "
                             "Increment Checkbox to increment"));
}

} // namespace
