/*
 * Produces a complete JPEG byte stream from a RefImage by an independent integer path. Ref::run
 * fixes the order: setQuality fills zigzag-ordered quantizer and multiplier tables, setComponents
 * derives components and their block counts, sample converts, transforms and quantizes every block
 * into Comp::coef, and write groups components into scans, counts symbols to build Huffman tables,
 * and emits markers and entropy-coded data into m_out. The transform's intermediates and the
 * quantizer's products pass through checked, so any value outside the 32-bit range raises
 * std::logic_error.
 */
#include "formats/jpeg/reference_encoder.h"

#include <algorithm>
#include <stdexcept>

namespace reftest {

namespace {

using i64 = long long;

// T.81 Figure A.6: the natural position (row * 8 + column) of each zigzag index.
const int kZigzagToNatural[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                  12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                  35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                  58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// T.81 Tables K.1 and K.2, rows of vertical frequency.
const int kLum[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                      14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                      18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                      49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const int kChrom[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                        24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The transform's output scale, rows y, columns x.
const int kDctScale[8][8] = {{16384, 16384, 25080, 23170, 32768, 23170, 21407, 32768},
                             {16384, 16384, 25080, 23170, 32768, 23170, 21407, 32768},
                             {25080, 25080, 38390, 35468, 50159, 35468, 32768, 50159},
                             {23170, 23170, 35468, 32768, 46341, 32768, 30274, 46341},
                             {32768, 32768, 50159, 46341, 65536, 46341, 42813, 65536},
                             {23170, 23170, 35468, 32768, 46341, 32768, 30274, 46341},
                             {21407, 21407, 32768, 30274, 42813, 30274, 27969, 42813},
                             {32768, 32768, 50159, 46341, 65536, 46341, 42813, 65536}};

// Returns v unchanged when it fits a signed 32-bit int, and throws otherwise, so the reference
// reports any result a 32-bit int could not hold.
i64 checked(i64 v) {
    if (v < -2147483648LL || v > 2147483647LL) {
        throw std::logic_error("value beyond 32 bits");
    }
    return v;
}

// Counts the bits of the magnitude, capped at 16: 0 gives 0, 3 gives 2, -5 gives 3, 128 gives 8.
int bitSize(i64 v) {
    i64 m = v < 0 ? -v : v;
    int n = 0;
    while (m > 0) {
        ++n;
        m /= 2;
    }
    return std::min(n, 16);
}

// Rounds a / d to the nearest integer, halves away from zero (d > 0).
i64 roundDiv(i64 a, i64 d) {
    // Example: roundDiv(5, 2) is 3 and roundDiv(-5, 2) is -3.
    return a >= 0 ? (a + d / 2) / d : -((-a + d / 2) / d);
}

// Integer 8-point transform in place. It first forms sums s and differences d of mirrored inputs,
// then applies lifting steps whose factors are sums of power-of-two divisions, each truncating
// toward zero as C++ integer division does. The even outputs come from the sums and the odd ones
// from the differences, and the results are written back in order y0 to y7. Every step goes
// through checked.
void lift(i64 (&x)[8]) {
    auto c = checked;
    const i64 s07 = c(x[0] + x[7]), d07 = c(x[0] - x[7]);
    const i64 s16 = c(x[1] + x[6]), d16 = c(x[1] - x[6]);
    const i64 s25 = c(x[2] + x[5]), d25 = c(x[2] - x[5]);
    const i64 s34 = c(x[3] + x[4]), d34 = c(x[3] - x[4]);
    const i64 y0 = c(c(s07 + s34) + c(s16 + s25));
    const i64 y4 = c(y0 / 2 - (s16 + s25));
    const i64 e = c(s16 - s25);
    const i64 f = c(s07 - s34);
    const i64 y6 = c((f / 8 + f / 4 + f / 32) - e);
    const i64 y2 = c(f - (y6 / 16 + y6 / 4 + y6 / 32));
    const i64 p = c(d07 - (d34 / 32 + d34 / 4 + d34 / 64));
    const i64 q = c((p / 16 + p / 2) + d34);
    const i64 r = c(p - (q / 32 + q / 4 + q / 64));
    const i64 s = c(d16 - (d25 / 32 + d25 / 16));
    const i64 t = c((s / 16 + s / 8) + d25);
    const i64 u = c(s - (t / 32 + t / 16));
    const i64 y3 = c(r - t);
    const i64 y5 = c(q - u);
    const i64 y1 = c(c(t + r) + c(u + q));
    const i64 y7 = c(y1 / 2 - (u + q));
    const i64 out[8] = {y0, y1, y2, y3, y4, y5, y6, y7};
    std::copy(out, out + 8, x);
}

// h, v are sampling factors and tq the quantization table; bw, bh count blocks across and down.
// coef holds bw * bh blocks of 64 quantized coefficients in zigzag order, blocks in raster order.
struct Comp {
    int h, v, tq;
    int bw, bh;
    std::vector<int> coef;
};

// bits[l - 1] counts codes of length l, vals lists symbols in code order, and len and code give
// each symbol's code, staying 0 for symbols without one.
struct Huff {
    int bits[16] = {};
    std::vector<int> vals;
    int len[256] = {};
    int code[256] = {};
};

class Ref {
public:
    // Only references are kept, so the image and parameters must outlive the Ref; referenceEncode
    // uses a temporary within one expression.
    Ref(const RefImage& img, const RefParams& prm) : m_img(img), m_prm(prm) {}

    // sample needs the multipliers and block counts set up by the two calls before it, and write
    // needs every component's coefficients.
    std::vector<std::uint8_t> run() {
        setQuality();
        setComponents();
        for (int i = 0; i < static_cast<int>(m_comps.size()); ++i) {
            sample(i);
        }
        return write();
    }

private:
    void setQuality() {
        // Quality outside 1 to 100 falls back to 75. Example at 75: scale 50, so base 16 gives
        // (800 + 50) / 100 = 8. At 100 the scale is 0 and the clamp lifts every entry to 1; at 1
        // the scale is 5000 and entries saturate at 255; at 50 entries equal the base.
        const int q = (m_prm.quality >= 1 && m_prm.quality <= 100) ? m_prm.quality : 75;
        const int scale = q < 50 ? 5000 / q : (q < 100 ? 200 - 2 * q : 0);
        for (int k = 0; k < 64; ++k) {
            const int natural = kZigzagToNatural[k];
            m_quant[0][k] = std::clamp((kLum[natural] * scale + 50) / 100, 1, 255);
            m_quant[1][k] = std::clamp((kChrom[natural] * scale + 50) / 100, 1, 255);
            for (int t = 0; t < 2; ++t) {
                const int scaleValue = kDctScale[natural / 8][natural % 8];
                // Rounded reciprocal of the quantizer at the scale of this position; with a
                // quantizer of 1 the multiplier is the scale itself.
                m_mult[t][k] = (scaleValue + m_quant[t][k] / 2) / m_quant[t][k];
            }
        }
    }

    void setComponents() {
        const int* f = m_prm.factors;
        // All-zero factors for the second and third components give a single 1x1 component on
        // table 0, whatever f[0] and f[1] hold; otherwise all three take their factors as given,
        // with no range check here.
        if (f[2] == 0 && f[3] == 0 && f[4] == 0 && f[5] == 0) {
            m_comps.push_back({1, 1, 0, 0, 0, {}});
        } else {
            for (int i = 0; i < 3; ++i) {
                m_comps.push_back({f[2 * i], f[2 * i + 1], i == 0 ? 0 : 1, 0, 0, {}});
            }
        }
        for (const auto& c : m_comps) {
            m_hMax = std::max(m_hMax, c.h);
            m_vMax = std::max(m_vMax, c.v);
        }
        for (auto& c : m_comps) {
            // Ceiling divisions: width 17 with h 1 and hMax 2 gives cw 9 and bw 2; the partial
            // block is filled through pixel's edge repetition.
            const i64 cw = (static_cast<i64>(m_img.width) * c.h + m_hMax - 1) / m_hMax;
            const i64 ch = (static_cast<i64>(m_img.height) * c.v + m_vMax - 1) / m_vMax;
            c.bw = static_cast<int>((cw + 7) / 8);
            c.bh = static_cast<int>((ch + 7) / 8);
        }
    }

    // Channel c of the picture extended by repeating its last column and row.
    int pixel(i64 x, i64 y, int c) const {
        // Only the upper bound is clamped; the coordinates from rasterSample are never negative.
        return m_img.at(static_cast<int>(std::min<i64>(x, m_img.width - 1)),
                        static_cast<int>(std::min<i64>(y, m_img.height - 1)), c);
    }

    // Sample (x, y) of a component raster: the area average of the source region it
    // covers, weights = overlap lengths, rounded half up; unscaled components copy.
    int rasterSample(const Comp& comp, int x, int y, int c) const {
        i64 sum = 0;
        // On a common grid, sample x spans [x * hMax, (x + 1) * hMax) and source pixel sx spans
        // [sx * h, (sx + 1) * h); the loops visit each source pixel overlapping the sample.
        // Example h 1, hMax 2: sample 3 spans [6, 8) and takes pixels 6 and 7 with weight 1 each.
        // With h equal to hMax only pixel x overlaps.
        const i64 x0 = static_cast<i64>(x) * m_hMax, x1 = x0 + m_hMax;
        const i64 y0 = static_cast<i64>(y) * m_vMax, y1 = y0 + m_vMax;
        for (i64 sy = y0 / comp.v; sy * comp.v < y1; ++sy) {
            const i64 wy = std::min(y1, (sy + 1) * comp.v) - std::max(y0, sy * comp.v);
            for (i64 sx = x0 / comp.h; sx * comp.h < x1; ++sx) {
                const i64 wx = std::min(x1, (sx + 1) * comp.h) - std::max(x0, sx * comp.h);
                sum += wx * wy * pixel(sx, sy, c);
            }
        }
        // The overlap weights add up to hMax * vMax, the area of one sample.
        const i64 total = static_cast<i64>(m_hMax) * m_vMax;
        return static_cast<int>((sum + total / 2) / total);
    }

    void sample(int index) {
        Comp& comp = m_comps[index];
        comp.coef.assign(static_cast<std::size_t>(comp.bw) * comp.bh * 64, 0);
        // Row i mixes channels 2, 1 and 0 (rd, gr, bl) with fixed weights and adds the fourth
        // entry as an offset.
        static const i64 weights[3][4] = {
            {19595, 38470, 7471, -8388608}, {-11059, -21709, 32768, 0}, {32768, -27439, -5329, 0}};
        // index is 0 for a one-component image, so that component uses the first row.
        const i64* w = weights[index];
        int b = 0;
        for (int by = 0; by < comp.bh; ++by) {
            for (int bx = 0; bx < comp.bw; ++bx, ++b) {
                i64 work[8][8]; // [y][x]
                for (int y = 0; y < 8; ++y) {
                    for (int x = 0; x < 8; ++x) {
                        const int px = bx * 8 + x, py = by * 8 + y;
                        // Positions past the component raster's width or height reach beyond the
                        // picture and are clamped by pixel.
                        const int bl = rasterSample(comp, px, py, 0);
                        const int gr = rasterSample(comp, px, py, 1);
                        const int rd = rasterSample(comp, px, py, 2);
                        work[y][x] = checked(w[0] * rd + w[1] * gr + w[2] * bl + w[3]);
                    }
                }
                // Columns are lifted before rows; because lift truncates, swapping the passes can
                // change the coefficients.
                for (int x = 0; x < 8; ++x) { // columns first
                    i64 line[8];
                    for (int y = 0; y < 8; ++y) {
                        line[y] = work[y][x];
                    }
                    lift(line);
                    for (int y = 0; y < 8; ++y) {
                        work[y][x] = line[y];
                    }
                }
                for (int y = 0; y < 8; ++y) { // then rows
                    i64 line[8];
                    std::copy(work[y], work[y] + 8, line);
                    lift(line);
                    std::copy(line, line + 8, work[y]);
                }
                for (int k = 0; k < 64; ++k) {
                    const int natural = kZigzagToNatural[k];
                    // The transform output is divided by 2^15 and the product with the multiplier
                    // by 2^18, each rounding halves away from zero. natural picks the coefficient
                    // of zigzag index k, so coef ends up in zigzag order like m_mult.
                    const i64 t = roundDiv(work[natural / 8][natural % 8], 32768);
                    const i64 q = roundDiv(checked(t * m_mult[comp.tq][k]), 262144);
                    // A quantized value outside the 16-bit signed range throws.
                    if (q < -32768 || q > 32767) {
                        throw std::logic_error("coefficient beyond 16 bits");
                    }
                    comp.coef[static_cast<std::size_t>(b) * 64 + k] = static_cast<int>(q);
                }
            }
        }
    }

    // --- Huffman tables (T.81 K.2) -------------------------------------------------
    static void build(Huff& h, std::vector<i64> freq) {
        // Indices 0 to 255 are real symbols and 256 a reserved one; others chains the members of
        // each merged tree.
        std::vector<int> codesize(257, 0), others(257, -1);
        // The reserved symbol has count 1 and the highest index, so it is merged first; its code
        // is dropped at the end, leaving no real symbol with the all-ones code.
        freq[256] = 1;
        while (true) {
            int c1 = -1, c2 = -1;
            i64 v1 = 0, v2 = 0;
            // c1: smallest count, highest symbol among equals; c2 the same over the rest.
            for (int i = 0; i <= 256; ++i) {
                if (freq[i] == 0) {
                    continue;
                }
                if (c1 == -1 || freq[i] <= v1) {
                    c1 = i;
                    v1 = freq[i];
                }
            }
            for (int i = 0; i <= 256; ++i) {
                if (freq[i] == 0 || i == c1) {
                    continue;
                }
                if (c2 == -1 || freq[i] <= v2) {
                    c2 = i;
                    v2 = freq[i];
                }
            }
            // Only one tree remains, so every code size is final.
            if (c2 == -1) {
                break;
            }
            // c2's tree is appended to the end of c1's chain, and every member of both trees grows
            // by one bit.
            freq[c1] += freq[c2];
            freq[c2] = 0;
            for (int k = c1;; k = others[k]) {
                ++codesize[k];
                if (others[k] == -1) {
                    others[k] = c2;
                    break;
                }
            }
            for (int k = c2; k != -1; k = others[k]) {
                ++codesize[k];
            }
        }
        std::vector<int> bits(300, 0);
        int maxLen = 0;
        for (int i = 0; i <= 256; ++i) {
            if (codesize[i]) {
                ++bits[codesize[i]];
                maxLen = std::max(maxLen, codesize[i]);
            }
        }
        // Lengths above 16 are reduced: a pair at length i sharing a prefix gives one code to that
        // prefix at i - 1, and the other joins a shorter code at j, which splits into two codes at
        // j + 1.
        for (int i = maxLen; i > 16; --i) {
            while (bits[i] > 0) {
                int j = i - 2;
                while (j >= 1 && bits[j] == 0) {
                    --j;
                }
                bits[i] -= 2;
                bits[i - 1] += 1;
                bits[j + 1] += 2;
                bits[j] -= 1;
            }
        }
        // Removes the reserved symbol's code from the longest length still in use.
        --bits[std::min(maxLen, 16)];
        for (int l = 1; l <= 16; ++l) {
            h.bits[l - 1] = bits[l];
        }
        // Values are ordered by code size, then by symbol; s stops below 256, which leaves out the
        // reserved symbol.
        for (int l = 1; l <= maxLen; ++l) {
            for (int s = 0; s < 256; ++s) {
                if (codesize[s] == l) {
                    h.vals.push_back(s);
                }
            }
        }
        // Canonical codes: consecutive within a length, doubled on each step. Example with one
        // code of length 2 and one of length 3: they get 00, then (1 * 2) = 100.
        int code = 0, k = 0;
        for (int l = 1; l <= 16; ++l) {
            for (int n = 0; n < h.bits[l - 1]; ++n, ++k, ++code) {
                h.len[h.vals[k]] = l;
                h.code[h.vals[k]] = code;
            }
            code *= 2;
        }
    }

    // --- statistics --------------------------------------------------------------
    int mcusX() const { return (8 * m_hMax + m_img.width - 1) / (8 * m_hMax); }
    int mcusY() const { return (8 * m_vMax + m_img.height - 1) / (8 * m_vMax); }

    // The interleaved order with row pointers: calls f(c, index or -1).
    template <class F> void interleaved(int first, int last, F f) const {
        // p[c][k] is the offset in coef of the next block in block row k of the current MCU row.
        std::vector<std::vector<i64>> p(3);
        for (int c = first; c <= last; ++c) {
            for (int k = 0; k < m_comps[c].v; ++k) {
                p[c].push_back(64LL * m_comps[c].bw * k);
            }
        }
        for (int r = 0; r < mcusY(); ++r) {
            for (int m = 0; m < mcusX(); ++m) {
                for (int c = first; c <= last; ++c) {
                    const Comp& comp = m_comps[c];
                    // Real block columns in the final MCU column: bw 5 with h 2 gives 1. Positions
                    // past them, or rows past the end of coef, are dummies passed as -1.
                    const int lastCols = comp.bw % comp.h == 0 ? comp.h : comp.bw % comp.h;
                    const i64 n = static_cast<i64>(comp.coef.size());
                    for (int k = 0; k < comp.v; ++k) {
                        for (int j = 1; j <= comp.h; ++j) {
                            if ((m == mcusX() - 1 && j > lastCols) || p[c][k] >= n) {
                                f(c, -1);
                            } else {
                                f(c, p[c][k]);
                                p[c][k] += 64;
                            }
                        }
                    }
                }
            }
            // Each row pointer has moved along one block row; adding v - 1 rows skips the rows
            // taken by this component's other pointers.
            for (int c = first; c <= last; ++c) {
                for (auto& pk : p[c]) {
                    pk += 64LL * m_comps[c].bw * (m_comps[c].v - 1);
                }
            }
        }
    }

    // Example: twenty zeros then a 5 count one 240 (sixteen zeros), then symbol 4 * 16 + 3 = 67.
    // Trailing zeros in a block count one end-of-block, symbol 0.
    void countAC(const Comp& comp, std::vector<i64>& freq) const {
        for (std::size_t b = 0; b < comp.coef.size(); b += 64) {
            int run = 0;
            for (int k = 1; k < 64; ++k) {
                const int v = comp.coef[b + k];
                if (v == 0) {
                    ++run;
                    continue;
                }
                while (run > 15) {
                    ++freq[240];
                    run -= 16;
                }
                ++freq[run * 16 + bitSize(v)];
                run = 0;
            }
            if (run > 0) {
                ++freq[0];
            }
        }
    }

    // --- output --------------------------------------------------------------------
    void byte(int v) { m_out.push_back(static_cast<std::uint8_t>(v)); }
    void word(int v) {
        byte(v >> 8);
        byte(v & 255);
    }
    // Bits accumulate most significant first; each complete 0xFF byte is followed by a stuffed
    // 0x00.
    void putBit(int bit) {
        m_acc = m_acc * 2 + bit;
        if (++m_nbits == 8) {
            byte(m_acc);
            if (m_acc == 255) {
                byte(0);
            }
            m_acc = 0;
            m_nbits = 0;
        }
    }
    void putBits(i64 value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            putBit(static_cast<int>((value >> i) & 1));
        }
    }
    // Pads the last partial byte with 1 bits.
    void flushBits() {
        while (m_nbits != 0) {
            putBit(1);
        }
    }
    void putSymbol(const Huff& h, int s) { putBits(h.code[s], h.len[s]); }

    void codeBlock(const std::vector<int>& coef, i64 at, int& lastDC, const Huff& dc,
                   const Huff& ac) {
        // DC is coded as the difference from this component's previous DC, which is updated for
        // the next block.
        const int diff = coef[at] - lastDC;
        lastDC = coef[at];
        const int s = bitSize(diff);
        putSymbol(dc, s);
        // A negative value is sent as the low bits of value - 1: -3 with size 2 becomes -4, bits
        // 00, while 3 is sent as 11.
        putBits(diff < 0 ? diff - 1 : diff, s);
        int run = 0;
        for (int k = 1; k < 64; ++k) {
            const int v = coef[at + k];
            if (v == 0) {
                ++run;
                continue;
            }
            while (run > 15) {
                putSymbol(ac, 240);
                run -= 16;
            }
            const int sz = bitSize(v);
            putSymbol(ac, run * 16 + sz);
            putBits(v < 0 ? v - 1 : v, sz);
            run = 0;
        }
        if (run > 0) {
            putSymbol(ac, 0);
        }
    }

    std::vector<std::uint8_t> write() {
        const int n = static_cast<int>(m_comps.size());
        // scans
        std::vector<std::pair<int, int>> groups;
        // Up to three components join a scan while their blocks per MCU (h * v) add up to at most
        // 10; the first always joins, so 4:2:0 (4 + 1 + 1) forms one scan.
        for (int s = 0; s < n;) {
            int sum = 0, e = s;
            while (e < n && e - s < 3 && (e == s || sum + m_comps[e].h * m_comps[e].v <= 10)) {
                sum += m_comps[e].h * m_comps[e].v;
                ++e;
            }
            groups.push_back({s, e - 1});
            s = e;
        }
        // Components in a multi-component scan are coded in MCU order with dummies; the others in
        // plain raster order.
        std::vector<bool> inter(n, false);
        for (auto [s, e] : groups) {
            for (int c = s; c <= e; ++c) {
                inter[c] = e > s;
            }
        }
        // Table pair 0 serves the first component and pair 1 all others.
        const int tables = n > 1 ? 2 : 1;
        Huff dcT[2], acT[2];
        for (int t = 0; t < tables; ++t) {
            std::vector<i64> freq(257, 0);
            bool dummies = false;
            for (int c = 0; c < n; ++c) {
                if ((c == 0 ? 0 : 1) != t) {
                    continue;
                }
                // DC counts follow the scan's own block order, with the prediction starting at 0
                // as lastDC does in each scan; a dummy's difference is 0, counted as size 0.
                if (inter[c]) {
                    int pred = 0;
                    interleaved(c, c, [&](int cc, i64 at) {
                        if (at < 0) {
                            ++freq[0];
                            dummies = true;
                        } else {
                            ++freq[bitSize(m_comps[cc].coef[at] - pred)];
                            pred = m_comps[cc].coef[at];
                        }
                    });
                } else {
                    int pred = 0;
                    for (std::size_t b = 0; b < m_comps[c].coef.size(); b += 64) {
                        ++freq[bitSize(m_comps[c].coef[b] - pred)];
                        pred = m_comps[c].coef[b];
                    }
                }
            }
            build(dcT[t], freq);
            std::vector<i64> acFreq(257, 0);
            for (int c = 0; c < n; ++c) {
                if ((c == 0 ? 0 : 1) == t) {
                    countAC(m_comps[c], acFreq);
                }
            }
            // Dummy blocks code an end-of-block, so symbol 0 needs a code even when no real block
            // ends in zeros.
            if (dummies && acFreq[0] == 0) {
                acFreq[0] = 1;
            }
            build(acT[t], acFreq);
        }

        // SOI, then a fixed APP0 segment.
        word(0xFFD8);
        const std::uint8_t app0[] = {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0,
                                     1,    1,    0, 0,  1,   0,   1,   0,   0};
        for (auto b : app0) {
            byte(b);
        }
        if (!m_prm.comment.empty()) {
            word(0xFFFE);
            // The COM length counts its own two bytes; each char is one byte.
            word(static_cast<int>(m_prm.comment.size()) + 2);
            for (char ch : m_prm.comment) {
                byte(static_cast<unsigned char>(ch));
            }
        }
        for (int t = 0; t < tables; ++t) {
            word(0xFFDB);
            // DQT length 67 is 2 length bytes, 1 byte of precision 0 and id t, and 64 entries,
            // already in zigzag order.
            word(67);
            byte(t);
            for (int k = 0; k < 64; ++k) {
                byte(m_quant[t][k]);
            }
        }
        word(0xFFC0);
        // SOF0 length 8 + 3 per component, precision 8, height before width, ids from 1, H in the
        // high nibble.
        word(8 + 3 * n);
        byte(8);
        word(m_img.height);
        word(m_img.width);
        byte(n);
        for (int c = 0; c < n; ++c) {
            byte(c + 1);
            byte(m_comps[c].h * 16 + m_comps[c].v);
            byte(m_comps[c].tq);
        }
        for (int t = 0; t < tables; ++t) {
            for (int ac = 0; ac < 2; ++ac) {
                const Huff& h = ac ? acT[t] : dcT[t];
                word(0xFFC4);
                // DHT length is 2 + 1 + 16 count bytes plus the values; class 1 (AC) in the high
                // nibble, table id low.
                word(19 + static_cast<int>(h.vals.size()));
                byte(ac * 16 + t);
                for (int l = 0; l < 16; ++l) {
                    byte(h.bits[l]);
                }
                for (int v : h.vals) {
                    byte(v);
                }
            }
        }
        for (auto [s, e] : groups) {
            word(0xFFDA);
            // SOS lists each component with tables 0x00 for the first and 0x11 for the rest, then
            // spectral range 0 to 63 and approximation 0.
            word(6 + 2 * (e - s + 1));
            byte(e - s + 1);
            for (int c = s; c <= e; ++c) {
                byte(c + 1);
                byte(c == 0 ? 0x00 : 0x11);
            }
            byte(0);
            byte(63);
            byte(0);
            // DC predictions restart at every scan.
            int lastDC[3] = {0, 0, 0};
            // A single-component scan codes all blocks of coef in raster order, partial edge
            // blocks included.
            if (s == e) {
                const Comp& comp = m_comps[s];
                const int t = s == 0 ? 0 : 1;
                for (std::size_t b = 0; b < comp.coef.size(); b += 64) {
                    codeBlock(comp.coef, static_cast<i64>(b), lastDC[s], dcT[t], acT[t]);
                }
            } else {
                interleaved(s, e, [&](int c, i64 at) {
                    const int t = c == 0 ? 0 : 1;
                    if (at < 0) {
                        // A dummy's DC equals the prediction, so its difference is 0, and its AC
                        // coefficients are all zero, coding only an end-of-block.
                        std::vector<int> dummy(64, 0);
                        dummy[0] = lastDC[c];
                        codeBlock(dummy, 0, lastDC[c], dcT[t], acT[t]);
                    } else {
                        codeBlock(m_comps[c].coef, at, lastDC[c], dcT[t], acT[t]);
                    }
                });
            }
            // Each scan ends on a byte boundary before the next marker.
            flushBits();
        }
        word(0xFFD9);
        return m_out;
    }

    const RefImage& m_img;
    const RefParams& m_prm;
    int m_quant[2][64] = {};
    i64 m_mult[2][64] = {};
    std::vector<Comp> m_comps;
    int m_hMax = 0, m_vMax = 0;
    std::vector<std::uint8_t> m_out;
    int m_acc = 0, m_nbits = 0;
};

} // namespace

// A temporary Ref runs once and its stream is returned.
std::vector<std::uint8_t> referenceEncode(const RefImage& image, const RefParams& params) {
    return Ref(image, params).run();
}

} // namespace reftest
