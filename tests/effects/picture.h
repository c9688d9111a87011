#pragma once

// Pictures for the effects' tests: 32-bit pixels (blue, green, red, fourth byte) in rows
// that may end in padding, so that a test can see a stride beyond the row and check that
// nothing writes into it.

#include "core/pixel_view.h"

#include <cstdint>
#include <vector>

namespace effectsTest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Picture {
public:
    // padding: bytes after each row, filled with `fill` like every other byte.
    Picture(int width, int height, int padding = 0, std::uint8_t fill = 0)
        : m_width(width), m_height(height), m_stride(width * 4 + padding),
          m_bytes(static_cast<std::size_t>(m_stride) * height, fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::ptrdiff_t stride() const { return m_stride; }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    std::uint8_t* at(int x, int y) {
        return m_bytes.data() + static_cast<std::ptrdiff_t>(y) * m_stride + x * 4;
    }
    const std::uint8_t* at(int x, int y) const {
        return m_bytes.data() + static_cast<std::ptrdiff_t>(y) * m_stride + x * 4;
    }
    Rgb rgb(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return {p[pixels::red], p[pixels::green], p[pixels::blue]};
    }
    void set(int x, int y, Rgb c) {
        std::uint8_t* p = at(x, y);
        p[pixels::red] = static_cast<std::uint8_t>(c.r);
        p[pixels::green] = static_cast<std::uint8_t>(c.g);
        p[pixels::blue] = static_cast<std::uint8_t>(c.b);
    }
    // Every channel of every pixel the same value (the fourth byte left alone).
    void fillGrey(int v) {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                set(x, y, {v, v, v});
            }
        }
    }

    pixels::View view() { return {m_bytes.data(), m_stride, m_width, m_height}; }
    pixels::ConstView constView() const { return {m_bytes.data(), m_stride, m_width, m_height}; }

private:
    int m_width;
    int m_height;
    std::ptrdiff_t m_stride;
    std::vector<std::uint8_t> m_bytes;
};

// A picture of grey levels, given row by row (each value in all three channels).
inline Picture greyRows(const std::vector<std::vector<int>>& rows) {
    Picture p(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const int v = rows[y][x];
            p.set(x, y, {v, v, v});
        }
    }
    return p;
}

// Every byte random, padding and fourth bytes included (xorshift: the same on every run).
inline void fillRandom(Picture& p, std::uint64_t seed) {
    std::uint64_t s = seed * 0x9E3779B97F4A7C15ull + 1;
    for (auto& b : p.bytes()) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        b = static_cast<std::uint8_t>(s >> 24);
    }
}

} // namespace effectsTest
