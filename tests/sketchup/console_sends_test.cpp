#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using platform::ConsoleTyper;
using platform::RecordingConsoleTyper;
using platform::SendError;
using sketchup::SizeRequest;
using standin::Record;

const std::string opening = "(model = Sketchup::active_model)\r(model.entities.count)\r"
                            "(materials = model.materials)\r";

TEST(ConsoleSends, NewMaterialTypesTheOpeningAndAddBlocksAfterOneActivation) {
    RecordingConsoleTyper console;
    sketchup::sendNewMaterial(console, "  Art_12 ", R"(C:\Lib\Art\Art_12.jpg)", std::nullopt);
    EXPECT_EQ(console.activations, 1);
    ASSERT_EQ(console.blocks.size(), 2u);
    EXPECT_EQ(console.blocks[0], opening);
    EXPECT_EQ(console.blocks[1], "(material = nil)\r(material = materials.add \"Art_12\")\r"
                                 R"((material.texture = "C:\\Lib\\Art\\Art_12.jpg"))"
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
    EXPECT_EQ(console.blocks[1],
              "(material = nil)\r(material = Sketchup.active_model.materials[\"Brick_4\"])\r");
    EXPECT_EQ(console.blocks[2], "(material.texture = \"/lib/Bio/moss.jpg\")\r");
}

TEST(ConsoleSends, EdgeNamesOfTheNameBox) {
    // Blanks only: a material with the empty name.
    RecordingConsoleTyper blanks;
    sketchup::sendNewMaterial(blanks, "   ", "/a.jpg", std::nullopt);
    EXPECT_EQ(
        blanks.blocks.at(1),
        "(material = nil)\r(material = materials.add \"\")\r(material.texture = \"/a.jpg\")\r");
    // The placeholder left in place looks up "EnterMaterialName".
    RecordingConsoleTyper placeholder;
    sketchup::sendNewTexture(placeholder, "\"EnterMaterialName\"", "/a.jpg", std::nullopt);
    EXPECT_EQ(
        placeholder.blocks.at(1),
        "(material = nil)\r(material = Sketchup.active_model.materials[\"EnterMaterialName\"])\r");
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
// variable of the console bound to another value, no file written. Only the whole line
// may act.
TEST(ConsoleSends, EveryCutOfALineDoesNothingWhenItRunsAlone) {
    const standin::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string marker = (dir.path() / "cut-wrote").string();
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
        std::string acted;
        for (const std::string& cut : harmful) {
            acted += "\n  " + cut;
        }
        EXPECT_TRUE(harmful.empty())
            << send.what << ": " << harmful.size() << " cuts acted:" << acted;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A whole line may fail in the console too: a terminal keeps only the first 4,095
// characters of a line (the cut line is then a syntax error), and SketchUp may refuse a
// statement. The line that adds, looks up or draws what a send works on may fail so;
// the lines after it must then fail as well, never act on the material or the face an
// earlier send left in the console's variables. Each case runs, in one console, a
// material and a face sent whole, then the send whose line fails.
TEST(ConsoleSends, ALineThatFailsInTheConsoleLeavesWhatEarlierSendsMadeAlone) {
    constexpr std::size_t terminalLine = 4095;
    std::string cyrillic; // 1,100 x "Я": too long for a terminal's line even when escaped
    for (int i = 0; i < 1100; ++i) {
        cyrillic += "\xd0\xaf";
    }
    const std::string longName = "Brick_" + std::string(5000, 'N');
    const SizeRequest size{"5"};
    struct Case {
        const char* what;
        std::function<void(ConsoleTyper&)> type;
        // The line that fails: the first one holding this text.
        const char* failing;
        bool cut; // cut by the terminal, else it raises
    } cases[] = {
        {"new material, its add line cut",
         [&](ConsoleTyper& c) { sketchup::sendNewMaterial(c, cyrillic, "/lib/Brick.jpg", size); },
         "materials.add", true},
        {"new material, its add line raising",
         [&](ConsoleTyper& c) { sketchup::sendNewMaterial(c, "Brick", "/lib/Brick.jpg", size); },
         "materials.add", false},
        {"new texture, its look-up cut",
         [&](ConsoleTyper& c) {
             sketchup::sendNewTexture(c, "\"" + longName + "\"", "/lib/Brick.jpg", size);
         },
         "materials[", true},
        {"new texture, its look-up raising",
         [&](ConsoleTyper& c) { sketchup::sendNewTexture(c, "\"Brick\"", "/lib/Brick.jpg", size); },
         "materials[", false},
        {"file of a batch, its add line raising",
         [&](ConsoleTyper& c) {
             c.activate();
             sketchup::typeNewMaterial(c, "Brick", "/lib/Brick.jpg");
             sketchup::typeSizeIfAsked(c, size);
         },
         "materials.add", false},
        {"coloured face, its face line raising",
         [](ConsoleTyper& c) { sketchup::sendColouredFace(c, "255,128,0"); }, "add_face", false},
    };

    RecordingConsoleTyper earlier;
    sketchup::sendNewMaterial(earlier, "Wood", "/lib/Wood.jpg", SizeRequest{"2"});
    sketchup::sendColouredFace(earlier, "10,20,30");
    const std::size_t earlierLines = standin::lineRecords(earlier.typed()).size();
    const std::string square = "[[1, 1, 0], [2, 1, 0], [2, 2, 0], [1, 2, 0]]";
    const std::vector<Record> earlierEffects = {
        {"add", "Wood"},
        {"texture", "/lib/Wood.jpg", "Wood"},
        {"size", "2", "Wood"},
        {"face", square},
        {"color", "[10, 20, 30]"},
        {"front", "[10, 20, 30]", "face 1"},
        {"back", "[10, 20, 30]", "face 1"},
    };

    for (const auto& c : cases) {
        RecordingConsoleTyper send;
        c.type(send);
        const std::vector<Record> lines = standin::lineRecords(send.typed());
        const auto failing = std::find_if(lines.begin(), lines.end(), [&](const Record& line) {
            return line.value.find(c.failing) != std::string::npos;
        });
        ASSERT_NE(failing, lines.end()) << c.what;
        const std::size_t failingIndex = std::size_t(failing - lines.begin());
        standin::ConsoleFaults faults{terminalLine, 0};
        if (c.cut) {
            ASSERT_GT(failing->value.size(), terminalLine) << c.what;
        } else {
            faults.failLine = earlierLines + failingIndex + 1;
        }

        const std::vector<Record> records =
            standin::runTyped(earlier.typed() + send.typed(), faults);
        // The records of the earlier sends, and those of the failing one.
        std::size_t ran = 0;
        const auto split = std::find_if(records.begin(), records.end(), [&](const Record& r) {
            return r.kind == "line" && ++ran > earlierLines;
        });
        EXPECT_EQ(standin::effects(std::vector<Record>(records.begin(), split)), earlierEffects)
            << c.what;
        const std::vector<Record> effects =
            standin::effects(std::vector<Record>(split, records.end()));
        // The failing line and every line after it failed, and nothing reached the model
        // (a colour made for a face that is not there changes nothing).
        std::vector<Record> acted;
        std::copy_if(effects.begin(), effects.end(), std::back_inserter(acted),
                     [](const Record& r) { return r.kind != "error" && r.kind != "color"; });
        EXPECT_EQ(acted, std::vector<Record>{}) << c.what;
        const auto failed = std::count_if(effects.begin(), effects.end(),
                                          [](const Record& r) { return r.kind == "error"; });
        EXPECT_EQ(std::size_t(failed), lines.size() - failingIndex) << c.what;
    }
}

// The size block is built before the console is activated: a size that cannot be sent
// stops the send before anything is typed, and the error carries the size text as
// entered, for the message that names it.
TEST(ConsoleSends, ASizeThatCannotBeSentStopsTheSendBeforeTheConsoleIsActivated) {
    const SizeRequest sizes[] = {
        {"1e308", false, false, true},
        {"1e400", true, false, false},
        {"1.7976931348623157e308 in", true, false, false},
    };
    for (const SizeRequest& size : sizes) {
        for (const bool reTexture : {false, true}) {
            SCOPED_TRACE(std::string(size.text) + (reTexture ? " re-texture" : " new material"));
            RecordingConsoleTyper console;
            try {
                if (reTexture) {
                    sketchup::sendNewTexture(console, "\"A\"", "/a.jpg", size);
                } else {
                    sketchup::sendNewMaterial(console, "A", "/a.jpg", size);
                }
                ADD_FAILURE() << "no error";
            } catch (const SendError& e) {
                EXPECT_EQ(e.number, platform::sendErr::overflow);
                EXPECT_EQ(e.description, size.text);
            }
            EXPECT_EQ(console.activations, 0);
            EXPECT_EQ(console.blocks, std::vector<std::string>{});
        }
    }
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
    const standin::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string marker = (dir.path() / "pwned").string();
    const std::vector<std::string> texts = {
        "quote\"inside",
        "ends with backslash\\",
        "#{1+1}",
        "x\"; system(\"touch " + marker + "\"); \"x",
        "tilde~",
        "plus+",
        "percent%",
        "paren(",
        "brace{",
        "new\nline",
        "Mat\xc3\xa9riau \xe6\x9c\xa8",
        "/home/ana/Lib/Art/x~y+z%(1){2}.jpg",
    };
    for (const auto& name : texts) {
        const std::string& path = name; // the same hostile text as a path
        RecordingConsoleTyper console;
        sketchup::sendNewMaterial(console, name, path, SizeRequest{"2.5", false, true, false});
        sketchup::sendNewTexture(console, name, path, SizeRequest{"5", false, false, true});
        auto effects = standin::effects(standin::runTyped(console.typed()));
        std::vector<Record> expected = {{"add", name},           {"texture", path, name},
                                        {"size", "30", name},    {"lookup", name},
                                        {"texture", path, name}, {"size", "196.85", name}};
        EXPECT_EQ(effects, expected) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

} // namespace
