/*
 * Tests two crop rules through parameterized suites. stretchBand builds the rubber band between a
 * fixed start point and the pointer. clickCropSizeRefusal decides whether a click-crop height and
 * width are refused for a side, for both sides, or for their product. Each case struct holds the
 * inputs and the expected result, and its PrintTo gives a failing case a readable label.
 */
#include "app/canvas/crop_rules.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace app::canvas {
namespace {

// One pointer position and the band expected once the pointer reaches it.
struct BandCase {
    double x;
    double y;
    // Read in the cases as left, top, width, height, because the start (300, 200) with the pointer
    // at (350, 260) gives {300, 200, 50, 60}.
    Band expected;
};

// gtest finds this overload by argument-dependent lookup and uses it to label the case. Only the
// pointer is printed because the start point is the same in every case.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "pointer " << c.x << "," << c.y;
}

class BandTest : public ::testing::TestWithParam<BandCase> {};

// Start point (300, 200); the band spans from it to the pointer on every side.
TEST_P(BandTest, SpansFromStartToPointer) {
    // No case computes these values, so a result equal to them shows that the band was kept rather
    // than rebuilt.
    const Band previous{1, 2, 3, 4};
    const BandCase c = GetParam();
    // With the pointer at (100, 260), the left edge is the smaller x (100) and the top is the
    // smaller y (200). The width is 300 - 100 = 200 and the height is 260 - 200 = 60.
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

// Click-crop sizes in whole pixels, as the material image box takes them, against the
// largest side (32767) and the largest image (67108864 pixels, 8192 x 8192).
struct RefusalCase {
    // Sizes are doubles, so non-finite values reach the rule too.
    double height;
    double width;
    ClickSizeRefusal expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << "height " << c.height << ", width " << c.width;
}

class ClickSizeRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ClickSizeRefusalTest, RefusesWhatNoPictureBoxTakes) {
    const RefusalCase c = GetParam();
    // Height comes before width. 64 * 1024 * 1024 is 67108864, the area limit.
    EXPECT_EQ(clickCropSizeRefusal(c.height, c.width, 32767, 64ll * 1024 * 1024), c.expected);
}

// NaN fails every comparison, and the cases expect it to be refused like a size out of range.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();

// 2048 x 32767 = 67106816 fits the area limit. 2049 x 32767 = 67139583 does not, so the refusal is
// Area even though each side is within 32767.
INSTANTIATE_TEST_SUITE_P(Sizes, ClickSizeRefusalTest,
                         ::testing::Values(RefusalCase{1, 1, ClickSizeRefusal::None},
                                           RefusalCase{0, 200, ClickSizeRefusal::Height},
                                           RefusalCase{200, 0, ClickSizeRefusal::Width},
                                           RefusalCase{-1, 0, ClickSizeRefusal::HeightAndWidth},
                                           RefusalCase{32767, 200, ClickSizeRefusal::None},
                                           RefusalCase{32768, 200, ClickSizeRefusal::Height},
                                           RefusalCase{200, 32768, ClickSizeRefusal::Width},
                                           RefusalCase{notANumber, 200, ClickSizeRefusal::Height},
                                           RefusalCase{200, infinite, ClickSizeRefusal::Width},
                                           RefusalCase{notANumber, -infinite,
                                                       ClickSizeRefusal::HeightAndWidth},
                                           // Each side fits; the two together must too.
                                           RefusalCase{8192, 8192, ClickSizeRefusal::None},
                                           RefusalCase{8193, 8192, ClickSizeRefusal::Area},
                                           RefusalCase{8192, 8193, ClickSizeRefusal::Area},
                                           RefusalCase{2048, 32767, ClickSizeRefusal::None},
                                           RefusalCase{2049, 32767, ClickSizeRefusal::Area},
                                           RefusalCase{32767, 32767, ClickSizeRefusal::Area}));

} // namespace
} // namespace app::canvas
