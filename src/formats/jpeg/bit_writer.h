#pragma once

#include "formats/jpeg/byte_buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace jpeg {

// Entropy-coded bits into the output buffer, most significant bit first, a word at a
// time. Every 0xFF byte of coded data is followed by a stuffed 0x00 (T.81 F.1.2.3).
// Invariant between calls: fewer than 32 bits wait in the low end of m_acc. The writer
// keeps its own output pointer (a local copy the compiler can hold in a register); the
// caller takes the final position back with position().
class BitWriter {
public:
    BitWriter(ByteBuffer& buffer, std::size_t pos)
        : m_buffer(buffer), m_cur(buffer.data() + pos), m_end(buffer.data() + buffer.capacity()) {}

    // Guarantees room for `bytes` more output bytes (stuffing included) before the next
    // check. The caller asks once per block or MCU for that unit's worst case.
    void ensure(std::size_t bytes) {
        if (static_cast<std::size_t>(m_end - m_cur) < bytes + 8) {
            const std::size_t pos = position();
            m_buffer.reserve(pos + bytes + 8, pos);
            m_cur = m_buffer.data() + pos;
            m_end = m_buffer.data() + m_buffer.capacity();
        }
    }

    std::size_t position() const { return static_cast<std::size_t>(m_cur - m_buffer.data()); }

    // Appends the `length` (0..32) low bits of `bits`; higher bits must be 0.
    void put(std::uint32_t bits, int length) {
        m_acc = (m_acc << length) | bits;
        m_count += length;
        if (m_count >= 32) {
            m_count -= 32;
            emitWord(static_cast<std::uint32_t>(m_acc >> m_count));
        }
    }

    // Pads the last byte with 1-bits and stores what is left.
    void flush() {
        const int pad = (8 - m_count % 8) % 8;
        if (pad != 0) {
            put((1u << pad) - 1u, pad);
        }
        while (m_count >= 8) {
            m_count -= 8;
            emitByte(static_cast<std::uint8_t>(m_acc >> m_count));
        }
        m_acc = 0;
        m_count = 0;
    }

private:
    void emitByte(std::uint8_t b) {
        *m_cur++ = b;
        if (b == 0xFF) {
            *m_cur++ = 0;
        }
    }

    void emitWord(std::uint32_t w) {
        // Whether any byte of w is 0xFF: the zero-byte test on ~w.
        if ((((~w) - 0x01010101u) & w & 0x80808080u) == 0) {
            const std::uint8_t bytes[4] = {
                static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)};
            std::memcpy(m_cur, bytes, 4);
            m_cur += 4;
            return;
        }
        emitByte(static_cast<std::uint8_t>(w >> 24));
        emitByte(static_cast<std::uint8_t>(w >> 16));
        emitByte(static_cast<std::uint8_t>(w >> 8));
        emitByte(static_cast<std::uint8_t>(w));
    }

    ByteBuffer& m_buffer;
    std::uint8_t* m_cur;
    std::uint8_t* m_end;
    std::uint64_t m_acc = 0;
    int m_count = 0;
};

} // namespace jpeg
