// Construction tables and the parameter operations of cJPEG.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/tables.h"

#include <gtest/gtest.h>

namespace {

// ITU-T T.81 Figure A.6, written out: zigzag index at (row, column).
const int kZigzagFigure[8][8] = {
    {0, 1, 5, 6, 14, 15, 27, 28},     {2, 4, 7, 13, 16, 26, 29, 42},
    {3, 8, 12, 17, 25, 30, 41, 43},   {9, 11, 18, 24, 31, 40, 44, 53},
    {10, 19, 23, 32, 39, 45, 52, 54}, {20, 22, 33, 38, 46, 51, 55, 60},
    {21, 34, 37, 47, 50, 56, 59, 61}, {35, 36, 48, 49, 57, 58, 62, 63}};

// Expected values of T.81 Table K.1, indexed [row][column] like kZigzagFigure; the test reads them
// through the zigzag index, so lumBase is expected in zigzag order.
const int kTableK1[8][8] = {
    {16, 11, 10, 16, 24, 40, 51, 61},     {12, 12, 14, 19, 26, 58, 60, 55},
    {14, 13, 16, 24, 40, 57, 69, 56},     {14, 17, 22, 29, 51, 87, 80, 62},
    {18, 22, 37, 56, 68, 109, 103, 77},   {24, 35, 55, 64, 81, 104, 113, 92},
    {49, 64, 78, 87, 103, 121, 120, 101}, {72, 92, 95, 98, 112, 100, 103, 99}};

// Only the top-left 4x4 corner of the chrominance base is listed; every other position is expected
// to hold 99.
const int kTableK2Top[4][4] = {
    {17, 18, 24, 47}, {18, 21, 26, 66}, {24, 26, 56, 99}, {47, 66, 99, 99}};

// Expected dctScale by rows; the test compares it with t.dctScale[x][y], whose first index is the
// column.
const int kDctScaleRows[8][8] = {{16384, 16384, 25080, 23170, 32768, 23170, 21407, 32768},
                                 {16384, 16384, 25080, 23170, 32768, 23170, 21407, 32768},
                                 {25080, 25080, 38390, 35468, 50159, 35468, 32768, 50159},
                                 {23170, 23170, 35468, 32768, 46341, 32768, 30274, 46341},
                                 {32768, 32768, 50159, 46341, 65536, 46341, 42813, 65536},
                                 {23170, 23170, 35468, 32768, 46341, 32768, 30274, 46341},
                                 {21407, 21407, 32768, 30274, 42813, 30274, 27969, 42813},
                                 {32768, 32768, 50159, 46341, 65536, 46341, 42813, 65536}};

// Walks every (column, row) position, reads its zigzag index, and checks that index against the
// figure and both base tables, and checks the scale table at that position.
TEST(JpegTables, ZigzagAndBaseTablesAreThoseOfT81) {
    const auto& t = jpeg::tables();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // zigZag is indexed [column][row], the reverse of kZigzagFigure, so both lookups use
            // the same position with swapped indices.
            const int k = t.zigZag[x][y];
            EXPECT_EQ(k, kZigzagFigure[y][x]) << x << "," << y;
            EXPECT_EQ(t.lumBase[k], kTableK1[y][x]);
            EXPECT_EQ(t.chromBase[k], (x < 4 && y < 4) ? kTableK2Top[y][x] : 99);
            EXPECT_EQ(t.dctScale[x][y], kDctScaleRows[y][x]);
        }
    }
}

// sizeMask[n] is expected to be 1 << (n - 1) for n from 1, and 0 at n = 0; bitSizeTab gives the
// bit count of a value, so 127 needs 7 bits and 128 needs 8.
TEST(JpegTables, SizeMaskAndBitSizes) {
    const auto& t = jpeg::tables();
    EXPECT_EQ(t.sizeMask[0], 0);
    EXPECT_EQ(t.sizeMask[1], 1);
    EXPECT_EQ(t.sizeMask[11], 1024);
    EXPECT_EQ(t.sizeMask[31], 1 << 30);
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1},   {2, 2},   {3, 2},
                                         {4, 3}, {127, 7}, {128, 8}, {255, 8}};
    for (auto [v, n] : cases) {
        EXPECT_EQ(t.bitSizeTab[v], n) << v;
    }
}

// Each out-of-range value must replace the earlier setting of 10 with 75 and rebuild both tables:
// the expected quality-75 entries are 8 for the luminance base 16 and 50 for the chrominance base
// 99.
TEST(JpegQuality, OutOfRangeSelects75) {
    for (int q : {0, -5, 101}) {
        cJPEG enc;
        enc.Quality(10);
        enc.Quality(q);
        EXPECT_EQ(enc.Quality(), 75);
        EXPECT_EQ(enc.quantTable(0).Quant[0], 8);
        EXPECT_EQ(enc.quantTable(1).Quant[63], 50);
    }
}

// At quality 100 every quantizer is 1, so each multiplier must equal the scale at its position; at
// 1 every entry saturates at 255; at 50 the tables equal the base tables.
TEST(JpegQuality, TablesAtTheEndsAndAt50) {
    const auto& t = jpeg::tables();
    cJPEG enc;
    enc.Quality(100);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const int k = t.zigZag[x][y];
            EXPECT_EQ(enc.quantTable(0).Quant[k], 1);
            EXPECT_EQ(enc.quantTable(1).Quant[k], 1);
            EXPECT_EQ(enc.quantTable(0).Mult[k], t.dctScale[x][y]);
        }
    }
    enc.Quality(1);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(enc.quantTable(0).Quant[k], 255);
        EXPECT_EQ(enc.quantTable(1).Quant[k], 255);
    }
    enc.Quality(50);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(enc.quantTable(0).Quant[k], t.lumBase[k]);
        EXPECT_EQ(enc.quantTable(1).Quant[k], t.chromBase[k]);
    }
    // Multiplier: (scale + q \ 2) \ q at the position of the zigzag index.
    EXPECT_EQ(enc.quantTable(0).Mult[t.zigZag[2][2]], (38390 + 8) / 16);
}

// PrepareQuantTable is called statically; any single entry below 1 or above 255 must raise error
// number 1.
TEST(JpegQuality, PrepareRefusesValuesOutside1To255) {
    for (int bad : {0, 256, -1}) {
        jpeg::QuantTable table;
        table.Quant.fill(1);
        // Only entry 5 is out of range, so the check must cover positions beyond the first.
        table.Quant[5] = static_cast<std::int16_t>(bad);
        try {
            cJPEG::PrepareQuantTable(table);
            FAIL() << bad;
        } catch (const jpeg::JpegError& e) {
            EXPECT_EQ(e.number, 1);
            EXPECT_EQ(e.description, "Bad Quantization Table");
        }
    }
}

// f holds H, V pairs for three components; all-zero last four mean one component, forced to 1x1
// whatever the first pair holds ({4, 3} still gives 1x1). Rejected: a zero factor, a partly zero
// pair set, and a factor of 5, while factors up to 4 pass.
TEST(JpegSampling, FactorSets) {
    struct Case {
        int f[6];
        bool ok;
        int comps;
        int hMax, vMax;
    };
    const Case cases[] = {
        {{1, 1, 0, 0, 0, 0}, true, 1, 1, 1},  {{4, 3, 0, 0, 0, 0}, true, 1, 1, 1},
        {{1, 1, 2, 2, 1, 1}, true, 3, 2, 2},  {{2, 2, 1, 1, 1, 1}, true, 3, 2, 2},
        {{1, 4, 3, 1, 1, 1}, true, 3, 3, 4},  {{0, 1, 0, 0, 0, 0}, false, 0, 0, 0},
        {{2, 2, 0, 0, 0, 1}, false, 0, 0, 0}, {{2, 5, 1, 1, 1, 1}, false, 0, 0, 0},
        {{2, 2, 1, 1, 1, 0}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        cJPEG enc;
        // This valid setting gives hMax 3 and vMax 2, which a rejected call must leave untouched.
        enc.SetSamplingFrequencies(3, 1, 1, 1, 1, 2); // something to keep on failure
        try {
            enc.SetSamplingFrequencies(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
            ASSERT_TRUE(c.ok) << c.f[0] << c.f[1] << c.f[2] << c.f[3] << c.f[4] << c.f[5];
            EXPECT_EQ(enc.compCount(), c.comps);
            EXPECT_EQ(enc.hMax(), c.hMax);
            EXPECT_EQ(enc.vMax(), c.vMax);
            if (c.comps == 1) {
                EXPECT_EQ(enc.components()[0].H, 1);
                EXPECT_EQ(enc.components()[0].V, 1);
            } else {
                // Components after the first are expected to use quantization table 1, the first
                // table 0.
                EXPECT_EQ(enc.components()[1].Tq, 1);
                EXPECT_EQ(enc.components()[0].Tq, 0);
            }
        } catch (const jpeg::JpegError& e) {
            ASSERT_FALSE(c.ok);
            EXPECT_EQ(e.number, 1);
            EXPECT_EQ(e.description, "Invalid Sampling Value");
            EXPECT_EQ(enc.compCount(), 3); // unchanged
            EXPECT_EQ(enc.hMax(), 3);
            EXPECT_EQ(enc.vMax(), 2);
        }
    }
}

// 65533 UTF-16 units are accepted and 65534 rejected; a rejected call must keep the comment set
// just before it.
TEST(JpegComment, LengthLimitKeepsThePreviousComment) {
    cJPEG enc;
    EXPECT_TRUE(enc.Comment().empty());
    enc.Comment(std::u16string(65533, u'a'));
    EXPECT_EQ(enc.Comment().size(), 65533u);
    enc.Comment(u"kept");
    try {
        enc.Comment(std::u16string(65534, u'b'));
        FAIL();
    } catch (const jpeg::JpegError& e) {
        EXPECT_EQ(e.number, 1);
        EXPECT_EQ(e.description, "Illegal Comment Length");
    }
    EXPECT_EQ(enc.Comment(), u"kept");
}

// A fresh encoder is expected at quality 75 with three components, the first sampled 2x2 and the
// third 1x1, and precision 0.
TEST(JpegConstruction, DefaultsAre420Quality75) {
    cJPEG enc;
    EXPECT_EQ(enc.Quality(), 75);
    EXPECT_EQ(enc.compCount(), 3);
    EXPECT_EQ(enc.components()[0].H, 2);
    EXPECT_EQ(enc.components()[0].V, 2);
    EXPECT_EQ(enc.components()[2].H, 1);
    EXPECT_EQ(enc.precision(), 0);
}

} // namespace
