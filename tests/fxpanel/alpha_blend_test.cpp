/*
 * Checks blendChannel against a double-precision formula for every source, destination and alpha,
 * then checks alphaBlend on small surfaces: only the destination rectangle changes, alpha 0 keeps
 * and 255 copies, refused arguments leave every byte as it was, and a zero-width rectangle is
 * accepted. Surface writes each pixel's bytes from its position, so a pixel read from the wrong
 * place shows as a wrong value.
 */
#include "core/numbers.h"
#include "fxpanel/core/alpha_blend.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace fxpanel {
namespace {

// The blend as its definition reads, in doubles: source x alpha / 255 + destination x
// (255 - alpha) / 255, then the nearest whole number.
int formula(int s, int d, int a) {
    // With s = 0, d = 255 and a = 128, the sum is 255 x 127 / 255 = 127.0, so no rounding happens.
    return static_cast<int>(forms::roundHalfEven(s * a / 255.0 + d * (255.0 - a) / 255.0));
}

TEST(BlendChannel, GivesTheFormulaForEverySourceDestinationAndAlpha) {
    // Counts mismatches over all 256 x 256 x 256 triples, so one failing check reports the total
    // instead of millions of messages.
    int differing = 0;
    for (int a = 0; a <= 255; ++a)
        for (int s = 0; s <= 255; ++s)
            for (int d = 0; d <= 255; ++d)
                differing += blendChannel(s, d, a) != formula(s, d, a);
    EXPECT_EQ(differing, 0);
    // Where a painter's opacity blend rounds up, the formula gives 127.
    EXPECT_EQ(blendChannel(0, 255, 128), 127);
    // 100 x 127 / 255 is about 49.8, which rounds to 50.
    EXPECT_EQ(blendChannel(0, 100, 128), 50); // 49.8
    // 255 x 1 / 255 = 1 exactly.
    EXPECT_EQ(blendChannel(255, 0, 1), 1);
}

// A small asymmetric surface: every pixel's bytes tell its position.
struct Surface {
    Surface(int w, int h) : width(w), height(h), bytes(std::size_t(w) * h * 4) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = at(x, y);
                // Rows and columns weigh differently here (10x + y), so a swapped x and y gives
                // different bytes.
                p[0] = std::uint8_t(10 * x + y);
                p[1] = std::uint8_t(200 - x);
                p[2] = std::uint8_t(7 * y);
                p[3] = 0xFF;
            }
    }
    // Rows are width x 4 bytes apart with no padding, which matches the row size the view is
    // given.
    std::uint8_t* at(int x, int y) { return bytes.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return bytes.data() + (std::size_t(y) * width + x) * 4;
    }
    pixels::View view() { return {bytes.data(), width * 4, width, height}; }
    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

TEST(AlphaBlend, BlendsTheSourceRectangleOverTheDestinationRectangleOnly) {
    Surface dst(6, 5);
    Surface src(4, 4);
    // Copied before the blend, so the expected values are taken from the destination's original
    // bytes.
    const Surface dstBefore = dst;
    // Source (1, 2) 2x2 over destination (3, 1).
    ASSERT_TRUE(alphaBlend(dst.view(), {3, 1, 2, 2}, src.view(), {1, 2, 2, 2}, blendValue(100)));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The destination rectangle {3, 1, 2, 2} covers x 3 and 4 and y 1 and 2.
            const bool blended = x >= 3 && x < 5 && y >= 1 && y < 3;
            const std::uint8_t* before = dstBefore.at(x, y);
            const std::uint8_t* after = dst.at(x, y);
            for (int c = 0; c < 4; ++c) {
                const int expected =
                    blended ? blendChannel(src.at(x - 2, y + 1)[c], before[c], 100) : before[c];
                EXPECT_EQ(after[c], expected) << "byte " << c;
            }
        }
    // Both alpha bytes are 0xFF, and blending 255 with 255 at any alpha gives 255.
    EXPECT_EQ(dst.at(4, 2)[3], 0xFF); // opaque over opaque stays opaque
}

TEST(AlphaBlend, FullAlphaCopiesAndZeroAlphaKeeps) {
    Surface dst(3, 3);
    Surface src(3, 3);
    for (auto& b : src.bytes)
        b = static_cast<std::uint8_t>(b ^ 0x5A);
    const Surface before = dst;
    ASSERT_TRUE(alphaBlend(dst.view(), {0, 0, 3, 3}, src.view(), {0, 0, 3, 3}, blendValue(0)));
    EXPECT_EQ(dst.bytes, before.bytes);
    ASSERT_TRUE(alphaBlend(dst.view(), {0, 0, 3, 3}, src.view(), {0, 0, 3, 3}, blendValue(255)));
    EXPECT_EQ(dst.bytes, src.bytes);
}

struct Refused {
    const char* why;
    PixelRect to;
    PixelRect from;
    std::int32_t descriptor;
};

TEST(AlphaBlend, RefusesWhatItCannotBlendAndChangesNothing) {
    const std::int32_t half = blendValue(128);
    // Source 4 x 4 and destination 6 x 5: source x 3 plus width 2 reaches 5, past the source's
    // width of 4.
    const Refused cases[] = {
        {"source reaches past the right edge", {0, 0, 2, 2}, {3, 0, 2, 2}, half},
        {"source reaches past the bottom", {0, 0, 2, 2}, {0, 3, 2, 2}, half},
        {"source starts left of the surface", {0, 0, 2, 2}, {-1, 0, 2, 2}, half},
        {"destination reaches past the right edge", {5, 0, 2, 2}, {0, 0, 2, 2}, half},
        {"destination starts above the surface", {0, -1, 2, 2}, {0, 0, 2, 2}, half},
        {"sizes differ", {0, 0, 2, 2}, {0, 0, 3, 2}, half},
        {"negative width", {2, 0, -1, 2}, {2, 0, -1, 2}, half},
        {"another operation", {0, 0, 2, 2}, {0, 0, 2, 2}, half | 1},
        {"per-pixel alpha", {0, 0, 2, 2}, {0, 0, 2, 2}, half | (1 << 24)},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.why);
        Surface dst(6, 5);
        Surface src(4, 4);
        // A refused call must leave no byte written, so the whole buffer is compared.
        const auto before = dst.bytes;
        EXPECT_FALSE(alphaBlend(dst.view(), c.to, src.view(), c.from, c.descriptor));
        EXPECT_EQ(dst.bytes, before);
    }
}

TEST(AlphaBlend, EmptyRectangleIsAcceptedAndDrawsNothing) {
    Surface dst(6, 5);
    Surface src(4, 4);
    const auto before = dst.bytes;
    // A tail of zero width, even at the far edge.
    EXPECT_TRUE(alphaBlend(dst.view(), {6, 0, 0, 5}, src.view(), {4, 0, 0, 5}, blendValue(255)));
    EXPECT_EQ(dst.bytes, before);
}

} // namespace
} // namespace fxpanel
