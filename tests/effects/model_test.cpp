// The fast kernels against the literal model, byte for byte, on random pictures of odd
// and degenerate sizes, with padding after each row on both sides: every pixel of the
// result as the model computes it, the fourth byte 0xFF, and the destination's padding
// untouched.

#include "all_effects.h"

#include <gtest/gtest.h>

namespace effectsTest {
namespace {

struct Size {
    int width, height;
};

// One pixel, one row, one column, the smallest pictures that have a grid pixel at an odd
// edge, sizes around the vector widths, and a few larger odd ones.
const Size kSizes[] = {{1, 1},  {1, 2},  {2, 1},  {1, 9},  {9, 1},   {2, 2},  {3, 3},   {2, 5},
                       {5, 2},  {4, 4},  {3, 4},  {4, 3},  {7, 5},   {8, 8},  {16, 3},  {17, 6},
                       {33, 7}, {31, 4}, {64, 2}, {65, 9}, {130, 5}, {3, 40}, {257, 3}, {47, 33}};

void expectModelBytes(const EffectCase& effect) {
    std::uint64_t seed = 1;
    for (const Size size : kSizes) {
        for (int padding : {0, 12}) {
            Picture src(size.width, size.height, padding);
            fillRandom(src, seed++);
            Picture dst(size.width, size.height, padding, 0xA5);
            ASSERT_EQ(effect.fast(src.constView(), dst.view()), effects::Status::done);
            const Picture expected = effect.model(src);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    for (int k = 0; k < 4; ++k) {
                        ASSERT_EQ(dst.at(x, y)[k], expected.at(x, y)[k])
                            << effect.name << " " << size.width << "x" << size.height << " at ("
                            << x << ", " << y << ") byte " << k;
                    }
                }
                for (int i = size.width * 4; i < dst.stride(); ++i) {
                    ASSERT_EQ(dst.bytes()[y * dst.stride() + i], 0xA5)
                        << effect.name << ": padding written in row " << y;
                }
            }
        }
    }
}

TEST(EffectsModel, ButtonEffectsGiveTheModelsBytes) {
    for (const EffectCase& effect : buttonEffects()) {
        expectModelBytes(effect);
    }
}

TEST(EffectsModel, OtherParametersGiveTheModelsBytes) {
    for (const EffectCase& effect : otherParameters()) {
        expectModelBytes(effect);
    }
}

// Every channel value in every channel, in rows that pair values differently, through
// every effect and parameter: each curve and table entry is checked against the model.
TEST(EffectsModel, EveryChannelValue) {
    Picture src(256, 3);
    for (int y = 0; y < 3; ++y) {
        for (int v = 0; v < 256; ++v) {
            src.set(v, y, {v, (v * 7 + 85 * y) & 255, (255 - v + 101 * y) & 255});
        }
    }
    std::vector<EffectCase> all = buttonEffects();
    for (EffectCase& effect : otherParameters()) {
        all.push_back(std::move(effect));
    }
    for (const EffectCase& effect : all) {
        Picture dst(src.width(), src.height());
        ASSERT_EQ(effect.fast(src.constView(), dst.view()), effects::Status::done);
        EXPECT_EQ(dst.bytes(), effect.model(src).bytes()) << effect.name;
    }
}

// Silk's curve over every pair of a value and the one before it, and BlurMore's over
// every pair with a set of third values: each pixel pair in a row of its own.
TEST(EffectsModel, HistoryCurvesOverEveryPairOfValues) {
    Picture src(512, 257);
    src.fillGrey(0);
    for (int c = 0; c < 256; ++c) {
        for (int p = 0; p < 256; ++p) {
            src.set(2 * p, c + 1, {p, c, (c * 7 + p) & 255});
            src.set(2 * p + 1, c + 1, {c, p, (c * 13 + p * 3) & 255});
        }
    }
    for (const EffectCase& effect : buttonEffects()) {
        if (effect.name != "Silk" && effect.name != "BlurMore" && effect.name != "Blur") {
            continue;
        }
        Picture dst(src.width(), src.height());
        ASSERT_EQ(effect.fast(src.constView(), dst.view()), effects::Status::done);
        EXPECT_EQ(dst.bytes(), effect.model(src).bytes()) << effect.name;
    }
}

} // namespace
} // namespace effectsTest
