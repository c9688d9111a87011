#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace app {

// A byte array that is all zeros after every reset. A larger size comes from calloc,
// whose fresh pages are zero already and are only touched when used (a first paste of a
// 4K screenshot sizes two 33 MB arrays; writing zeros into fresh memory costs more than
// the paste itself). A smaller or equal size reuses the memory and clears what is used.
class ZeroedBytes {
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::uint8_t* data() { return m_bytes.get(); }
    const std::uint8_t* data() const { return m_bytes.get(); }
    std::uint8_t& operator[](std::size_t i) { return m_bytes[i]; }
    std::uint8_t operator[](std::size_t i) const { return m_bytes[i]; }

    // Makes `count` zero bytes; throws std::bad_alloc and keeps the old bytes when
    // memory is short.
    void resetZeroed(std::size_t count) {
        if (count > m_capacity) {
            auto* fresh = static_cast<std::uint8_t*>(std::calloc(count, 1));
            if (!fresh) {
                throw std::bad_alloc();
            }
            m_bytes.reset(fresh);
            m_capacity = count;
        } else if (count > 0) {
            std::memset(m_bytes.get(), 0, count);
        }
        m_size = count;
    }

private:
    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t[], Free> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace app
