/*
 * Checks the pure browser rules without a window: the file-count caption, the normalising of a
 * typed pattern, the switch between the two pattern lists and the preview scroll maximum, each by
 * calling one function with chosen inputs.
 */
#include "library/core/browser_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace library;

TEST(CountCaption, IsSingularOnlyForOne) {
    EXPECT_EQ(countCaption(0), "0 Files");
    EXPECT_EQ(countCaption(1), "1 File");
    EXPECT_EQ(countCaption(2), "2 Files");
    EXPECT_EQ(countCaption(10001), "10001 Files");
}

TEST(PatternBox, AcceptsOnlyTextsWithAStar) {
    const std::pair<QString, QString> cases[] = {
        {"jpg", "*.jpg"}, {"", "*.jpg"}, {"*.*", "*.*"}, {" *.png ", " *.png "}, {"a*", "a*"},
    };
    // A text without a star becomes *.jpg, the empty text included; a text with a star is kept as
    // typed, surrounding spaces and all.
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(normalisedPattern(typed), shown) << typed.toStdString();
}

TEST(PatternBox, ToggleSwitchesBetweenTheTwoLists) {
    const QStringList full = {"*.jpg", "*.jpeg", "*.png", "*.tif",
                              "*.bmp", "*.gif",  "*.tga", "*.psd"};
    const QStringList defaults = {"*.jpg", "*.jpeg", "*.bmp", "*.gif"};
    // The argument is the current entry count: any count below 8 gives the full list of eight, and
    // 8 or more gives the default four.
    EXPECT_EQ(toggledPatternList(4), full);
    EXPECT_EQ(toggledPatternList(0), full);
    EXPECT_EQ(toggledPatternList(7), full);
    EXPECT_EQ(toggledPatternList(8), defaults);
    EXPECT_EQ(toggledPatternList(9), defaults);
    EXPECT_EQ(toggledPatternList(toggledPatternList(defaults.size()).size()), defaults);
}

TEST(PreviewScrollRange, IsTheExtentPlusFiveWhileItFitsSixteenBits) {
    EXPECT_EQ(scrollMaximumFor(1000), 1005);
    EXPECT_EQ(scrollMaximumFor(600), 605);
    EXPECT_EQ(scrollMaximumFor(0), 5);
    // 32762 + 5 = 32767, the largest signed 16-bit value; 32763 would need 32768, so no maximum is
    // returned.
    EXPECT_EQ(scrollMaximumFor(32762), 32767);
    EXPECT_EQ(scrollMaximumFor(32763), std::nullopt);
    EXPECT_EQ(scrollMaximumFor(70000), std::nullopt);
}

} // namespace
