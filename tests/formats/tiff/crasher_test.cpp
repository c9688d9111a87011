// Files that lie: every number a damaged or hostile file can hold is checked before it
// is used, and each lie fails by name, before the output is allocated when the
// directory already shows it.

#include "formats/tiff/cls_tiff.h"
#include "formats/tiff/tiff_writer.h"

#include <functional>
#include <gtest/gtest.h>

namespace tifftest {
namespace {

using tiffdec::Error;

// A 4 x 2 8-bit grey picture in one strip, for the cases to spoil.
TiffWriter grey() {
    return baseline(4, 2, 1, 8, 1, {1, 2, 3, 4, 5, 6, 7, 8});
}

// An existing field keeps its place in the list and has its other members reset. A missing tag is
// appended instead.
void replace(TiffWriter& w, std::uint16_t tag, std::uint16_t type, std::vector<std::uint32_t> v) {
    for (Field& f : w.fields) {
        if (f.tag == tag) {
            f = {tag, type, std::move(v), {}, {}};
            return;
        }
    }
    w.field(tag, type, std::move(v));
}

void drop(TiffWriter& w, std::uint16_t tag) {
    std::erase_if(w.fields, [&](const Field& f) { return f.tag == tag; });
}

// A 1 x `height` 8-bit grey PackBits picture of one-row strips that all point at the
// same bytes: a run of `noOps` no-op headers (128), then a literal of one byte.
std::vector<std::uint8_t> stripsSharingOneRunOfNoOps(std::uint32_t height, std::uint32_t noOps) {
    // In PackBits, 0x80 (-128) is a no-op header, and 0x00 copies the next single byte, here 0x2A.
    // So each strip decodes to one byte only after skipping every no-op.
    std::vector<std::uint8_t> strip(noOps, 0x80);
    strip.insert(strip.end(), {0x00, 0x2A});
    const auto length = static_cast<std::uint32_t>(strip.size());
    TiffWriter w = baseline(1, height, 1, 8, 1, std::move(strip));
    // Tag 259 is Compression, and 32773 is PackBits. Tag 278 is RowsPerStrip, so there is one
    // strip per row.
    replace(w, 259, Short, {32773});
    replace(w, 278, Long, {1});
    w.field(273, Long, std::vector<std::uint32_t>(height, 8)); // the strip follows the header
    w.field(279, Long, std::vector<std::uint32_t>(height, length));
    return w.build();
}

struct Crasher {
    const char* name;
    std::function<std::vector<std::uint8_t>()> file;
    Error error;
};

std::vector<Crasher> crashers() {
    return {
        {"empty file", [] { return std::vector<std::uint8_t>{}; }, Error::notTiff},
        {"header only half there",
         [] {
             // A classic header has 8 bytes. These three hold the byte order and half the version.
             return std::vector<std::uint8_t>{'I', 'I', 42};
         },
         Error::truncated},
        {"BigTIFF version",
         [] {
             TiffWriter w = grey();
             // Version 43 marks BigTIFF, and the reader accepts only 42.
             w.version = 43;
             return w.build();
         },
         Error::notClassicTiff},
        {"IFD past the end",
         [] {
             TiffWriter w = grey();
             w.ifdOffset = 100000;
             return w.build();
         },
         Error::truncated},
        {"IFD offset 0xFFFFFFFF",
         [] {
             TiffWriter w = grey();
             // This is the largest 32-bit offset, where adding any entry size would pass 2^32.
             w.ifdOffset = 0xFFFFFFFF;
             return w.build();
         },
         Error::truncated},
        {"entry count past the end",
         [] {
             TiffWriter w = grey();
             // 0xFFFF entries of 12 bytes each would need about 786 KB after the IFD.
             w.entryCount = 0xFFFF;
             return w.build();
         },
         Error::truncated},
        {"strip count 0x7FFFFFFF",
         [] {
             TiffWriter w = grey();
             // Tag 273 is StripOffsets. The third argument is the value count and the fourth is
             // where the values start, so about 8 GiB of offsets are claimed to begin at byte 8.
             w.raw(273, Long, 0x7FFFFFFF, 8);
             return w.build();
         },
         Error::truncated},
        {"byte count 0xFFFFFFFF",
         [] {
             TiffWriter w = grey();
             w.raw(279, Long, 1, 0xFFFFFFFF);
             return w.build();
         },
         Error::truncated},
        {"strip offset past the end",
         [] {
             TiffWriter w = grey();
             w.raw(273, Long, 1, 0xFFFFFFF0);
             return w.build();
         },
         Error::truncated},
        {"width 0xFFFFFFFF",
         [] {
             TiffWriter w = grey();
             replace(w, 256, Long, {0xFFFFFFFF});
             return w.build();
         },
         Error::tooLarge},
        {"width 0",
         [] {
             TiffWriter w = grey();
             replace(w, 256, Long, {0});
             return w.build();
         },
         Error::emptyImage},
        {"RowsPerStrip 0",
         [] {
             TiffWriter w = grey();
             replace(w, 278, Long, {0});
             return w.build();
         },
         Error::rowsPerStrip},
        {"too few strips",
         [] {
             TiffWriter w = grey();
             replace(w, 278, Long, {1}); // two rows of one row each need two strips
             return w.build();
         },
         Error::tooFewStrips},
        {"strip shorter than its rows",
         [] {
             TiffWriter w = grey();
             // The 4 x 2 8-bit picture needs 8 bytes, and its strip holds 7.
             w.strips[0].resize(7);
             return w.build();
         },
         Error::stripTooShort},
        {"colour map of 3 x 65536 entries",
         [] {
             TiffWriter w = grey();
             replace(w, 262, Short, {3});
             // Tag 320 is ColorMap. An 8-bit palette needs 3 * 2^8 = 768 values, not 3 * 65536.
             w.field(320, Short, std::vector<std::uint32_t>(3 * 65536, 0x1234));
             return w.build();
         },
         Error::colorMap},
        {"colour map of 3 x 65536 entries past the end",
         [] {
             TiffWriter w = grey();
             replace(w, 262, Short, {3});
             // The 393216 map bytes claimed at offset 8 run past the file, and this is reported as
             // truncated rather than as a bad map.
             w.raw(320, Short, 3 * 65536, 8);
             return w.build();
         },
         Error::truncated},
        {"palette without colour map",
         [] {
             TiffWriter w = grey();
             replace(w, 262, Short, {3});
             return w.build();
         },
         Error::colorMap},
        {"PackBits ending in a run header",
         [] {
             // 0x01 copies the two bytes 7, 7. Then 0xFF (-1) asks for two copies of a next byte
             // that is not there, leaving 2 of the 4 pixels.
             TiffWriter w = baseline(4, 1, 1, 8, 1, {0x01, 7, 7, 0xFF});
             replace(w, 259, Short, {32773});
             return w.build();
         },
         Error::stripTooShort},
        {"PackBits literal cut by the end of its strip",
         [] {
             // 0x03 asks for a literal of four bytes, and only two follow.
             TiffWriter w = baseline(4, 1, 1, 8, 1, {0x03, 1, 2});
             replace(w, 259, Short, {32773});
             return w.build();
         },
         Error::stripTooShort},
        {"tiny file claiming 32767 x 32767",
         [] {
             // 32767 * 32767 is about 1.07e9 grey pixels, or about 4.3e9 bytes at four per pixel.
             // The error comes before any output is allocated.
             TiffWriter w = baseline(32767, 32767, 1, 8, 1, {0x81, 0});
             replace(w, 259, Short, {32773});
             return w.build();
         },
         Error::tooLarge},
        {"60-byte PackBits strip claiming 8000 x 8000",
         [] {
             // The 60 bytes pair up as 30 headers of 0x81 (a run of 128), each followed by a data
             // byte. That gives 3840 bytes, against the 64,000,000 that 8000 x 8000 needs.
             TiffWriter w = baseline(8000, 8000, 1, 8, 1, std::vector<std::uint8_t>(60, 0x81));
             replace(w, 259, Short, {32773});
             return w.build();
         },
         Error::stripTooShort},
        {"PackBits strips sharing one run of no-ops",
         [] { return stripsSharingOneRunOfNoOps(32767, 1 << 20); }, Error::packBitsPadding},
        {"missing StripByteCounts",
         [] {
             TiffWriter w = grey();
             // The offset is set by hand and the strips are cleared, so tag 279, StripByteCounts,
             // is left out.
             w.raw(273, Long, 1, 8);
             w.strips.clear();
             return w.build();
         },
         Error::missingField},
        {"ImageWidth as RATIONAL",
         [] {
             TiffWriter w = grey();
             // ImageWidth must be SHORT or LONG. RATIONAL is refused even though its value would
             // be usable.
             replace(w, 256, Rational, {4});
             return w.build();
         },
         Error::badField},
        {"BitsPerSample with no values",
         [] {
             TiffWriter w = grey();
             drop(w, 258);
             // The field is removed first, so that only the zero-count entry remains.
             w.raw(258, Short, 0, 0);
             return w.build();
         },
         Error::badField},
        {"fill order 2",
         [] {
             TiffWriter w = grey();
             // Tag 266 is FillOrder. Value 2 puts the lowest bit of each byte first, and the
             // reader refuses it.
             w.field(266, Short, {2});
             return w.build();
         },
         Error::fillOrder},
        {"RGB whose photometric is YCbCr",
         [] {
             // Three samples under photometric 6 (YCbCr).
             TiffWriter w = baseline(2, 1, 3, 8, 6, std::vector<std::uint8_t>(6, 9));
             return w.build();
         },
         Error::photometric},
        {"grey whose photometric is CMYK",
         [] {
             TiffWriter w = grey();
             // Photometric 5 (separated) paired with one grey sample.
             replace(w, 262, Short, {5});
             return w.build();
         },
         Error::photometric},
        {"1-bit palette",
         [] {
             TiffWriter w = baseline(8, 1, 1, 1, 3, {0x55});
             return w.build();
         },
         Error::photometric},
        {"signed samples",
         [] {
             TiffWriter w = grey();
             // Tag 339 is SampleFormat, and 2 means signed integers.
             w.field(339, Short, {2});
             return w.build();
         },
         Error::sampleFormat},
        {"RGB of 8, 16, 8 bits",
         [] {
             TiffWriter w = baseline(2, 1, 3, 8, 2, std::vector<std::uint8_t>(8, 9));
             replace(w, 258, Short, {8, 16, 8});
             return w.build();
         },
         Error::bitsPerSample},
    };
}

class CrasherTest : public ::testing::TestWithParam<Crasher> {};

// A file whose directory is accepted is decoded into a buffer of width * height four-byte pixels
// with a stride of width * 4. Otherwise the directory error must match, and decode must yield no
// bitmap.
TEST_P(CrasherTest, FailsByNameBeforeDecoding) {
    const std::vector<std::uint8_t> file = GetParam().file();
    clsTiff reader;
    const Error directory = reader.ReadDirectory(file, {});
    if (directory == Error::none) {
        // Only a PackBits strip that decodes short or padded gets past the directory.
        std::vector<std::uint8_t> out(std::size_t(reader.ImageWidth()) * reader.ImageHeight() * 4);
        const Error decode = reader.DecodeInto(
            file, {out.data(), reader.ImageWidth() * 4, reader.ImageWidth(), reader.ImageHeight()});
        EXPECT_EQ(decode, GetParam().error) << tiffdec::errorText(decode);
        return;
    }
    EXPECT_EQ(directory, GetParam().error) << tiffdec::errorText(directory);
    EXPECT_TRUE(tiffdec::decode(file, {}).bitmap.isNull());
}

// Each of the 32767 strips needs one byte, and reading through the shared 1 MiB for
// each of them would read 32 GiB: the decode reads no more than twice the picture.
TEST(CrasherTest, StripsSharingOneRunOfNoOpsAreRefusedAfterReadingLittle) {
    const tiffdec::Decoded decoded =
        tiffdec::decode(stripsSharingOneRunOfNoOps(32767, 1 << 20), {});
    EXPECT_EQ(decoded.error, Error::packBitsPadding) << tiffdec::errorText(decoded.error);
    // The picture is 1 pixel wide, so its rows hold 32767 bytes in all, and this bound is twice
    // that.
    EXPECT_LE(decoded.bytesRead, 2u * 32767);
}

INSTANTIATE_TEST_SUITE_P(Table, CrasherTest, ::testing::ValuesIn(crashers()),
                         [](const ::testing::TestParamInfo<Crasher>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name)) {
                                 // GoogleTest parameter names may hold only letters, digits and
                                 // underscores. The cast to unsigned char keeps isalnum defined
                                 // for bytes above 127.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace tifftest
