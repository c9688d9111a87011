// Pictures with transparent parts: what the canvas shows through them is what a crop,
// the preview and a saved file hold.

#include "canvas_fixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <functional>
#include <gif_lib.h>

namespace app::canvas::testing {
namespace {

constexpr int width = 12;
constexpr int height = 8;

// Left half opaque colours that differ per pixel, right half see-through: fully in the
// last two columns, half in the two before them.
QImage translucentImage() {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = x >= width - 2 ? 0 : x >= width - 4 ? 128 : 255;
            image.setPixel(x, y, qRgba(20 * x, 30 * y, 200 - 10 * x, alpha));
        }
    }
    return image;
}

QString writePng(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Leaf_1.png"));
    EXPECT_TRUE(translucentImage().save(path, "PNG"));
    return path;
}

QString writeIcon(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Badge_3.ico"));
    EXPECT_TRUE(translucentImage().save(path, "ICO"));
    return path;
}

// A GIF of four colours whose index 0 is its transparent colour: a see-through frame
// around a red and green chequer.
QString writeGif(const QTemporaryDir& dir) {
    const std::string path = dir.filePath(QStringLiteral("Fence_2.gif")).toStdString();
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    EXPECT_NE(gif, nullptr);
    if (!gif) {
        return {};
    }
    const GifColorType colours[4] = {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EXPECT_EQ(EGifPutScreenDesc(gif, width, height, 2, 0, map), GIF_OK);
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 0};
    GraphicsControlBlock transparent = control;
    transparent.TransparentColor = 0;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&transparent, extension);
    EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), GIF_OK);
    EXPECT_EQ(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr), GIF_OK);
    for (int y = 0; y < height; ++y) {
        GifPixelType line[width];
        for (int x = 0; x < width; ++x) {
            const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            line[x] = frame ? 0 : GifPixelType(1 + (x + y) % 3);
        }
        EXPECT_EQ(EGifPutLine(gif, line, width), GIF_OK);
    }
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    GifFreeMapObject(map);
    return QString::fromStdString(path);
}

class TransparencyTest : public CanvasFixture {
protected:
    TransparencyTest() {
        window.File5.setPath(saved.path());
        window.Combo5.setText(QStringLiteral("*.png"));
    }

    // Opens the file onto the canvas and into the material image as the user does.
    void open(const QString& path) {
        fake.dialogs.expectOpen(path);
        window.Command23.userClick();
    }
    // Another program offers the picture on the system clipboard as a PNG; the paste
    // reads it through the real clipboard, not the scripted one.
    void pasteFromAnotherProgram(const QImage& image) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        auto* data = new QMimeData;
        data->setImageData(image);
        data->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(data);
        forms::Services realClipboard;
        realClipboard.clipboard = &forms::qtClipboard();
        const forms::ServicesScope scope(realClipboard);
        window.Command5.userClick();
    }

    QImage canvasPixels() {
        return window.Image()
            .image()
            .copy(0, 0, width, height)
            .convertToFormat(QImage::Format_RGB32);
    }
    // Fast Saves the material image as a PNG under `name` and reads the file back.
    QImage savedPicture(const QString& name) {
        window.textProfileName.setText(name);
        window.Command3.userClick();
        return QImage(saved.filePath(name + QStringLiteral(".png")))
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir files;
    QTemporaryDir saved;
};

struct Case {
    QString name;
    std::function<void()> bringIn;
};

TEST_F(TransparencyTest, CanvasCropPreviewAndSavedFileAgreeWhereThePictureIsSeeThrough) {
    const Case cases[] = {
        {QStringLiteral("Transparent colour GIF"), [this] { open(writeGif(files)); }},
        {QStringLiteral("Alpha channel PNG"), [this] { open(writePng(files)); }},
        {QStringLiteral("Icon"), [this] { open(writeIcon(files)); }},
        {QStringLiteral("Semi-transparent clipboard PNG"),
         [this] { pasteFromAnotherProgram(translucentImage()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        c.bringIn();
        ASSERT_EQ(window.PicImage.Picture().pixelWidth(), width);

        const QImage canvas = canvasPixels();
        // The corner is see-through in every picture: the canvas's colour shows there.
        EXPECT_EQ(QColor(canvas.pixel(width - 1, 0)), QColor(64, 64, 64));

        drag({0, 0}, {width, height});
        ASSERT_EQ(window.picSmall.Width(), width);
        EXPECT_EQ(material(), canvas);
        // The preview shows the material image as it is.
        EXPECT_EQ(window.Image1.Picture().image().convertToFormat(QImage::Format_RGB32), canvas);
        EXPECT_EQ(savedPicture(c.name), canvas);
    }
}

} // namespace
} // namespace app::canvas::testing
