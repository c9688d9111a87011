// Every input that ever made the reader fail under the fuzzer (crashers/) is read again
// on every test run: each ends cleanly, by a named error or by a picture of the size
// its directory states.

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
        } else if (decoded.error == tiffdec::Error::none) {
            EXPECT_EQ(decoded.bitmap.width(), reader.ImageWidth());
            EXPECT_EQ(decoded.bitmap.height(), reader.ImageHeight());
        } else {
            EXPECT_EQ(decoded.error, tiffdec::Error::stripTooShort);
        }
    }
    EXPECT_GT(files, 0) << "the corpus folder is empty";
}

} // namespace
} // namespace tifftest
