#pragma once

// Coding of one block into the bit writer with a pair of Huffman tables.

#include "formats/jpeg/bit_writer.h"
#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/kernels.h"

#include <cstddef>
#include <cstdint>

namespace jpeg {

// The codes of a table by symbol: code bits and length (0 for a symbol without a code).
struct EncodeTable {
    std::uint32_t code[256];
    std::uint8_t size[256];

    explicit EncodeTable(const jpeg::HuffTable& t) {
        for (int s = 0; s < 256; ++s) {
            const bool has = t.CodeMask[s] != 0;
            code[s] = has ? static_cast<std::uint32_t>(t.Code[s]) : 0u;
            size[s] = has ? static_cast<std::uint8_t>(t.CodeLenIdx[s] + 1) : 0;
        }
    }
};

// Worst case of one block: 64 codes of 16 bits plus 16 value bits, doubled by stuffing.
constexpr std::size_t kBlockRoom = 64 * 4 * 2 + 16;

// Codes one block (T.81 F.1.2.1, F.1.2.2): the DC difference, then runs of zeros and
// nonzero AC coefficients, ZRL for sixteen zeros, EOB when the block ends in zeros.
inline void encodeBlock(jpeg::BitWriter& out, const std::int16_t* zz, int& lastDC,
                        const EncodeTable& dc, const EncodeTable& ac) {
    namespace k = jpeg::kernels;
    const int diff = zz[0] - lastDC;
    lastDC = zz[0];
    if (diff == 0) {
        out.put(dc.code[0], dc.size[0]);
    } else {
        const int s = k::bitSizeNonzero(diff);
        const std::uint32_t value =
            static_cast<std::uint32_t>(diff < 0 ? diff - 1 : diff) & ((1u << s) - 1u);
        out.put((dc.code[s] << s) | value, dc.size[s] + s);
    }
    std::uint64_t mask = k::nonzeroMask(zz) & ~std::uint64_t{1};
    int last = 0;
    while (mask != 0) {
        const int pos = __builtin_ctzll(mask);
        mask &= mask - 1;
        int run = pos - last - 1;
        while (run > 15) {
            out.put(ac.code[240], ac.size[240]);
            run -= 16;
        }
        const int v = zz[pos];
        const int s = k::bitSizeNonzero(v);
        const std::uint32_t value =
            static_cast<std::uint32_t>(v < 0 ? v - 1 : v) & ((1u << s) - 1u);
        const int symbol = run * 16 + s;
        out.put((ac.code[symbol] << s) | value, ac.size[symbol] + s);
        last = pos;
    }
    if (last < 63) {
        out.put(ac.code[0], ac.size[0]);
    }
}

// A block outside the component's grid in an interleaved MCU: DC difference 0, all AC 0.
inline void encodeDummyBlock(jpeg::BitWriter& out, const EncodeTable& dc, const EncodeTable& ac) {
    out.put(dc.code[0], dc.size[0]);
    out.put(ac.code[0], ac.size[0]);
}

} // namespace jpeg
