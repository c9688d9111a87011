// The per-pixel rules of the whole-image operations and the contrast. The loops work on
// whole 32-bit pixel words and are built, like the effects, for AVX2 and for the
// baseline; the grey value keeps the exact order of its double operations.

#include "fxpanel/core/pixel_rules.h"

#include "effects/pixel_ops.h"
#include "fxpanel/core/colour.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ops = effects::ops;

namespace fxpanel {

namespace {

// The mirrored rows are read against the order the hardware prefetches in (upward, or
// right to left): each chunk of a row asks for the matching chunk of the row read next.
constexpr int chunkPixels = 256;

[[gnu::always_inline]] inline void prefetch(const std::uint8_t* row, int fromPixel, int toPixel) {
    for (int b = fromPixel * 4; b < toPixel * 4; b += 64) {
        __builtin_prefetch(row + b);
    }
}

RAREVO_EFFECTS_CLONES
void mirrorRows(const pixels::ConstView& src, const pixels::View& dst, std::int32_t last) {
    for (int y = 0; y < dst.height; ++y) {
        const std::uint8_t* s = src.row(last - y);
        const std::uint8_t* next = src.row(y + 1 < dst.height ? last - y - 1 : 0);
        std::uint8_t* d = dst.row(y);
        for (int x0 = 0; x0 < dst.width; x0 += chunkPixels) {
            const int x1 = std::min(dst.width, x0 + chunkPixels);
            prefetch(next, x0, x1);
            for (int x = x0; x < x1; ++x) {
                ops::store(d, x, ops::load(s, x) | ops::opaque);
            }
        }
    }
}

RAREVO_EFFECTS_CLONES
void mirrorColumns(const pixels::ConstView& src, const pixels::View& dst, std::int32_t last) {
    for (int y = 0; y < dst.height; ++y) {
        const std::uint8_t* s = src.row(y);
        const std::uint8_t* next = src.row(y + 1 < dst.height ? y + 1 : 0);
        std::uint8_t* d = dst.row(y);
        for (int x0 = 0; x0 < dst.width; x0 += chunkPixels) {
            const int x1 = std::min(dst.width, x0 + chunkPixels);
            prefetch(next, last + 1 - x1, last + 1 - x0);
            for (int x = x0; x < x1; ++x) {
                ops::store(d, x, ops::load(s, last - x) | ops::opaque);
            }
        }
    }
}

RAREVO_EFFECTS_CLONES
void reorder(const pixels::ConstView& src, const pixels::View& dst, int redShift, int greenShift,
             int blueShift) {
    ops::forEachRow(src, dst, [=](const std::uint8_t* s, std::uint8_t* d, int width, int) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = ops::load(s, x);
            ops::store(d, x,
                       ops::opaque | ((p >> redShift) & 0xFFu) << ops::redShift |
                           ((p >> greenShift) & 0xFFu) << ops::greenShift |
                           ((p >> blueShift) & 0xFFu) << ops::blueShift);
        }
    });
}

// The nearest integer to v (0 <= v < 2^51), an exact half going to the even neighbour: in
// the default rounding mode, adding 1.5 x 2^52 leaves no fraction bits, and the sum is
// rounded exactly so; subtracting it again is exact. (std::nearbyint does the same, but a
// library call keeps the loop from being vectorised.)
[[gnu::always_inline]] inline double nearest(double v) {
    constexpr double shift = 6755399441055744.0; // 1.5 x 2^52
    return (v + shift) - shift;
}

RAREVO_EFFECTS_CLONES
void grey(const pixels::ConstView& src, const pixels::View& dst) {
    ops::forEachRow(src, dst, [](const std::uint8_t* s, std::uint8_t* d, int width, int) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = ops::load(s, x);
            const double value = 0.222 * ops::channel(p, pixels::red) +
                                 0.707 * ops::channel(p, pixels::green) +
                                 0.071 * ops::channel(p, pixels::blue);
            // The weights add up to 1, so the value lies within 0..255 and converts
            // exactly once it is whole.
            const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(nearest(value)));
            ops::store(d, x,
                       ops::opaque | v << ops::redShift | v << ops::greenShift |
                           v << ops::blueShift);
        }
    });
}

// One table per channel, each entry in its channel's place of the pixel word (the blue
// table also holds the opaque fourth byte), so that a pixel takes three loads and two ORs.
struct WordTables {
    std::uint32_t blue[256];
    std::uint32_t green[256];
    std::uint32_t red[256];
};

RAREVO_EFFECTS_CLONES
void lookUp(const pixels::ConstView& src, const pixels::View& dst, const WordTables& t) {
    ops::forEachRow(src, dst, [&t](const std::uint8_t* s, std::uint8_t* d, int width, int) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = ops::load(s, x);
            ops::store(d, x,
                       t.blue[p & 0xFFu] | t.green[(p >> 8) & 0xFFu] | t.red[(p >> 16) & 0xFFu]);
        }
    });
}

bool isChannel(int c) {
    return c == pixels::red || c == pixels::green || c == pixels::blue;
}

} // namespace

Status flipVertical(pixels::ConstView src, pixels::View dst, std::int32_t maxMirrorIndex) {
    if (maxMirrorIndex != src.height - 1) {
        return Status::refused;
    }
    return ops::run(src, dst,
                    [maxMirrorIndex](auto& s, auto& d) { mirrorRows(s, d, maxMirrorIndex); });
}

Status flipHorizontal(pixels::ConstView src, pixels::View dst, std::int32_t maxMirrorIndex) {
    if (maxMirrorIndex != src.width - 1) {
        return Status::refused;
    }
    return ops::run(src, dst,
                    [maxMirrorIndex](auto& s, auto& d) { mirrorColumns(s, d, maxMirrorIndex); });
}

Status reorderChannels(pixels::ConstView src, pixels::View dst, ChannelOrder order) {
    if (!isChannel(order.red) || !isChannel(order.green) || !isChannel(order.blue)) {
        return Status::refused;
    }
    return ops::run(src, dst, [order](auto& s, auto& d) {
        reorder(s, d, 8 * order.red, 8 * order.green, 8 * order.blue);
    });
}

Status greyScale(pixels::ConstView src, pixels::View dst) {
    return ops::run(src, dst, grey);
}

ToneTable contrastTable(std::optional<double> percent) {
    ToneTable table;
    for (int c = 0; c < 256; ++c) {
        if (!percent) {
            table[c] = static_cast<std::uint8_t>(c);
            continue;
        }
        // Any product beyond a million moves every channel to a limit, as the limit
        // itself would; a product that is no number (0 x infinity) moves nothing.
        double product = std::nearbyint((c - 127) * *percent);
        if (std::isnan(product)) {
            product = 0;
        }
        const auto q = static_cast<std::int32_t>(std::clamp(product, -1e6, 1e6)) / 100;
        auto value = static_cast<std::int16_t>(c + q);
        ByteMe(value);
        table[c] = static_cast<std::uint8_t>(value);
    }
    return table;
}

Status applyToneTable(pixels::ConstView src, pixels::View dst, const ToneTable& table) {
    return ops::run(src, dst, [&table](auto& s, auto& d) {
        WordTables t;
        for (int c = 0; c < 256; ++c) {
            t.blue[c] = ops::opaque | std::uint32_t{table[c]} << ops::blueShift;
            t.green[c] = std::uint32_t{table[c]} << ops::greenShift;
            t.red[c] = std::uint32_t{table[c]} << ops::redShift;
        }
        lookUp(s, d, t);
    });
}

} // namespace fxpanel
