// Every input that ever made the reader fail under the fuzzer (crashers/) is read again
// on every test run: each ends cleanly, by a named error or by a picture of the size
// its directory states, having read no more than twice the bytes of the picture's rows
// from its strips.

#include "formats/tiff/cls_tiff.h"
#include "formats/tiff/fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tifftest {
namespace {

TEST(CrasherCorpusTest, EveryInputEndsCleanly) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RAREVO_TIFF_CRASHERS)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        const std::vector<std::uint8_t> file = readFile(entry.path().string());
        clsTiff reader;
        const tiffdec::Error directory = reader.ReadDirectory(file, {});
        const tiffdec::Decoded decoded = tiffdec::decode(file, {});
        if (directory != tiffdec::Error::none) {
            EXPECT_EQ(decoded.error, directory);
            EXPECT_TRUE(decoded.bitmap.isNull());
            continue;
        }
        if (decoded.error == tiffdec::Error::none) {
            EXPECT_EQ(decoded.bitmap.width(), reader.ImageWidth());
            EXPECT_EQ(decoded.bitmap.height(), reader.ImageHeight());
        } else {
            EXPECT_TRUE(decoded.error == tiffdec::Error::stripTooShort ||
                        decoded.error == tiffdec::Error::packBitsPadding)
                << tiffdec::errorText(decoded.error);
        }
        const std::uint64_t rowBytes =
            (std::uint64_t(reader.ImageWidth()) * reader.BitsPerPixel() + 7) / 8;
        EXPECT_LE(decoded.bytesRead, 2 * rowBytes * std::uint64_t(reader.ImageHeight()));
    }
    EXPECT_GT(files, 0) << "the corpus folder is empty";
}

} // namespace
} // namespace tifftest
