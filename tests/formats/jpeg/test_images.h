/*
 * Builds repeatable test pictures as tightly packed 32-bit BGRX buffers, so the same size and seed
 * always give the same bytes. Bgrx owns the pixels and at() finds a pixel's first byte. Rng is a
 * seeded xorshift generator that supplies the noise, grain and dot positions. The random,
 * photo-like and screenshot-like builders each make their own Rng from the seed, so none of them
 * disturbs another's sequence.
 */
#pragma once

// Deterministic pictures for the encoder's tests and benchmarks, as 32-bit BGRX pixels.

#include <cmath>
#include <cstdint>
#include <vector>

namespace jpegtest {

struct Bgrx {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // B, G, R, X per pixel, top row first, no padding

    // Returns the pixel's blue byte; green, red and the unused fourth byte follow it. Rows hold
    // width × 4 bytes with no padding.
    std::uint8_t* at(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

class Rng {
public:
    // Seed 0 maps to state 1 rather than 0. A xorshift state of 0 would stay 0 for ever.
    explicit Rng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // One xorshift64 step with shifts 13, 7 and 17. The result keeps bits 11 to 42 of the new
    // state.
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 11);
    }
    // Reduces next() modulo n, so the result lies in 0 .. n-1. The precondition is n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t m_state;
};

inline std::uint8_t clampByte(double v) {
    // Clamps to 0..255, and adding 0.5 before truncation rounds in-range values to the nearest
    // integer. For example, 254.6 becomes 255.
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5));
}

// Every byte random.
inline Bgrx noisyImage(int w, int h, std::uint64_t seed) {
    Bgrx img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    Rng rng(seed);
    for (auto& b : img.pixels) {
        b = static_cast<std::uint8_t>(rng.next());
    }
    return img;
}

// Smooth shading, soft blobs, a few hard edges and mild grain: compresses like a photo.
inline Bgrx photoImage(int w, int h, std::uint64_t seed) {
    Bgrx img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    Rng rng(seed);
    // Widths of 0 or 1 use 1 as the divisor, so the sine period never divides by zero.
    const double fx = 6.2831853 / (w > 1 ? w : 1);
    const double fy = 6.2831853 / (h > 1 ? h : 1);
    // The seed picks the phases, each one of 0, 1/16, ..., 99/16.
    const double p1 = rng.below(100) / 16.0, p2 = rng.below(100) / 16.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double s = std::sin(x * fx * 1.3 + p1) * std::cos(y * fy * 0.7 + p2);
            const double t = std::sin((x + y) * fx * 3.1) * 0.5;
            // The brighter band covers every pixel where (x/97 + y/61) % 3 is 0. That includes the
            // whole top-left 97 × 61 area, so pictures no larger than that get the +40 everywhere.
            const double edge = ((x / 97 + y / 61) % 3 == 0) ? 40.0 : 0.0;
            // Grain runs from -6 to +6 and is drawn per pixel, after the phases.
            const double grain = rng.below(13) - 6;
            std::uint8_t* p = img.at(x, y);
            p[0] = clampByte(120 + 70 * s - 30 * t + edge + grain);
            p[1] = clampByte(110 + 60 * t + 50 * s + grain);
            p[2] = clampByte(140 - 60 * s + 20 * t + edge * 0.5 + grain);
            p[3] = 255;
        }
    }
    return img;
}

// Flat panels, thin lines and small "glyphs": like a screenshot of a program window.
inline Bgrx screenshotImage(int w, int h, std::uint64_t seed) {
    Bgrx img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    Rng rng(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.at(x, y);
            // The top 24 rows form a title bar and the left quarter forms a side panel. Everything
            // else is near-white.
            const bool title = y < 24;
            const bool panel = x < w / 4;
            p[0] = title ? 160 : (panel ? 235 : 250);
            p[1] = title ? 90 : (panel ? 235 : 250);
            p[2] = title ? 40 : (panel ? 230 : 250);
            p[3] = 255;
        }
    }
    // Places w·h/40 tries at dark dots. y starts at row 30 and a dot is kept only inside the bands
    // where (y/14) is even. For h ≤ 31 the range is below(1), so y is fixed at 30 and the y < h
    // test drops dots that fall outside short pictures.
    for (int i = 0; i < w * h / 40; ++i) {
        const int x = rng.below(w), y = 30 + rng.below(h > 31 ? h - 30 : 1);
        if (y < h && (y / 14) % 2 == 0) {
            std::uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(rng.below(60));
        }
    }
    // A line across the full width at row h/2. It is drawn last, so it covers any title pixels or
    // dots on that row.
    for (int x = 0; x < w; ++x) {
        std::uint8_t* p = img.at(x, h / 2);
        p[0] = 200;
        p[1] = 120;
        p[2] = 0;
    }
    return img;
}

} // namespace jpegtest
