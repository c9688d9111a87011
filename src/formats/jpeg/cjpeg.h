#pragma once

// cJPEG: the program's own baseline JPEG/JFIF encoder (ITU-T T.81 sequential DCT,
// Huffman coding with tables optimised per image, 8-bit samples, JFIF 1.01).
// One object encodes one image: set the sampling factors, quality and comment, sample
// the image, then save. No Qt in here; the forms layer hands its pictures over as
// pixels::ConstView.

#include "core/pixel_view.h"
#include "formats/jpeg/jpeg_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forms {
class DeviceContext;
}

namespace jpeg {

// Quantiser values in zigzag order and the multiplier the quantisation applies at each
// zigzag index.
struct QuantTable {
    std::array<std::int16_t, 64> Quant{};
    std::array<std::int32_t, 64> Mult{};
};

// A Huffman table (the BITS and HUFFVAL lists of T.81) and its code lists by symbol.
struct HuffTable {
    std::array<std::uint8_t, 16> CodeCount{};
    std::array<std::uint8_t, 256> HuffVal{};
    std::array<std::uint8_t, 256> CodeLenIdx{};
    std::array<std::int32_t, 256> CodeMask{};
    std::array<std::int32_t, 256> Code{};
};

// Symbol counts 0..255 plus the reserved point 256 of the table construction. 64-bit:
// a 65535 x 65535 image has more than 2^31 symbols.
using Frequencies = std::array<std::int64_t, 257>;

// Leaves fresh elements uninitialised: every coefficient is written by the sampling
// before it is read, and clearing megabytes first would cost as much as a pass of work.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <class U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct JpegComponent {
    std::int32_t Id = 0;
    std::int32_t H = 1;
    std::int32_t V = 1;
    std::int32_t Tq = 0;
    // Quantised coefficients, 64 per block in zigzag order, blocks in raster order over
    // the component's block grid.
    std::vector<std::int16_t, UninitialisedAllocator<std::int16_t>> Coef;
    // The block grid, from the true image size (T.81 A.1.1): ceil(ceil(X H / Hmax) / 8)
    // blocks per row, likewise for the rows. Every scan and the array use this grid.
    int blocksW = 0;
    int blocksH = 0;
    // AC symbol counts of the component's own blocks, gathered while quantising (the
    // counts do not depend on the block order).
    std::array<std::int64_t, 256> acFreq{};
};

// A byte array of three dimensions, element (c, x, y) at c + dim0 * (x + dim1 * y):
// channel c (0 blue, 1 green, 2 red, further channels ignored), column x, row y. `size`
// bytes from `data` are readable; SampleDATA checks the array against them.
struct ByteArray3D {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    int dim0 = 3;
    int dim1 = 0;
    int dim2 = 0;
};

class ByteBuffer;

} // namespace jpeg

class cJPEG {
public:
    cJPEG();
    ~cJPEG();
    cJPEG(const cJPEG&) = delete;
    cJPEG& operator=(const cJPEG&) = delete;

    // Samples the LWidth x LHeight rectangle at (SrcLeft, SrcTop) of bARR, whose last row
    // (SrcTop + LHeight - 1) is the top of the picture. Returns 0 when every component
    // was sampled, 1 when the rectangle is empty or lies outside the array (nothing is
    // sampled then). Error 1 for a side above 65535.
    int SampleDATA(const jpeg::ByteArray3D& bARR, int LWidth, int LHeight, int SrcLeft = 0,
                   int SrcTop = 0);
    // Samples the LWidth x LHeight rectangle at (lSrcLeft, lSrcTop) of a picture's pixels.
    // Returns 0 when sampled, 1 when the view is not valid or the rectangle is empty or
    // outside it. Error 1 for a side above 65535.
    int SampleHDC(const pixels::ConstView& LHDC, int LWidth, int LHeight, int lSrcLeft = 0,
                  int lSrcTop = 0);
    // The same from a picture box's device context (its persistent image). Defined in
    // rarevo_jpeg_hdc, which links the forms layer; rarevo_jpeg itself has no Qt. Errors
    // reach the caller as forms::Error there.
    int SampleHDC(const forms::DeviceContext& LHDC, int LWidth, int LHeight, int lSrcLeft = 0,
                  int lSrcTop = 0);

    void Quality(std::int32_t vData);
    std::int32_t Quality() const { return m_qualityValue; }
    void SetSamplingFrequencies(int H1, int v1, int H2, int v2, int H3, int v3);
    void Comment(const std::u16string& Value);
    const std::u16string& Comment() const { return m_commentText; }

    // Writes the sampled image to a new file: 0 written, 1 empty name, 2 a file of that
    // name exists (it is never replaced). The file appears whole or not at all.
    int SaveFileJPG(const std::string& Filename);

    // The whole JFIF file in memory, valid until the next call on this object.
    std::span<const std::uint8_t> EncodeToMemory();

    // State, for tests and callers that inspect the object.
    const jpeg::QuantTable& quantTable(int index) const { return m_quantTables.at(index); }
    const jpeg::HuffTable& dcTable(int index) const { return m_dcTables.at(index); }
    const jpeg::HuffTable& acTable(int index) const { return m_acTables.at(index); }
    const std::vector<jpeg::JpegComponent>& components() const { return m_comps; }
    int compCount() const { return m_compCount; }
    int hMax() const { return m_hMax; }
    int vMax() const { return m_vMax; }
    int precision() const { return m_precision; }
    int imgWidth() const { return m_imgWidth; }
    int imgHeight() const { return m_imgHeight; }
    // Bytes held beyond the object itself: coefficients, work rows, output buffer.
    std::size_t workingBytes() const;

    // Building blocks, public so that they can be checked on their own.
    // The integer lifting transform on a block laid out [y * 8 + x], in place; output at
    // [v * 8 + u] for horizontal frequency u and vertical frequency v.
    static void ForwardDCT(std::array<std::int32_t, 64>& workBlock);
    static int BitSize(std::int32_t number);
    // T.81 Annex K.2 with its tie rule; leaves every frequency at 0.
    static void BuildOptimalHuffmanTable(jpeg::HuffTable& huffTable, jpeg::Frequencies& freq);
    // Derives the codes; error 1 "Bad Huffman Table" for an impossible table.
    static void ExpandHuffmanTable(jpeg::HuffTable& huffTable, int maxSymbol);
    static std::int64_t HuffmanCodedBytes(const jpeg::HuffTable& huffTable,
                                          const jpeg::Frequencies& freq);
    // Recomputes the multipliers of a quantiser table from its values; error 1 "Bad
    // Quantization Table" for a value outside 1..255.
    static void PrepareQuantTable(jpeg::QuantTable& table);

private:
    // Which tables each component uses and how the components form scans.
    struct ScanPlan {
        int count = 0;
        int dcSel[3] = {};
        int acSel[3] = {};
        bool interleaved[3] = {};
        int groupFirst[3] = {};
        int groupLast[3] = {};
        int groups = 0;
    };

    // The rows both sampling operations read, already checked against their memory: a
    // picture's (4 bytes a pixel, top row first) or a byte array's (3 or 4 bytes a pixel,
    // bottom-up, so the stride is negative).
    struct SourceRows {
        const std::uint8_t* top = nullptr;
        std::ptrdiff_t stride = 0;
        int bytesPerPixel = 4;
        int width = 0;
        int height = 0;
    };

    // The core of both sampling operations. Returns 0; error 7 when memory runs out.
    int sampleRows(const SourceRows& rows);
    void sampleGroup(const SourceRows& rows, int first, int last);
    void sampleChecked(const SourceRows& rows);
    std::int64_t OptimizeHuffmanTables(const ScanPlan& plan);
    void EncodeScans(const ScanPlan& plan);
    void EncodeScanSingle(int compIndex, int dcTable, int acTable);
    void EncodeScanInterleaved(const ScanPlan& plan, int first, int last);
    void WriteMarker(std::uint8_t markerCode);
    void WriteJFIFHeader();
    void WriteCOM(const std::u16string& text);
    void WriteDQT(int tableIndex);
    void WriteSOF(std::uint8_t marker);
    void WriteDHT(int tableIndex, bool isAC);
    void WriteSOS(const ScanPlan& plan, int first, int last);

    int m_precision = 0;
    int m_imgWidth = 0;
    int m_imgHeight = 0;
    int m_compCount = 0;
    int m_hMax = 0;
    int m_vMax = 0;
    std::array<jpeg::QuantTable, 4> m_quantTables{};
    // The quantiser values the sampled coefficients were quantised with; these are the
    // tables written to the file, whatever Quality says by then.
    std::array<jpeg::QuantTable, 2> m_sampledQuant{};
    std::array<jpeg::HuffTable, 4> m_dcTables{};
    std::array<jpeg::HuffTable, 4> m_acTables{};
    std::vector<jpeg::JpegComponent> m_comps;
    bool m_sampled = false;
    std::int32_t m_qualityValue = 75;
    std::u16string m_commentText;

    // Reused work buffers: sample rows of one block row, resampled colour rows, output.
    std::vector<std::int32_t> m_plane;
    std::vector<std::uint8_t> m_colourRows;
    std::unique_ptr<jpeg::ByteBuffer> m_out;
    std::size_t m_outPos = 0;
    std::int64_t m_codedBits = 0;
};
