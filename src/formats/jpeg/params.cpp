// Construction and the parameter operations of cJPEG: quality, sampling factors, comment.

#include "formats/jpeg/byte_buffer.h"
#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/tables.h"

#include <algorithm>

using jpeg::JpegError;

namespace {

// Quantiser values are written in the 8-bit form of a DQT segment (precision 8).
constexpr int kMaxQuant = 255;

} // namespace

// Default factors 2x2, 1x1, 1x1 give three components with the chrominance halved both ways, and
// quality 75 builds both quantiser tables, so only sampling is left before encoding.
cJPEG::cJPEG() : m_out(std::make_unique<jpeg::ByteBuffer>()) {
    SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    Quality(75);
}

cJPEG::~cJPEG() = default;

void cJPEG::PrepareQuantTable(jpeg::QuantTable& table) {
    const auto& t = jpeg::tables();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Quant and Mult are read in zigzag order, while dctScale is read at the natural
            // [x][y] position of the same frequency.
            const int k = t.zigZag[x][y];
            const int q = table.Quant[k];
            if (q < 1 || q > kMaxQuant) {
                throw JpegError(jpeg::err::invalidValue, jpeg::text::badQuantTable);
            }
            // Mult is dctScale / q, rounded: at the DC position, where dctScale is 16384, q = 16
            // gives (16384 + 8) / 16 = 1024.
            table.Mult[k] = (t.dctScale[x][y] + q / 2) / q;
        }
    }
}

void cJPEG::Quality(std::int32_t vData) {
    // An out-of-range quality falls back to 75 instead of throwing.
    m_qualityValue = (vData >= 1 && vData <= 100) ? vData : 75;
    int scale = 0;
    // scale is a percentage of the base tables: quality 25 gives 5000 / 25 = 200, and 75 gives 200
    // - 150 = 50. Quality 100 keeps scale 0, so every entry clamps to 1.
    if (m_qualityValue < 50) {
        scale = 5000 / m_qualityValue;
    } else if (m_qualityValue < 100) {
        scale = 200 - 2 * m_qualityValue;
    }
    const auto& t = jpeg::tables();
    for (int k = 0; k < 64; ++k) {
        // A luminance base of 16 at quality 75 gives (16 * 50 + 50) / 100 = 8. The clamp keeps
        // entries within the 8-bit DQT range.
        m_quantTables[0].Quant[k] =
            static_cast<std::int16_t>(std::clamp((t.lumBase[k] * scale + 50) / 100, 1, kMaxQuant));
        m_quantTables[1].Quant[k] = static_cast<std::int16_t>(
            std::clamp((t.chromBase[k] * scale + 50) / 100, 1, kMaxQuant));
    }
    PrepareQuantTable(m_quantTables[0]);
    PrepareQuantTable(m_quantTables[1]);
}

void cJPEG::SetSamplingFrequencies(int H1, int v1, int H2, int v2, int H3, int v3) {
    auto valid = [](int f) { return f >= 1 && f <= 4; };
    if (!valid(H1) || !valid(v1)) {
        throw JpegError(jpeg::err::invalidValue, jpeg::text::invalidSampling);
    }
    std::vector<jpeg::JpegComponent> comps;
    // The greyscale case needs all four later factors to be zero. H1 and v1 are checked but not
    // stored, and the one component is 1x1.
    if (H2 == 0 && v2 == 0 && H3 == 0 && v3 == 0) {
        comps.resize(1);
        comps[0].H = 1;
        comps[0].V = 1;
        comps[0].Tq = 0;
    } else {
        if (!valid(H2) || !valid(v2) || !valid(H3) || !valid(v3)) {
            throw JpegError(jpeg::err::invalidValue, jpeg::text::invalidSampling);
        }
        comps.resize(3);
        const int h[3] = {H1, H2, H3};
        const int v[3] = {v1, v2, v3};
        for (int i = 0; i < 3; ++i) {
            comps[i].H = h[i];
            comps[i].V = v[i];
            comps[i].Tq = i == 0 ? 0 : 1;
        }
    }
    m_comps = std::move(comps);
    m_compCount = static_cast<int>(m_comps.size());
    // The loop raises these to the largest factors, which sampleChecked divides by.
    m_hMax = -1;
    m_vMax = -1;
    for (const auto& c : m_comps) {
        m_hMax = std::max(m_hMax, c.H);
        m_vMax = std::max(m_vMax, c.V);
    }
    // The coefficients of the previous factors are gone: sample again before saving.
    m_sampled = false;
}

void cJPEG::Comment(const std::u16string& Value) {
    // A COM segment's 16-bit length counts its own two bytes; one byte per character.
    if (Value.size() > 65533) {
        throw JpegError(jpeg::err::invalidValue, jpeg::text::illegalCommentLength);
    }
    m_commentText = Value;
}

std::size_t cJPEG::workingBytes() const {
    std::size_t n =
        m_plane.capacity() * sizeof(std::int32_t) + m_colourRows.capacity() + m_out->capacity();
    for (const auto& c : m_comps) {
        n += c.Coef.capacity() * sizeof(std::int16_t);
    }
    return n;
}
