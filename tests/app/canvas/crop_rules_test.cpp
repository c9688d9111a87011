#include "app/canvas/crop_rules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace app::canvas {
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

struct BandCase {
    double x;
    double y;
    Band expected;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "pointer " << c.x << "," << c.y;
}

class BandTest : public ::testing::TestWithParam<BandCase> {};

// Start point (300, 200); the band spans from it to the pointer on every side.
TEST_P(BandTest, SpansFromStartToPointer) {
    const Band previous{1, 2, 3, 4};
    const BandCase c = GetParam();
    EXPECT_EQ(stretchBand(previous, 300, 200, c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, BandTest,
                         ::testing::Values(BandCase{350, 260, {300, 200, 50, 60}},
                                           BandCase{100, 50, {100, 50, 200, 150}},
                                           BandCase{100, 260, {100, 200, 200, 60}},
                                           BandCase{350, 50, {300, 50, 50, 150}},
                                           // level with the start: the band stays
                                           BandCase{300, 260, {1, 2, 3, 4}},
                                           BandCase{350, 200, {1, 2, 3, 4}}));

TEST(NameSuffixTest, CutsBeforeTheFirstUnderscore) {
    EXPECT_EQ(nameWithSuffix("Art_12", "_13"), "Art_13");
    EXPECT_EQ(nameWithSuffix("my_wall_3", "_4"), "my_4");
    EXPECT_EQ(nameWithSuffix("Enter Material Name", "_45297"), "Enter Material Name_45297");
    EXPECT_EQ(nameWithSuffix("_x", "_1"), "_1");
}

TEST(NameSuffixTest, TimeSuffixRoundsHalfToEven) {
    EXPECT_EQ(timeSuffix(45296.6), "_45297");
    EXPECT_EQ(timeSuffix(45296.5), "_45296");
    EXPECT_EQ(timeSuffix(45297.5), "_45298");
    EXPECT_EQ(timeSuffix(0.2), "_0");
}

} // namespace
} // namespace app::canvas
