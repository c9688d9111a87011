// LoadTIFF into a picture box, the drawing of a bitmap into a box in pixels, and the
// picture loader's TIFF files: a file that cannot be read changes no picture.

#include "formats/tiff/cls_tiff.h"
#include "formats/tiff/draw_bitmap.h"
#include "formats/tiff/fixtures.h"
#include "formats/tiff/libtiff_reference.h"
#include "formats/tiff/tiff_writer.h"
#include "forms/form.h"
#include "forms/picturebox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tifftest {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Wraps the QImage's bits, stride and size in a ConstView and copies them row by row into Pixels.
// A picture a box shows can then be compared by == with libtiff's reading.
Pixels pixelsOf(const QImage& image) {
    return tifftest::pixelsOf(
        pixels::ConstView{image.constBits(), image.bytesPerLine(), image.width(), image.height()});
}

// A 6 x 5 letter F that is symmetric neither way, so any flip or mirror would show. Each '#' is
// opaque red (0xFFFF0000) and each '.' is opaque blue (0xFF0000FF).
QImage letterF() {
    static const char* rows[] = {"######", "#.....", "####..", "#.....", "#....."};
    QImage img(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            img.setPixel(x, y, rows[y][x] == '#' ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    return img;
}

class LoadTiffTest : public ::testing::Test {
protected:
    // picSmall has no border and auto-sizes to what is loaded into it. framed is given 1500 twips
    // each way, which the drawing tests expect to be 100 x 100 pixels.
    struct Window : forms::Form {
        Window() : forms::Form("FrmTest") {
            setScaleMode(3);
            picSmall.setBorderStyle(0);
            picSmall.setScaleMode(3);
            picSmall.setAutoSize(true);
            framed.setGeometryTwips(0, 0, 100 * 15, 100 * 15);
        }
        forms::PictureBox picSmall{*this, "picSmall"};
        forms::PictureBox framed{*this, "framed"};
    } window;
    // Counts picSmall's Change events; tests reset it to 0 before each load.
    int changes = 0;
    // Every test starts with the letter F in picSmall, so a refused load has a known picture to
    // leave in place. The Change hook is set only after setPicture, so that first picture is not
    // counted.
    void SetUp() override {
        window.picSmall.setPicture(forms::Picture(letterF()));
        window.picSmall.Change = [this] { ++changes; };
    }
};

// For each accepted fixture the box shows exactly libtiff's pixels and takes the image's size in
// pixels. Both scale modes stay 3, and each load raises exactly one Change.
TEST_F(LoadTiffTest, DrawsTheImageIntoTheBoxSizedToIt) {
    for (const char* name :
         {"rgb_packbits_rows_be.tif", "palette_256.tif", "mono_white_is_zero.tif"}) {
        SCOPED_TRACE(name);
        changes = 0;
        clsTiff reader;
        reader.LoadTIFF(q(fixture(name)), window.picSmall);
        const QImage shown = window.picSmall.Picture().image();
        EXPECT_EQ(pixelsOf(shown), *readWithLibtiff(fixture(name)));
        EXPECT_EQ(window.picSmall.Width(), reader.ImageWidth());
        EXPECT_EQ(window.picSmall.Height(), reader.ImageHeight());
        EXPECT_EQ(window.picSmall.ScaleMode(), 3);
        EXPECT_EQ(window.ScaleMode(), 3);
        EXPECT_EQ(changes, 1);
        // The persistent image is the picture itself: what the box shows and keeps.
        EXPECT_EQ(window.picSmall.Image().image(), shown);
    }
}

// One file LoadTIFF must refuse: a label for the trace, the path, and the error number the thrown
// forms::Error must carry.
struct Refused {
    const char* what;
    std::string path;
    int number;
};

// Covers a missing file, a FIFO, JPEG bytes under a .tif name, each refused fixture and an
// oversized image. After every refusal the box keeps the same image object, its size, and sees no
// Change.
TEST_F(LoadTiffTest, AFileThatCannotBeReadLeavesTheBoxAsItWas) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("fifo.tif").toStdString();
    // A FIFO with no writer would block a plain open for reading. The test expects it to be
    // refused with the same number as a missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string jpeg = dir.filePath("photo.tif").toStdString();
    // Real JPEG data under a .tif name, so the name alone cannot make the loader take it as TIFF.
    ASSERT_TRUE(letterF().save(q(jpeg), "JPEG"));
    std::vector<Refused> cases = {
        {"missing", dir.filePath("none.tif").toStdString(), 53},
        {"FIFO", fifo, 53},
        {"JPEG named .tif", jpeg, 481},
    };
    for (const char* name : {"lzw.tif", "deflate.tif", "tiled.tif", "planar.tif", "gray16.tif",
                             "rgb48.tif", "palette4.tif", "rgba.tif", "cmyk.tif"}) {
        cases.push_back({name, fixture(std::string("refused/") + name), 481});
    }
    const std::string big = dir.filePath("big.tif").toStdString();
    // The directory claims 32767 x 32767 one-byte pixels while the strip holds only two bytes.
    // Only the stated size can therefore produce the number this case expects.
    writeFile(big, baseline(32767, 32767, 1, 8, 1, {0x81, 0}).build());
    cases.push_back({"beyond the picture limits", big, 7});

    // Copied before the loop so sharesImageWith can prove the box still holds that very image;
    // equal pixels alone would not prove it.
    const forms::Picture before = window.picSmall.Picture();
    const QSize size(int(window.picSmall.Width()), int(window.picSmall.Height()));
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        changes = 0;
        clsTiff reader;
        try {
            reader.LoadTIFF(q(c.path), window.picSmall);
            ADD_FAILURE() << "loaded";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(e.source, "clsTiff");
            // Only the 481 refusals are required to carry a description.
            if (c.number == 481) {
                EXPECT_FALSE(e.description.isEmpty());
            }
        }
        EXPECT_TRUE(window.picSmall.Picture().sharesImageWith(before));
        EXPECT_EQ(QSize(int(window.picSmall.Width()), int(window.picSmall.Height())), size);
        EXPECT_EQ(changes, 0);
    }
}

// The thrown description is exactly the decoder's errorText for the reason, and the reader's
// properties stay filled after the throw.
TEST_F(LoadTiffTest, RefusalsNameWhatIsNotSupported) {
    clsTiff reader;
    try {
        reader.LoadTIFF(q(fixture("refused/lzw.tif")), window.picSmall);
        FAIL() << "loaded";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.description,
                  QString::fromUtf8(tiffdec::errorText(tiffdec::Error::compression)));
    }
    EXPECT_EQ(reader.Compression(), 5); // what the file said is still readable
}

// What the user is told of an image of pixels the reader does not read: what the file
// holds, then what can be read.
TEST_F(LoadTiffTest, RefusedPixelsAreNamedAsTheFileHoldsThem) {
    // Appended after what the file holds, so each expected message is "The TIFF image " + holds +
    // this text.
    const std::string canBeRead = "; only black and white (1 bit), grey or palette (8 bits) and "
                                  "RGB (3 x 8 bits) images can be read";
    // Adds ExtraSamples (tag 338) with one kind. In the cases below, 1 and 2 are named "with
    // alpha" and 0 "an extra sample".
    const auto extra = [](TiffWriter w, std::uint32_t kind) {
        w.field(338, Short, {kind});
        return w;
    };
    // baseline already writes BitsPerSample (258), so it is removed first; this keeps a single
    // entry with the new per-sample values.
    const auto bits = [](TiffWriter w, std::vector<std::uint32_t> values) {
        std::erase_if(w.fields, [](const Field& f) { return f.tag == 258; });
        w.field(258, Short, std::move(values));
        return w;
    };
    // Without PhotometricInterpretation (262) the message can only name the sample count and
    // sizes.
    const auto withoutPhotometric = [](TiffWriter w) {
        std::erase_if(w.fields, [](const Field& f) { return f.tag == 262; });
        return w;
    };
    // Adds InkSet (tag 332). In the cases below, 1 is described as CMYK and 2 as inks other than
    // CMYK.
    const auto inks = [](TiffWriter w, std::uint32_t set) {
        w.field(332, Short, {set});
        return w;
    };
    // Enough for the largest image below: 2 pixels of 6 one-byte samples or of 3 two-byte samples,
    // 12 bytes either way.
    const std::vector<std::uint8_t> px(64, 7);
    const std::pair<TiffWriter, std::string> cases[] = {
        {baseline(2, 1, 4, 8, 5, px), "is CMYK, 4 samples of 8 bits a pixel"},
        {inks(baseline(2, 1, 4, 8, 5, px), 1), "is CMYK, 4 samples of 8 bits a pixel"},
        {inks(baseline(2, 1, 6, 8, 5, px), 2),
         "is separated colour of inks other than CMYK, 6 samples of 8 bits a pixel"},
        {extra(baseline(2, 1, 5, 8, 5, px), 2), "is CMYK with alpha, 5 samples of 8 bits a pixel"},
        {extra(baseline(2, 1, 4, 8, 2, px), 2), "is RGB with alpha, 4 samples of 8 bits a pixel"},
        {extra(baseline(2, 1, 2, 8, 1, px), 1), "is grey with alpha, 2 samples of 8 bits a pixel"},
        {extra(baseline(2, 1, 4, 8, 2, px), 0),
         "is RGB with an extra sample, 4 samples of 8 bits a pixel"},
        {extra(withoutPhotometric(baseline(2, 1, 4, 8, 2, px)), 0),
         "has 4 samples of 8 bits a pixel, with an extra sample"},
        {withoutPhotometric(baseline(2, 1, 2, 8, 2, px)), "has 2 samples of 8 bits a pixel"},
        {baseline(8, 1, 1, 1, 3, px), "is palette colour, 1 sample of 1 bit a pixel"},
        {baseline(2, 1, 1, 16, 1, px), "is grey, 1 sample of 16 bits a pixel"},
        {baseline(2, 1, 3, 16, 2, px), "is RGB, 3 samples of 16 bits a pixel"},
        {bits(baseline(2, 1, 3, 8, 2, px), {8, 16, 8}),
         "is RGB, 3 samples of 8, 16 and 8 bits a pixel"},
        {baseline(8, 1, 3, 1, 2, px), "is RGB, 3 samples of 1 bit a pixel"},
        {baseline(2, 1, 3, 8, 6, px), "is YCbCr, 3 samples of 8 bits a pixel"},
        {baseline(2, 1, 3, 8, 8, px), "is CIE L*a*b*, 3 samples of 8 bits a pixel"},
        {baseline(2, 1, 1, 8, 5, px), "is CMYK, 1 sample of 8 bits a pixel"},
        {baseline(2, 1, 1, 8, 32844, px),
         "is of photometric interpretation 32844, 1 sample of 8 bits a pixel"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("refused.tif");
    // Every case is written to the same path and loaded through the general picture loader, not
    // clsTiff directly. Each must throw 481 with the exact text.
    for (const auto& [file, holds] : cases) {
        SCOPED_TRACE(holds);
        writeFile(path.toStdString(), file.build());
        try {
            forms::LoadPicture(path);
            ADD_FAILURE() << "loaded";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.number, 481);
            EXPECT_EQ(e.description.toStdString(), "The TIFF image " + holds + canBeRead);
        }
    }
    // The file ImageMagick writes for a CMYK picture.
    try {
        forms::LoadPicture(q(fixture("refused/cmyk.tif")));
        ADD_FAILURE() << "loaded";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.description.toStdString(),
                  "The TIFF image is CMYK, 4 samples of 8 bits a pixel" + canBeRead);
    }
}

// The loader picks TIFF by the bytes: a TIFF renamed .bmp still loads as libtiff reads it. A tiled
// TIFF is refused with the decoder's own tiled text.
TEST_F(LoadTiffTest, ThePictureLoaderReadsTiffByContent) {
    QTemporaryDir dir;
    const QString named = dir.filePath("looks_like.bmp");
    QFile::copy(q(fixture("palette_be.tif")), named);
    EXPECT_EQ(pixelsOf(forms::LoadPicture(named).image()),
              *readWithLibtiff(fixture("palette_be.tif")));
    try {
        forms::LoadPicture(q(fixture("refused/tiled.tif")));
        FAIL() << "loaded";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 481);
        EXPECT_EQ(e.description, QString::fromUtf8(tiffdec::errorText(tiffdec::Error::tiled)));
    }
}

// 3 x 2 BGRX pixels are 24 bytes. toPicture takes the bitmap's buffer: the moved-from bitmap is
// null, the picture's bits sit at the same address, and an empty bitmap gives a picture that is
// nothing.
TEST_F(LoadTiffTest, ABitmapBecomesAPictureWithoutACopy) {
    CBitmap::Bitmap bitmap = CBitmap::Bitmap::allocate(3, 2);
    std::fill(bitmap.view().top, bitmap.view().top + 24, 0x7F);
    const std::uint8_t* pixels = bitmap.view().top;
    const forms::Picture picture = CBitmap::toPicture(std::move(bitmap));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_EQ(picture.image().constBits(), pixels);
    EXPECT_EQ(picture.image().size(), QSize(3, 2));
    EXPECT_TRUE(CBitmap::toPicture(CBitmap::Bitmap()).isNothing());
}

TEST_F(LoadTiffTest, DrawingIntoABoxOfAnotherSizeStretchesToIt) {
    // Without auto-size the 6 x 5 picture fills the 100 x 100 box; with a border the
    // target is the box's outer size, of which the inner part shows.
    window.framed.setBorderStyle(0);
    const std::int16_t scale = window.framed.ScaleMode();
    // Auto-size off: the picture is stretched to 100 x 100. (0, 0) and (0, 99) fall on the F's red
    // top row and left column, and (99, 99) on blue at x 5 of the last row.
    CBitmap::DrawBitmapToPicture(forms::Picture(letterF()), 6, 5, window.framed, false, 0, 0);
    QImage shown = window.framed.Picture().image();
    ASSERT_EQ(shown.size(), QSize(100, 100));
    EXPECT_EQ(shown.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(99, 99), 0xFF0000FFu);
    EXPECT_EQ(shown.pixel(0, 99), 0xFFFF0000u);

    window.framed.setBorderStyle(1);
    // With auto-size the box's outer size becomes 6 x 5, and the box's scale mode stays as it was
    // before the draw.
    CBitmap::DrawBitmapToPicture(forms::Picture(letterF()), 6, 5, window.framed, true, 0, 0);
    EXPECT_EQ(window.framed.Width(), 6);
    EXPECT_EQ(window.framed.Height(), 5);
    shown = window.framed.Picture().image();
    ASSERT_EQ(shown.size(), QSize(2, 1)); // 6 x 5 outside, a 2-pixel border a side
    EXPECT_EQ(shown.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(window.framed.ScaleMode(), scale);
}

TEST_F(LoadTiffTest, DrawingWithoutABitmapOnlyClearsAndSizes) {
    // What was drawn goes; the box's picture stays and becomes its picture at the new size.
    window.framed.setBorderStyle(0);
    window.framed.setPicture(forms::Picture(letterF()));
    window.framed.Line(0, 0, 50, 50, 0x00FF00);
    // A null picture draws nothing. The box is sized to 7 x 3, the green line is cleared, and the
    // F set as the box's picture shows unscaled in the first six columns, with background in the
    // seventh.
    CBitmap::DrawBitmapToPicture(forms::Picture(), 7, 3, window.framed, true, 0, 0);
    EXPECT_EQ(window.framed.Width(), 7);
    EXPECT_EQ(window.framed.Height(), 3);
    const QImage shown = window.framed.Picture().image();
    ASSERT_EQ(shown.size(), QSize(7, 3));
    EXPECT_EQ(shown.copy(0, 0, 6, 3), letterF().copy(0, 0, 6, 3));
    EXPECT_NE(shown.pixel(6, 0), 0xFFFF0000u); // background beside the picture
}

} // namespace
} // namespace tifftest
