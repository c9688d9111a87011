#include "core/numbers.h"
#include "fxpanel/core/gradient_ramp.h"

#include <algorithm>
#include <cstdint>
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

// A ramp drawn on a surface `length` lines long in its direction (columns across, rows
// down) and 2 pixels the other way: a black base under a white gradient picture, so that
// a line's byte is the opacity it built up, and 0 (the base's own) where no blend with a
// positive alpha reached it.
struct DrawnRamp {
    std::vector<int> alpha;          // per line, the alpha of the last blend over it; -1: none
    std::vector<std::uint8_t> value; // per line, the red byte of its first pixel
};

DrawnRamp draw(const RampRequest& r, int length, const std::vector<RampBlend>& blends) {
    const bool across = r.direction == 0;
    const int width = across ? length : 2;
    const int height = across ? 2 : length;
    std::vector<std::uint8_t> base(std::size_t(width) * height * 4, 0);
    for (std::size_t i = 3; i < base.size(); i += 4) {
        base[i] = 0xFF;
    }
    const std::vector<std::uint8_t> gradient(base.size(), 0xFF);
    const pixels::View to{base.data(), width * 4, width, height};
    const pixels::ConstView from{gradient.data(), width * 4, width, height};
    DrawnRamp out{std::vector<int>(length, -1), {}};
    for (const RampBlend& b : blends) {
        if (alphaBlend(to, b.to, from, b.from, blendValue(b.alpha))) {
            const int first = across ? b.to.x : b.to.y;
            const int thickness = across ? b.to.width : b.to.height;
            std::fill_n(out.alpha.begin() + first, thickness, blendValue(b.alpha) >> 16);
        }
    }
    for (int line = 0; line < length; ++line) {
        out.value.push_back(base[std::size_t(across ? line : line * width) * 4 + 2]);
    }
    return out;
}

// The slices at their own positions, none drawn back to cover a skipped line: for the
// counter i from 1 by 256 / range while it is at most 256, a slice `thickness` lines thick
// at [range / 256 x i + start] with the alpha i - 1; then the tail.
std::vector<RampBlend> slicesAtTheirOwnPositions(const RampRequest& r, int thickness) {
    const bool across = r.direction == 0;
    const auto rect = [&](double at, double extent) {
        return across ? PixelRect{int(at), 0, int(extent), int(r.destHeight)}
                      : PixelRect{0, int(at), int(r.destWidth), int(extent)};
    };
    std::vector<RampBlend> blends;
    const double range = r.end - r.start;
    for (double i = 1; i <= 256; i += 256 / range) {
        const PixelRect slice = rect(forms::roundHalfEven(range / 256 * i + r.start), thickness);
        blends.push_back({slice, slice, i - 1});
    }
    const PixelRect tail = rect(r.end, (across ? r.destWidth : r.destHeight) - r.end);
    blends.push_back({tail, tail, 255});
    return blends;
}

// Whether every line of the ramp from the first one blended to the end is blended.
bool blendedThroughout(const DrawnRamp& drawn, int start, int end) {
    const auto first = drawn.alpha.begin() + std::min<std::size_t>(start, drawn.alpha.size());
    const auto last = drawn.alpha.begin() + std::min<std::size_t>(end, drawn.alpha.size());
    return std::find(std::find_if(first, last, [](int a) { return a >= 0; }), last, -1) == last;
}

// Every line of the ramp is blended, with an alpha that never falls from the start to the
// end, and from the end on the gradient picture shows alone. The first lines keep the
// base: the slices begin range / 256 lines after the start, and their alpha, rising by
// 256 / range a line from 0, rounds to 0 (a blend that leaves the base as it is) for
// another range / 512 lines; so a line may keep the base's bytes only within the first
// 3 x range / 512 + 1 lines (a ramp 1 line long is just its line at alpha 0).
// The slices at their own positions leave lines unblended only where their positions fall
// on halves (a range an odd multiple of 128) and a skipped line matters: here, a range of
// 128 on surfaces 2 to 383 columns wide or 2 and 100 rows high (slices 1 line thick), and
// the last row of the 129-row surface from row 37 (slices 2 rows thick; the one slice
// that could cover that row without reaching past the edge lies on a skipped row).
// Everywhere else the pixels are exactly those of the slices at their own positions.
void expectRampBlendedThroughout(int direction, int length, int start, int range) {
    const int end = start + range;
    const double across = direction == 0 ? length : 2;
    const double down = direction == 0 ? 2 : length;
    const RampRequest r{across, down, across, down, double(start), double(end), double(direction)};
    const DrawnRamp drawn = draw(r, length, blendsOf(r));

    const double perLine = 256.0 / range;
    for (int line = 0; line < length; ++line) {
        if (line < start) {
            ASSERT_EQ(drawn.value[line], 0) << "before the start, line " << line;
        } else if (line >= end) {
            ASSERT_EQ(drawn.value[line], 255) << "from the end on, line " << line;
        } else {
            if (line > start) {
                ASSERT_GE(drawn.alpha[line], drawn.alpha[line - 1])
                    << "the alpha falls at line " << line;
            }
            ASSERT_TRUE(drawn.value[line] > 0 || line - start < 3.0 * range / 512 + 1)
                << "keeps the base at line " << line;
            ASSERT_LE(drawn.alpha[line], (line - start + 2) * perLine)
                << "ahead of the ramp at line " << line;
        }
    }
    const int thickness = direction == 0 ? std::max(1, int(forms::roundHalfEven(length / 256.0)))
                                         : int(forms::roundHalfEven(length / 256.0 + 1));
    // About 255 at the end, less a slice where the last slices reach past the far edge and
    // are refused.
    if (end <= length) {
        EXPECT_GE(drawn.alpha[end - 1], 255 - (thickness + 1) * perLine - 1);
    }
    const DrawnRamp own = draw(r, length, slicesAtTheirOwnPositions(r, thickness));
    if (blendedThroughout(own, start, end)) {
        EXPECT_EQ(drawn.value, own.value) << "pixels changed where no line was skipped";
    } else {
        EXPECT_EQ(range % 256, 128) << "lines skipped by positions not on halves";
    }
}

TEST(GradientRamp, EveryLineOfTheRampIsBlendedWithAnAlphaThatNeverFalls) {
    const int lengths[] = {1, 2, 100, 128, 129, 255, 256, 383, 384, 728, 1920};
    const int ranges[] = {1, 2, 127, 128, 129, 256, 300, 1000, 0}; // 0: the whole length
    for (const int direction : {0, 1})
        for (const int length : lengths)
            for (const int range : ranges)
                for (const int start : {0, std::min(37, length - 1)}) {
                    SCOPED_TRACE(testing::Message()
                                 << (direction == 0 ? "across" : "down") << ", length " << length
                                 << ", start " << start << ", range " << range);
                    expectRampBlendedThroughout(direction, length, start,
                                                range == 0 ? length : range);
                }
}

} // namespace
} // namespace fxpanel
