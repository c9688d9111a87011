#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingConsoleTyper;
using platform::SendError;
using sketchup::SizeRequest;
using standin::Record;

const std::string opening =
    "model = Sketchup::active_model\rmodel.entities.count\rmaterials = model.materials\r";

TEST(ConsoleSends, NewMaterialTypesTheOpeningAndAddBlocksAfterOneActivation) {
    RecordingConsoleTyper console;
    sketchup::sendNewMaterial(console, "  Art_12 ", R"(C:\Lib\Art\Art_12.jpg)", std::nullopt);
    EXPECT_EQ(console.activations, 1);
    ASSERT_EQ(console.blocks.size(), 2u);
    EXPECT_EQ(console.blocks[0], opening);
    EXPECT_EQ(console.blocks[1], "material = materials.add \"Art_12\"\r"
                                 R"(material.texture = "C:\\Lib\\Art\\Art_12.jpg")"
                                 "\r");
}

TEST(ConsoleSends, SizeBlockFollowsWithTheUnitFactor) {
    struct Case {
        SizeRequest size;
        const char* typed;
    } cases[] = {
        {{"abc", true, false, false}, "material.texture.size=0\r"},
        {{"2.5", false, true, false}, "material.texture.size=30\r"},
        {{"5", false, false, true}, "material.texture.size=196.85\r"},
        {{"5", true, false, false}, "material.texture.size=5\r"},
        {{"5", false, true, false}, "material.texture.size=60\r"},
    };
    for (const auto& c : cases) {
        RecordingConsoleTyper material;
        sketchup::sendNewMaterial(material, "Art_12", "/lib/Art_12.jpg", c.size);
        ASSERT_EQ(material.blocks.size(), 3u);
        EXPECT_EQ(material.blocks[2], c.typed);

        RecordingConsoleTyper texture;
        sketchup::sendNewTexture(texture, "\"Art_12\"", "/lib/Art_12.jpg", c.size);
        ASSERT_EQ(texture.blocks.size(), 4u);
        EXPECT_EQ(texture.blocks[3], c.typed);
    }
}

TEST(ConsoleSends, NewTextureLooksUpTheMaterialThenSetsTheTexture) {
    RecordingConsoleTyper console;
    sketchup::sendNewTexture(console, " \"Brick_4\" ", "/lib/Bio/moss.jpg", std::nullopt);
    EXPECT_EQ(console.activations, 1);
    ASSERT_EQ(console.blocks.size(), 3u);
    EXPECT_EQ(console.blocks[0], opening);
    EXPECT_EQ(console.blocks[1], "material = Sketchup.active_model.materials[\"Brick_4\"]\r");
    EXPECT_EQ(console.blocks[2], "material.texture = \"/lib/Bio/moss.jpg\"\r");
}

TEST(ConsoleSends, EdgeNamesOfTheNameBox) {
    // Blanks only: a material with the empty name.
    RecordingConsoleTyper blanks;
    sketchup::sendNewMaterial(blanks, "   ", "/a.jpg", std::nullopt);
    EXPECT_EQ(blanks.blocks.at(1),
              "material = materials.add \"\"\rmaterial.texture = \"/a.jpg\"\r");
    // The placeholder left in place looks up "EnterMaterialName".
    RecordingConsoleTyper placeholder;
    sketchup::sendNewTexture(placeholder, "\"EnterMaterialName\"", "/a.jpg", std::nullopt);
    EXPECT_EQ(placeholder.blocks.at(1),
              "material = Sketchup.active_model.materials[\"EnterMaterialName\"]\r");
}

TEST(ConsoleSends, NoConsoleIsErrorFiveAndNothingIsTyped) {
    RecordingConsoleTyper console;
    console.consolePresent = false;
    try {
        sketchup::sendNewMaterial(console, "Art_12", "/a.jpg", SizeRequest{"5"});
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_EQ(e.number, 5);
    }
    EXPECT_TRUE(console.blocks.empty());
    EXPECT_THROW(sketchup::sendNewTexture(console, "\"A\"", "/a.jpg", std::nullopt), SendError);
    EXPECT_TRUE(console.blocks.empty());
}

TEST(ConsoleSends, LostFocusEndsTheSendBeforeTheNextBlock) {
    RecordingConsoleTyper console;
    console.focusLostAfterBlocks = 2;
    try {
        sketchup::sendNewTexture(console, "\"A\"", "/a.jpg", SizeRequest{"5"});
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_NE(e.number, 5); // silent: not the console message
    }
    EXPECT_EQ(console.blocks.size(), 2u);
}

TEST(ConsoleSends, SizeOverflowEndsTheSendAfterTheAddBlock) {
    RecordingConsoleTyper console;
    try {
        sketchup::sendNewMaterial(console, "A", "/a.jpg", SizeRequest{"1e308", false, false, true});
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_EQ(e.number, platform::sendErr::overflow);
    }
    EXPECT_EQ(console.blocks.size(), 2u);
}

// Every hostile name and path, through both sends and a real Ruby: the material
// added or looked up, the texture and the size are exactly the inputs, and no line
// fails or runs anything else.
TEST(ConsoleSends, ColouredFaceIsOneBlockAfterOneActivation) {
    RecordingConsoleTyper console;
    sketchup::sendColouredFace(console, "255,128,0");
    EXPECT_EQ(console.activations, 1);
    ASSERT_EQ(console.blocks.size(), 1u);
    EXPECT_EQ(console.blocks[0], sketchup::colouredFaceBlock("255,128,0"));

    RecordingConsoleTyper missing;
    missing.consolePresent = false;
    try {
        sketchup::sendColouredFace(missing, "255,128,0");
        FAIL() << "no error";
    } catch (const SendError& e) {
        EXPECT_EQ(e.number, platform::sendErr::consoleNotActivated);
    }
    EXPECT_TRUE(missing.blocks.empty());
}

TEST(ConsoleSends, HostileNamesAndPathsArriveAsLiteralStrings) {
    const std::vector<std::string> texts = {
        "quote\"inside",
        "ends with backslash\\",
        "#{1+1}",
        "x\"; system(\"touch /tmp/rarevo-pwned\"); \"x",
        "tilde~",
        "plus+",
        "percent%",
        "paren(",
        "brace{",
        "new\nline",
        "Mat\xc3\xa9riau \xe6\x9c\xa8",
        "/home/ana/Lib/Art/x~y+z%(1){2}.jpg",
    };
    std::filesystem::remove("/tmp/rarevo-pwned");
    for (const auto& name : texts) {
        const std::string& path = name; // the same hostile text as a path
        RecordingConsoleTyper console;
        sketchup::sendNewMaterial(console, name, path, SizeRequest{"2.5", false, true, false});
        sketchup::sendNewTexture(console, name, path, SizeRequest{"5", false, false, true});
        auto effects = standin::effects(standin::runTyped(console.typed()));
        std::vector<Record> expected = {{"add", name},    {"texture", path}, {"size", "30"},
                                        {"lookup", name}, {"texture", path}, {"size", "196.85"}};
        EXPECT_EQ(effects, expected) << name;
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/rarevo-pwned"));
}

} // namespace
