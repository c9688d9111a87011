// The program's numbers under a locale whose decimal separator is a comma. The Qt
// application sets the C library's locale from the environment when it starts, so from
// then on strtod reads "2.5" as 2 and printf writes 196.85 as "196,85". Every number the
// program reads or writes must still use ".".

#include "core/runtime.h"
#include "library/core/suffix.h"
#include "sketchup/ruby_statements.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The C library itself must show the comma, or these tests would prove nothing.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "no decimal-comma locale is active: " << std::setlocale(LC_NUMERIC, nullptr);
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 196.85);
        ASSERT_STREQ(text, "196,85");
        ASSERT_EQ(std::strtod("2.5", nullptr), 2.0);
    }
};

TEST_F(CommaLocale, TheToolkitsNumbersUseAPoint) {
    EXPECT_EQ(forms::Val(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(forms::Val(QStringLiteral(" 1.5e3x")), 1500);
    EXPECT_EQ(forms::Val(QStringLiteral("2,5")), 2);
    EXPECT_TRUE(forms::IsNumeric(QStringLiteral("2.5")));
    EXPECT_FALSE(forms::IsNumeric(QStringLiteral("2,5")));
    EXPECT_EQ(forms::CInt(QStringLiteral("3.5")), 4);
    EXPECT_EQ(forms::CLng(QStringLiteral("70000.5")), 70000);

    EXPECT_EQ(forms::numberText(196.85), "196.85");
    EXPECT_EQ(forms::numberText(-0.5), "-0.5");
    EXPECT_EQ(forms::numberText(1.5e20), "1.5E+20");
    EXPECT_EQ(forms::numberText(45296.6f), "45296.6");
    EXPECT_EQ((forms::Variant(QStringLiteral("12.5")) + forms::Variant(1)).toText(), "13.5");
}

TEST_F(CommaLocale, FileNameSuffixesUseAPoint) {
    EXPECT_EQ(library::suffixValue(u"Art_12.5.jpg"), 12.5);
    EXPECT_EQ(library::suffixValue(u"Art_12,5.jpg"), 12);
}

TEST_F(CommaLocale, TheTextureSizeUsesAPoint) {
    EXPECT_EQ(sketchup::sizeBlock(sketchup::textureSize("2.5", false, false, true)),
              "(material.texture.size=98.425)\r");
    EXPECT_EQ(sketchup::sizeBlock(sketchup::textureSize("0.5", false, true, false)),
              "(material.texture.size=6)\r");
}

} // namespace

int main(int argc, char** argv) {
    // A German desktop session. The locale compiled into the build folder is used when it
    // is there; otherwise the system's own de_DE.UTF-8.
    struct stat made {};
    if (stat(RAREVO_LOCALE_DIR "/de_DE.UTF-8/LC_NUMERIC", &made) == 0) {
        setenv("LOCPATH", RAREVO_LOCALE_DIR, 1);
    }
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
