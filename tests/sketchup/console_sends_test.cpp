#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::ConsoleTyper;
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
    EXPECT_EQ(console.blocks[1], "(material = materials.add \"Art_12\")\r"
                                 R"(material.texture = "C:\\Lib\\Art\\Art_12.jpg")"
                                 "\r");
}

TEST(ConsoleSends, SizeBlockFollowsWithTheUnitFactor) {
    struct Case {
        SizeRequest size;
        const char* typed;
    } cases[] = {
        {{"abc", true, false, false}, "(material.texture.size=0)\r"},
        {{"2.5", false, true, false}, "(material.texture.size=30)\r"},
        {{"5", false, false, true}, "(material.texture.size=196.85)\r"},
        {{"5", true, false, false}, "(material.texture.size=5)\r"},
        {{"5", false, true, false}, "(material.texture.size=60)\r"},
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
              "(material = materials.add \"\")\rmaterial.texture = \"/a.jpg\"\r");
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

// A send cut short in the middle of a line leaves the start of that line in the
// console; the next send ends it with a Return, so that it runs on its own. Every such
// start of every line a send types, run after the whole lines before it (as the
// console would have run them), must do nothing: no call that reaches the model, no
// file written. Only the whole line may act.
TEST(ConsoleSends, EveryCutOfALineDoesNothingWhenItRunsAlone) {
    const std::string marker = "/tmp/rarevo-cut-wrote";
    const std::string writeMarker = "File.write(\"" + marker + "\", \"\")";
    const std::string path = "/home/ana/Support/Materials/Art/Art_12.jpg";
    const std::string hostileName = "x\"; " + writeMarker + "; \"x";
    const std::string hostilePath = "/tmp/#{" + writeMarker + "}\\.jpg";
    struct Send {
        const char* what;
        std::function<void(ConsoleTyper&)> type;
    } sends[] = {
        {"new material",
         [&](ConsoleTyper& c) { sketchup::sendNewMaterial(c, "Art_12", path, std::nullopt); }},
        {"new material with its size",
         [&](ConsoleTyper& c) {
             sketchup::sendNewMaterial(c, "Art_12", path, SizeRequest{"5", false, false, true});
         }},
        {"new material of a hostile name and path",
         [&](ConsoleTyper& c) {
             sketchup::sendNewMaterial(c, hostileName, hostilePath,
                                       SizeRequest{"2.5", false, true, false});
         }},
        {"new texture",
         [&](ConsoleTyper& c) { sketchup::sendNewTexture(c, "\"Brick_4\"", path, std::nullopt); }},
        {"new texture with its size",
         [&](ConsoleTyper& c) {
             sketchup::sendNewTexture(c, hostileName, path, SizeRequest{"1.5e20"});
         }},
        {"file of a batch",
         [&](ConsoleTyper& c) {
             c.activate();
             sketchup::typeNewMaterial(c, "Brick_wall_0012", path);
             sketchup::typeSizeIfAsked(c, SizeRequest{"12.5", false, true, false});
         }},
        {"colour triple", [](ConsoleTyper& c) { sketchup::sendColouredFace(c, "255,128,0"); }},
        {"colour text",
         [&](ConsoleTyper& c) { sketchup::sendColouredFace(c, "0,0,0; " + writeMarker); }},
        {"empty colour slot", [](ConsoleTyper& c) { sketchup::sendColouredFace(c, ""); }},
    };
    std::filesystem::remove(marker);
    for (const auto& send : sends) {
        RecordingConsoleTyper console;
        send.type(console);
        std::vector<std::string> lines;
        for (const Record& line : standin::lineRecords(console.typed())) {
            lines.push_back(line.value);
        }
        ASSERT_EQ(console.typed().back(), '\r') << send.what;

        // One console session: before each cut, the whole lines before it.
        std::vector<std::string> run;
        std::vector<bool> isCut;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            for (std::size_t length = 1; length < lines[k].size(); ++length) {
                run.insert(run.end(), lines.begin(), lines.begin() + std::ptrdiff_t(k));
                isCut.insert(isCut.end(), k, false);
                run.push_back(lines[k].substr(0, length));
                isCut.push_back(true);
            }
        }
        std::string session;
        for (const std::string& line : run) {
            session += line + '\r';
        }
        std::vector<std::string> harmful;
        std::size_t ran = 0; // lines run so far; a record belongs to the last of them
        for (const Record& r : standin::runTyped(session)) {
            if (r.kind == "line") {
                ++ran;
                continue;
            }
            ASSERT_TRUE(ran > 0 && ran <= run.size()) << send.what << ": " << r.kind;
            if (isCut[ran - 1] && r.kind != "error") {
                harmful.push_back("\"" + run[ran - 1] + "\": " + r.kind + " " + r.value);
            } else if (!isCut[ran - 1] && r.kind == "error") {
                ADD_FAILURE() << send.what << ": the whole line \"" << run[ran - 1]
                              << "\" failed: " << r.value;
            }
        }
        EXPECT_EQ(ran, run.size()) << send.what;
        EXPECT_TRUE(harmful.empty())
            << send.what << ": " << harmful.size() << " cuts acted, the first: " << harmful.front();
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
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
