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
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(normalisedPattern(typed), shown) << typed.toStdString();
}

TEST(PatternBox, ToggleSwitchesBetweenTheTwoLists) {
    const QStringList full = {"*.jpg", "*.jpeg", "*.png", "*.tif",
                              "*.bmp", "*.gif",  "*.tga", "*.psd"};
    const QStringList defaults = {"*.jpg", "*.jpeg", "*.bmp", "*.gif"};
    EXPECT_EQ(toggledPatternList(4), full);
    EXPECT_EQ(toggledPatternList(0), full);
    EXPECT_EQ(toggledPatternList(7), full);
    EXPECT_EQ(toggledPatternList(8), defaults);
    EXPECT_EQ(toggledPatternList(9), defaults);
    EXPECT_EQ(toggledPatternList(toggledPatternList(defaults.size()).size()), defaults);
}

TEST(FilePattern, MatchesWildcardsWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"Art.JPG", "*.jpg", true},
        {"a.jpeg", "*.jpg", false},
        {"a.jpg.bak", "*.jpg", false},
        {"a.png", "*.jpg;*.png", true},
        {"a.gif", "*.jpg;*.png", false},
        {"noext", "*.*", true},
        {"noext", "*.", false},
        {"a.jpg", "", false},
        {"ab.jpg", "?b.jpg", true},
        {"b.jpg", "?b.jpg", false},
        {"x", "*", true},
        {"Ärger.JPG", "ä*.jpg", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
        {"a.jpg", ";;*.jpg", true},
        {"a.jpg", "A.JPG", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesFilePattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)),
                  c.match)
            << c.name << " ~ " << c.pattern;
    }
}

TEST(PreviewScrollRange, IsTheExtentPlusFiveWhileItFitsSixteenBits) {
    EXPECT_EQ(scrollMaximumFor(1000), 1005);
    EXPECT_EQ(scrollMaximumFor(600), 605);
    EXPECT_EQ(scrollMaximumFor(0), 5);
    EXPECT_EQ(scrollMaximumFor(32762), 32767);
    EXPECT_EQ(scrollMaximumFor(32763), std::nullopt);
    EXPECT_EQ(scrollMaximumFor(70000), std::nullopt);
}

} // namespace
