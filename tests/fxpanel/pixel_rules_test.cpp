// The pixel rules of the whole-image operations and the contrast, on plain pixel views
// whose rows end in padding (which nothing may write), against per-pixel models.

#include "effects/picture.h"
#include "fxpanel/core/pixel_rules.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using effectsTest::Picture;
using effectsTest::Rgb;
using fxpanel::Status;

constexpr std::uint8_t padding = 0xAB;

Picture randomPicture(int w, int h, std::uint64_t seed) {
    Picture p(w, h, 8, padding);
    effectsTest::fillRandom(p, seed);
    return p;
}

// Every fourth byte 0xFF and every padding byte untouched.
void expectOpaqueAndPaddingKept(const Picture& p) {
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            ASSERT_EQ(p.at(x, y)[pixels::fourth], 0xFF) << x << "," << y;
        }
        for (std::ptrdiff_t i = p.width() * 4; i < p.stride(); ++i) {
            ASSERT_EQ(p.bytes()[y * p.stride() + i], padding) << "row " << y;
        }
    }
}

TEST(PixelRules, FlipsMirrorAroundTheLastIndex) {
    const Picture src = randomPicture(13, 7, 1);
    Picture v(13, 7, 8, padding), h(13, 7, 8, padding);
    ASSERT_EQ(fxpanel::flipVertical(src.constView(), v.view(), 6), Status::done);
    ASSERT_EQ(fxpanel::flipHorizontal(src.constView(), h.view(), 12), Status::done);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x) {
            ASSERT_EQ(v.rgb(x, y), src.rgb(x, 6 - y));
            ASSERT_EQ(h.rgb(x, y), src.rgb(12 - x, y));
        }
    }
    expectOpaqueAndPaddingKept(v);
    expectOpaqueAndPaddingKept(h);
}

TEST(PixelRules, ReorderedChannels) {
    const Picture src = randomPicture(9, 4, 2);
    Picture dst(9, 4, 8, padding);
    // RGB>BRG: the new red the old blue, the new green the old red, the new blue the old green.
    ASSERT_EQ(fxpanel::reorderChannels(src.constView(), dst.view(),
                                       {pixels::blue, pixels::red, pixels::green}),
              Status::done);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Rgb s = src.rgb(x, y);
            ASSERT_EQ(dst.rgb(x, y), (Rgb{s.b, s.r, s.g}));
        }
    }
    expectOpaqueAndPaddingKept(dst);
}

// Every colour there is, against the grey value computed pixel by pixel in the order
// written (the kernels run vectorised).
TEST(PixelRules, GreyOfEveryColour) {
    Picture src(256, 256), dst(256, 256);
    for (int r = 0; r < 256; ++r) {
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                src.set(x, y, {r, y, x});
            }
        }
        ASSERT_EQ(fxpanel::greyScale(src.constView(), dst.view()), Status::done);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const double value = 0.222 * r + 0.707 * y + 0.071 * x;
                const int g = static_cast<int>(std::nearbyint(value));
                ASSERT_EQ(dst.rgb(x, y), (Rgb{g, g, g})) << r << "," << y << "," << x;
            }
        }
    }
    expectOpaqueAndPaddingKept(dst);
}

// Within the range where 16-bit arithmetic does not overflow, the table is the integer
// rule: c + round(P x (c - 127)) \ 100, limited to 0..255.
TEST(PixelRules, ContrastTableIsTheIntegerRule) {
    for (int percent = -300; percent <= 300; ++percent) {
        const fxpanel::ToneTable table = fxpanel::contrastTable(percent);
        for (int c = 0; c < 256; ++c) {
            const int v = std::clamp(c + (c - 127) * percent / 100, 0, 255);
            ASSERT_EQ(table[c], v) << percent << " " << c;
        }
    }
    const fxpanel::ToneTable unchanged = fxpanel::contrastTable(std::nullopt);
    for (int c = 0; c < 256; ++c) {
        ASSERT_EQ(unchanged[c], c);
    }
}

TEST(PixelRules, ToneTableOnEachChannel) {
    const Picture src = randomPicture(5, 3, 3);
    Picture dst(5, 3, 8, padding);
    fxpanel::ToneTable table;
    for (int c = 0; c < 256; ++c) {
        table[c] = static_cast<std::uint8_t>(255 - c / 2);
    }
    ASSERT_EQ(fxpanel::applyToneTable(src.constView(), dst.view(), table), Status::done);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const Rgb s = src.rgb(x, y);
            ASSERT_EQ(dst.rgb(x, y), (Rgb{255 - s.r / 2, 255 - s.g / 2, 255 - s.b / 2}));
        }
    }
    expectOpaqueAndPaddingKept(dst);
}

// What cannot be done writes nothing: a mirror index that is not the last index, a
// channel that is none, views of different sizes or sharing bytes, an empty source.
TEST(PixelRules, RefusalsWriteNothing) {
    Picture src = randomPicture(4, 3, 4);
    Picture dst(4, 3, 8, padding), small(3, 3, 8, padding);
    EXPECT_EQ(fxpanel::flipVertical(src.constView(), dst.view(), 3), Status::refused);
    EXPECT_EQ(fxpanel::flipHorizontal(src.constView(), dst.view(), 2), Status::refused);
    EXPECT_EQ(fxpanel::reorderChannels(src.constView(), dst.view(), {3, 1, 0}), Status::refused);
    EXPECT_EQ(fxpanel::greyScale(src.constView(), small.view()), Status::refused);
    EXPECT_EQ(fxpanel::greyScale(src.constView(), src.view()), Status::refused);
    EXPECT_EQ(fxpanel::greyScale({}, dst.view()), Status::emptySource);
    for (std::uint8_t b : dst.bytes()) {
        ASSERT_EQ(b, padding);
    }
}

} // namespace
