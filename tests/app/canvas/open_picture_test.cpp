// Opening a picture file: through the dialog into the material image and the canvas,
// and by extension into the material image (TIFF through the program's own reader).

#include "canvas_fixture.h"
#include "formats/tiff/tiff_writer.h"
#include "support/unreadable_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

namespace app::canvas::testing {
namespace {

// Fixture for opening pictures, which writes its test files into a temporary directory. Untouched
// snapshots every picture and the path that an open must leave as they were.
class OpenPictureTest : public CanvasFixture {
protected:
    // Runs before each test body, so every test starts from a 40 x 30 canvas and a known library
    // path.
    OpenPictureTest() {
        pasteCanvas(positionImage(40, 30));
        window.PubPath = QStringLiteral("/library/Art_1.jpg");
    }

    // Writes the given bytes under name in the temporary directory and returns the full path.
    QString write(const QString& name, const std::vector<std::uint8_t>& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return path;
    }
    // A 5 x 3 RGB TIFF, every pixel its own colour; `compression` 5 (LZW) is refused.
    QString tiff(const QString& name, std::uint32_t compression = 1) {
        // There are 15 pixels of three bytes each, and pixel i is (10i, 255 - 10i, 7). For
        // example, pixel 1 is (10, 245, 7), which the TIFF test checks.
        std::vector<std::uint8_t> rgb;
        for (int i = 0; i < 15; ++i) {
            rgb.insert(rgb.end(), {std::uint8_t(10 * i), std::uint8_t(255 - 10 * i), 7});
        }
        tifftest::TiffWriter w = tifftest::baseline(5, 3, 3, 8, 2, rgb);
        // The fourth field of the baseline writer takes the compression value, so passing 5 makes
        // the file one the reader refuses.
        w.fields[3].values = {compression};
        return write(name, w.build());
    }
    // JPEG is lossy, so the tests compare against the saved file as loaded back, not against the
    // source image. The mirror makes it differ from the canvas's own pattern.
    QString jpeg(const QString& name) {
        const QString path = dir.filePath(name);
        positionImage(24, 16).mirrored(true, false).save(path, "JPEG");
        return path;
    }

    // Every picture the open must not touch, as it is now.
    struct Untouched {
        // These pictures cover the FX base, the undo copy and the thumbnail, none of which an open
        // may change.
        forms::Picture picture1, picture3, pic1, picSmall2, image1, picture4;
        QString path;
    };
    // Take the snapshot before the click so that expectUntouched has something to compare with.
    Untouched untouched() {
        return {window.Picture1.Picture(),  window.Picture3.Picture(), window.Pic1.Picture(),
                window.picSmall2.Picture(), window.Image1.Picture(),   window.Picture4.Picture(),
                window.PubPath.toText()};
    }
    // Also requires ClipwasLast to be forms::True after the open, whatever its outcome.
    void expectUntouched(const Untouched& u) {
        EXPECT_EQ(window.Picture1.Picture(), u.picture1);
        EXPECT_EQ(window.Picture3.Picture(), u.picture3);
        EXPECT_EQ(window.Pic1.Picture(), u.pic1);
        EXPECT_EQ(window.picSmall2.Picture(), u.picSmall2);
        EXPECT_EQ(window.Image1.Picture(), u.image1);
        EXPECT_EQ(window.Picture4.Picture(), u.picture4);
        EXPECT_EQ(window.PubPath.toText(), u.path);
        EXPECT_EQ(window.ClipwasLast, forms::True);
    }

    // QTemporaryDir deletes its directory and contents when the fixture is destroyed, so each test
    // starts empty.
    QTemporaryDir dir;
};

TEST_F(OpenPictureTest, CancelSaysSoAndChangesNothing) {
    const forms::Picture small = window.picSmall.Picture();
    const forms::Picture canvas = window.PicImage.Picture();
    const Untouched before = untouched();
    // std::nullopt stands for the user dismissing the dialog without a file.
    fake.dialogs.expectOpen(std::nullopt);
    fake.messages.expectMsgBox(QStringLiteral("Open cancelled"));

    window.Command23.userClick();

    EXPECT_EQ(window.picSmall.Picture(), small);
    EXPECT_EQ(window.PicImage.Picture(), canvas);
    EXPECT_EQ(window.Picture(), canvas);
    expectUntouched(before);
}

TEST_F(OpenPictureTest, TheDialogAsksForPicturesToOpenToTheCanvas) {
    fake.dialogs.expectOpen(std::nullopt);
    fake.messages.expectMsgBox(QStringLiteral("Open cancelled"));
    window.Command23.userClick();
    ASSERT_EQ(fake.dialogs.openRequests.size(), 1u);
    const forms::OpenFileRequest& r = fake.dialogs.openRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Open to Canvas"));
    EXPECT_EQ(r.filter, QStringLiteral("JPG Files (*.jpeg;*.jpg)|*.jpeg;*.jpg|Bmp Files (*.bmp)|"
                                       "*.bmp|Gif Files (*.gif)|*.gif"));
    // The exact flag value handed to the open dialog is checked as it stands.
    EXPECT_EQ(r.flags, 2050);
    // The dialog reports a cancel as an error, which is how the open learns of it.
    EXPECT_TRUE(window.CDialog1.CancelError());
}

TEST_F(OpenPictureTest, AJpegBecomesMaterialImageAndCanvasOnly) {
    const QString path = jpeg(QStringLiteral("photo.jpg"));
    const QImage expected = forms::LoadPicture(path).image();
    const Untouched before = untouched();
    fake.dialogs.expectOpen(path);

    window.Command23.userClick();

    EXPECT_EQ(window.picSmall.Picture().image(), expected);
    EXPECT_EQ(window.picSmall.Width(), 24);
    // Decoded once: the canvas shares the material image's picture.
    EXPECT_TRUE(window.PicImage.Picture().sharesImageWith(window.picSmall.Picture()));
    EXPECT_TRUE(window.Picture().sharesImageWith(window.picSmall.Picture()));
    EXPECT_EQ(window.CDialog1.FileName(), path);
    expectUntouched(before); // the FX base, the undo copy, the thumbnail and the path stay
}

TEST_F(OpenPictureTest, ATiffOpensThroughTheProgramsReader) {
    fake.dialogs.expectOpen(tiff(QStringLiteral("scan.tif")));
    window.Command23.userClick();
    const QImage shown = window.picSmall.Picture().image();
    ASSERT_EQ(shown.size(), QSize(5, 3));
    // Pixel (1, 0) is pixel 1 of the written data, so the reader kept both channel order and row
    // layout.
    EXPECT_EQ(shown.pixel(1, 0), qRgb(10, 245, 7));
    EXPECT_EQ(window.PicImage.Picture(), window.picSmall.Picture());
}

// Open Picture of a file whose picture cannot be shown, of every kind: one message names
// the file and gives the loader's reason, every picture stays, and a Fast Save then
// writes nothing under that file's name.
TEST_F(OpenPictureTest, AFileWhosePictureCannotBeShownIsToldAndChangesNothing) {
    const std::vector<unreadable::Kind> written = unreadable::kinds();
    for (const unreadable::Kind& kind : written) {
        unreadable::writeInto(dir.path(), kind);
    }
    // Called once all the files exist, so it covers every one of them.
    unreadable::letOthersSearch(dir.path());
    // Two more that the dialog can name: a FIFO and a file that is not there.
    const QString fifo = dir.filePath("Pipe_20.jpg");
    // A FIFO can be named by the dialog yet is not a plain file, so it must be refused before any
    // read.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    std::vector<unreadable::Kind> kinds = written;
    // A kind holds a label, a file name, content (empty here), and the reason the message must
    // give.
    kinds.push_back({"FIFO",
                     "Pipe_20.jpg",
                     {},
                     "It is not a plain file; pictures are read from plain files only"});
    kinds.push_back({"missing file", "Gone_21.jpg", {}, "File not found"});
    window.textProfileName.setText(QStringLiteral("Brick_1"));

    // Snapshots are retaken each pass, so a change made by one kind cannot hide behind an earlier
    // one.
    for (const unreadable::Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const QString path = dir.filePath(kind.name);
        const forms::Picture small = window.picSmall.Picture();
        const forms::Picture canvas = window.PicImage.Picture();
        const Untouched before = untouched();
        fake.dialogs.expectOpen(path);
        fake.messages.expectMsgBox(unreadable::messageFor(path, kind.reason));
        // Only locked kinds are opened as an unprivileged user. The reset ends that straight after
        // the click, so the checks and the next pass run as before.
        std::optional<unreadable::AsUnprivilegedUser> user;
        if (kind.locked) {
            user.emplace();
        }
        window.Command23.userClick();
        user.reset();
        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(window.picSmall.Picture(), small);
        EXPECT_EQ(window.PicImage.Picture(), canvas);
        EXPECT_EQ(window.Picture(), canvas);
        // A refused open leaves the name box alone, which the Fast Save below relies on.
        EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("Brick_1"));
        expectUntouched(before);
    }

    // Fast Save then writes the material image under the name in the name box, and
    // touches no other file.
    window.File5.setPath(dir.path());
    // The *.jpg pattern makes Fast Save write a JPEG named after the name box.
    window.Combo5.setText(QStringLiteral("*.jpg"));
    window.Command3.userClick();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Brick_1.jpg"))).isFile());
    EXPECT_EQ(unreadable::changedOnDisk(dir.path(), written), QStringList());
    // Counts the written files plus the FIFO and the one saved file, so any extra file written
    // under a refused name would be caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              qsizetype(written.size()) + 2); // with the FIFO and the saved file
}

// A file name, whether it gets TIFF content or JPEG content, and whether loading by extension is
// expected to replace the material image.
struct ByExtension {
    const char* name;
    bool tiffContent;
    bool loads;
};

class LoadByExtensionTest : public OpenPictureTest,
                            public ::testing::WithParamInterface<ByExtension> {};

// Only the last three characters matter, and case does not. "TIF" and "JPG" load, while "tiff"
// ends in "iff" and "jpeg" in "peg", so neither loads.
TEST_P(LoadByExtensionTest, TheLastThreeCharactersDecide) {
    const ByExtension c = GetParam();
    const QString path =
        c.tiffContent ? tiff(QString::fromLatin1(c.name)) : jpeg(QString::fromLatin1(c.name));
    const forms::Picture small = window.picSmall.Picture();
    const Untouched before = untouched();
    const forms::Picture canvas = window.PicImage.Picture();

    window.LoadImageByExtension(path);

    if (c.loads) {
        EXPECT_EQ(window.picSmall.Picture().image(), forms::LoadPicture(path).image());
        EXPECT_EQ(window.picSmall.Width(), c.tiffContent ? 5 : 24);
    } else {
        EXPECT_EQ(window.picSmall.Picture(), small);
    }
    // Loading by extension changes at most the material image, never the canvas.
    EXPECT_EQ(window.PicImage.Picture(), canvas);
    expectUntouched(before);
}

INSTANTIATE_TEST_SUITE_P(Names, LoadByExtensionTest,
                         ::testing::Values(ByExtension{"scan.TIF", true, true},
                                           ByExtension{"scan.tif", true, true},
                                           ByExtension{"scan.tiff", true, false},
                                           ByExtension{"photo.jpg", false, true},
                                           ByExtension{"photo.JPG", false, true},
                                           ByExtension{"photo.jpeg", false, false},
                                           ByExtension{"photo.png", false, false},
                                           // A JPEG named .tif reaches the TIFF reader,
                                           // which refuses it.
                                           ByExtension{"photo.tif", false, false}));

// Neither the LZW file nor a missing file may replace or empty the material image.
TEST_F(OpenPictureTest, AFailingTiffKeepsTheMaterialImage) {
    const forms::Picture small = window.picSmall.Picture();
    window.LoadImageByExtension(tiff(QStringLiteral("lzw.tif"), 5));
    window.LoadImageByExtension(dir.filePath(QStringLiteral("missing.tif")));
    EXPECT_EQ(window.picSmall.Picture(), small);
}

// A .pcx name empties the material image even though the file holds a JPEG.
TEST_F(OpenPictureTest, APcxNameClearsTheMaterialImage) {
    window.LoadImageByExtension(jpeg(QStringLiteral("old.pcx")));
    EXPECT_TRUE(window.picSmall.Picture().isNothing());
}

} // namespace
} // namespace app::canvas::testing
