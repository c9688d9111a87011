// Fast Save: one click writes the material image (picSmall) into the folder the file list
// shows, named after the material name, in the format of the chosen pattern. JPEG comes
// from the own encoder cJPEG (SaveJPG), PNG, TIFF, GIF and TGA from the picture saver,
// BMP from the toolkit's BMP writer.
//
// Invariants of every save:
// - The file is encoded in memory first and reaches its name only whole, through a
//   temporary file in the same folder; an existing file is replaced only by a complete
//   new one, never deleted first. After "Yes" a read-only file is replaced too.
// - A save that did not happen never looks like one: every failure (no writer for the
//   pattern, a folder that takes no files, a full disk, an encoder error) shows a message
//   saying what failed, and the file list and the labels keep their state.
// - The material name becomes part of a path and is checked before anything is asked
//   or written.
#include "library/fast_save.h"

#include "app/frmvode.h"
#include "core/error.h"
#include "core/runtime.h"
#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/sample_hdc.h"
#include "formats/picture_saver/mod_gdiplus.h"
#include "forms/app.h"
#include "library/fast_save_rules.h"
#include "platform/files/atomic_write.h"
#include "platform/image_writers/encoders.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <new>
#include <optional>
#include <string>

namespace app {

namespace {

namespace fs = library::fastsave;

// Error numbers of failed writes, as the toolkit numbers file errors.
constexpr int errDiskFull = 61;
constexpr int errPathFileAccess = 75;

int errorNumberOf(platform::files::WriteStatus status) {
    using platform::files::WriteStatus;
    switch (status) {
    case WriteStatus::Ok:
        return 0;
    case WriteStatus::FolderMissing:
        return forms::err::pathNotFound;
    case WriteStatus::NotWritable:
        return forms::err::permissionDenied;
    case WriteStatus::DiskFull:
        return errDiskFull;
    case WriteStatus::Exists:
    case WriteStatus::IsFolder:
    case WriteStatus::NameTooLong:
    case WriteStatus::WriteFailed:
        break;
    }
    return errPathFileAccess;
}

int errorNumberOf(modGDIPlus::SaveStatus status) {
    switch (status) {
    case modGDIPlus::SaveStatus::Ok:
        return 0;
    case modGDIPlus::SaveStatus::FolderMissing:
        return forms::err::pathNotFound;
    case modGDIPlus::SaveStatus::FolderNotWritable:
        return forms::err::permissionDenied;
    case modGDIPlus::SaveStatus::DiskFull:
        return errDiskFull;
    case modGDIPlus::SaveStatus::WriteFailed:
        return errPathFileAccess;
    case modGDIPlus::SaveStatus::NotStarted:
    case modGDIPlus::SaveStatus::NoPicture:
    case modGDIPlus::SaveStatus::NoWriter:
    case modGDIPlus::SaveStatus::EncoderError:
        break;
    }
    return forms::err::invalidCall;
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The bytes of a whole file reach fileName, or nothing changes and the failure is raised.
void writeWhole(const QString& fileName, std::span<const std::uint8_t> bytes,
                const QString& source) {
    const platform::files::WriteResult written =
        platform::files::writeFileAtomically(localPath(fileName), bytes);
    if (!written.ok()) {
        throw forms::Error(errorNumberOf(written.status),
                           QFile::decodeName(QByteArray::fromStdString(written.message)), source);
    }
}

// The toolkit's BMP writer: 24-bit BMP of the persistent image, replacing an existing
// file (also a read-only one) only by a complete new one.
void saveBmp(const forms::Picture& picture, const QString& fileName) {
    const QString source = QStringLiteral("SavePicture");
    if (picture.isNothing()) {
        throw forms::Error(forms::err::invalidPropertyValue, {}, source);
    }
    const QImage image = picture.image().format() == QImage::Format_RGB32
                             ? picture.image()
                             : picture.image().convertToFormat(QImage::Format_RGB32);
    const pixels::ConstView view{image.constBits(), image.bytesPerLine(), image.width(),
                                 image.height()};
    const imagewriters::EncodeResult encoded = imagewriters::encodeBmp(view);
    if (!encoded.ok()) {
        throw forms::Error(forms::err::invalidPicture,
                           QStringLiteral("Cannot save \"%1\" as BMP: %2")
                               .arg(fileName, QString::fromStdString(encoded.error)),
                           source);
    }
    writeWhole(fileName, encoded.bytes, source);
}

// PNG, TIFF, GIF (by the file name's ending) or TGA through the picture saver, between
// a start-up and a shut-down of its own. Its result is checked: a save that failed is
// raised, never passed over.
void saveThroughPictureSaver(const QImage& image, const QString& fileName, bool asTga) {
    std::int32_t token = modGDIPlus::StartUpGDIPlus();
    const modGDIPlus::SaveResult result =
        asTga ? modGDIPlus::SavePictureGDIPlus(image, fileName, modGDIPlus::mimeTypeTga)
              : modGDIPlus::SavePictureGDIPlus(image, fileName);
    modGDIPlus::ShutdownGDIPlus(token);
    if (!result.saved()) {
        throw forms::Error(errorNumberOf(result.status), result.message,
                           QStringLiteral("modGDIPlus"));
    }
}

bool fileExists(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

} // namespace

void FrmVodE::Command3_Click() {
    const forms::AppInfo& application = forms::App();
    // The operation's own error handler: any failing step ends the save here with the
    // error's description and source; the steps after it (list, labels) do not run.
    auto showFailure = [&](const QString& description, const QString& source) {
        forms::MsgBox(description + u' ' + source, forms::mb::okOnly, application.Title);
    };
    try {
        const QString nameText = textProfileName.Text();
        const QString pattern = Combo5.Text();
        const QString name = forms::Trim(nameText);
        if (const std::optional<QString> refusal = fs::materialNameRefusal(name)) {
            forms::MsgBox(*refusal, forms::mb::okOnly, application.Title);
            return;
        }
        const QString fn = fs::fileNameFor(File5.Path(), nameText, pattern);

        if (fileExists(fn)) {
            const QString title = fs::messageTitle(application.Title, application.Major,
                                                   application.Minor, application.Revision);
            if (forms::MsgBox(fs::overwriteQuestion(fn), forms::mb::yesNo, title) !=
                forms::mb::yes) {
                return;
            }
        }
        picSmall.Refresh();

        switch (fs::writerForPattern(pattern)) {
        case fs::Writer::Psd:
            forms::MsgBox(fs::psdMessage, forms::mb::okOnly, application.Title);
            return;
        case fs::Writer::None:
            forms::MsgBox(fs::noWriterMessage(fn, pattern), forms::mb::okOnly, application.Title);
            return;
        case fs::Writer::Bmp:
            saveBmp(picSmall.Image(), fn);
            break;
        case fs::Writer::Jpeg: {
            forms::Variant target(forms::Trim(fn));
            std::int32_t hdc = 0;
            SaveJPG(target, hdc, forms::CLng(picSmall.widthTwips() / forms::twipsPerPixel),
                    forms::CLng(picSmall.heightTwips() / forms::twipsPerPixel));
            break;
        }
        case fs::Writer::Picture:
            saveThroughPictureSaver(picSmall.Image().image(), fn, false);
            break;
        case fs::Writer::Tga:
            saveThroughPictureSaver(picSmall.Image().image(), fn, true);
            break;
        }

        // The new file is listed but neither selected nor opened.
        File5.Refresh();
        Label8(46).setCaption(fs::savedCountCaption(File5.ListCount()));
        forms::Font font = Label2(1).Font();
        font.size = fs::lastSaveFontSize(nameText, pattern);
        Label2(1).setFont(font);
        Label2(1).setCaption(fs::lastSaveText(nameText, pattern));
    } catch (const forms::Error& e) {
        showFailure(e.description, e.source);
    } catch (const std::bad_alloc&) {
        showFailure(forms::standardDescription(forms::err::outOfMemory), application.Title);
    } catch (const std::exception& e) {
        // Nothing may leave the handler into the event loop; say what failed instead.
        showFailure(QString::fromLocal8Bit(e.what()), application.Title);
    }
}

void FrmVodE::SaveJPG(forms::Variant& fn, std::int32_t& /*LHDC*/, std::int32_t /*iwide*/,
                      std::int32_t /*ihite*/) {
    // The values passed in are not used: the pixels and their size come from picSmall
    // itself. (A device context here is an object, not a number, so LHDC stays as the
    // caller passed it.) No error handler: every failure reaches the caller's.
    const forms::DeviceContext dc = picSmall.hDC();
    const std::int32_t iwide = forms::CLng(picSmall.widthTwips() / forms::twipsPerPixel);
    const std::int32_t ihite = forms::CLng(picSmall.heightTwips() / forms::twipsPerPixel);
    const QString fileName = fn.toText();
    try {
        cJPEG jpg;
        jpg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
        jpg.Quality(100);
        jpg.Comment(std::u16string());
        // The encoder copies the pixels now; nothing below reads the picture again.
        jpg.SampleHDC(dc, iwide, ihite);
        const std::string path = localPath(fileName);
        switch (jpg.SaveFileJPG(path)) {
        case 0:
            return;
        case 2: {
            // SaveFileJPG never replaces a file. A file of this name is one the user
            // agreed to replace: the new bytes take its place only once they are whole.
            const std::span<const std::uint8_t> bytes = jpg.EncodeToMemory();
            writeWhole(fileName, bytes, QStringLiteral("SaveJPG"));
            return;
        }
        default:
            throw forms::Error(forms::err::pathNotFound,
                               QStringLiteral("Cannot write \"%1\": not a file name").arg(fileName),
                               QStringLiteral("SaveJPG"));
        }
    } catch (const jpeg::JpegError& e) {
        throw jpeg::toFormsError(e);
    }
}

void FrmVodE::Command3_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {
    // From the first hover on, the tooltip names the program folder for good.
    Command3.setToolTipText(forms::App().Path);
}

void bindFastSave(FrmVodE& window) {
    window.Command3.Click = [&window] { window.Command3_Click(); };
    window.Command3.MouseMove = [&window](std::int16_t button, std::int16_t shift, float x,
                                          float y) {
        window.Command3_MouseMove(button, shift, x, y);
    };
}

} // namespace app
