// The JFIF file writer: scan plan, Huffman statistics, segments and entropy-coded scans.

#include "formats/jpeg/bit_writer.h"
#include "formats/jpeg/block_coder.h"
#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/kernels.h"

#include <algorithm>

using jpeg::encodeBlock;
using jpeg::encodeDummyBlock;
using jpeg::EncodeTable;
using jpeg::JpegError;
using jpeg::kBlockRoom;

namespace {

// Visits the blocks of an interleaved scan in MCU order (T.81 A.2.3), calling
// visit(component, blockIndex) for data blocks and visit(component, -1) for dummy blocks.
template <class Visit>
void walkInterleaved(const std::vector<jpeg::JpegComponent>& comps, int first, int last, int mcusX,
                     int mcusY, Visit&& visit) {
    // Each MCU at row r and column m holds V x H blocks of each component; for example, with H = V
    // = 2, MCU (1, 3) covers block rows 2 and 3 and columns 6 and 7.
    for (int r = 0; r < mcusY; ++r) {
        for (int m = 0; m < mcusX; ++m) {
            for (int c = first; c <= last; ++c) {
                const auto& comp = comps[c];
                for (int k = 0; k < comp.V; ++k) {
                    const int row = r * comp.V + k;
                    for (int j = 0; j < comp.H; ++j) {
                        const int col = m * comp.H + j;
                        // Positions past the component's block grid, at the right or bottom edge,
                        // are dummy blocks, passed with the size_t(-1) sentinel.
                        if (row < comp.blocksH && col < comp.blocksW) {
                            visit(c, static_cast<std::size_t>(row) * comp.blocksW + col);
                        } else {
                            visit(c, static_cast<std::size_t>(-1));
                        }
                    }
                }
            }
        }
    }
}

// The exact number of bits the counted symbols code into: code length plus the value
// bits that follow the code (the symbol's low four bits; the category for DC).
std::int64_t codedBits(const jpeg::HuffTable& t, const jpeg::Frequencies& freq) {
    std::int64_t bits = 0;
    for (int s = 0; s < 256; ++s) {
        if (freq[s] != 0) {
            // Each symbol adds freq times (CodeLenIdx + 1 plus its low four bits): DC category 5
            // counted 3 times with CodeLenIdx 2 adds 3 x (3 + 5) = 24 bits.
            bits += freq[s] * (t.CodeLenIdx[s] + 1 + (s & 15));
        }
    }
    return bits;
}

// The entropy-coded data of an interleaved scan in MCU order (T.81 A.2.3), the walk of
// walkInterleaved written out so that the bit writer stays in registers. Built for AVX2
// machines and for the baseline, chosen when the program loads.
RAREVO_JPEG_CLONES("avx2", "default")
std::size_t
    codeInterleaved(jpeg::ByteBuffer& buffer, std::size_t pos, const jpeg::JpegComponent* comps,
                    int count, const EncodeTable* dc, const EncodeTable* ac, int mcusX, int mcusY) {
    // One DC predictor for each of up to three scan components, each starting at zero for the
    // scan.
    int lastDC[3] = {0, 0, 0};
    jpeg::BitWriter out(buffer, pos);
    for (int r = 0; r < mcusY; ++r) {
        for (int m = 0; m < mcusX; ++m) {
            // Room for ten blocks is reserved once per MCU, ten being the most blocks an
            // interleaved MCU may hold, so all blocks of one MCU are coded without reserving
            // again.
            out.ensure(kBlockRoom * 10);
            for (int i = 0; i < count; ++i) {
                const auto& comp = comps[i];
                for (int k = 0; k < comp.V; ++k) {
                    const int row = r * comp.V + k;
                    for (int j = 0; j < comp.H; ++j) {
                        const int col = m * comp.H + j;
                        if (row < comp.blocksH && col < comp.blocksW) {
                            const std::size_t block =
                                static_cast<std::size_t>(row) * comp.blocksW + col;
                            encodeBlock(out, comp.Coef.data() + block * 64, lastDC[i], dc[i],
                                        ac[i]);
                        } else {
                            // encodeDummyBlock is not given lastDC[i], so dummy blocks leave the
                            // predictor unchanged.
                            encodeDummyBlock(out, dc[i], ac[i]);
                        }
                    }
                }
            }
        }
    }
    out.flush();
    // Returns the write position after the scan, which EncodeScanInterleaved stores as m_outPos.
    return out.position();
}

} // namespace

std::int64_t cJPEG::OptimizeHuffmanTables(const ScanPlan& plan) {
    // MCU counts round up: width 100 with m_hMax 2 gives (16 + 99) / 16 = 7 MCUs, covering 112
    // pixels.
    const int mcusX = (8 * m_hMax + m_imgWidth - 1) / (8 * m_hMax);
    const int mcusY = (8 * m_vMax + m_imgHeight - 1) / (8 * m_vMax);
    // True when component c is in an interleaved scan whose MCU grid covers more blocks than it
    // has, e.g. 7 MCUs x H 2 = 14 columns over 13 blocks.
    auto hasDummyBlocks = [&](int c) {
        const auto& comp = m_comps[c];
        return plan.interleaved[c] &&
               (mcusX * comp.H > comp.blocksW || mcusY * comp.V > comp.blocksH);
    };
    std::int64_t total = 0;
    m_codedBits = 0;
    jpeg::Frequencies freq{};
    // Table slots 0 to 3. A slot is built only if some component selects it, and all components
    // sharing a slot pool their counts into one table.
    for (int t = 0; t < 4; ++t) {
        bool dcUsed = false;
        bool acUsed = false;
        for (int c = 0; c < plan.count; ++c) {
            dcUsed = dcUsed || plan.dcSel[c] == t;
            acUsed = acUsed || plan.acSel[c] == t;
        }
        if (dcUsed) {
            for (int c = 0; c < plan.count; ++c) {
                if (plan.dcSel[c] != t) {
                    continue;
                }
                // Each dummy block is counted as category 0 and does not move the predictor, as in
                // codeInterleaved.
                if (plan.interleaved[c]) {
                    int predictor = 0;
                    walkInterleaved(m_comps, c, c, mcusX, mcusY, [&](int, std::size_t block) {
                        if (block == static_cast<std::size_t>(-1)) {
                            ++freq[0];
                            return;
                        }
                        const int dcValue = m_comps[c].Coef[block * 64];
                        ++freq[BitSize(dcValue - predictor)];
                        predictor = dcValue;
                    });
                } else {
                    // A non-interleaved scan codes only real blocks, in storage order, with the DC
                    // value at index 0 of each 64-coefficient block.
                    int predictor = 0;
                    const auto& coef = m_comps[c].Coef;
                    for (std::size_t i = 0; i < coef.size(); i += 64) {
                        ++freq[BitSize(coef[i] - predictor)];
                        predictor = coef[i];
                    }
                }
            }
            // The counts are copied before the build, and the byte and bit totals are computed
            // from the copy, not from freq.
            const jpeg::Frequencies copy = freq;
            BuildOptimalHuffmanTable(m_dcTables[t], freq);
            ExpandHuffmanTable(m_dcTables[t], 11);
            total += HuffmanCodedBytes(m_dcTables[t], copy);
            m_codedBits += codedBits(m_dcTables[t], copy);
        }
        if (acUsed) {
            // AC counts come from each sharing component's acFreq; dummies records whether any of
            // those components needs dummy blocks.
            bool dummies = false;
            for (int c = 0; c < plan.count; ++c) {
                if (plan.acSel[c] == t) {
                    for (int s = 0; s < 256; ++s) {
                        freq[s] += m_comps[c].acFreq[s];
                    }
                    dummies = dummies || hasDummyBlocks(c);
                }
            }
            // A dummy block codes an EOB: make sure the table has a code for it.
            if (dummies && freq[0] == 0) {
                freq[0] = 1;
            }
            const jpeg::Frequencies copy = freq;
            BuildOptimalHuffmanTable(m_acTables[t], freq);
            ExpandHuffmanTable(m_acTables[t], 255);
            total += HuffmanCodedBytes(m_acTables[t], copy);
            m_codedBits += codedBits(m_acTables[t], copy);
        }
    }
    // The sum of HuffmanCodedBytes over every table built; the exact bit count is left in
    // m_codedBits.
    return total;
}

void cJPEG::EncodeScans(const ScanPlan& plan) {
    // Each group becomes one scan, in group order; a group whose first and last component are the
    // same is coded as a single-component scan.
    for (int g = 0; g < plan.groups; ++g) {
        const int s = plan.groupFirst[g];
        if (plan.groupFirst[g] == plan.groupLast[g]) {
            EncodeScanSingle(s, plan.dcSel[s], plan.acSel[s]);
        } else {
            EncodeScanInterleaved(plan, s, plan.groupLast[g]);
        }
    }
}

void cJPEG::WriteSOS(const ScanPlan& plan, int first, int last) {
    const int n = last - first + 1;
    // 16 bytes cover the 8 + 2n bytes of a header with up to three components.
    m_out->reserve(m_outPos + 16, m_outPos);
    std::uint8_t* p = m_out->data() + m_outPos;
    // len counts the length field, Ns, two bytes per component and the three closing bytes (Ss 0,
    // Se 63, Ah/Al 0: a sequential scan of all 64 coefficients); for n = 3 it is 12.
    const int len = 6 + 2 * n;
    *p++ = 0xFF;
    *p++ = 0xDA;
    *p++ = static_cast<std::uint8_t>(len >> 8);
    *p++ = static_cast<std::uint8_t>(len);
    *p++ = static_cast<std::uint8_t>(n);
    // Each component gives its id byte, then the DC table selector in the high nibble and the AC
    // selector in the low nibble: DC 1 and AC 1 give 0x11.
    for (int c = first; c <= last; ++c) {
        *p++ = static_cast<std::uint8_t>(m_comps[c].Id);
        *p++ = static_cast<std::uint8_t>(plan.dcSel[c] * 16 + plan.acSel[c]);
    }
    *p++ = 0x00;
    *p++ = 0x3F;
    *p++ = 0x00;
    m_outPos = static_cast<std::size_t>(p - m_out->data());
}

void cJPEG::EncodeScanSingle(int compIndex, int dcTable, int acTable) {
    // A plan holding only this component's selectors, so that WriteSOS can read them at compIndex.
    ScanPlan one;
    one.count = m_compCount;
    one.dcSel[compIndex] = dcTable;
    one.acSel[compIndex] = acTable;
    WriteSOS(one, compIndex, compIndex);
    const EncodeTable dc(m_dcTables[dcTable]);
    const EncodeTable ac(m_acTables[acTable]);
    jpeg::BitWriter out(*m_out, m_outPos);
    const auto& coef = m_comps[compIndex].Coef;
    // The DC predictor starts at zero for the scan; blocks are coded in storage order, with no
    // dummy blocks.
    int lastDC = 0;
    for (std::size_t i = 0; i < coef.size(); i += 64) {
        out.ensure(kBlockRoom);
        encodeBlock(out, coef.data() + i, lastDC, dc, ac);
    }
    out.flush();
    m_outPos = out.position();
}

void cJPEG::EncodeScanInterleaved(const ScanPlan& plan, int first, int last) {
    WriteSOS(plan, first, last);
    const int mcusX = (8 * m_hMax + m_imgWidth - 1) / (8 * m_hMax);
    const int mcusY = (8 * m_vMax + m_imgHeight - 1) / (8 * m_vMax);
    // The table vectors are indexed from 0 for component first, matching the comps pointer offset
    // by first below.
    std::vector<EncodeTable> dc;
    std::vector<EncodeTable> ac;
    for (int c = first; c <= last; ++c) {
        dc.emplace_back(m_dcTables[plan.dcSel[c]]);
        ac.emplace_back(m_acTables[plan.acSel[c]]);
    }
    m_outPos = codeInterleaved(*m_out, m_outPos, m_comps.data() + first, last - first + 1,
                               dc.data(), ac.data(), mcusX, mcusY);
}
