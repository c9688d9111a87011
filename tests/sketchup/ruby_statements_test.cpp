#include "platform/x11/console_typer.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using sketchup::rubyStringLiteral;

// Every line is one statement between parentheses; the add and the look-up first set
// `material` to nil.
TEST(RubyStatements, BlocksOfTheProtocolAreExactlyTheseLines) {
    EXPECT_EQ(sketchup::openingBlock(), "(model = Sketchup::active_model)\r(model.entities.count)\r"
                                        "(materials = model.materials)\r");
    EXPECT_EQ(sketchup::addBlock("Art_12", R"(C:\Lib\Art\Art_12.jpg)"),
              "(material = nil)\r(material = materials.add \"Art_12\")\r"
              R"((material.texture = "C:\\Lib\\Art\\Art_12.jpg"))"
              "\r");
    EXPECT_EQ(sketchup::textureBlock("/home/ana/Support/Materials/Art/Art_12.jpg"),
              "(material.texture = \"/home/ana/Support/Materials/Art/Art_12.jpg\")\r");
    EXPECT_EQ(sketchup::sizeBlock(196.85), "(material.texture.size=196.85)\r");
}

TEST(RubyStatements, LookUpSendsAQuotedNameAsItIsAndQuotesAnyOtherText) {
    struct Case {
        const char* nameBox;
        const char* typed;
    } cases[] = {
        {R"("Wood")", R"(material = Sketchup.active_model.materials["Wood"])"},
        {R"("EnterMaterialName")",
         R"(material = Sketchup.active_model.materials["EnterMaterialName"])"},
        {R"("")", R"(material = Sketchup.active_model.materials[""])"},
        {"Wood", R"(material = Sketchup.active_model.materials["Wood"])"},
        // Text that is not one quoted name is never code: it becomes the name.
        {R"("a"].x;[")", R"(material = Sketchup.active_model.materials["a\"].x;["])"},
        {R"(")", R"(material = Sketchup.active_model.materials["\""])"},
        {"Wood\"", R"(material = Sketchup.active_model.materials["Wood\""])"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketchup::lookUpBlock(c.nameBox),
                  "(material = nil)\r(" + std::string(c.typed) + ")\r")
            << c.nameBox;
    }
}

TEST(RubyStatements, OrdinaryTextIsQuotedUnchangedAndBackslashesDoubled) {
    EXPECT_EQ(rubyStringLiteral("Art_12"), "\"Art_12\"");
    EXPECT_EQ(rubyStringLiteral(""), "\"\"");
    EXPECT_EQ(rubyStringLiteral("Metal_3 brushed (old).jpg"), "\"Metal_3 brushed (old).jpg\"");
    EXPECT_EQ(rubyStringLiteral(R"(D:\tex\pic.jpeg)"), R"("D:\\tex\\pic.jpeg")");
    EXPECT_EQ(rubyStringLiteral("a#b #"), "\"a#b #\"");
}

TEST(RubyStatements, HostileCharactersAreEscaped) {
    struct Case {
        std::string text;
        std::string literal;
    } cases[] = {
        {"a\"b", R"("a\"b")"},
        {"dir\\", R"("dir\\")"},
        {"#{1+1}", R"("\#{1+1}")"},
        {"#$0#@x", R"("\#$0\#@x")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {std::string("n\0l\x1b\x7f", 5), R"("n\x00l\x1B\x7F")"},
        {"caf\xc3\xa9 \xe6\x9c\xa8 \xf0\x9f\x98\x80", R"("caf\u{e9} \u{6728} \u{1f600}")"},
        {"bad\xff\xc3", R"("bad\xFF\xC3")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rubyStringLiteral(c.text), c.literal);
    }
}

// Characters outside ASCII that follow one another share one escape, which Ruby reads
// as all of them: a name in another script stays short enough for a console's line.
TEST(RubyStatements, ConsecutiveCharactersOutsideAsciiShareOneEscape) {
    struct Case {
        std::string text;
        std::string literal;
    } cases[] = {
        {"\xd0\xaf\xd0\xaf\xd0\xaf", R"("\u{42f 42f 42f}")"},
        {"\xc3\xa9\xe6\x9c\xa8\xf0\x9f\x98\x80", R"("\u{e9 6728 1f600}")"},
        {"a\xd0\xaf\xd0\xaf"
         "b \xd0\xaf",
         R"("a\u{42f 42f}b \u{42f}")"},
        // A byte that is not UTF-8 stands between two escapes.
        {"\xd0\xaf\xff\xd0\xaf", R"("\u{42f}\xFF\u{42f}")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rubyStringLiteral(c.text), c.literal);
    }
    // 600 x "Я" (two bytes each): every line of the add block fits the 4,095 characters a
    // terminal keeps of a line.
    std::string name;
    for (int i = 0; i < 600; ++i) {
        name += "\xd0\xaf";
    }
    for (const auto& line :
         standin::lineRecords(sketchup::addBlock(name, "/home/ana/Support/Materials/Art_12.jpg"))) {
        EXPECT_LE(line.value.size(), 4095u) << line.value.substr(0, 60);
    }
}

// Names and paths a user or a folder can hold. Ruby must read each literal back as
// exactly these bytes, and each literal must be typeable as plain ASCII.
// Those that would run code write the file `marker` when they do.
std::vector<std::string> hostileTexts(const std::string& marker) {
    return {
        "Art_12",
        "",
        "quote\"inside",
        "ends with backslash\\",
        "#{1+1}",
        "#{`touch " + marker + "`}",
        "\"; system(\"touch " + marker + "\"); \"",
        "#$0 #@x #",
        "tilde~plus+caret^percent%",
        "(paren) {brace} [bracket]",
        "new\nline",
        "car\rriage",
        "Mat\xc3\xa9riau \xc3\x9c"
        "bung \xe6\x9c\xa8\xe6\x9d\x90",
        "/home/ana/Support/Materials/Art/Art_12.jpg",
        "C:\\Lib\\Art\\Art_12.jpg",
        "\\\\server\\share\\",
        "not utf-8 \xff\xfe end",
        "\xd0\xaf\xd0\xaf\xd0\xaf\xc3\xa9\xe6\x9c\xa8\xf0\x9f\x98\x80",
        "\xd0\xaf\xff\xd0\xaf\xd0\xaf",
    };
}

TEST(RubyStatements, RubyReadsEveryLiteralBackAsTheOriginalBytes) {
    const standin::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string marker = (dir.path() / "pwned").string();
    const std::vector<std::string> texts = hostileTexts(marker);
    std::string typed;
    for (const auto& text : texts) {
        std::string literal = rubyStringLiteral(text);
        ASSERT_TRUE(std::all_of(literal.begin(), literal.end(), platform::isTypeable)) << literal;
        ASSERT_EQ(literal.find('\r'), std::string::npos);
        typed += "materials.add " + literal + "\r";
    }
    typed = "materials = Sketchup.active_model.materials\r" + typed;
    auto effects = standin::effects(standin::runTyped(typed));
    ASSERT_EQ(effects.size(), texts.size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i], (standin::Record{"add", texts[i]})) << i;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(RubyStatements, ColourTextIsRedGreenBlueInDecimal) {
    struct Case {
        std::uint32_t colour;
        const char* text;
    } cases[] = {
        {0x000080FF, "255,128,0"}, {0x00000000, "0,0,0"}, {0x00FFFFFF, "255,255,255"},
        {0x00123456, "86,52,18"},  {0x00010203, "3,2,1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketchup::colourText(c.colour), c.text);
    }
}

// The coloured face block for a slot text, with the colour argument as the slot's
// text stands or as a string literal.
std::string faceBlock(const std::string& colour) {
    return "(model = Sketchup::active_model)\r(model.entities.count)\r"
           "(pt1 = [1,1,0])\r(pt2 = [2,1,0])\r(pt3 = [2,2,0])\r(pt4 = [1,2,0])\r"
           "(entities = model.entities)\r(new_face = nil)\r"
           "(new_face = entities.add_face pt1, pt2, pt3, pt4)\r"
           "(new_face.material = Sketchup::Color.new " +
           colour + ")\r(new_face.back_material = " + colour + ")\r";
}

TEST(RubyStatements, ColouredFaceTypesAColourTripleAsItStandsAndAnythingElseAsAString) {
    EXPECT_EQ(sketchup::colouredFaceBlock("255,128,0"), faceBlock("255,128,0"));
    struct Case {
        const char* slot;
        const char* colour;
    } cases[] = {
        {" 12 , -3,+40 ", " 12 , -3,+40 "},
        {"0,0,0; system(\"touch /tmp/rarevo-pwned\")",
         R"x("0,0,0; system(\"touch /tmp/rarevo-pwned\")")x"},
        {"", R"("")"},
        {"255,128", R"("255,128")"},
        {"1,2,3,4", R"("1,2,3,4")"},
        {"1,2,3\rx = 1", R"("1,2,3\rx = 1")"},
        {"#{`touch /tmp/rarevo-pwned`}", R"("\#{`touch /tmp/rarevo-pwned`}")"},
        {"1.5,2,3", R"("1.5,2,3")"},
        {"1 2 3", R"("1 2 3")"},
        {"--1,2,3", R"("--1,2,3")"},
        {"red", R"("red")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketchup::colouredFaceBlock(c.slot), faceBlock(c.colour)) << c.slot;
    }
}

// Ruby reads a number with a leading zero as octal ("010" is 8, "08" does not parse): each
// number of a triple is typed in plain decimal, so Ruby gets the numbers the slot shows.
TEST(RubyStatements, ColourTripleNumbersAreTypedInPlainDecimal) {
    struct Case {
        const char* slot;
        const char* colour;
    } cases[] = {
        {"010,020,030", "10,20,30"},
        {"08,09,0", "8,9,0"},
        {"000,00,0", "0,0,0"},
        {"0255,0128,00", "255,128,0"},
        {"100,200,250", "100,200,250"}, // zeros that are not leading stay
        // The sign stays, but minus zero is just zero.
        {"-007,+009,-0", "-7,+9,0"},
        {"-000,+000,+05", "0,+0,+5"},
        // Blanks stand where they stood.
        {" 012 , -03,+040 ", " 12 , -3,+40 "},
        // Anything but a triple of integers is still a string.
        {"01.5,2,3", R"("01.5,2,3")"},
        {"0x10,0,0", R"("0x10,0,0")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketchup::colouredFaceBlock(c.slot), faceBlock(c.colour)) << c.slot;
    }
}

TEST(RubyStatements, RubyPaintsTheFaceAndRunsNoCodeOfASlotText) {
    const standin::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string marker = (dir.path() / "pwned").string();
    const std::string hostile = "0,0,0; system(\"touch " + marker + "\")";
    const auto effects = standin::effects(standin::runTyped(
        sketchup::colouredFaceBlock("255,128,0") + sketchup::colouredFaceBlock(hostile)));
    const std::string square = "[[1, 1, 0], [2, 1, 0], [2, 2, 0], [1, 2, 0]]";
    const std::string quoted = "\"0,0,0; system(\\\"touch " + marker + "\\\")\"";
    const std::vector<standin::Record> expected = {
        {"face", square},
        {"color", "[255, 128, 0]"},
        {"front", "[255, 128, 0]", "face 1"},
        {"back", "[255, 128, 0]", "face 1"}, // "= 255,128,0" assigns the array of the three
        {"face", square},
        {"color", "[" + quoted + "]"},
        {"front", "[" + quoted + "]", "face 2"},
        {"back", quoted, "face 2"},
    };
    EXPECT_EQ(effects, expected);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(RubyStatements, SizeIsWrittenInTheToolkitsNumberText) {
    EXPECT_EQ(sketchup::sizeBlock(5), "(material.texture.size=5)\r");
    EXPECT_EQ(sketchup::sizeBlock(2.0 / 3), "(material.texture.size=0.666666666666667)\r");
    EXPECT_EQ(sketchup::sizeBlock(1.5e20), "(material.texture.size=1.5E+20)\r");
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        try {
            sketchup::sizeBlock(bad);
            ADD_FAILURE() << bad << " written";
        } catch (const platform::SendError& e) {
            EXPECT_EQ(e.number, platform::sendErr::overflow);
        }
    }
}

// The size is typed with 15 significant digits. The largest sizes whose text Ruby still
// reads as a number reach it as themselves; a larger double, whose text rounds up past
// the largest double (1.79769313486232E+308, which Ruby reads as Infinity), is refused.
TEST(RubyStatements, SizeTextMustReadBackAsANumber) {
    struct Case {
        const char* text;
        bool feet;
        bool metres;
    } largest[] = {
        {"1.79769313486231e308", false, false},
        {"1.49807761238526e307", true, false},
        {"4.56614969484966e306", false, true},
    };
    std::string typed = sketchup::openingBlock() + sketchup::addBlock("A", "/a.jpg");
    std::vector<standin::Record> expected = {{"add", "A"}, {"texture", "/a.jpg", "A"}};
    for (const auto& c : largest) {
        typed += sketchup::sizeBlock(
            sketchup::textureSize(c.text, !c.feet && !c.metres, c.feet, c.metres));
        expected.push_back({"size", "1.79769313486231e+308", "A"});
    }
    // The largest double whose text rounds down, and its negative.
    for (double edge : {1.797693134862315e308, -1.797693134862315e308}) {
        typed += sketchup::sizeBlock(edge);
        expected.push_back(
            {"size", edge > 0 ? "1.79769313486231e+308" : "-1.79769313486231e+308", "A"});
    }
    EXPECT_EQ(standin::effects(standin::runTyped(typed)), expected);

    const double max = std::numeric_limits<double>::max();
    // The next double up, the largest one and its negative, and a product with the feet
    // factor just below the largest double.
    for (double beyond : {1.7976931348623151e308, max, -max, std::nextafter(max / 12, 0.0) * 12}) {
        try {
            const std::string block = sketchup::sizeBlock(beyond);
            ADD_FAILURE() << beyond << " written as " << block;
        } catch (const platform::SendError& e) {
            EXPECT_EQ(e.number, platform::sendErr::overflow);
        }
    }
}

TEST(RubyStatements, TextureSizeUsesTheFirstSelectedUnit) {
    EXPECT_EQ(sketchup::textureSize("abc", true, false, false), 0);
    EXPECT_EQ(sketchup::sizeBlock(sketchup::textureSize("2.5", false, true, false)),
              "(material.texture.size=30)\r");
    EXPECT_EQ(sketchup::sizeBlock(sketchup::textureSize("5", false, false, true)),
              "(material.texture.size=196.85)\r");
    EXPECT_EQ(sketchup::textureSize("5", true, true, true), 5);
    EXPECT_EQ(sketchup::textureSize("5", false, true, true), 60);
    EXPECT_EQ(sketchup::textureSize("5", false, false, false), 0);
    EXPECT_THROW(sketchup::textureSize("1e307", false, false, true), platform::SendError);
}

TEST(RubyStatements, TextureSizeReadsTheNumberTheTextStartsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"  2.5 in", 2.5}, {"\t7", 7},  {"+4", 4},     {".5", 0.5}, {"5.", 5},
        {"1,5", 1},        {"2D1", 20}, {"1e-400", 0}, {"&H10", 0}, {"12abc34", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketchup::textureSize(c.text, true, false, false), c.value) << c.text;
    }
    // A number too large for a double fails even with no unit selected.
    for (bool inches : {true, false}) {
        try {
            sketchup::textureSize("1e400", inches, false, false);
            ADD_FAILURE() << "no overflow";
        } catch (const platform::SendError& e) {
            EXPECT_EQ(e.number, platform::sendErr::overflow);
        }
    }
}

TEST(RubyStatements, TrimSpacesRemovesOnlySpaces) {
    EXPECT_EQ(sketchup::trimSpaces("  Art_12  "), "Art_12");
    EXPECT_EQ(sketchup::trimSpaces("   "), "");
    EXPECT_EQ(sketchup::trimSpaces("\tA B\t"), "\tA B\t");
}

} // namespace
