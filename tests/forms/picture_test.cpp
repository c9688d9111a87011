/*
 * Tests that forms::LoadPicture picks the decoder from a file's bytes rather than its name,
 * returns an RGB32 bitmap or an icon, and raises forms::Error with a number for anything it cannot
 * read, and that SavePicture writes a whole BMP. The helpers build every input in memory: encode
 * goes through Qt's writers (GIF through the fixture's gifOf), pngClaiming and bmpClaiming forge
 * headers with huge sizes, withThumbnail hides a complete JPEG inside a cut one, and tgaOf writes
 * TGA by hand. The fixture writes each buffer into its own temporary folder, so names can
 * contradict contents. The failure test also checks that a PictureBox keeps its old picture and
 * fires no Change event when loading raises.
 */
#include "fixtures.h"
#include "forms/forms.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using formsTest::bmpClaiming;
using formsTest::letterF;

QByteArray encode(const QImage& image, const char* format) {
    // GIF bytes come from formsTest::gifOf rather than from QImageWriter.
    if (QByteArray(format) == "gif") {
        return formsTest::gifOf(image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void; a failed write returns whatever bytes were produced.
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// A PNG signature and IHDR claiming the given size (CRC left wrong on purpose: the size
// check must come before any decoding).
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    // 25 bytes: 4 for the length, 4 for the type, 13 of IHDR data and 4 of CRC that stay zero.
    QByteArray ihdr(25, '\0');
    qToBigEndian<quint32>(13, ihdr.data());
    ihdr.replace(4, 4, "IHDR");
    qToBigEndian<quint32>(width, ihdr.data() + 8);
    qToBigEndian<quint32>(height, ihdr.data() + 12);
    // Bit depth 8 and colour type 2 (RGB truecolour), so the header is otherwise plausible and
    // only the size should cause rejection.
    ihdr[16] = 8;
    ihdr[17] = 2;
    return b + ihdr;
}

// A JPEG whose APP1 segment carries a whole small JPEG (a thumbnail, with its own scan
// and end marker) in front of the main image, cut in the main image's scan.
QByteArray withThumbnail(const QByteArray& jpeg) {
    const QByteArray thumb = encode(letterF(), "jpeg");
    QByteArray app1("\xFF\xE1", 2);
    // The segment length counts its own two bytes and the payload but not the FF E1 marker: a
    // 600-byte thumbnail gives 602, written big-endian as 02 5A.
    const int length = int(thumb.size()) + 2;
    app1.append(char(length >> 8));
    app1.append(char(length & 0xFF));
    app1.append(thumb);
    // The APP1 segment goes right after the two-byte SOI marker, ahead of everything else in the
    // main image.
    QByteArray out = jpeg.left(2) + app1 + jpeg.mid(2);
    // Drops a third of the main image's length from the end (a 900-byte image loses 300 bytes), so
    // the thumbnail stays whole while the main image's data is cut.
    return out.left(out.size() - jpeg.size() / 3);
}

// An uncompressed 24-bit TGA of the image (B, G, R per pixel), rows from the bottom
// unless topDown, with an image id when one is given.
QByteArray tgaOf(const QImage& image, bool topDown, const QByteArray& id = {}) {
    // The 18-byte header: byte 0 is the id length, byte 2 the image type (2 for uncompressed true
    // colour), width and height little-endian at 12 and 14, byte 16 the bits per pixel and byte 17
    // bit 5 for rows stored from the top.
    QByteArray b(18, '\0');
    b[0] = char(id.size());
    b[2] = 2;
    qToLittleEndian<quint16>(quint16(image.width()), b.data() + 12);
    qToLittleEndian<quint16>(quint16(image.height()), b.data() + 14);
    b[16] = 24;
    b[17] = topDown ? 0x20 : 0;
    b += id;
    for (int row = 0; row < image.height(); ++row) {
        // Bottom-up files store the image's last row first.
        const int y = topDown ? row : image.height() - 1 - row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            b += char(qBlue(c));
            b += char(qGreen(c));
            b += char(qRed(c));
        }
    }
    return b;
}

class PictureTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureTest, LoadsByContentWhateverTheName) {
    struct Case {
        const char* format;
        const char* name;
        bool exact;
    };
    // JPEG is lossy, so that case checks only size and format; the other names all contradict
    // their contents, including a BMP named .tga.
    const Case cases[] = {{"bmp", "looks_like.jpg", true},
                          {"png", "looks_like.bmp", true},
                          {"jpeg", "looks_like.gif", false},
                          {"gif", "noextension", true},
                          {"bmp", "looks_like.tga", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const QString path = write(c.name, encode(letterF(), c.format));
        const forms::Picture p = forms::LoadPicture(path);
        ASSERT_FALSE(p.isNothing());
        EXPECT_EQ(p.pictureType(), forms::Picture::Bitmap);
        EXPECT_EQ(p.image().format(), QImage::Format_RGB32);
        ASSERT_EQ(p.image().size(), QSize(6, 5));
        if (c.exact) {
            EXPECT_EQ(p.image().pixel(1, 1), formsTest::blue);
            EXPECT_EQ(p.image().pixel(5, 0), formsTest::red);
            EXPECT_EQ(p.image().pixel(3, 2), formsTest::red);
            EXPECT_EQ(p.image().pixel(4, 2), formsTest::blue);
        }
    }
}

// TGA has no signature: a file named .tga is read as one when its header is
// uncompressed 24-bit true colour, whichever way its rows run.
TEST_F(PictureTest, LoadsUncompressedTgaFilesNamedSo) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The second case needs its id bytes skipped before the pixels, and its upper-case extension
    // must still count as .tga.
    const Case cases[] = {{"bottom_up.tga", tgaOf(letterF(), false)},
                          {"top_down_with_id.TGA", tgaOf(letterF(), true, "an id")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const forms::Picture p = forms::LoadPicture(write(c.name, c.bytes));
        ASSERT_FALSE(p.isNothing());
        EXPECT_EQ(p.pictureType(), forms::Picture::Bitmap);
        ASSERT_EQ(p.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(p.image(), letterF().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(PictureTest, LoadsIconsAndCursors) {
    QImage icon = letterF().convertToFormat(QImage::Format_ARGB32);
    QByteArray ico = encode(icon, "ico");
    const forms::Picture i = forms::LoadPicture(write("a.ico", ico));
    EXPECT_EQ(i.pictureType(), forms::Picture::Icon);
    EXPECT_EQ(i.image().size(), QSize(6, 5));
    // A cursor file is an icon file with type 2.
    ico[2] = 2;
    const forms::Picture c = forms::LoadPicture(write("a.cur", ico));
    EXPECT_EQ(c.pictureType(), forms::Picture::Icon);
    EXPECT_EQ(c.image().size(), QSize(6, 5));
}

TEST_F(PictureTest, EmptyPathGivesNoPicture) {
    EXPECT_TRUE(forms::LoadPicture(QString()).isNothing());
}

// The table expects 53 for paths that give no readable file, 481 for contents that are not a
// readable picture and 7 for headers claiming sizes that are too large.
TEST_F(PictureTest, FailuresRaiseAndKeepTheOldPicture) {
    const QByteArray jpeg = encode(letterF().scaled(64, 64), "jpeg");
    const QByteArray bmp = encode(letterF(), "bmp");
    const QByteArray gif = encode(letterF(), "gif");
    const QByteArray tga = tgaOf(letterF(), false);
    QByteArray runLengthTga = tga;
    // Image type 10 is run-length true colour, which the loader must refuse.
    runLengthTga[2] = 10;
    // Starts as a 1 x 1 file and then claims 40000 x 40000, so the header promises 4.8 billion
    // pixel bytes while the file holds three.
    QByteArray hugeTga = tgaOf(QImage(1, 1, QImage::Format_RGB32), false);
    qToLittleEndian<quint16>(40000, hugeTga.data() + 12);
    qToLittleEndian<quint16>(40000, hugeTga.data() + 14);
    QByteArray emptyTga = tga;
    qToLittleEndian<quint16>(0, emptyTga.data() + 12);
    // Opening a FIFO for reading blocks until a writer appears, so this case also shows that the
    // loader returns 53 without waiting on it.
    ASSERT_EQ(mkfifo((dir.path() + "/pipe.jpg").toLocal8Bit().constData(), 0600), 0);
    struct Case {
        const char* what;
        QString path;
        int number;
    };
    const std::vector<Case> cases = {
        {"missing file", dir.path() + "/missing.jpg", 53},
        {"folder", dir.path(), 53},
        {"fifo", dir.path() + "/pipe.jpg", 53},
        {"empty file", write("empty.jpg", QByteArray()), 481},
        {"text", write("text.jpg", "hello, not a picture"), 481},
        {"wmf-like", write("x.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0", 6)), 481},
        {"truncated jpeg", write("cut.jpg", jpeg.left(jpeg.size() / 2)), 481},
        {"jpeg without scan", write("head.jpg", jpeg.left(20)), 481},
        {"jpeg cut after a complete thumbnail", write("thumb.jpg", withThumbnail(jpeg)), 481},
        {"bmp cut in its header", write("cut.bmp", bmp.left(40)), 481},
        {"bmp cut in its pixels", write("short.bmp", bmp.left(bmp.size() - 10)), 481},
        {"png cut", write("cut.png", encode(letterF(), "png").left(60)), 481},
        {"truncated gif", write("cut.gif", gif.left(gif.size() - 8)), 481},
        {"huge bmp", write("huge.bmp", bmpClaiming(100000, 100000)), 7},
        {"huge png", write("huge.png", pngClaiming(70000, 70000)), 7},
        {"zero bmp", write("zero.bmp", bmpClaiming(0, 10)), 481},
        {"tga under another name", write("tga.jpg", tga), 481},
        {"tga cut in its pixels", write("cut.tga", tga.left(tga.size() - 1)), 481},
        {"run-length tga", write("rle.tga", runLengthTga), 481},
        {"huge tga", write("huge.tga", hugeTga), 7},
        {"empty tga", write("empty.tga", emptyTga), 481},
    };
    struct Box : forms::Form {
        Box() : forms::Form("FrmBox") {}
        forms::PictureBox pic{*this, "pic"};
    } form;
    const forms::Picture old(letterF());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Change is cleared before the old picture is restored so that the restore is not counted.
        form.pic.Change = nullptr;
        form.pic.setPicture(old);
        int changes = 0;
        form.pic.Change = [&] { ++changes; };
        int number = 0;
        try {
            // LoadPicture raises before setPicture runs, so the box should never see the failed
            // load.
            form.pic.setPicture(forms::LoadPicture(c.path));
        } catch (const forms::Error& e) {
            number = e.number;
        }
        EXPECT_EQ(number, c.number);
        // sharesImageWith asks for the very same image data, not just equal pixels.
        EXPECT_TRUE(form.pic.Picture().sharesImageWith(old));
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(PictureTest, SavePictureWritesABmpWhole) {
    const QString path = dir.path() + "/out.bmp";
    // Creates a file at the path first, so the save must replace an existing file.
    write("out.bmp", "previous content");
    // The replaced file keeps its permissions.
    namespace fs = std::filesystem;
    const fs::perms ownerWriteGroupRead =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path.toStdString(), ownerWriteGroupRead);
    forms::SavePicture(forms::Picture(letterF()), path);
    EXPECT_EQ(fs::status(path.toStdString()).permissions(), ownerWriteGroupRead);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    const forms::Picture back = forms::LoadPicture(path);
    // BMP is lossless, so the round trip must give back identical pixels.
    EXPECT_EQ(back.image(), letterF());

    // A folder that does not exist: an error, and nothing appears.
    EXPECT_THROW(forms::SavePicture(forms::Picture(letterF()), dir.path() + "/no/such.bmp"),
                 forms::Error);
    EXPECT_FALSE(QFile::exists(dir.path() + "/no/such.bmp"));
    // Saving an empty picture raises too.
    EXPECT_THROW(forms::SavePicture(forms::Picture(), path), forms::Error);
    // The failed call left the earlier file as it was.
    EXPECT_EQ(forms::LoadPicture(path).image(), letterF());
}

} // namespace
