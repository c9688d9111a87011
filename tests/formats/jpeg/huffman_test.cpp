// Huffman tables, the bit writer and the coding of single blocks.

#include "formats/jpeg/bit_writer.h"
#include "formats/jpeg/block_coder.h"
#include "formats/jpeg/cjpeg.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fills a frequency array from (symbol, count) pairs, builds the optimal table from it, then
// expands the table into per-symbol codes. BuildOptimalHuffmanTable uses up freq, which the loop
// checks by expecting every entry back at zero. maxSymbol is the highest symbol the expansion
// accepts: 11 for DC tables and 255 for AC ones.
jpeg::HuffTable buildFrom(const std::vector<std::pair<int, int>>& symbolCounts, int maxSymbol) {
    jpeg::Frequencies freq{};
    for (auto [s, n] : symbolCounts) {
        freq[s] = n;
    }
    jpeg::HuffTable t;
    cJPEG::BuildOptimalHuffmanTable(t, freq);
    for (auto f : freq) {
        EXPECT_EQ(f, 0); // the counts are used up
    }
    cJPEG::ExpandHuffmanTable(t, maxSymbol);
    return t;
}

std::string codeOf(const jpeg::HuffTable& t, int s) {
    std::string bits;
    // The code is read most significant bit first, by walking the mask down one bit at a time. For
    // example, CodeMask 4 with Code 6 gives "110". A symbol with no code has mask 0 and yields an
    // empty string.
    for (int m = t.CodeMask[s]; m > 0; m /= 2) {
        bits += (t.Code[s] & m) ? '1' : '0';
    }
    return bits;
}

TEST(JpegHuffman, BitSizeOfMagnitudes) {
    const std::pair<int, int> cases[] = {
        {0, 0},     {1, 1},     {-1, 1},    {-3, 2},     {255, 8},     {256, 9},    {-511, 9},
        {1023, 10}, {2047, 11}, {4096, 13}, {32767, 15}, {-32768, 16}, {100000, 16}};
    for (auto [v, n] : cases) {
        // Zero needs no bits, and a negative value takes the size of its magnitude (-511 needs 9).
        // The result stays at 16 even for 100000.
        EXPECT_EQ(cJPEG::BitSize(v), n) << v;
    }
}

TEST(JpegHuffman, OnlySymbolZeroGetsOneBitCodeZero) {
    // Even a lone symbol gets a code one bit long, so CodeCount[0], which counts the 1-bit codes,
    // is 1.
    const auto t = buildFrom({{0, 37}}, 11);
    EXPECT_EQ(t.CodeCount[0], 1);
    for (int i = 1; i < 16; ++i) {
        EXPECT_EQ(t.CodeCount[i], 0);
    }
    EXPECT_EQ(t.HuffVal[0], 0);
    EXPECT_EQ(codeOf(t, 0), "0");
}

TEST(JpegHuffman, ThreeSymbolsNeverUseTheAllOnesCode) {
    // Lengths 1, 2, 2 would give the codes 0, 10 and 11, and 11 is all ones. So the rarest symbol
    // moves to length 3 and gets 110. Symbol 3 had no count and is left with Code -1 and mask 0.
    const auto t = buildFrom({{0, 10}, {1, 5}, {2, 1}}, 11);
    EXPECT_EQ(t.CodeCount[0], 1);
    EXPECT_EQ(t.CodeCount[1], 1);
    EXPECT_EQ(t.CodeCount[2], 1);
    EXPECT_EQ(t.CodeCount[3], 0);
    EXPECT_EQ(t.HuffVal[0], 0);
    EXPECT_EQ(t.HuffVal[1], 1);
    EXPECT_EQ(t.HuffVal[2], 2);
    EXPECT_EQ(codeOf(t, 0), "0");
    EXPECT_EQ(codeOf(t, 1), "10");
    EXPECT_EQ(codeOf(t, 2), "110");
    EXPECT_EQ(t.Code[3], -1);
    EXPECT_EQ(t.CodeMask[3], 0);
}

// Ties go to the highest-numbered symbols: with 3, 7 and 9 at 2 and the reserved point,
// the merges are (256, 0), (256, 9), (7, 3), (256, 7), so 0 ends up with the long code.
TEST(JpegHuffman, TiesMergeTheHighestNumberedSymbolsFirst) {
    // The test expects three 2-bit codes and one 3-bit code, with HuffVal listing the symbols by
    // length. Canonical assignment therefore gives 3, 7 and 9 the codes 00, 01 and 10, and gives 0
    // the next 3-bit code, 110.
    const auto t = buildFrom({{0, 1}, {3, 2}, {7, 2}, {9, 2}}, 255);
    EXPECT_EQ(t.CodeCount[0], 0);
    EXPECT_EQ(t.CodeCount[1], 3);
    EXPECT_EQ(t.CodeCount[2], 1);
    const int order[] = {3, 7, 9, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.HuffVal[i], order[i]);
    }
    EXPECT_EQ(codeOf(t, 0), "110");
}

TEST(JpegHuffman, LongCodesAreLimitedTo16Bits) {
    std::vector<std::pair<int, int>> fib;
    // Fibonacci counts push an unlimited Huffman tree to one level per symbol, far deeper than 16,
    // so the table must shorten the deepest codes.
    long long a = 1, b = 1;
    for (int s = 0; s < 20; ++s) {
        fib.push_back({s, static_cast<int>(a)});
        const long long next = a + b;
        a = b;
        b = next;
    }
    const auto t = buildFrom(fib, 255);
    int total = 0;
    // CodeCount covers lengths 1 to 16. The sum shows that all 20 symbols kept a code through the
    // length limiting.
    for (int len = 0; len < 16; ++len) {
        total += t.CodeCount[len];
    }
    EXPECT_EQ(total, 20);
    // A more frequent symbol never gets a longer code than a less frequent one.
    for (int s = 2; s < 20; ++s) {
        // CodeLenIdx is the code length minus one. Counts grow with s, so lengths must not grow.
        // The check starts at s = 2 because symbols 0 and 1 have equal counts (both 1).
        EXPECT_LE(t.CodeLenIdx[s], t.CodeLenIdx[s - 1]) << s;
    }
    for (int s = 0; s < 20; ++s) {
        // No code may be longer than 16 bits, and every symbol must have a nonzero mask, meaning
        // it was given a code.
        EXPECT_LE(t.CodeLenIdx[s] + 1, 16);
        EXPECT_GT(t.CodeMask[s], 0);
    }
}

TEST(JpegHuffman, ImpossibleTablesAreRefused) {
    struct Case {
        std::vector<int> counts; // per length from 1
        std::vector<int> vals;
        int maxSymbol;
    };
    // Each case is written straight into CodeCount and HuffVal, so only ExpandHuffmanTable judges
    // it. Every case must throw JpegError number 1.
    const Case cases[] = {
        {{1}, {12}, 11},       // symbol beyond a DC table
        {{0, 2}, {3, 3}, 255}, // a symbol twice
        {{2}, {1, 2}, 255},    // two 1-bit codes leave no room: the all-ones code
        {{3}, {1, 2, 3}, 255}, // more codes than the length holds
        {{}, {}, 255},         // no symbol at all
    };
    for (const auto& c : cases) {
        jpeg::HuffTable t;
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            t.CodeCount[i] = static_cast<std::uint8_t>(c.counts[i]);
        }
        for (std::size_t i = 0; i < c.vals.size(); ++i) {
            t.HuffVal[i] = static_cast<std::uint8_t>(c.vals[i]);
        }
        try {
            cJPEG::ExpandHuffmanTable(t, c.maxSymbol);
            // Accepting a case fails the test. An exception of any other type escapes the catch
            // and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const jpeg::JpegError& e) {
            EXPECT_EQ(e.number, 1);
            EXPECT_EQ(e.description, "Bad Huffman Table");
        }
    }
}

// Wraps a byte buffer with a BitWriter writing from position 0. bytes() returns only what the
// writer has reached, up to position().
struct Sink {
    jpeg::ByteBuffer buffer;
    jpeg::BitWriter writer{buffer, 0};
    Sink() { writer.ensure(4096); }
    std::vector<std::uint8_t> bytes() const {
        return {buffer.data(), buffer.data() + writer.position()};
    }
};

// The writer puts a 0x00 after every 0xFF byte, and flush fills a partial last byte with 1 bits.
// For example, 1010 followed by four ones is 0xAF, and seven ones plus one padding bit make 0xFF,
// which then gets its 0x00.
TEST(JpegBitWriter, FlushPadsWithOnesAndStuffsFF) {
    {
        Sink s;
        s.writer.put(0b1010, 4);
        s.writer.flush();
        EXPECT_EQ(s.bytes(), (std::vector<std::uint8_t>{0xAF}));
    }
    {
        Sink s;
        s.writer.put(0x7F, 7);
        s.writer.flush();
        EXPECT_EQ(s.bytes(), (std::vector<std::uint8_t>{0xFF, 0x00}));
    }
    {
        Sink s; // whole words with an 0xFF inside, and across a word boundary
        // These puts add up to 44 bits. The first 32 give 12, FF, 34 and FF. Then 1111 followed by
        // the high half of 11110000 makes another FF, and the remaining 0000 plus four padding
        // ones give 0x0F.
        s.writer.put(0x12FF34u, 24);
        s.writer.put(0xFFu, 8);
        s.writer.put(0xF, 4);
        s.writer.put(0xF0, 8);
        s.writer.flush();
        EXPECT_EQ(s.bytes(), (std::vector<std::uint8_t>{0x12, 0xFF, 0x00, 0x34, 0xFF, 0x00, 0xFF,
                                                        0x00, 0x0F}));
    }
    {
        Sink s; // nothing put, nothing written
        // Padding is added only to a partly filled byte, so a writer with nothing in it flushes to
        // no bytes at all.
        s.writer.flush();
        EXPECT_TRUE(s.bytes().empty());
    }
}

// The bit string a block codes into, read back from the bytes (stuffing removed).
std::string codedBits(const std::vector<std::int16_t>& zz, int lastDC, const jpeg::HuffTable& dc,
                      const jpeg::HuffTable& ac) {
    Sink s;
    jpeg::EncodeTable dcT(dc), acT(ac);
    // encodeBlock codes zz[0] as its difference from lastDC, then codes the 63 AC entries in the
    // order they are stored.
    jpeg::encodeBlock(s.writer, zz.data(), lastDC, dcT, acT);
    s.writer.flush();
    std::string out;
    const auto bytes = s.bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int b = 7; b >= 0; --b) {
            out += ((bytes[i] >> b) & 1) ? '1' : '0';
        }
        // The writer always follows 0xFF with 0x00, so the next byte is skipped. The flush padding
        // stays in the string, which is why the expected strings go through padded().
        if (bytes[i] == 0xFF) {
            ++i;
        }
    }
    return out;
}

class JpegBlockCoding : public ::testing::Test {
protected:
    void SetUp() override {
        // Every DC symbol from 0 to 11 and every AC symbol from 0 to 255 gets a count, so any
        // symbol a block needs has a code. The tests look the codes up through codeOf rather than
        // relying on particular lengths.
        std::vector<std::pair<int, int>> dcCounts;
        for (int s = 0; s <= 11; ++s) {
            dcCounts.push_back({s, 100 - s});
        }
        dc = buildFrom(dcCounts, 11);
        std::vector<std::pair<int, int>> acCounts;
        for (int s = 0; s < 256; ++s) {
            acCounts.push_back({s, 1000 - s});
        }
        ac = buildFrom(acCounts, 255);
    }
    std::string value(int v, int size) {
        std::string b;
        // A negative value is written as v - 1 in its low size bits. For example, -3 at size 2
        // takes the low two bits of -4, which are 00, and 5 at size 3 is 101.
        const int bits = v < 0 ? v - 1 : v;
        for (int i = size - 1; i >= 0; --i) {
            b += ((bits >> i) & 1) ? '1' : '0';
        }
        return b;
    }
    // Expected bits with the 1-padding of the flush.
    std::string padded(std::string bits) {
        while (bits.size() % 8 != 0) {
            bits += '1';
        }
        return bits;
    }
    jpeg::HuffTable dc, ac;
};

TEST_F(JpegBlockCoding, DcDifferencesAndTheirValueBits) {
    const std::pair<int, std::string> cases[] = {{-1, "0"}, {1, "1"}, {-3, "00"}, {3, "11"}};
    for (const auto& [diff, valueBits] : cases) {
        // Every AC entry is zero, so after the DC size code and value bits only the EOB follows.
        std::vector<std::int16_t> zz(64, 0);
        zz[0] = static_cast<std::int16_t>(10 + diff);
        const int size = cJPEG::BitSize(diff);
        EXPECT_EQ(codedBits(zz, 10, dc, ac), padded(codeOf(dc, size) + valueBits + codeOf(ac, 0)))
            << diff;
    }
}

TEST_F(JpegBlockCoding, RunsZrlAndEob) {
    struct Case {
        int position; // zigzag index of the single nonzero AC coefficient
        int value;
        std::vector<int> symbols; // AC symbols before the value bits
        bool eob;
    };
    // The high nibble of a symbol is the zero run and the low nibble is the size. So 0x12 is run
    // 1, size 2, and 0xE3 is run 14, size 3, because the 62 zeros before index 63 are three ZRLs
    // (48 zeros) plus 14.
    const Case cases[] = {
        {17, 5, {240, 0x03}, true},            // sixteen zeros, then size 3
        {18, -2, {240, 0x12}, true},           // seventeen zeros: ZRL, then run 1 size 2
        {33, 1, {240, 240, 0x01}, true},       // thirty-two zeros: two ZRL
        {63, 7, {240, 240, 240, 0xE3}, false}, // ends on index 63: no EOB
    };
    for (const auto& c : cases) {
        std::vector<std::int16_t> zz(64, 0);
        zz[c.position] = static_cast<std::int16_t>(c.value);
        // A DC of 0 against lastDC 0 is a zero difference, coded as the size-0 symbol with no
        // value bits.
        std::string expected = codeOf(dc, 0);
        for (int s : c.symbols) {
            expected += codeOf(ac, s);
        }
        expected += value(c.value, cJPEG::BitSize(c.value));
        // When the last nonzero coefficient sits at index 63, nothing is left for an EOB to end,
        // so none is coded.
        if (c.eob) {
            expected += codeOf(ac, 0);
        }
        EXPECT_EQ(codedBits(zz, 0, dc, ac), padded(expected)) << c.position;
    }
}

TEST(JpegHuffman, CodedBytesEstimateCountsCodeLengthMinusOnePlusSymbolBits) {
    jpeg::Frequencies freq{};
    freq[0] = 10;
    freq[1] = 5;
    freq[2] = 1;
    // BuildOptimalHuffmanTable uses up freq, so the estimate is given this copy taken beforehand.
    const jpeg::Frequencies copy = freq;
    jpeg::HuffTable t;
    cJPEG::BuildOptimalHuffmanTable(t, freq);
    cJPEG::ExpandHuffmanTable(t, 11);
    // 10 * (0 + 0) + 5 * (1 + 1) + 1 * (2 + 2) = 14 bits -> 2 bytes
    EXPECT_EQ(cJPEG::HuffmanCodedBytes(t, copy), 2);
}

} // namespace
