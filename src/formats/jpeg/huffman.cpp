// Optimal Huffman tables from symbol counts (ITU-T T.81 Annex K.2) and their codes.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/tables.h"

#include <limits>

using jpeg::JpegError;

// The magnitude is taken in 64 bits so that negating the most negative int32 cannot overflow.
// Below 256 the table answers; above, n counts up from 9 and stops at 16. For example, 300 gives 9
// (below 512), 1000 gives 10, and any magnitude of 65536 or more gives 16.
int cJPEG::BitSize(std::int32_t number) {
    const std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
    if (magnitude < 256) {
        return jpeg::tables().bitSizeTab[static_cast<std::size_t>(magnitude)];
    }
    int n = 9;
    while (n < 16 && magnitude >= (std::int64_t{1} << n)) {
        ++n;
    }
    return n;
}

void cJPEG::BuildOptimalHuffmanTable(jpeg::HuffTable& huffTable, jpeg::Frequencies& freq) {
    // codesize[s] is the code length of symbol s so far; others[s] chains the symbols merged into
    // the same tree node, and -1 ends a chain.
    int codesize[257] = {};
    int others[257];
    for (int& o : others) {
        o = -1;
    }
    // The reserved point: no code is made of 1-bits only.
    freq[256] = 1;
    for (;;) {
        // c1: the highest-numbered symbol of smallest count; c2: of the rest, the
        // highest-numbered of smallest count.
        std::int64_t m1 = std::numeric_limits<std::int64_t>::max();
        std::int64_t m2 = m1;
        int c1 = -1;
        int c2 = -1;
        for (int i = 0; i <= 256; ++i) {
            // Ties use <=, so a later symbol of equal count displaces the earlier one. With count
            // 3 at symbols 5 and 9, c1 becomes 9 and c2 becomes 5.
            if (freq[i] != 0 && freq[i] <= m2) {
                if (freq[i] > m1) {
                    m2 = freq[i];
                    c2 = i;
                } else {
                    m2 = m1;
                    c2 = c1;
                    m1 = freq[i];
                    c1 = i;
                }
            }
        }
        // Only one nonzero count is left: the tree is complete. Clearing it leaves every frequency
        // at 0.
        if (c2 == -1) {
            freq[c1] = 0;
            break;
        }
        // Merging deepens every symbol on both chains by one bit. The chain of c2 is then appended
        // to the end of the chain of c1.
        freq[c1] += freq[c2];
        freq[c2] = 0;
        ++codesize[c1];
        int k = c1;
        while (others[k] != -1) {
            k = others[k];
            ++codesize[k];
        }
        others[k] = c2;
        ++codesize[c2];
        k = c2;
        while (others[k] != -1) {
            k = others[k];
            ++codesize[k];
        }
    }
    int bits[258] = {};
    int maxLen = 0;
    for (int i = 0; i <= 256; ++i) {
        if (codesize[i] > 0) {
            ++bits[codesize[i]];
            if (codesize[i] > maxLen) {
                maxLen = codesize[i];
            }
        }
    }
    // Limit the lengths to 16 bits (T.81 Figure K.3).
    for (int i = maxLen; i > 16; --i) {
        // Two codes of length i go, one moves up to i-1, and one shorter code of length j is split
        // into two codes of length j+1. The code space stays full.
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
    // This drops the reserved point 256 from the longest length in use, so no code is made of
    // 1-bits only.
    if (maxLen <= 16) {
        --bits[maxLen];
    } else {
        --bits[16];
    }
    for (int len = 1; len <= 16; ++len) {
        huffTable.CodeCount[len - 1] = static_cast<std::uint8_t>(bits[len]);
    }
    int p = 0;
    // HuffVal lists symbols by length, and ascending within a length. Symbol 256 never enters it.
    for (int len = 1; len <= maxLen; ++len) {
        for (int s = 0; s <= 255; ++s) {
            if (codesize[s] == len) {
                huffTable.HuffVal[p++] = static_cast<std::uint8_t>(s);
            }
        }
    }
}

void cJPEG::ExpandHuffmanTable(jpeg::HuffTable& huffTable, int maxSymbol) {
    auto bad = [] { throw JpegError(jpeg::err::invalidValue, jpeg::text::badHuffmanTable); };
    huffTable.CodeLenIdx.fill(0);
    huffTable.CodeMask.fill(0);
    // Code starts at -1 for every symbol, so a second appearance of a symbol in HuffVal is caught.
    huffTable.Code.fill(-1);
    std::int32_t code = 0;
    int k = 0;
    std::int32_t mask = 1;
    for (int len = 1; len <= 16; ++len) {
        const int count = huffTable.CodeCount[len - 1];
        if (k + count > 256) {
            bad();
        }
        for (int n = 0; n < count; ++n) {
            const int s = huffTable.HuffVal[k];
            if (s > maxSymbol || huffTable.Code[s] != -1) {
                bad();
            }
            huffTable.CodeLenIdx[s] = static_cast<std::uint8_t>(len - 1);
            huffTable.CodeMask[s] = mask;
            huffTable.Code[s] = code;
            ++code;
            ++k;
        }
        mask *= 2;
        // mask is 2^len. Counts 0 then 3 give codes 00, 01, 10 at length 2; a fifth code of length
        // 2 would reach 4 and be refused.
        if (code >= mask) {
            bad();
        }
        code *= 2;
    }
    if (k == 0) {
        bad();
    }
}

std::int64_t cJPEG::HuffmanCodedBytes(const jpeg::HuffTable& huffTable,
                                      const jpeg::Frequencies& freq) {
    std::int64_t sum = 0;
    for (int s = 0; s <= 255; ++s) {
        if (freq[s] != 0) {
            sum += freq[s] * (huffTable.CodeLenIdx[s] + BitSize(s));
        }
    }
    // Rounds up to whole bytes: 17 bits count as 3 bytes.
    return (sum + 7) / 8;
}
