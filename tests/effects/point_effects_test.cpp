// Point effects: the example values of each curve, the channel each effect touches, and
// the cases where the literal loops would fail or wrap, with the value those gave (before)
// beside the value the module gives (after).

#include "run_effect.h"

#include <functional>
#include <limits>

namespace effectsTest {
namespace {

using Effect = std::function<effects::Status(pixels::ConstView, pixels::View)>;

Rgb onePixel(const Effect& effect, Rgb in) {
    Picture src(1, 1);
    src.set(0, 0, in);
    const Picture dst = runEffect(src, effect);
    EXPECT_EQ(dst.at(0, 0)[pixels::fourth], 0xFF);
    return dst.rgb(0, 0);
}

Effect glow(float factor) {
    return [factor](auto s, auto d) { return effects::ApplyGlow(s, d, factor); };
}
Effect neon(std::int32_t base) {
    return [base](auto s, auto d) { return effects::ApplyNeonNegate(s, d, base); };
}
Effect lighten(std::int32_t amount) {
    return [amount](auto s, auto d) { return effects::ApplyLighten(s, d, amount); };
}
Effect darken(std::int32_t amount) {
    return [amount](auto s, auto d) { return effects::ApplyDarken(s, d, amount); };
}
Effect adjustRed(std::int16_t delta) {
    return [delta](auto s, auto d) { return effects::AdjustRed(s, d, delta); };
}
Effect adjustRgb(std::int16_t r, std::int16_t g, std::int16_t b) {
    return [=](auto s, auto d) { return effects::AdjustRGB(s, d, r, g, b); };
}

struct GreyCase {
    const char* what;
    Effect effect;
    int in;
    int out;
};

TEST(PointEffects, CurvesGiveTheirExampleValues) {
    const GreyCase cases[] = {
        {"Glow 1.0", glow(1.0f), 1, 255},
        {"Glow 1.0", glow(1.0f), 3, 255},
        {"Glow 1.0", glow(1.0f), 4, 191},
        {"Glow 1.0", glow(1.0f), 6, 128},
        {"Glow 1.0", glow(1.0f), 10, 76},
        {"Glow 1.0", glow(1.0f), 255, 3},
        {"Glow 10.0", glow(10.0f), 1, 255},
        {"Glow 10.0", glow(10.0f), 30, 255},
        {"Glow 10.0", glow(10.0f), 60, 128},
        {"Glow 10.0", glow(10.0f), 100, 76},
        {"Glow 10.0", glow(10.0f), 255, 30},
        {"Vivid", effects::ApplyVividSilk, 0, 255},
        {"Vivid", effects::ApplyVividSilk, 85, 0},
        {"Vivid", effects::ApplyVividSilk, 128, 155},
        {"Vivid", effects::ApplyVividSilk, 255, 255},
        // 2.5 x c, an odd c giving an exact half that goes to the even neighbour first.
        {"NegateMore", effects::ApplyNegateMore, 0, 255},
        {"NegateMore", effects::ApplyNegateMore, 1, 253},
        {"NegateMore", effects::ApplyNegateMore, 3, 247},
        {"NegateMore", effects::ApplyNegateMore, 5, 243},
        {"NegateMore", effects::ApplyNegateMore, 102, 0},
        {"NegateMore", effects::ApplyNegateMore, 200, 0},
        {"Neon 255", neon(255), 0, 0},
        {"Neon 255", neon(255), 85, 255},
        {"Neon 255", neon(255), 100, 201},
        {"Neon 255", neon(255), 255, 0},
        {"Lighten 50", lighten(50), 255, 255},
        {"Lighten 50", lighten(50), 205, 255},
        {"Lighten 50", lighten(50), 0, 50},
        {"Darken 50", darken(50), 255, 205},
        {"Darken 50", darken(50), 50, 0},
        {"Darken 50", darken(50), 0, 0},
        {"Negative", effects::ApplyNegative, 0, 255},
        {"Negative", effects::ApplyNegative, 100, 155},
    };
    for (const GreyCase& c : cases) {
        EXPECT_EQ(onePixel(c.effect, {c.in, c.in, c.in}), (Rgb{c.out, c.out, c.out}))
            << c.what << " on " << c.in;
    }
}

struct RgbCase {
    const char* what;
    Effect effect;
    Rgb in;
    Rgb out;
};

// A pixel whose red, green and blue differ shows which channel each effect reads and
// writes.
TEST(PointEffects, EachEffectTouchesItsOwnChannels) {
    const Rgb px{10, 20, 30};
    const RgbCase cases[] = {
        {"NoRed", effects::ApplyNoRed, px, {0, 20, 30}},
        {"NoGreen", effects::ApplyNoGreen, px, {10, 0, 30}},
        {"NoBlue", effects::ApplyNoBlue, px, {10, 20, 0}},
        {"Incoherence", effects::ApplyIncoherence, px, {30, 20, 10}},
        {"Negative", effects::ApplyNegative, px, {245, 235, 225}},
        {"AdjustRed", adjustRed(50), px, {60, 20, 30}},
        {"AdjustGreen",
         [](auto s, auto d) { return effects::AdjustGreen(s, d, 50); },
         px,
         {10, 70, 30}},
        {"AdjustBlue",
         [](auto s, auto d) { return effects::AdjustBlue(s, d, 50); },
         px,
         {10, 20, 80}},
        {"AdjustRGB", adjustRgb(1, 2, 3), px, {11, 22, 33}},
        {"Glow", glow(1.0f), {6, 4, 10}, {128, 191, 76}},
        {"Decrease RGB", adjustRgb(-50, -100, -50), {40, 90, 60}, {0, 0, 10}},
        {"Increase RGB", adjustRgb(50, 100, 50), {40, 90, 60}, {90, 190, 110}},
        {"Lighten", lighten(50), {230, 0, 100}, {255, 50, 150}},
    };
    for (const RgbCase& c : cases) {
        EXPECT_EQ(onePixel(c.effect, c.in), c.out) << c.what;
    }
}

TEST(PointEffects, IncreaseThenDecreaseRedDoesNotRestoreIt) {
    Picture src(1, 1);
    src.set(0, 0, {230, 7, 9});
    const Picture up = runEffect(src, adjustRed(50));
    EXPECT_EQ(up.rgb(0, 0), (Rgb{255, 7, 9}));
    EXPECT_EQ(runEffect(up, adjustRed(-50)).rgb(0, 0), (Rgb{205, 7, 9}));
}

TEST(PointEffects, NegativeAndIncoherenceTwiceGiveTheSourceBack) {
    Picture src(13, 7);
    fillRandom(src, 3);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            src.at(x, y)[pixels::fourth] = 0xFF;
        }
    }
    for (const Effect& effect :
         {Effect(effects::ApplyNegative), Effect(effects::ApplyIncoherence)}) {
        EXPECT_EQ(runEffect(runEffect(src, effect), effect).bytes(), src.bytes());
    }
}

// Glow divides by the channel: the literal loop failed on a 0 and kept the previous
// pixel's output (0 at the first pixel), so black smeared in scan order. A 0 now takes the
// limit of the curve.
TEST(PointEffects, GlowOnBlackGivesTheLimitOfTheCurve) {
    Picture src(3, 1);
    src.set(0, 0, {0, 0, 0});
    src.set(1, 0, {4, 4, 4});
    src.set(2, 0, {0, 0, 0});
    const Picture dst = runEffect(src, glow(1.0f));
    EXPECT_EQ(dst.rgb(0, 0), (Rgb{255, 255, 255})); // before: 0, 0, 0
    EXPECT_EQ(dst.rgb(1, 0), (Rgb{191, 191, 191}));
    EXPECT_EQ(dst.rgb(2, 0), (Rgb{255, 255, 255})); // before: 191, 191, 191
    EXPECT_EQ(onePixel(glow(10.0f), {0, 60, 0}), (Rgb{255, 128, 255}));
}

// Amounts and deltas that overflowed 16 bits, wrapped 32 bits, or gave a value the literal
// loop did not write (leaving 0): each is now the sum limited to 0..255.
TEST(PointEffects, ExtremeAmountsAndDeltasAreLimited) {
    constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
    const RgbCase cases[] = {
        {"Darken -50", darken(-50), {230, 100, 0}, {255, 150, 50}},    // before: 0, 150, 50
        {"Darken min", darken(min32), {1, 0, 255}, {255, 255, 255}},   // before: 0, 0, 0
        {"Lighten max", lighten(max32), {1, 0, 255}, {255, 255, 255}}, // before: 0, 255, 0
        {"Lighten min", lighten(min32), {1, 0, 255}, {0, 0, 0}},
        {"AdjustRed +32767", adjustRed(32767), {255, 1, 2}, {255, 1, 2}}, // before: 0, 1, 2
        {"AdjustRed -32768", adjustRed(-32768), {10, 1, 2}, {0, 1, 2}},
        {"AdjustRGB", adjustRgb(32767, -32768, 300), {200, 200, 200}, {255, 0, 255}},
        {"Neon max", neon(max32), {0, 0, 0}, {0, 0, 0}},       // before: 255, 255, 255
        {"Neon min", neon(min32), {255, 255, 255}, {0, 0, 0}}, // before: 255, 255, 255
    };
    for (const RgbCase& c : cases) {
        EXPECT_EQ(onePixel(c.effect, c.in), c.out) << c.what;
    }
}

} // namespace
} // namespace effectsTest
