/*
 * Tests the picture saver in four areas: how a file name picks a MIME type, how a MIME type picks
 * an encoder, that every supported format reads back with the same RGB values, and which status
 * each failed save reports. Saves in the Started fixture run between StartUpGDIPlus and
 * ShutdownGDIPlus, which share one token, and they write into a temporary folder that starts
 * empty. The last test shows that a save outside that pair reports NotStarted. Test pictures come
 * from letterFPicture, and rgbOf reduces a picture to row-major 24-bit values, so pictures of
 * different formats can be compared.
 */
#include "formats/picture_saver/mod_gdiplus.h"
#include "platform/image_writers/readers.h"
#include "platform/image_writers/test_images.h"

#include <functional>
#include <gtest/gtest.h>

using namespace modGDIPlus;
using namespace testimages;

namespace {

// The 6 x 5 "F" as the forms layer keeps pictures: Format_RGB32.
QImage letterFPicture() {
    const DisplayImage f = letterF();
    QImage picture(f.width, f.height, QImage::Format_RGB32);
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            // ORing in 0xFF000000 sets the top byte to 0xFF, as Format_RGB32 expects, and the low
            // 24 bits are the value of the letter image.
            picture.setPixel(x, y, 0xFF000000u | f.get(x, y));
        }
    }
    return picture;
}

std::vector<std::uint32_t> rgbOf(const QImage& picture) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Masking off the top byte lets a file read back without alpha compare equal to one
            // with it. Rows go top to bottom.
            out.push_back(picture.pixel(x, y) & 0xFFFFFF);
        }
    }
    return out;
}

// One start-up for the test's lifetime, as Fast Save holds one around each save.
class Started : public ::testing::Test {
protected:
    // The token from start-up must be handed back to the matching shut-down. It stays 0 until
    // SetUp runs.
    void SetUp() override { m_token = StartUpGDIPlus(); }
    void TearDown() override { ShutdownGDIPlus(m_token); }

    std::int32_t m_token = 0;
    TemporaryFolder m_folder;
};

// Only the last four characters count. "a.jpeg" gives "jpeg", ".png" alone is exactly four, and
// "a.png " gives "png ". "ab" is too short. "a.apng" gives "apng", and "/lib/png" gives "/png", so
// neither matches.
TEST(MimeTypeForFileName, TakesTheLastFourCharactersInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/lib/Art_12.png", "image/png"},
        {"/lib/Art_12.PNG", "image/png"},
        {"/lib/a.gif", "image/gif"},
        {"/lib/a.jpg", "image/jpeg"},
        {"/lib/a.jpeg", "image/jpeg"},
        {"/lib/a.tif", "image/tiff"},
        {"/lib/a.TIFF", "image/tiff"},
        {"/lib/a.bmp", "image/bmp"},
        {".png", "image/png"},
        {"/lib/a.tga", ""},
        {"/lib/a.png ", ""},
        {"ab", ""},
        {"/lib/a.apng", ""},
        {"/lib/png", ""},
    };
    for (const auto& [name, mime] : cases) {
        EXPECT_EQ(mimeTypeForFileName(QString::fromUtf8(name)), QString::fromUtf8(mime)) << name;
    }
}

TEST(GetEncoderClsid, MatchesWithoutRegardToCase) {
    EncoderId lower = EncoderId::None;
    EncoderId upper = EncoderId::None;
    ASSERT_TRUE(GetEncoderClsid(QStringLiteral("image/png"), lower));
    ASSERT_TRUE(GetEncoderClsid(QStringLiteral("IMAGE/PNG"), upper));
    EXPECT_EQ(lower, EncoderId::Png);
    EXPECT_EQ(upper, EncoderId::Png);
    EncoderId none = EncoderId::None;
    // A failed lookup leaves the output argument as it was, so it is still None.
    EXPECT_FALSE(GetEncoderClsid(QStringLiteral("image/webp"), none));
    EXPECT_EQ(none, EncoderId::None);
}

// Each case is saved twice, once from RGB32 and once from RGB888, and both are compared with the
// RGB32 picture's values, because the conversion to 24-bit keeps every colour. TGA has no ending
// in mimeTypeForFileName, so its MIME type is passed explicitly. "Art_1.TIF" matches only after
// lower-casing.
TEST_F(Started, WritesEveryFormatThatReadsBackExactly) {
    struct Case {
        const char* name;
        QString mime; // empty: chosen by the file's ending
        std::function<testreaders::Decoded(const std::string&)> read;
    };
    const Case cases[] = {
        {"Art_1.png", {}, testreaders::readPng},   {"Art_1.TIF", {}, testreaders::readTiff},
        {"Art_1.tiff", {}, testreaders::readTiff}, {"Art_1.gif", {}, testreaders::readGif},
        {"Art_1.bmp", {}, testreaders::readBmp},   {"Art_1.tga", mimeTypeTga, testreaders::readTga},
    };
    const QImage picture = letterFPicture();
    // A picture in another format is converted, not misread as display memory.
    const QImage packed = picture.convertToFormat(QImage::Format_RGB888);
    for (const QImage& source : {picture, packed}) {
        for (const Case& c : cases) {
            const QString path = QString::fromStdString(m_folder.file(c.name));
            const SaveResult result = c.mime.isEmpty() ? SavePictureGDIPlus(source, path)
                                                       : SavePictureGDIPlus(source, path, c.mime);
            // The test stops at the first failed save, since reading back a file that was not
            // written would only add noise.
            ASSERT_TRUE(result) << c.name << ": " << result.message.toStdString();
            const testreaders::Decoded d = c.read(path.toStdString());
            ASSERT_EQ(d.error, "") << c.name;
            EXPECT_EQ(d.width, 6);
            EXPECT_EQ(d.height, 5);
            EXPECT_EQ(d.rgb, rgbOf(picture)) << c.name << " from format " << source.format();
        }
    }
}

// "a.jpg" maps to image/jpeg by its ending, yet it still gets NoWriter, just like image/webp,
// which GetEncoderClsid does not know.
TEST_F(Started, WritesNothingWithoutAWriter) {
    const QImage picture = letterFPicture();
    struct Case {
        const char* name;
        QString mime; // empty: chosen by the file's ending
    };
    const Case cases[] = {
        {"a.tga", {}},
        {"a.png ", {}},
        {"ab", {}},
        {"a.jpg", {}},
        {"a.png", QStringLiteral("image/webp")},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(m_folder.file(c.name));
        const SaveResult result = c.mime.isEmpty() ? SavePictureGDIPlus(picture, path)
                                                   : SavePictureGDIPlus(picture, path, c.mime);
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(result.status, SaveStatus::NoWriter) << c.name;
        EXPECT_TRUE(result.message.contains(path)) << result.message.toStdString();
    }
    // No case creates a file, not even an empty one.
    EXPECT_TRUE(m_folder.entries().empty());
}

TEST_F(Started, ANullPictureWritesNothing) {
    const SaveResult result =
        SavePictureGDIPlus(QImage(), QString::fromStdString(m_folder.file("a.png")));
    EXPECT_EQ(result.status, SaveStatus::NoPicture);
    EXPECT_TRUE(m_folder.entries().empty());
}

// Every way a save can fail leaves the old file exactly as it was and says what failed.
TEST_F(Started, AFailedSaveKeepsTheOldFile) {
    const std::string old = "the old picture";
    writeFile(m_folder.file("a.gif"), old);
    writeFile(m_folder.file("folder"), old);
    // The pixels are left unset because the width alone decides the outcome: 65536 does not fit
    // the 16-bit width field of a GIF.
    const QImage tooWideForGif(65536, 1, QImage::Format_RGB32);
    struct Case {
        QImage picture;
        std::string path;
        SaveStatus status;
    };
    // "folder" is a regular file, so "folder/a.gif" has no folder to go into. The /proc path lies
    // outside m_folder and does not change its entry count.
    const Case cases[] = {
        {tooWideForGif, m_folder.file("a.gif"), SaveStatus::EncoderError},
        {letterFPicture(), m_folder.file("folder/a.gif"), SaveStatus::FolderMissing},
        {letterFPicture(), "/proc/rarevo-a.gif", SaveStatus::FolderNotWritable},
    };
    for (const Case& c : cases) {
        const SaveResult result = SavePictureGDIPlus(c.picture, QString::fromStdString(c.path));
        EXPECT_EQ(result.status, c.status) << c.path << ": " << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromStdString(c.path)))
            << result.message.toStdString();
    }
    EXPECT_EQ(readFile(m_folder.file("a.gif")), std::vector<std::uint8_t>(old.begin(), old.end()));
    EXPECT_EQ(readFile(m_folder.file("folder")), std::vector<std::uint8_t>(old.begin(), old.end()));
    // Exactly the two files written above remain, with nothing left over from the failed saves.
    EXPECT_EQ(m_folder.entries().size(), 2u);
}

TEST(StartUpGDIPlus, SavesOnlyWhileStarted) {
    TemporaryFolder folder;
    const QImage picture = letterFPicture();
    const QString path = QString::fromStdString(folder.file("a.png"));
    // Before any start-up the save is refused and nothing is created.
    EXPECT_EQ(SavePictureGDIPlus(picture, path).status, SaveStatus::NotStarted);
    EXPECT_TRUE(folder.entries().empty());

    // Two saves in a row, each between its own start-up and shut-down.
    for (int i = 0; i < 2; ++i) {
        std::int32_t token = StartUpGDIPlus();
        EXPECT_NE(token, 0);
        // On the second pass this save overwrites the a.png written on the first.
        const SaveResult result = SavePictureGDIPlus(picture, path);
        EXPECT_TRUE(result) << result.message.toStdString();
        ShutdownGDIPlus(token);
        ShutdownGDIPlus(token); // a second shut-down of the same token changes nothing
    }
    // The double shut-down did not leave the saver marked as started.
    EXPECT_EQ(SavePictureGDIPlus(picture, path).status, SaveStatus::NotStarted);
}

} // namespace
