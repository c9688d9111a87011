#include "fxpanel/core/gradient_ramp.h"

#include <gtest/gtest.h>
#include <vector>

namespace fxpanel {
namespace {

std::vector<RampBlend> blendsOf(const RampRequest& request) {
    std::vector<RampBlend> blends;
    forEachRampBlend(request, [&](const RampBlend& b) { blends.push_back(b); });
    return blends;
}

// The boxes at start: 725 x 425 pixels inside their borders.
RampRequest across(double start, double end, double width = 725, double height = 425) {
    return {width, height, width, height, start, end, 0};
}

TEST(GradientRamp, OnePixelPerAlphaWhenTheRangeIs256) {
    const auto blends = blendsOf(across(100, 356));
    ASSERT_EQ(blends.size(), 257u);
    for (int k = 0; k < 256; ++k) {
        SCOPED_TRACE(k);
        // Slices 3 pixels wide ([725 / 256] = 3) at x = 101 .. 356, alphas 0 .. 255.
        EXPECT_EQ(blends[k].to, (PixelRect{101 + k, 0, 3, 425}));
        EXPECT_EQ(blends[k].from, blends[k].to);
        EXPECT_EQ(blendValue(blends[k].alpha), k << 16);
    }
    // The tail from the end position on, at full alpha.
    EXPECT_EQ(blends[256].to, (PixelRect{356, 0, 369, 425}));
    EXPECT_EQ(blends[256].alpha, 255);
}

TEST(GradientRamp, TwiceTheRangeRaisesTheAlphaByAHalfPerPixel) {
    const auto blends = blendsOf(across(100, 612));
    ASSERT_EQ(blends.size(), 512u);
    const int alphas[] = {0, 0, 1, 2, 2, 2, 3, 4, 4};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(blends[k].to.x, 102 + k);
        EXPECT_EQ(blendValue(blends[k].alpha) >> 16, alphas[k]) << k;
    }
}

TEST(GradientRamp, DownwardSlicesAreAFractionOfTheHeightPlusOne) {
    const auto blends = blendsOf({725, 425, 725, 425, 0, 256, 1});
    ASSERT_EQ(blends.size(), 257u);
    EXPECT_EQ(blends[0].to, (PixelRect{0, 1, 725, 3})); // [425 / 256 + 1] = 3
    EXPECT_EQ(blends[255].to, (PixelRect{0, 256, 725, 3}));
    EXPECT_EQ(blends[256].to, (PixelRect{0, 256, 725, 169}));
}

TEST(GradientRamp, WithoutAPositiveRangeOnlyTheTailIsDrawn) {
    struct Case {
        double start;
        double end;
        PixelRect tail;
    };
    const Case cases[] = {
        {60, 20, {20, 0, 80, 64}}, // start beyond end: a hard edge at the end
        {40, 40, {40, 0, 60, 64}}, // start at the end
        {0, 0, {0, 0, 100, 64}},   // the gradient picture covers everything
    };
    for (const Case& c : cases) {
        const auto blends = blendsOf(across(c.start, c.end, 100, 64));
        ASSERT_EQ(blends.size(), 1u) << c.start << " " << c.end;
        EXPECT_EQ(blends[0].to, c.tail);
        EXPECT_EQ(blends[0].alpha, 255);
    }
}

TEST(GradientRamp, SlicesAcrossAreAtLeastOnePixelWide) {
    struct Case {
        double width;
        int slice;
    };
    // [width / 256], halves to even, but never 0: the change reaches widths up to 128.
    const Case cases[] = {{64, 1},  {100, 1}, {128, 1},  {129, 1},
                          {384, 2}, {640, 2}, {1920, 8}, {2176, 8}};
    for (const Case& c : cases) {
        const auto blends = blendsOf(across(0, 10, c.width, 4));
        ASSERT_FALSE(blends.empty());
        EXPECT_EQ(blends[0].to.width, c.slice) << c.width;
        EXPECT_EQ(blends[0].from.width, c.slice) << c.width;
    }
}

TEST(GradientRamp, NoDirectionBlendsNothing) {
    EXPECT_TRUE(blendsOf({100, 64, 100, 64, 0, 100, -1}).empty());
    EXPECT_TRUE(blendsOf({100, 64, 100, 64, 0, 100, 2}).empty());
}

TEST(GradientRamp, EndsWhenTheCounterCannotGrow) {
    // A range so large that the counter's step vanishes next to 1 would otherwise never
    // end; its positions fit no integer, so nothing is blended.
    EXPECT_TRUE(blendsOf(across(0, 1e300, 100, 64)).empty());
}

TEST(GradientRamp, PassesTheLastSlicesAsComputedForTheBlendToRefuse) {
    // Slices 3 wide on a 725-wide surface with the end at its edge: the last ones reach
    // past the edge.
    const auto blends = blendsOf(across(0, 725));
    const RampBlend& last = blends[blends.size() - 2];
    EXPECT_GT(last.to.x + last.to.width, 725);
    EXPECT_EQ(last.from, last.to);
}

} // namespace
} // namespace fxpanel
