#include "formats/jpeg/tables.h"

#include <cmath>

namespace jpeg {

namespace {

// ITU-T T.81 Annex K, Table K.1 (luminance), rows of vertical frequency.
constexpr std::uint8_t kLuminance[8][8] = {
    {16, 11, 10, 16, 24, 40, 51, 61},     {12, 12, 14, 19, 26, 58, 60, 55},
    {14, 13, 16, 24, 40, 57, 69, 56},     {14, 17, 22, 29, 51, 87, 80, 62},
    {18, 22, 37, 56, 68, 109, 103, 77},   {24, 35, 55, 64, 81, 104, 113, 92},
    {49, 64, 78, 87, 103, 121, 120, 101}, {72, 92, 95, 98, 112, 100, 103, 99}};

// ITU-T T.81 Annex K, Table K.2 (chrominance), rows of vertical frequency.
constexpr std::uint8_t kChrominance[8][8] = {
    {17, 18, 24, 47, 99, 99, 99, 99}, {18, 21, 26, 66, 99, 99, 99, 99},
    {24, 26, 56, 99, 99, 99, 99, 99}, {47, 66, 99, 99, 99, 99, 99, 99},
    {99, 99, 99, 99, 99, 99, 99, 99}, {99, 99, 99, 99, 99, 99, 99, 99},
    {99, 99, 99, 99, 99, 99, 99, 99}, {99, 99, 99, 99, 99, 99, 99, 99}};

Tables build() {
    Tables t{};
    // Diagonal walk: step to (x + d, y - d); on leaving the square turn back in.
    int x = 0;
    int y = 0;
    int d = 1;
    for (int k = 0; k < 64; ++k) {
        t.zigZag[x][y] = k;
        x += d;
        y -= d;
        if (x > 7) {
            x = 7;
            y += 2;
            d = -1;
        } else if (y > 7) {
            y = 7;
            x += 2;
            d = 1;
        } else if (x < 0) {
            x = 0;
            d = 1;
        } else if (y < 0) {
            y = 0;
            d = -1;
        }
    }
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            t.lumBase[t.zigZag[u][v]] = kLuminance[v][u];
            t.chromBase[t.zigZag[u][v]] = kChrominance[v][u];
        }
    }
    // f(u) = 2 sqrt(2) / gain of output u of the lifting transform.
    const double pi = std::acos(-1.0);
    const double c8 = std::cos(pi / 8.0);
    const double r2 = std::sqrt(2.0);
    const double f[8] = {1.0, 1.0, r2 / c8, r2, 2.0, r2, r2 * c8, 2.0};
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            t.dctScale[u][v] = static_cast<std::int32_t>(std::lround(16384.0 * f[u] * f[v]));
        }
    }
    t.sizeMask[0] = 0;
    for (int i = 0; i <= 30; ++i) {
        t.sizeMask[i + 1] = std::int32_t{1} << i;
    }
    for (int v = 0; v < 256; ++v) {
        int n = 0;
        while ((v >> n) != 0) {
            ++n;
        }
        t.bitSizeTab[v] = static_cast<std::uint8_t>(n);
    }
    return t;
}

} // namespace

const Tables& tables() {
    static const Tables t = build();
    return t;
}

} // namespace jpeg
