/*
 * Computes each effect the slow way, as a reference for the fast kernels. A Run reads from the
 * source and writes to a separate zeroed result, and finish() sets every fourth byte and returns
 * that result. Point effects scan rows through pointEffect or channelEffect. History effects carry
 * the two previous pixels in scan order. Diagonal effects pair each pixel with the one below and
 * to the right. Flatten and Pixelate write four-row windows and grid blocks directly.
 */
#include "literal_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace effectsTest::model {
namespace {

// One pixel's channels as working values.
struct Px {
    // 64-bit working values, so sums such as 255 plus a 32-bit amount, or 3c times a factor,
    // cannot wrap before they are limited.
    std::int64_t r = 0, g = 0, b = 0;
};

// The source as read-only pixels and a result array that starts all zero; finish() gives
// the result with 0xFF in every fourth byte.
class Run {
public:
    // m_src is held by reference, so the source must outlive the Run.
    explicit Run(const Picture& src)
        : m_src(src), m_dst(src.width(), src.height()), w(src.width()), h(src.height()) {}

    Px read(int x, int y) const {
        const Rgb c = m_src.rgb(x, y);
        return {c.r, c.g, c.b};
    }
    void write(int x, int y, const Px& v) {
        // Every caller passes values already in 0..255.
        m_dst.set(x, y, {static_cast<int>(v.r), static_cast<int>(v.g), static_cast<int>(v.b)});
    }
    Picture finish() {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Set after all writes, so the result's fourth byte is 0xFF whatever the source
                // held there.
                m_dst.at(x, y)[pixels::fourth] = 0xFF;
            }
        }
        return m_dst;
    }

private:
    const Picture& m_src;
    Picture m_dst;

public:
    const int w;
    const int h;
};

// In the default rounding mode halves go to even: 2.5 gives 2 and 127.5 gives 128.
std::int64_t nearest(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}
std::int64_t lower(std::int64_t v) {
    return v < 0 ? 0 : v;
}
std::int64_t upper(std::int64_t v) {
    return v > 255 ? 255 : v;
}
// For example, -20 gives 0 and 300 gives 255.
std::int64_t limits(std::int64_t v) {
    return upper(lower(v));
}

// A real result limited to 0..255 before it is rounded (it may exceed any integer type).
std::int64_t limitedNearest(double v) {
    // Limiting before the cast keeps a huge real, such as 765 times a very large Glow factor, from
    // being converted out of range.
    return v < 0 ? 0 : (v > 255 ? 255 : nearest(v));
}

// The scan row by row, fn(c) giving the pixel's result.
template <class Fn> Picture pointEffect(const Picture& src, Fn fn) {
    // Reads always come from the source, so no pixel sees an earlier result.
    Run run(src);
    for (int y = 0; y < run.h; ++y) {
        for (int x = 0; x < run.w; ++x) {
            run.write(x, y, fn(run.read(x, y)));
        }
    }
    return run.finish();
}

// The same channel expression for all three channels.
template <class Fn> Picture channelEffect(const Picture& src, Fn fn) {
    return pointEffect(src, [&](Px c) { return Px{fn(c.r), fn(c.g), fn(c.b)}; });
}

} // namespace

Picture ApplyNegative(const Picture& src) {
    return channelEffect(src, [](std::int64_t c) { return 255 - c; });
}

Picture ApplyIncoherence(const Picture& src) {
    return pointEffect(src, [](Px c) { return Px{c.b, c.g, c.r}; });
}

Picture ApplyNoRed(const Picture& src) {
    return pointEffect(src, [](Px c) { return Px{0, c.g, c.b}; });
}

Picture ApplyNoGreen(const Picture& src) {
    return pointEffect(src, [](Px c) { return Px{c.r, 0, c.b}; });
}

Picture ApplyNoBlue(const Picture& src) {
    return pointEffect(src, [](Px c) { return Px{c.r, c.g, 0}; });
}

Picture ApplyLighten(const Picture& src, std::int32_t amount) {
    return channelEffect(src, [amount](std::int64_t c) { return limits(c + amount); });
}

Picture ApplyDarken(const Picture& src, std::int32_t amount) {
    return channelEffect(src, [amount](std::int64_t c) { return limits(c - amount); });
}

Picture ApplyGlow(const Picture& src, float factor) {
    return channelEffect(src, [factor](std::int64_t c) -> std::int64_t {
        if (c == 0) {
            // The limit of the curve as c falls to 0.
            return factor > 0 ? 255 : 0;
        }
        // For example, c = 4 and factor 1 give 765 / 4 = 191.25, which rounds to 191.
        return limitedNearest(std::fabs(765.0 / static_cast<double>(c)) * factor);
    });
}

Picture ApplyVividSilk(const Picture& src) {
    return channelEffect(src, [](std::int64_t c) {
        // For c = 128: 255 - 384 = -129, times 2 is -258, and 258 * 0.6 = 154.8, which rounds to
        // 155.
        return limits(nearest(std::fabs(static_cast<double>((255 - (c + c + c)) * 2)) * 0.6));
    });
}

Picture ApplyNegateMore(const Picture& src) {
    return channelEffect(src, [](std::int64_t c) {
        // For c = 1: 3 / 1.2 = 2.5 rounds to 2, and the result is 253.
        return 255 - limits(nearest(std::fabs(static_cast<double>(c + c + c) / 1.2)));
    });
}

Picture ApplyNeonNegate(const Picture& src, std::int32_t base) {
    return channelEffect(src, [base](std::int64_t c) {
        // With base 255 and c = 100: |255 - 300| * 1.2 = 54, so the result is 201.
        return 255 - limitedNearest(std::fabs(static_cast<double>(base - (c + c + c)) * 1.2));
    });
}

Picture AdjustRGB(const Picture& src, std::int16_t dR, std::int16_t dG, std::int16_t dB) {
    return pointEffect(src, [=](Px c) {
        // The 16-bit deltas are added in 64 bits: 200 + 32767 limits to 255.
        return Px{limits(c.r + dR), limits(c.g + dG), limits(c.b + dB)};
    });
}

namespace {

// The running-history effects. In the row scans the history is set at every pixel of row
// 0 and then runs on; in the column scan it is set at the top of every column.
enum class Scan { rows, columns };

// p1 is the previous pixel in scan order and p2 the one before it. Row 0 resets both at every
// pixel, so a row scan enters row 1 with both equal to the last pixel of row 0. A column scan
// resets at each column top, so columns never share history.
template <class Fn> Picture historyEffect(const Picture& src, Scan scan, Fn fn) {
    Run run(src);
    Px p1, p2;
    auto visit = [&](int x, int y) {
        const Px c = run.read(x, y);
        if (y == 0) {
            p1 = c;
            p2 = c;
        }
        run.write(x, y, {fn(c.r, p1.r, p2.r), fn(c.g, p1.g, p2.g), fn(c.b, p1.b, p2.b)});
        // The shift happens after the write, so fn sees the history from before this pixel.
        p2 = p1;
        p1 = c;
    };
    if (scan == Scan::rows) {
        for (int y = 0; y < run.h; ++y) {
            for (int x = 0; x < run.w; ++x) {
                visit(x, y);
            }
        }
    } else {
        for (int x = 0; x < run.w; ++x) {
            for (int y = 0; y < run.h; ++y) {
                visit(x, y);
            }
        }
    }
    return run.finish();
}

std::int64_t blurMore(std::int64_t c, std::int64_t p1, std::int64_t p2) {
    // Entering row 1 after a top row of 0, 255: c = 0 and p1 = p2 = 255 give (127.5 + 255) / 2 =
    // 191.25, which rounds to 191.
    return lower(nearest((static_cast<double>(c + p1) / 2 + static_cast<double>(p2)) / 2));
}

} // namespace

Picture ApplyBlur(const Picture& src) {
    return historyEffect(src, Scan::rows, [](std::int64_t c, std::int64_t p1, std::int64_t) {
        // For c = 0 and p1 = 255 the mean is 127.5, which rounds to the even 128.
        return lower(nearest(static_cast<double>(c + p1) / 2));
    });
}

Picture ApplyBlurMore(const Picture& src) {
    return historyEffect(src, Scan::rows, blurMore);
}

Picture ApplyBlurMoreVertical(const Picture& src) {
    return historyEffect(src, Scan::columns, blurMore);
}

Picture ApplySilk(const Picture& src) {
    return historyEffect(src, Scan::rows, [](std::int64_t c, std::int64_t p1, std::int64_t) {
        // Both factors are at most 255, so the product is at most 65025 and fits in 32 bits. For c
        // = p1 = 50: |255 - 250| = 5.
        const std::int32_t product = static_cast<std::int32_t>(c) * static_cast<std::int32_t>(p1);
        return limits(nearest(std::fabs(255 - static_cast<double>(product) / 10)));
    });
}

Picture ApplyFlatten(const Picture& src) {
    Run run(src);
    // Each window covers rows y-3..y, so a picture under four rows stays black. A row is rewritten
    // by every window that holds it, and the last such window decides its value.
    for (int y = 3; y < run.h; ++y) {
        for (int x = 0; x < run.w; ++x) {
            Px a = run.read(x, y - 3), b = run.read(x, y - 2), c = run.read(x, y - 1),
               d = run.read(x, y);
            auto step = [](std::int64_t& a, std::int64_t& b, std::int64_t& c, std::int64_t& d) {
                // The steps run in order: c uses the new a and d uses the new b. A window of all
                // 100 gives a = 0, b = 0, c = 250, d = 250.
                a = nearest(static_cast<double>(a - c) * 2.5);
                b = nearest(static_cast<double>(b - d) * 2.5);
                c = nearest(static_cast<double>(c - a) * 2.5);
                d = nearest(static_cast<double>(d - b) * 2.5);
            };
            step(a.r, b.r, c.r, d.r);
            step(a.g, b.g, c.g, d.g);
            step(a.b, b.b, c.b, d.b);
            // Limiting only after all four steps leaves the intermediate values unlimited.
            for (Px* v : {&a, &b, &c, &d}) {
                *v = {limits(v->r), limits(v->g), limits(v->b)};
            }
            run.write(x, y - 3, a);
            run.write(x, y - 2, b);
            run.write(x, y - 1, c);
            run.write(x, y, d);
        }
    }
    return run.finish();
}

namespace {

template <class Fn> Picture diagonalEffect(const Picture& src, Fn fn) {
    Run run(src);
    for (int y = 0; y < run.h; ++y) {
        for (int x = 0; x < run.w; ++x) {
            const Px c = run.read(x, y);
            // The index is clamped to the last column and row, so the bottom-right pixel is its
            // own neighbour.
            const Px n = run.read(std::min(x + 1, run.w - 1), std::min(y + 1, run.h - 1));
            run.write(x, y, {fn(c.r, n.r), fn(c.g, n.g), fn(c.b, n.b)});
        }
    }
    return run.finish();
}

} // namespace

Picture ApplyFlatten2(const Picture& src) {
    return diagonalEffect(src, [](std::int64_t c, std::int64_t n) {
        // For c = 255 and n = 0: 127.5 + 100 = 227.5, which rounds to the even 228.
        return lower(nearest(std::fabs(static_cast<double>(c - n) / 2) + 100));
    });
}

Picture ApplyEmboss(const Picture& src, std::int16_t bias) {
    return diagonalEffect(
        src, [bias](std::int64_t c, std::int64_t n) { return upper(std::abs((c - n) - bias)); });
}

Picture ApplyPixelate(const Picture& src) {
    Run run(src);
    static const int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    // Grid pixels have even x and y, and their ±1 neighbours are never grid pixels. A neighbour
    // shared by two grid pixels keeps the value from the later one in scan order.
    for (int y = 0; y < run.h; y += 2) {
        for (int x = 0; x < run.w; x += 2) {
            const Px c = run.read(x, y);
            Px n[8];
            bool inside[8];
            // Averages use source values, not results written by earlier grid pixels.
            for (int i = 0; i < 8; ++i) {
                const int nx = x + around[i][0], ny = y + around[i][1];
                inside[i] = nx >= 0 && ny >= 0 && nx < run.w && ny < run.h;
                if (inside[i]) {
                    const Px v = run.read(nx, ny);
                    auto half = [](std::int64_t a, std::int64_t b) {
                        return lower(nearest(static_cast<double>(a + b) / 2));
                    };
                    n[i] = {half(c.r, v.r), half(c.g, v.g), half(c.b, v.b)};
                }
            }
            run.write(x, y, c);
            for (int i = 0; i < 8; ++i) {
                if (inside[i]) {
                    run.write(x + around[i][0], y + around[i][1], n[i]);
                }
            }
        }
    }
    return run.finish();
}

} // namespace effectsTest::model
