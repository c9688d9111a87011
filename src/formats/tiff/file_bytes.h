#pragma once

// A TIFF file's bytes read in the byte order its header names. Every offset in a TIFF
// file comes from the file itself, so every read goes through contains(), computed in
// 64 bits, before the bytes are touched.

#include <cstdint>
#include <span>

namespace tiffdec {

// Reverse the bytes of a 32-bit and of a 16-bit number in place.
inline void SwapBytesLong(std::uint32_t& ByteValue) {
    ByteValue = (ByteValue >> 24) | ((ByteValue >> 8) & 0xFF00u) | ((ByteValue << 8) & 0xFF0000u) |
                (ByteValue << 24);
}
inline void SwapBytesInteger(std::uint16_t& intValue) {
    intValue = static_cast<std::uint16_t>((intValue >> 8) | (intValue << 8));
}

class FileBytes {
public:
    FileBytes(std::span<const std::uint8_t> bytes, bool bigEndian)
        : m_bytes(bytes), m_bigEndian(bigEndian) {}

    std::uint64_t size() const { return m_bytes.size(); }
    bool bigEndian() const { return m_bigEndian; }
    // Whether [offset, offset + length) lies inside the file.
    bool contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size() && length <= size() - offset;
    }
    // The reads below take offsets that contains() has accepted.
    std::uint8_t u8(std::uint64_t offset) const { return m_bytes[offset]; }
    std::uint16_t u16(std::uint64_t offset) const {
        std::uint16_t v = static_cast<std::uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
        if (m_bigEndian) {
            SwapBytesInteger(v);
        }
        return v;
    }
    std::uint32_t u32(std::uint64_t offset) const {
        std::uint32_t v =
            std::uint32_t(m_bytes[offset]) | (std::uint32_t(m_bytes[offset + 1]) << 8) |
            (std::uint32_t(m_bytes[offset + 2]) << 16) | (std::uint32_t(m_bytes[offset + 3]) << 24);
        if (m_bigEndian) {
            SwapBytesLong(v);
        }
        return v;
    }
    std::span<const std::uint8_t> span(std::uint64_t offset, std::uint64_t length) const {
        return m_bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

private:
    std::span<const std::uint8_t> m_bytes;
    bool m_bigEndian;
};

} // namespace tiffdec
