#include "platform/x11/console_typer.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/standin_records.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using sketchup::leadingNumber;
using sketchup::numberText;
using sketchup::rubyStringLiteral;

TEST(RubyStatements, BlocksOfTheProtocolAreExactlyTheseLines) {
    EXPECT_EQ(
        sketchup::openingBlock(),
        "model = Sketchup::active_model\rmodel.entities.count\rmaterials = model.materials\r");
    EXPECT_EQ(sketchup::addBlock("Art_12", R"(C:\Lib\Art\Art_12.jpg)"),
              "material = materials.add \"Art_12\"\r"
              R"(material.texture = "C:\\Lib\\Art\\Art_12.jpg")"
              "\r");
    EXPECT_EQ(sketchup::textureBlock("/home/ana/Support/Materials/Art/Art_12.jpg"),
              "material.texture = \"/home/ana/Support/Materials/Art/Art_12.jpg\"\r");
    EXPECT_EQ(sketchup::sizeBlock(196.85), "material.texture.size=196.85\r");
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
        EXPECT_EQ(sketchup::lookUpBlock(c.nameBox), std::string(c.typed) + "\r") << c.nameBox;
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

// Names and paths a user or a folder can hold. Ruby must read each literal back as
// exactly these bytes, and each literal must be typeable as plain ASCII.
const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {
        "Art_12",
        "",
        "quote\"inside",
        "ends with backslash\\",
        "#{1+1}",
        "#{`touch /tmp/rarevo-pwned`}",
        "\"; system(\"touch /tmp/rarevo-pwned\"); \"",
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
    };
    return texts;
}

TEST(RubyStatements, RubyReadsEveryLiteralBackAsTheOriginalBytes) {
    std::filesystem::remove("/tmp/rarevo-pwned");
    std::string typed;
    for (const auto& text : hostileTexts()) {
        std::string literal = rubyStringLiteral(text);
        ASSERT_TRUE(std::all_of(literal.begin(), literal.end(), platform::isTypeable)) << literal;
        ASSERT_EQ(literal.find('\r'), std::string::npos);
        typed += "materials.add " + literal + "\r";
    }
    typed = "materials = Sketchup.active_model.materials\r" + typed;
    auto effects = standin::effects(standin::runTyped(typed));
    ASSERT_EQ(effects.size(), hostileTexts().size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i], (standin::Record{"add", hostileTexts()[i]})) << i;
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/rarevo-pwned"));
}

TEST(RubyStatements, NumberTextIsTheToolkitsDefaultForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {5 * 39.37, "196.85"},
        {2.5 * 12, "30"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-0.0, "0"},
        {1234.5678, "1234.5678"},
        {100, "100"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {999999999999999.9, "1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.text;
    }
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), platform::SendError);
}

TEST(RubyStatements, LeadingNumberReadsTheNumberTheTextStartsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"abc", 0},     {"", 0},     {"5", 5},    {"2.5", 2.5},  {"  2.5 in", 2.5}, {"\t7", 7},
        {"-3", -3},     {"+4", 4},   {".5", 0.5}, {"5.", 5},     {"1,5", 1},        {"1e3", 1000},
        {"1E+2x", 100}, {"2D1", 20}, {"1e", 1},   {"1e-400", 0}, {"-", 0},          {"12abc34", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
    }
    try {
        leadingNumber("1e400");
        FAIL() << "no overflow";
    } catch (const platform::SendError& e) {
        EXPECT_EQ(e.number, platform::sendErr::overflow);
    }
}

TEST(RubyStatements, TextureSizeUsesTheFirstSelectedUnit) {
    EXPECT_EQ(sketchup::textureSize("abc", true, false, false), 0);
    EXPECT_EQ(numberText(sketchup::textureSize("2.5", false, true, false)), "30");
    EXPECT_EQ(numberText(sketchup::textureSize("5", false, false, true)), "196.85");
    EXPECT_EQ(sketchup::textureSize("5", true, true, true), 5);
    EXPECT_EQ(sketchup::textureSize("5", false, true, true), 60);
    EXPECT_EQ(sketchup::textureSize("5", false, false, false), 0);
    EXPECT_THROW(sketchup::textureSize("1e307", false, false, true), platform::SendError);
}

TEST(RubyStatements, TrimSpacesRemovesOnlySpaces) {
    EXPECT_EQ(sketchup::trimSpaces("  Art_12  "), "Art_12");
    EXPECT_EQ(sketchup::trimSpaces("   "), "");
    EXPECT_EQ(sketchup::trimSpaces("\tA B\t"), "\tA B\t");
}

} // namespace
