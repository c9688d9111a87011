#pragma once

// PackBits, the run-length coding of TIFF 6.0 (section 9). A header byte h is followed
// by h + 1 literal bytes (h 0..127), or by one byte repeated 257 - h times (h 129..255);
// h = 128 is no operation. Decoding never reads past its input nor writes past its
// output: a run header as the last byte gives nothing, a literal cut by the end of the
// input gives the bytes that are there.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tiffdec {

// Decodes one strip a piece at a time (a row at a time, say): a run or literal that
// the previous piece ended inside of goes on in the next.
class PackBitsDecoder {
public:
    explicit PackBitsDecoder(std::span<const std::uint8_t> input) : m_in(input) {}

    // Fills `out` as far as the input allows; returns the bytes written, fewer than
    // out.size() only when the input is used up.
    std::size_t decode(std::span<std::uint8_t> out);
    // The input bytes read so far, headers included.
    std::size_t bytesRead() const { return m_pos; }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    std::size_t m_runLeft = 0;
    std::uint8_t m_runByte = 0;
    std::size_t m_literalLeft = 0;
};

// Decodes `data` into `out` until either ends; returns the bytes written. A caller that
// needs `out` filled checks the result: a shorter one means the data ended early.
std::size_t UnpackBits(std::span<const std::uint8_t> data, std::span<std::uint8_t> out);

} // namespace tiffdec
