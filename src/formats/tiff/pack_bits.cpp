/*
 * Decodes PackBits while keeping an unfinished run or literal between calls, so one decoder can
 * fill the rows of a strip one after another. Each pass of the loop first finishes a pending run
 * with memset. Next it finishes a pending literal with memcpy, bounded by the input that is left.
 * Only then does it read a new header; a header of 128 sets neither count and is simply passed
 * over.
 */
#include "formats/tiff/pack_bits.h"

#include <algorithm>
#include <cstring>

namespace tiffdec {

std::size_t PackBitsDecoder::decode(std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size()) {
        if (m_runLeft > 0) {
            // A run longer than the space left stays pending in m_runLeft and continues in the
            // next call.
            const std::size_t n = std::min(m_runLeft, out.size() - written);
            std::memset(out.data() + written, m_runByte, n);
            m_runLeft -= n;
            written += n;
            continue;
        }
        if (m_literalLeft > 0) {
            const std::size_t n =
                std::min({m_literalLeft, out.size() - written, m_in.size() - m_pos});
            if (n == 0) { // the literal is cut by the end of the input
                m_literalLeft = 0;
                break;
            }
            std::memcpy(out.data() + written, m_in.data() + m_pos, n);
            m_pos += n;
            m_literalLeft -= n;
            written += n;
            continue;
        }
        if (m_pos >= m_in.size()) {
            break;
        }
        const std::uint8_t header = m_in[m_pos++];
        if (header < 128) {
            m_literalLeft = std::size_t(header) + 1;
        } else if (header > 128) {
            if (m_pos >= m_in.size()) {
                break; // a run header with no byte to repeat
            }
            m_runByte = m_in[m_pos++];
            // Header 255 gives a run of 2 and header 129 a run of 128.
            m_runLeft = 257 - std::size_t(header);
        }
    }
    return written;
}

std::size_t UnpackBits(std::span<const std::uint8_t> data, std::span<std::uint8_t> out) {
    PackBitsDecoder decoder(data);
    return decoder.decode(out);
}

} // namespace tiffdec
