// PackBits: each header kind, the edges where the input or the output ends, and runs
// that cross from one row into the next.

#include "formats/tiff/pack_bits.h"

#include <gtest/gtest.h>
#include <vector>

namespace tifftest {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    const char* name;
    Bytes input;
    std::size_t outputSize;
    Bytes expected; // the bytes written; the rest of the output is untouched
};

class UnpackBitsTest : public ::testing::TestWithParam<Case> {};

TEST_P(UnpackBitsTest, WritesExactlyWhatTheInputSays) {
    const Case& c = GetParam();
    // Guard bytes on both sides catch a write outside the output.
    Bytes buffer(c.outputSize + 2, 0xEE);
    const std::span<std::uint8_t> out(buffer.data() + 1, c.outputSize);
    const std::size_t written = tiffdec::UnpackBits(c.input, out);
    ASSERT_EQ(written, c.expected.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + written), c.expected);
    EXPECT_EQ(buffer.front(), 0xEE);
    EXPECT_EQ(buffer.back(), 0xEE);
    for (std::size_t i = written; i < c.outputSize; ++i) {
        EXPECT_EQ(out[i], 0xEE) << "byte " << i << " written past what was decoded";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnpackBitsTest,
    ::testing::Values(
        // TIFF 6.0's own example.
        Case{"TIFF 6.0 example",
             {0xFE, 0xAA, 0x02, 0x80, 0x00, 0x2A, 0xFD, 0xAA, 0x03, 0x80, 0x00, 0x2A, 0x22, 0xF7,
              0xAA},
             24,
             {0xAA, 0xAA, 0xAA, 0x80, 0x00, 0x2A, 0xAA, 0xAA, 0xAA, 0xAA, 0x80, 0x00,
              0x2A, 0x22, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        Case{"literal of one", {0x00, 0x42}, 1, {0x42}},
        Case{"literal of 128",
             [] {
                 Bytes in{0x7F};
                 for (int i = 0; i < 128; ++i) {
                     in.push_back(std::uint8_t(i));
                 }
                 return in;
             }(),
             128,
             [] {
                 Bytes out;
                 for (int i = 0; i < 128; ++i) {
                     out.push_back(std::uint8_t(i));
                 }
                 return out;
             }()},
        Case{"run of two", {0xFF, 0x07}, 2, {0x07, 0x07}},
        Case{"run of 128", {0x81, 0x09}, 128, Bytes(128, 0x09)},
        Case{"128 between runs is no operation", {0xFF, 1, 0x80, 0xFF, 2}, 4, {1, 1, 2, 2}},
        Case{"run header as the last byte", {0x00, 5, 0xFD}, 8, {5}},
        Case{"literal cut by the end of the input", {0x04, 1, 2}, 8, {1, 2}},
        Case{"run longer than the output", {0x81, 3}, 5, Bytes(5, 3)},
        Case{"literal longer than the output", {0x03, 1, 2, 3, 4}, 2, {1, 2}},
        Case{"empty input", {}, 4, {}}, Case{"empty output", {0x81, 3}, 0, {}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (char ch : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(PackBitsDecoderTest, RunsAndLiteralsGoOnIntoTheNextRow) {
    // A run of 5 and a literal of 4 decoded into rows of 3 bytes.
    const Bytes input{0xFC, 0x11, 0x03, 1, 2, 3, 4};
    tiffdec::PackBitsDecoder decoder(input);
    Bytes row(3);
    std::vector<Bytes> rows;
    while (decoder.decode(row) == row.size()) {
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<Bytes>{{0x11, 0x11, 0x11}, {0x11, 0x11, 1}, {2, 3, 4}}));
}

} // namespace
} // namespace tifftest
