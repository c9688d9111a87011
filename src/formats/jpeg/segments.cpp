// Marker segments of the JFIF file and the assembly of the whole file in memory.

#include "formats/jpeg/byte_buffer.h"
#include "formats/jpeg/cjpeg.h"

using jpeg::JpegError;

namespace {

// Segment bytes are appended through this small cursor; the caller reserves room first.
struct Cursor {
    std::uint8_t* p;
    void byte(int v) { *p++ = static_cast<std::uint8_t>(v); }
    void word(int v) {
        byte(v >> 8);
        byte(v & 0xFF);
    }
};

} // namespace

void cJPEG::WriteMarker(std::uint8_t markerCode) {
    m_out->reserve(m_outPos + 2, m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(markerCode);
    m_outPos += 2;
}

void cJPEG::WriteJFIFHeader() {
    m_out->reserve(m_outPos + 18, m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(0xE0);
    c.word(16);
    for (int b : {0x4A, 0x46, 0x49, 0x46, 0x00}) { // "JFIF" and a zero byte
        c.byte(b);
    }
    c.byte(1); // version 1.01
    c.byte(1);
    c.byte(0); // no units: the densities give the aspect ratio
    c.word(1);
    c.word(1);
    c.byte(0); // no thumbnail
    c.byte(0);
    m_outPos += 18;
}

void cJPEG::WriteCOM(const std::u16string& text) {
    if (text.empty()) {
        return;
    }
    // One byte per character (ISO 8859-1): a character beyond it has no single-byte code.
    for (char16_t ch : text) {
        if (ch > 0xFF) {
            throw JpegError(jpeg::err::overflow, jpeg::text::overflow);
        }
    }
    m_out->reserve(m_outPos + 4 + text.size(), m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(0xFE);
    c.word(static_cast<int>(text.size()) + 2);
    for (char16_t ch : text) {
        c.byte(ch);
    }
    m_outPos += 4 + text.size();
}

void cJPEG::WriteDQT(int tableIndex) {
    const auto& table = m_sampledQuant.at(tableIndex);
    for (std::int16_t q : table.Quant) {
        if (q < 1 || q > 255) {
            throw JpegError(jpeg::err::invalidValue, jpeg::text::illegalQuantPrecision);
        }
    }
    m_out->reserve(m_outPos + 69, m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(0xDB);
    c.word(67);
    c.byte(tableIndex); // 8-bit values, table number
    for (std::int16_t q : table.Quant) {
        c.byte(q);
    }
    m_outPos += 69;
}

void cJPEG::WriteSOF(std::uint8_t marker) {
    const std::size_t len = 8 + 3 * static_cast<std::size_t>(m_compCount);
    m_out->reserve(m_outPos + 2 + len, m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(marker);
    c.word(static_cast<int>(len));
    c.byte(m_precision);
    c.word(m_imgHeight);
    c.word(m_imgWidth);
    c.byte(m_compCount);
    for (const auto& comp : m_comps) {
        c.byte(comp.Id);
        c.byte(comp.H * 16 + comp.V);
        c.byte(comp.Tq);
    }
    m_outPos += 2 + len;
}

void cJPEG::WriteDHT(int tableIndex, bool isAC) {
    const jpeg::HuffTable& t = isAC ? m_acTables.at(tableIndex) : m_dcTables.at(tableIndex);
    int symbols = 0;
    for (std::uint8_t n : t.CodeCount) {
        symbols += n;
    }
    m_out->reserve(m_outPos + 21 + static_cast<std::size_t>(symbols), m_outPos);
    Cursor c{m_out->data() + m_outPos};
    c.byte(0xFF);
    c.byte(0xC4);
    c.word(19 + symbols);
    c.byte((isAC ? 16 : 0) + tableIndex);
    for (std::uint8_t n : t.CodeCount) {
        c.byte(n);
    }
    for (int i = 0; i < symbols; ++i) {
        c.byte(t.HuffVal[i]);
    }
    m_outPos += 21 + static_cast<std::size_t>(symbols);
}

std::span<const std::uint8_t> cJPEG::EncodeToMemory() {
    if (!m_sampled || m_precision == 0) {
        throw JpegError(jpeg::err::subscriptOutOfRange, jpeg::text::subscriptOutOfRange);
    }
    // Luminance uses tables 0, both chrominance components share tables 1.
    ScanPlan plan;
    plan.count = m_compCount;
    for (int i = 0; i < m_compCount; ++i) {
        plan.dcSel[i] = i == 0 ? 0 : 1;
        plan.acSel[i] = i == 0 ? 0 : 1;
    }
    // Scans: consecutive components while an MCU stays within 10 blocks (T.81 B.2.3).
    for (int s = 0; s < m_compCount;) {
        int sum = 0;
        int e = s;
        while (e < m_compCount && e - s < 3) {
            const int blocks = m_comps[e].H * m_comps[e].V;
            if (sum + blocks > 10 && e > s) {
                break;
            }
            sum += blocks;
            ++e;
        }
        plan.groupFirst[plan.groups] = s;
        plan.groupLast[plan.groups] = e - 1;
        ++plan.groups;
        for (int c = s; c < e; ++c) {
            plan.interleaved[c] = e - s > 1;
        }
        s = e;
    }

    // The Huffman statistics give the exact number of coded bits; stuffed bytes (one per
    // 0xFF, about 1 in 256 on busy data) and the segments come on top. The buffer still
    // grows when the guess falls short.
    OptimizeHuffmanTables(plan);
    const auto coded = static_cast<std::size_t>(m_codedBits / 8);
    m_outPos = 0;
    m_out->reserve(coded + coded / 128 + m_commentText.size() + 4096, 0);
    WriteMarker(0xD8);
    WriteJFIFHeader();
    WriteCOM(m_commentText);
    WriteDQT(0);
    if (m_compCount > 1) {
        WriteDQT(1);
    }
    WriteSOF(0xC0);
    WriteDHT(0, false);
    WriteDHT(0, true);
    if (m_compCount > 1) {
        WriteDHT(1, false);
        WriteDHT(1, true);
    }
    EncodeScans(plan);
    WriteMarker(0xD9);
    return {m_out->data(), m_outPos};
}
