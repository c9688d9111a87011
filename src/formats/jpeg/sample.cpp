// Sampling: resampling each component's raster from a pixel view, colour conversion,
// the transform and quantisation into the components' coefficient arrays.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/kernels.h"
#include "formats/jpeg/tables.h"

#include <algorithm>
#include <cstring>
#include <new>

using jpeg::JpegError;

namespace {

constexpr int kMaxSide = 65535; // the frame header holds 16-bit sizes

// Colour weights in 16.16 (JFIF: Y = 0.299 R + 0.587 G + 0.114 B, Cb and Cr centred on
// 0) and the offset that takes the level shift of 128 off Y.
struct Weights {
    std::int32_t r, g, b, offset;
};
constexpr Weights kWeights[3] = {
    {19595, 38470, 7471, -8388608}, {-11059, -21709, 32768, 0}, {32768, -27439, -5329, 0}};

// Converts `count` pixels of a row into component samples; samples beyond `count` up to
// `rasterW` repeat the last one (the margin right of the picture).
template <int Bpp>
[[gnu::always_inline]] inline void convertRow(const std::uint8_t* row, int count, int rasterW,
                                              const Weights& w, std::int32_t* out) {
    for (int x = 0; x < count; ++x) {
        const std::uint8_t* p = row + x * Bpp;
        out[x] = w.r * p[2] + w.g * p[1] + w.b * p[0] + w.offset;
    }
    const std::int32_t last = out[count - 1];
    for (int x = count; x < rasterW; ++x) {
        out[x] = last;
    }
}

// One row of a raster at half the size in both directions: each sample is the rounded
// average of a 2 x 2 square of the picture, extended by repeating its last column and row.
template <int Bpp>
[[gnu::always_inline]] inline void halveRow(const std::uint8_t* r0, const std::uint8_t* r1,
                                            int width, int rasterW, std::uint8_t* out) {
    const int inner = std::min(width / 2, rasterW);
    for (int x = 0; x < inner; ++x) {
        const std::uint8_t* a = r0 + 2 * x * Bpp;
        const std::uint8_t* b = r1 + 2 * x * Bpp;
        for (int c = 0; c < 3; ++c) {
            const unsigned sum = a[c] + a[Bpp + c] + b[c] + b[Bpp + c];
            out[3 * x + c] = static_cast<std::uint8_t>((sum + 2) >> 2);
        }
    }
    for (int x = inner; x < rasterW; ++x) {
        const int c0 = std::min(2 * x, width - 1) * Bpp;
        const int c1 = std::min(2 * x + 1, width - 1) * Bpp;
        for (int c = 0; c < 3; ++c) {
            const unsigned sum = r0[c0 + c] + r0[c1 + c] + r1[c0 + c] + r1[c1 + c];
            out[3 * x + c] = static_cast<std::uint8_t>((sum + 2) >> 2);
        }
    }
}

// The row loops above built for AVX2 and for the baseline, chosen when the program loads.
RAREVO_JPEG_CLONES("avx2", "default")
void convertRowOf(int bpp, const std::uint8_t* row, int count, int rasterW, const Weights& w,
                  std::int32_t* out) {
    if (bpp == 4) {
        convertRow<4>(row, count, rasterW, w, out);
    } else {
        convertRow<3>(row, count, rasterW, w, out);
    }
}

RAREVO_JPEG_CLONES("avx2", "default")
void halveRowOf(int bpp, const std::uint8_t* r0, const std::uint8_t* r1, int width, int rasterW,
                std::uint8_t* out) {
    if (bpp == 4) {
        halveRow<4>(r0, r1, width, rasterW, out);
    } else {
        halveRow<3>(r0, r1, width, rasterW, out);
    }
}

// Area-average taps of one axis: destination sample d covers [d * maxF, (d + 1) * maxF)
// in units where a source sample is f units wide; each source sample it overlaps counts
// with the overlap's length. Indices past the picture repeat its last sample.
struct Taps {
    std::vector<int> first; // per destination sample: index into src / weight
    std::vector<int> src;
    std::vector<int> weight;

    void build(int destCount, int sourceCount, int f, int maxF) {
        first.assign(1, 0);
        src.clear();
        weight.clear();
        for (int d = 0; d < destCount; ++d) {
            const long long lo = static_cast<long long>(d) * maxF;
            const long long hi = lo + maxF;
            for (long long i = lo / f; i * f < hi; ++i) {
                const long long overlap = std::min(hi, (i + 1) * f) - std::max(lo, i * f);
                src.push_back(static_cast<int>(std::min<long long>(i, sourceCount - 1)));
                weight.push_back(static_cast<int>(overlap));
            }
            first.push_back(static_cast<int>(src.size()));
        }
    }
};

// Multipliers and zigzag positions in the transposed layout the transform leaves.
struct BlockLayout {
    alignas(32) std::int32_t mult[64];
    std::uint8_t zz[64];
};

// Transforms, quantises and stores one row of blocks from eight rows of samples, and adds
// the blocks' AC symbols to freq. Built twice, for AVX2 and for the baseline, and chosen
// when the program loads: the integer results are the same on both.
RAREVO_JPEG_CLONES("avx2", "default")
void transformBlockRow(const std::int32_t* plane, int rasterW, int bw, const BlockLayout& layout,
                       std::int16_t* coefRow, std::int64_t* freq) {
    namespace k = jpeg::kernels;
    // Two sets of counters taken in turn, so that runs of one symbol do not wait on each
    // other's increments.
    std::uint32_t counts[2][256] = {};
    alignas(32) std::int32_t block[64];
    alignas(32) std::int16_t quantised[64];
    for (int bx = 0; bx < bw; ++bx) {
        for (int y = 0; y < 8; ++y) {
            std::memcpy(block + 8 * y, plane + static_cast<std::size_t>(y) * rasterW + bx * 8,
                        8 * sizeof(std::int32_t));
        }
        k::forwardTransposed(block);
        k::quantise(block, layout.mult, quantised);
        std::int16_t* zz = coefRow + static_cast<std::size_t>(bx) * 64;
        for (int j = 0; j < 64; ++j) {
            zz[layout.zz[j]] = quantised[j];
        }
        // AC statistics of the block: runs of zeros between nonzero coefficients, sixteen
        // zeros as ZRL, and an EOB when the block ends in zeros.
        std::uint64_t mask = k::nonzeroMask(zz) & ~std::uint64_t{1};
        int lastPos = 0;
        int turn = 0;
        while (mask != 0) {
            const int pos = __builtin_ctzll(mask);
            mask &= mask - 1;
            int run = pos - lastPos - 1;
            while (run > 15) {
                ++counts[turn][240];
                run -= 16;
            }
            ++counts[turn][run * 16 + k::bitSizeNonzero(zz[pos])];
            turn ^= 1;
            lastPos = pos;
        }
        if (lastPos < 63) {
            ++counts[turn][0];
        }
    }
    for (int s = 0; s < 256; ++s) {
        freq[s] += counts[0][s] + counts[1][s];
    }
}

} // namespace

int cJPEG::sampleRows(const SourceRows& rows) {
    try {
        sampleChecked(rows);
    } catch (const std::bad_alloc&) {
        m_sampled = false;
        throw JpegError(jpeg::err::outOfMemory, jpeg::text::outOfMemory);
    }
    return 0;
}

int cJPEG::SampleHDC(const pixels::ConstView& LHDC, int LWidth, int LHeight, int lSrcLeft,
                     int lSrcTop) {
    if (LWidth > kMaxSide || LHeight > kMaxSide) {
        throw JpegError(jpeg::err::invalidValue, jpeg::text::imageTooLarge);
    }
    const long long right = static_cast<long long>(lSrcLeft) + LWidth;
    const long long bottom = static_cast<long long>(lSrcTop) + LHeight;
    if (!LHDC.isValid() || LWidth <= 0 || LHeight <= 0 || lSrcLeft < 0 || lSrcTop < 0 ||
        right > LHDC.width || bottom > LHDC.height) {
        m_sampled = false;
        return 1;
    }
    return sampleRows(
        {LHDC.row(lSrcTop) + static_cast<std::ptrdiff_t>(lSrcLeft) * pixels::bytesPerPixel,
         LHDC.stride, pixels::bytesPerPixel, LWidth, LHeight});
}

int cJPEG::SampleDATA(const jpeg::ByteArray3D& bARR, int LWidth, int LHeight, int SrcLeft,
                      int SrcTop) {
    if (LWidth > kMaxSide || LHeight > kMaxSide) {
        throw JpegError(jpeg::err::invalidValue, jpeg::text::imageTooLarge);
    }
    unsigned long long elements = 0;
    const bool fits =
        bARR.data != nullptr && (bARR.dim0 == 3 || bARR.dim0 == 4) && bARR.dim1 > 0 &&
        bARR.dim2 > 0 &&
        !__builtin_mul_overflow(static_cast<unsigned long long>(bARR.dim0) * bARR.dim1,
                                static_cast<unsigned long long>(bARR.dim2), &elements) &&
        elements <= bARR.size && LWidth > 0 && LHeight > 0 && SrcLeft >= 0 && SrcTop >= 0 &&
        static_cast<long long>(SrcLeft) + LWidth <= bARR.dim1 &&
        static_cast<long long>(SrcTop) + LHeight <= bARR.dim2;
    if (!fits) {
        m_sampled = false;
        return 1;
    }
    // The array's rows run bottom-up: its last row of the rectangle is the picture's top.
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(bARR.dim0) * bARR.dim1;
    const std::uint8_t* top = bARR.data +
                              (static_cast<std::ptrdiff_t>(SrcTop) + LHeight - 1) * rowBytes +
                              static_cast<std::ptrdiff_t>(SrcLeft) * bARR.dim0;
    return sampleRows({top, -rowBytes, bARR.dim0, LWidth, LHeight});
}

void cJPEG::sampleChecked(const SourceRows& rows) {
    m_sampled = false;
    m_precision = 8;
    m_imgWidth = rows.width;
    m_imgHeight = rows.height;
    m_sampledQuant[0] = m_quantTables[0];
    m_sampledQuant[1] = m_quantTables[1];
    for (int i = 0; i < m_compCount; ++i) {
        auto& c = m_comps[i];
        c.Id = i + 1;
        const long long compW = (static_cast<long long>(m_imgWidth) * c.H + m_hMax - 1) / m_hMax;
        const long long compH = (static_cast<long long>(m_imgHeight) * c.V + m_vMax - 1) / m_vMax;
        c.blocksW = static_cast<int>((compW + 7) / 8);
        c.blocksH = static_cast<int>((compH + 7) / 8);
    }
    // Components of equal factors share one resampled raster.
    for (int first = 0; first < m_compCount;) {
        int last = first;
        while (last + 1 < m_compCount && m_comps[last + 1].H == m_comps[first].H &&
               m_comps[last + 1].V == m_comps[first].V) {
            ++last;
        }
        sampleGroup(rows, first, last);
        first = last + 1;
    }
    m_sampled = true;
}

void cJPEG::sampleGroup(const SourceRows& rows, int first, int last) {
    namespace k = jpeg::kernels;
    const auto& t = jpeg::tables();
    const int compH = m_comps[first].H;
    const int compV = m_comps[first].V;
    const int bw = m_comps[first].blocksW;
    const int bh = m_comps[first].blocksH;
    const int rasterW = bw * 8;
    const std::size_t coefCount = static_cast<std::size_t>(bw) * bh * 64;
    for (int i = first; i <= last; ++i) {
        m_comps[i].Coef.resize(coefCount);
        m_comps[i].acFreq.fill(0);
    }
    m_plane.resize(static_cast<std::size_t>(rasterW) * 8);

    const bool unit = compH == m_hMax && compV == m_vMax;
    const bool half = 2 * compH == m_hMax && 2 * compV == m_vMax;
    Taps tapsX;
    Taps tapsY;
    if (!unit) {
        m_colourRows.resize(static_cast<std::size_t>(rasterW) * 3 * 8);
        if (!half) {
            tapsX.build(rasterW, m_imgWidth, compH, m_hMax);
            tapsY.build(bh * 8, m_imgHeight, compV, m_vMax);
        }
    }
    std::vector<std::uint32_t> sums;
    if (!unit && !half) {
        sums.resize(static_cast<std::size_t>(rasterW) * 3);
    }
    const int total = m_hMax * m_vMax;
    const int bpp = rows.bytesPerPixel;
    auto sourceRow = [&](int y) {
        return rows.top + static_cast<std::ptrdiff_t>(std::min(y, m_imgHeight - 1)) * rows.stride;
    };

    BlockLayout layouts[3];
    for (int i = first; i <= last; ++i) {
        const auto& q = m_sampledQuant[m_comps[i].Tq];
        for (int u = 0; u < 8; ++u) {
            for (int v = 0; v < 8; ++v) {
                layouts[i].zz[u * 8 + v] = static_cast<std::uint8_t>(t.zigZag[u][v]);
                layouts[i].mult[u * 8 + v] = q.Mult[t.zigZag[u][v]];
            }
        }
    }

    for (int by = 0; by < bh; ++by) {
        if (!unit) {
            for (int y = 0; y < 8; ++y) {
                std::uint8_t* out = m_colourRows.data() + static_cast<std::size_t>(y) * rasterW * 3;
                const int yd = by * 8 + y;
                if (half) {
                    const std::uint8_t* r0 = sourceRow(2 * yd);
                    const std::uint8_t* r1 = sourceRow(2 * yd + 1);
                    halveRowOf(bpp, r0, r1, m_imgWidth, rasterW, out);
                    continue;
                }
                std::fill(sums.begin(), sums.end(), 0u);
                for (int ty = tapsY.first[yd]; ty < tapsY.first[yd + 1]; ++ty) {
                    const std::uint8_t* row = sourceRow(tapsY.src[ty]);
                    const std::uint32_t wy = static_cast<std::uint32_t>(tapsY.weight[ty]);
                    for (int x = 0; x < rasterW; ++x) {
                        for (int tx = tapsX.first[x]; tx < tapsX.first[x + 1]; ++tx) {
                            const std::uint8_t* p =
                                row + static_cast<std::ptrdiff_t>(tapsX.src[tx]) * bpp;
                            const std::uint32_t w =
                                wy * static_cast<std::uint32_t>(tapsX.weight[tx]);
                            sums[3 * x] += w * p[0];
                            sums[3 * x + 1] += w * p[1];
                            sums[3 * x + 2] += w * p[2];
                        }
                    }
                }
                for (int x = 0; x < rasterW * 3; ++x) {
                    out[x] = static_cast<std::uint8_t>((sums[x] + total / 2) / total);
                }
            }
        }
        for (int i = first; i <= last; ++i) {
            const Weights& w = kWeights[i];
            for (int y = 0; y < 8; ++y) {
                std::int32_t* planeRow = m_plane.data() + static_cast<std::size_t>(y) * rasterW;
                if (unit) {
                    const std::uint8_t* row = sourceRow(by * 8 + y);
                    convertRowOf(bpp, row, m_imgWidth, rasterW, w, planeRow);
                } else {
                    convertRowOf(3, m_colourRows.data() + static_cast<std::size_t>(y) * rasterW * 3,
                                 rasterW, rasterW, w, planeRow);
                }
            }
            auto& comp = m_comps[i];
            transformBlockRow(m_plane.data(), rasterW, bw, layouts[i],
                              comp.Coef.data() + static_cast<std::size_t>(by) * bw * 64,
                              comp.acFreq.data());
        }
    }
}

void cJPEG::ForwardDCT(std::array<std::int32_t, 64>& workBlock) {
    jpeg::kernels::forwardTransposed(workBlock.data());
    jpeg::kernels::transpose(workBlock.data());
}
