// The rules the canvas, the library and the SketchUp sends share: the thumbnail fit and
// the material name.
#include "material/material_name.h"
#include "material/thumbnail_fit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace material {
namespace {

struct FitCase {
    double pictureWidth;
    double pictureHeight;
    ThumbSize expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.pictureWidth << "x" << c.pictureHeight;
}

class PasteFitTest : public ::testing::TestWithParam<FitCase> {};

// The paste proposes 0.9 x the material image; the rule then enlarges, reduces and caps.
TEST_P(PasteFitTest, FitsFromNineTenthsOfThePicture) {
    const FitCase c = GetParam();
    const ThumbSize start{0.9 * c.pictureWidth, 0.9 * c.pictureHeight};
    EXPECT_EQ(fitThumbnail(start, c.pictureWidth, c.pictureHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, PasteFitTest,
                         ::testing::Values(FitCase{200, 200, {300, 300}},
                                           FitCase{800, 600, {320, 240}},
                                           FitCase{1920, 1080, {350, 300}},
                                           FitCase{100, 50, {150, 75}},
                                           // enlarged to 1500 x 150, then the width test
                                           // reduces to 400 x 40, which stays (strict >)
                                           FitCase{1000, 100, {400, 40}},
                                           // 1000 x 2000: reduced by height to 400 x 800,
                                           // only the height is capped
                                           FitCase{1000, 2000, {400, 300}}));

TEST(CropFitTest, TheStartSizeDecidesWhetherToScale) {
    // A 700 x 700 crop proposes 350 x 350: no strict test enlarges or reduces it, only
    // the height cap applies. The paste's start for the same picture is reduced.
    EXPECT_EQ(fitThumbnail({350, 350}, 700, 700), (ThumbSize{350, 300}));
    EXPECT_EQ(fitThumbnail({630, 630}, 700, 700), (ThumbSize{280, 280}));
}

TEST(NameSuffixTest, CutsBeforeTheFirstUnderscore) {
    EXPECT_EQ(nameWithSuffix(u"Art_12", u"_13"), "Art_13");
    EXPECT_EQ(nameWithSuffix(u"my_wall_3", u"_4"), "my_4");
    EXPECT_EQ(nameWithSuffix(u"Enter Material Name", u"_45297"), "Enter Material Name_45297");
    EXPECT_EQ(nameWithSuffix(u"_x", u"_1"), "_1");
}

TEST(NameOfFile, IsTheNameUpToTheFirstDot) {
    EXPECT_EQ(nameBeforeFirstDot(u"Art_12.jpg"), "Art_12");
    EXPECT_EQ(nameBeforeFirstDot(u"my.photo.jpg"), "my");
    EXPECT_EQ(nameBeforeFirstDot(u"noext"), "noext");
    EXPECT_EQ(nameBeforeFirstDot(u".hidden"), "");
}

TEST(TimeSuffixTest, RoundsHalfToEven) {
    EXPECT_EQ(timeSuffix(45296.6), "_45297");
    EXPECT_EQ(timeSuffix(45296.5), "_45296");
    EXPECT_EQ(timeSuffix(45297.5), "_45298");
    EXPECT_EQ(timeSuffix(0.2), "_0");
}

} // namespace
} // namespace material
