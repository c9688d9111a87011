#pragma once

#include "formats/jpeg/jpeg_error.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace jpeg {

// The output file under construction. Grows on demand (copying what was written), and
// keeps its capacity between encodes of the same object. Fresh capacity is not cleared:
// every byte up to `size` is written before it is read.
class ByteBuffer {
public:
    std::uint8_t* data() { return m_data.get(); }
    const std::uint8_t* data() const { return m_data.get(); }
    std::size_t capacity() const { return m_capacity; }

    // Makes room for at least `needed` bytes, keeping the first `used` ones.
    void reserve(std::size_t needed, std::size_t used) {
        if (needed <= m_capacity) {
            return;
        }
        std::size_t grown = m_capacity + m_capacity / 2;
        std::size_t newCapacity = needed > grown ? needed : grown;
        std::unique_ptr<std::uint8_t[]> fresh(new (std::nothrow) std::uint8_t[newCapacity]);
        if (!fresh) {
            throw JpegError(err::outOfMemory, text::outOfMemory);
        }
        if (used > 0) {
            std::memcpy(fresh.get(), m_data.get(), used);
        }
        m_data = std::move(fresh);
        m_capacity = newCapacity;
    }

private:
    std::unique_ptr<std::uint8_t[]> m_data;
    std::size_t m_capacity = 0;
};

} // namespace jpeg
