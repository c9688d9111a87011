// The JFIF layout and SaveFileJPG.

#include "formats/jpeg/encoder_harness.h"
#include "formats/jpeg/libjpeg_decode.h"
#include "formats/jpeg/tool_runner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace jpegtest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// marker is the byte after 0xFF, and offset is where that 0xFF sits in the file.
struct Segment {
    std::uint8_t marker;
    std::size_t offset;
    Bytes bytes; // marker included
};

// Splits a file into its marker segments up to the first SOS (which is included whole),
// then every further SOS header and the EOI.
std::vector<Segment> segmentsOf(const Bytes& f) {
    std::vector<Segment> out;
    std::size_t i = 0;
    // Stops when fewer than two bytes remain, so f[i + 1] is always in range.
    while (i + 1 < f.size()) {
        if (f[i] != 0xFF) {
            ++i; // entropy-coded data
            continue;
        }
        const std::uint8_t m = f[i + 1];
        // Stuffed 0xFF00 pairs and restart markers inside entropy-coded data have no length field
        // and are stepped over.
        if (m == 0x00 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        // SOI and EOI are bare two-byte markers.
        if (m == 0xD8 || m == 0xD9) {
            out.push_back(
                {m, i,
                 Bytes(f.begin() + static_cast<long>(i), f.begin() + static_cast<long>(i) + 2)});
            i += 2;
            continue;
        }
        // The big-endian length counts itself but not the marker, so a segment spans 2 + len
        // bytes. After an SOS header, the loop walks its entropy data byte by byte.
        const std::size_t len = static_cast<std::size_t>(f[i + 2]) << 8 | f[i + 3];
        out.push_back(
            {m, i,
             Bytes(f.begin() + static_cast<long>(i), f.begin() + static_cast<long>(i + 2 + len))});
        i += 2 + len;
    }
    return out;
}

Bytes encode(const Bgrx& img, std::array<int, 6> f, int quality, const std::u16string& comment) {
    cJPEG enc;
    enc.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
    enc.Quality(quality);
    enc.Comment(comment);
    // EXPECT rather than ASSERT, so a failed sample is reported and encoding still runs.
    EXPECT_EQ(enc.SampleHDC(viewOf(img), img.width, img.height), 0);
    const auto b = enc.EncodeToMemory();
    return {b.begin(), b.end()};
}

TEST(JpegLayout, ThreeComponentFile) {
    const Bytes f = encode(photoImage(16, 16, 1), {2, 2, 1, 1, 1, 1}, 75, u"");
    const auto seg = segmentsOf(f);
    ASSERT_GE(seg.size(), 11u);
    // SOI, APP0, two quantisation tables, SOF0, four Huffman tables, one SOS and EOI.
    const std::uint8_t order[] = {0xD8, 0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4, 0xDA, 0xD9};
    ASSERT_EQ(seg.size(), std::size(order));
    for (std::size_t i = 0; i < seg.size(); ++i) {
        EXPECT_EQ(seg[i].marker, order[i]) << i;
    }
    EXPECT_EQ(seg[1].bytes, (Bytes{0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01,
                                   0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}));
    // 69 = marker 2 + length 2 + table byte 1 + 64 eight-bit entries. Table 0 here comes before
    // table 1.
    EXPECT_EQ(seg[2].bytes.size(), 69u);
    EXPECT_EQ(seg[2].bytes[4], 0x00);
    EXPECT_EQ(seg[2].bytes[5], 8); // quality 75: luminance DC quantiser 8
    EXPECT_EQ(seg[3].bytes[4], 0x01);
    // Precision 8, height and width 16, and three components. Component 1 uses factors 0x22 and
    // table 0; components 2 and 3 use 0x11 and table 1.
    EXPECT_EQ(seg[4].bytes, (Bytes{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10, 0x03, 0x01,
                                   0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01}));
    // Class and table bytes in order: DC 0, AC 0, DC 1, AC 1.
    const std::uint8_t classes[] = {0x00, 0x10, 0x01, 0x11};
    for (int t = 0; t < 4; ++t) {
        const Bytes& d = seg[5 + t].bytes;
        EXPECT_EQ(d[4], classes[t]);
        int symbols = 0;
        for (int i = 0; i < 16; ++i) {
            symbols += d[5 + i];
        }
        // Marker 2 + length 2 + class byte 1 + 16 counts = 21 bytes, plus one byte per symbol.
        EXPECT_EQ(d.size(), 2u + 19u + static_cast<std::size_t>(symbols));
    }
    // Three components with DC/AC table selectors 0x00, 0x11 and 0x11, then spectral range 0–63
    // and successive approximation 0.
    EXPECT_EQ(seg[9].bytes, (Bytes{0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11,
                                   0x00, 0x3F, 0x00}));
    // EOI is the last two bytes, with nothing after it.
    EXPECT_EQ(seg[10].offset, f.size() - 2);
}

TEST(JpegLayout, OneComponentFile) {
    const Bytes f = encode(photoImage(20, 9, 2), {1, 1, 0, 0, 0, 0}, 75, u"");
    const auto seg = segmentsOf(f);
    const std::uint8_t order[] = {0xD8, 0xE0, 0xDB, 0xC0, 0xC4, 0xC4, 0xDA, 0xD9};
    ASSERT_EQ(seg.size(), std::size(order));
    for (std::size_t i = 0; i < seg.size(); ++i) {
        EXPECT_EQ(seg[i].marker, order[i]) << i;
    }
    // Height 9 (0x0009), width 20 (0x0014), and a single component with factors 0x11 and table 0.
    EXPECT_EQ(seg[3].bytes, (Bytes{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x09, 0x00, 0x14, 0x01, 0x01,
                                   0x11, 0x00}));
    EXPECT_EQ(seg[4].bytes[4], 0x00);
    EXPECT_EQ(seg[5].bytes[4], 0x10);
    EXPECT_EQ(seg[6].bytes, (Bytes{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00}));
}

TEST(JpegLayout, CommentFollowsApp0) {
    const Bgrx img = photoImage(8, 8, 3);
    const Bytes withComment = encode(img, {2, 2, 1, 1, 1, 1}, 75, u"abc");
    const Bytes without = encode(img, {2, 2, 1, 1, 1, 1}, 75, u"");
    // The COM marker, then length 5 = 2 + three one-byte characters.
    const Bytes com = {0xFF, 0xFE, 0x00, 0x05, 0x61, 0x62, 0x63};
    ASSERT_GT(withComment.size(), 20u + com.size());
    // Offset 20 is SOI (2 bytes) + APP0 (18 bytes), so the comment sits right after APP0.
    EXPECT_EQ(Bytes(withComment.begin() + 20, withComment.begin() + 27), com);
    // Otherwise the same file.
    Bytes stripped = withComment;
    stripped.erase(stripped.begin() + 20, stripped.begin() + 27);
    EXPECT_EQ(stripped, without);
    // Latin-1 characters are single bytes.
    const Bytes latin = encode(img, {1, 1, 0, 0, 0, 0}, 75, u"\u00e9\u00ff");
    EXPECT_EQ(Bytes(latin.begin() + 20, latin.begin() + 26),
              (Bytes{0xFF, 0xFE, 0x00, 0x04, 0xE9, 0xFF}));
}

TEST(JpegLayout, CommentCharacterWithoutSingleByteCodeIsError6) {
    const Bgrx img = photoImage(8, 8, 3);
    TempDir dir;
    cJPEG enc;
    // U+20AC has no single-byte code. Saving raises error 6 and must leave the folder empty.
    enc.Comment(u"ok \u20ac");
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 8, 8), 0);
    try {
        enc.SaveFileJPG(dir.file("c.jpg"));
        FAIL();
    } catch (const jpeg::JpegError& e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.jpg")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Scans: an MCU holds at most 10 blocks.
TEST(JpegLayout, ScanGrouping) {
    struct Case {
        std::array<int, 6> f;
        std::vector<Bytes> sos; // component selector bytes of each SOS
    };
    // The blocks per MCU are the sum of h × v. With 4 × 4 = 16, luminance scans alone. With 2,2
    // three times, 4 + 4 fits in 10 but adding another 4 would make 12. With 4,3,1,1,4,2,
    // luminance (12) scans alone while 1 + 8 = 9 lets chroma share a scan.
    const Case cases[] = {
        {{4, 4, 1, 1, 1, 1}, {{1, 0x01, 0x00}, {2, 0x02, 0x11, 0x03, 0x11}}},
        {{2, 2, 2, 2, 2, 2}, {{2, 0x01, 0x00, 0x02, 0x11}, {1, 0x03, 0x11}}},
        {{2, 2, 1, 1, 1, 1}, {{3, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11}}},
        {{4, 3, 1, 1, 4, 2}, {{1, 0x01, 0x00}, {2, 0x02, 0x11, 0x03, 0x11}}},
    };
    for (const auto& c : cases) {
        const Bytes f = encode(photoImage(37, 29, 4), c.f, 80, u"");
        std::vector<Bytes> sos;
        for (const auto& s : segmentsOf(f)) {
            if (s.marker == 0xDA) {
                // Drops the marker and length (4 bytes) and the closing spectral and approximation
                // bytes (3). That leaves the count and the selector pairs.
                sos.emplace_back(s.bytes.begin() + 4, s.bytes.end() - 3);
            }
        }
        EXPECT_EQ(sos, c.sos) << c.f[0] << c.f[1] << c.f[2] << c.f[3] << c.f[4] << c.f[5];
        // libjpeg must read every scan without warnings.
        const DecodedCoefficients d = readCoefficients(f);
        EXPECT_TRUE(d.ok && d.warnings == 0) << d.message;
    }
}

TEST(JpegLayout, HundredBySixtyFrame) {
    const Bytes f = encode(photoImage(100, 60, 5), {2, 2, 1, 1, 1, 1}, 100, u"");
    const auto seg = segmentsOf(f);
    ASSERT_EQ(seg[4].marker, 0xC0);
    // SOF stores the height before the width, both big-endian.
    EXPECT_EQ(seg[4].bytes[5] << 8 | seg[4].bytes[6], 60);
    EXPECT_EQ(seg[4].bytes[7] << 8 | seg[4].bytes[8], 100);
    const Decoded d = decodeJpeg(f);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.warnings, 0);
}

class JpegSave : public ::testing::Test {
protected:
    void SetUp() override {
        img = photoImage(33, 17, 6);
        // Each test starts with this 33 × 17 picture already sampled.
        ASSERT_EQ(enc.SampleHDC(viewOf(img), img.width, img.height), 0);
    }
    Bytes memory() {
        const auto b = enc.EncodeToMemory();
        return {b.begin(), b.end()};
    }
    TempDir dir;
    Bgrx img;
    cJPEG enc;
};

TEST_F(JpegSave, WritesTheEncodedBytesAndLeavesNothingElse) {
    const std::string path = dir.file("a.jpg");
    EXPECT_EQ(enc.SaveFileJPG(path), 0);
    EXPECT_EQ(readFile(path), memory());
    // Saved twice under two names: identical files.
    EXPECT_EQ(enc.SaveFileJPG(dir.file("b.jpg")), 0);
    EXPECT_EQ(readFile(dir.file("b.jpg")), readFile(path));
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    // Exactly two entries show the save left no other file in the folder.
    EXPECT_EQ(entries, 2); // no temporary file left behind
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // umask can only be read by setting it, so the old mask is restored at once. The saved file
    // must get 0666 less the mask, as a plain create would.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(JpegSave, EmptyNameIs1) {
    // An empty name returns 1 rather than raising.
    EXPECT_EQ(enc.SaveFileJPG(""), 1);
}

TEST_F(JpegSave, ExistingFileIs2AndStaysUntouched) {
    const std::string path = dir.file("taken.jpg");
    writeFile(path, {1, 2, 3});
    // The existing file is made read-only as well. Save returns 2 and the bytes stay 1, 2, 3.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(enc.SaveFileJPG(path), 2);
    EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));
    // A dangling symbolic link is a name in use too.
    const std::string link = dir.file("link.jpg");
    ASSERT_EQ(symlink(dir.file("nowhere").c_str(), link.c_str()), 0);
    EXPECT_EQ(enc.SaveFileJPG(link), 2);
    // The link's target is never created, so the save did not write through the link.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
}

TEST_F(JpegSave, FolderOfThatNameOrMissingFolderRaises) {
    std::filesystem::create_directory(dir.file("sub.jpg"));
    // A folder with the file's name raises. A missing parent folder raises 76, with the path and
    // the reason in the description.
    EXPECT_THROW(enc.SaveFileJPG(dir.file("sub.jpg")), jpeg::JpegError);
    try {
        enc.SaveFileJPG(dir.file("missing/x.jpg"));
        FAIL();
    } catch (const jpeg::JpegError& e) {
        EXPECT_EQ(e.number, 76);
        // The user reads which file and why.
        EXPECT_NE(e.description.find(dir.file("missing/x.jpg")), std::string::npos);
        EXPECT_NE(e.description.find("does not exist"), std::string::npos) << e.description;
    }
}

TEST_F(JpegSave, NothingSampledIsError9AndNoFile) {
    // A fresh encoder has never sampled, so saving raises 9 and creates no file.
    cJPEG fresh;
    try {
        fresh.SaveFileJPG(dir.file("none.jpg"));
        FAIL();
    } catch (const jpeg::JpegError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.jpg")));
}

// A flat picture codes mostly 1-bit codes: the output buffer grows as needed.
TEST(JpegBuffer, FlatTwoThousandSquareSaves) {
    // Every byte is 0x80, the fourth included, so the picture is a flat 128 grey. The first
    // decoded byte must come back as 0x80.
    Bgrx img{2000, 2000, std::vector<std::uint8_t>(2000u * 2000u * 4u, 0x80)};
    TempDir dir;
    cJPEG enc;
    enc.Quality(100);
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 2000, 2000), 0);
    ASSERT_EQ(enc.SaveFileJPG(dir.file("flat.jpg")), 0);
    const Decoded d = decodeJpeg(readFile(dir.file("flat.jpg")));
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.warnings, 0);
    EXPECT_EQ(d.width, 2000);
    EXPECT_EQ(d.pixels[0], 0x80);
}

} // namespace
} // namespace jpegtest
