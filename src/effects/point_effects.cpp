// Point effects: each result pixel from the source pixel at the same position. The copying
// effects and the shifts work on whole 32-bit pixel words, which the compiler vectorises;
// the tone curves look each channel up in a table of 256 values built per run from the
// curve's expression, so that every value is exactly the one that expression gives.

#include "effects/effects.h"
#include "effects/pixel_ops.h"

#include <algorithm>
#include <cmath>

namespace ops = effects::ops;
using effects::Status;

namespace {

// A tone curve as one table per channel, indexed by the source value: each entry holds the
// curve's value in its channel's place of the pixel word (the blue table also the opaque
// fourth byte), so that a pixel takes three loads and two ORs.
struct Curve {
    std::uint32_t blue[256];
    std::uint32_t green[256];
    std::uint32_t red[256];
};

// fn maps a source pixel word to the result word.
template <class Fn>
[[gnu::always_inline]] inline void mapWords(const pixels::ConstView& src, const pixels::View& dst,
                                            Fn fn) {
    ops::forEachRow(src, dst, [&](const std::uint8_t* s, std::uint8_t* d, int width, int) {
        for (int x = 0; x < width; ++x) {
            ops::store(d, x, fn(ops::load(s, x)));
        }
    });
}

RAREVO_EFFECTS_CLONES
void negate(const pixels::ConstView& src, const pixels::View& dst) {
    mapWords(src, dst, [](std::uint32_t p) { return ~p | ops::opaque; });
}

RAREVO_EFFECTS_CLONES
void swapRedBlue(const pixels::ConstView& src, const pixels::View& dst) {
    mapWords(src, dst, [](std::uint32_t p) {
        return (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16) | ops::opaque;
    });
}

// Keeps the channels whose bits are set in `keep`.
RAREVO_EFFECTS_CLONES
void maskChannels(const pixels::ConstView& src, const pixels::View& dst, std::uint32_t keep) {
    mapWords(src, dst, [keep](std::uint32_t p) { return (p & keep) | ops::opaque; });
}

RAREVO_EFFECTS_CLONES
void lookUp(const pixels::ConstView& src, const pixels::View& dst, const Curve& t) {
    mapWords(src, dst, [&t](std::uint32_t p) {
        return t.blue[p & 0xFFu] | t.green[(p >> 8) & 0xFFu] | t.red[(p >> 16) & 0xFFu];
    });
}

// A real result limited to 0..255 and taken to the nearest integer, an exact half to the
// even neighbour. Limiting first gives the same value as rounding first for every finite
// value and keeps infinities and values beyond any integer type defined; a NaN gives 0.
std::uint8_t limitNearest(double v) {
    if (!(v > 0.0)) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    return static_cast<std::uint8_t>(std::nearbyint(v));
}

// Runs the tone curve whose value for a channel value c is fn(c) on all three channels.
template <class Fn>
Status curveEffect(const pixels::ConstView& src, const pixels::View& dst, Fn fn) {
    return ops::run(src, dst, [&fn](const pixels::ConstView& s, const pixels::View& d) {
        Curve t;
        for (int c = 0; c < 256; ++c) {
            const std::uint32_t v = fn(c);
            t.blue[c] = ops::opaque | v << ops::blueShift;
            t.green[c] = v << ops::greenShift;
            t.red[c] = v << ops::redShift;
        }
        lookUp(s, d, t);
    });
}

// Moves each channel by its delta, limited to 0..255: a delta beyond +-255 moves every
// value to a limit, so the deltas are limited to that range first and no sum wraps,
// whatever the caller passes.
RAREVO_EFFECTS_CLONES
void shiftChannels(const pixels::ConstView& src, const pixels::View& dst, std::int32_t dBlue,
                   std::int32_t dGreen, std::int32_t dRed) {
    const std::int32_t delta[3] = {dBlue, dGreen, dRed};
    mapWords(src, dst, [&delta](std::uint32_t p) {
        std::uint32_t out = ops::opaque;
        for (int k = 0; k < 3; ++k) {
            out |= static_cast<std::uint32_t>(ops::clampByte(ops::channel(p, k) + delta[k]))
                   << (8 * k);
        }
        return out;
    });
}

Status shift(const pixels::ConstView& src, const pixels::View& dst, std::int64_t dRed,
             std::int64_t dGreen, std::int64_t dBlue) {
    auto limit = [](std::int64_t d) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, -255, 255));
    };
    return ops::run(src, dst, [&](auto& s, auto& d) {
        shiftChannels(s, d, limit(dBlue), limit(dGreen), limit(dRed));
    });
}

} // namespace

Status effects::ApplyNegative(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, negate);
}

Status effects::ApplyIncoherence(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, swapRedBlue);
}

Status effects::ApplyNoRed(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, [](auto& s, auto& d) { maskChannels(s, d, 0x0000FFFFu); });
}

Status effects::ApplyNoGreen(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, [](auto& s, auto& d) { maskChannels(s, d, 0x00FF00FFu); });
}

Status effects::ApplyNoBlue(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, [](auto& s, auto& d) { maskChannels(s, d, 0x00FFFF00u); });
}

Status effects::ApplyLighten(pixels::ConstView src, pixels::View dst, std::int32_t amount) {
    return shift(src, dst, amount, amount, amount);
}

Status effects::ApplyDarken(pixels::ConstView src, pixels::View dst, std::int32_t amount) {
    const std::int64_t down = -std::int64_t{amount};
    return shift(src, dst, down, down, down);
}

Status effects::ApplyGlow(pixels::ConstView src, pixels::View dst, float factor) {
    // 765 / 0 is +infinity, so a channel of 0 takes the limit of the curve.
    return curveEffect(src, dst, [factor](int c) {
        return limitNearest(std::fabs(765.0 / c) * static_cast<double>(factor));
    });
}

Status effects::ApplyVividSilk(pixels::ConstView src, pixels::View dst) {
    return curveEffect(src, dst, [](int c) {
        return limitNearest(std::fabs(static_cast<double>((255 - (c + c + c)) * 2)) * 0.6);
    });
}

Status effects::ApplyNegateMore(pixels::ConstView src, pixels::View dst) {
    return curveEffect(src, dst, [](int c) {
        return static_cast<std::uint8_t>(255 - limitNearest(std::fabs((c + c + c) / 1.2)));
    });
}

Status effects::ApplyNeonNegate(pixels::ConstView src, pixels::View dst, std::int32_t base) {
    return curveEffect(src, dst, [base](int c) {
        const double difference = static_cast<double>(std::int64_t{base} - (c + c + c));
        return static_cast<std::uint8_t>(255 - limitNearest(std::fabs(difference * 1.2)));
    });
}

Status effects::AdjustRed(pixels::ConstView src, pixels::View dst, std::int16_t delta) {
    return shift(src, dst, delta, 0, 0);
}

Status effects::AdjustGreen(pixels::ConstView src, pixels::View dst, std::int16_t delta) {
    return shift(src, dst, 0, delta, 0);
}

Status effects::AdjustBlue(pixels::ConstView src, pixels::View dst, std::int16_t delta) {
    return shift(src, dst, 0, 0, delta);
}

Status effects::AdjustRGB(pixels::ConstView src, pixels::View dst, std::int16_t dR, std::int16_t dG,
                          std::int16_t dB) {
    return shift(src, dst, dR, dG, dB);
}
