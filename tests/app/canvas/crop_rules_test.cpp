#include "app/canvas/crop_rules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace app::canvas {
namespace {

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

} // namespace
} // namespace app::canvas
