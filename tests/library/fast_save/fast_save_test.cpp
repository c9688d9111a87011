// Fast Save through the main window's button: what reaches the disk, read back by each
// format's own library, and what the list and labels show afterwards.
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "library/fast_save.h"
#include "library/fast_save/jpeg_readback.h"
#include "platform/image_writers/readers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// At most 256 colours (so every lossless format, GIF included, must give it back
// exactly), no symmetry (a flip, a transposition or a channel swap shows), and a size
// that is no multiple of 8 or 16.
QImage indexableImage() {
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb((x % 16) * 16, (y % 16) * 16 + 7, 200 - (x % 16) * 4));
        }
    }
    return image;
}

// Smooth ramps in every direction and channel: what a quality-100 JPEG keeps closely.
QImage smoothImage() {
    QImage image(50, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(20 + 4 * x, 30 + 6 * y, 230 - 2 * x - 3 * y));
        }
    }
    return image;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::uint32_t> rgbOf(const QImage& image) {
    std::vector<std::uint32_t> rgb;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            rgb.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return rgb;
}

// A writer that fails after the question was answered: the file-size limit makes every
// write beyond a few bytes fail, as a full disk would (and works for root as well).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// Answers Yes to questions and OK to the rest, and keeps every prompt: the failure
// messages name the file and the cause in the writers' own words.
class AnsweringMessages : public forms::MessageService {
public:
    int msgBox(const QString& prompt, int buttons, const QString&) override {
        prompts.push_back(prompt);
        return (buttons & 7) == forms::mb::yesNo ? forms::mb::yes : forms::mb::ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override {
        ADD_FAILURE() << "unexpected input box";
        return {};
    }
    QStringList prompts;
};

// Every pattern that writes, with the file's library reading it back (JPEG by
// libjpeg-turbo, the others by libpng, libtiff, giflib, Qt's BMP reader and a plain TGA
// reader).
struct Format {
    const char* pattern;
    testreaders::Decoded (*read)(const std::string&); // nullptr: JPEG
};
const Format writingFormats[] = {
    {"*.jpg", nullptr},
    {"*.jpeg", nullptr},
    {"*.png", testreaders::readPng},
    {"*.tif", testreaders::readTiff},
    {"*.gif", testreaders::readGif},
    {"*.bmp", testreaders::readBmp},
    {"*.tga", testreaders::readTga},
};

QString extensionOf(const Format& format) {
    return QString::fromUtf8(format.pattern + 1);
}

// The size of the picture in a file, read by the format's own library; -1 when unreadable.
QSize pictureSizeIn(const Format& format, const QString& file) {
    if (!format.read) {
        const jpegcheck::Decoded back = jpegcheck::decode(readAll(file));
        return back.ok ? QSize(back.width, back.height) : QSize(-1, -1);
    }
    const testreaders::Decoded back = format.read(file.toStdString());
    return back.error.empty() ? QSize(back.width, back.height) : QSize(-1, -1);
}

class FastSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedApp = forms::App();
        forms::App().Title = QStringLiteral("Rarevo Rizovev Ivorovi");
        forms::App().Path = QStringLiteral("/opt/rarevo");
        bindFastSave(window);
        window.File5.setPath(folder.path());
        window.File5.setPattern(QStringLiteral("*.*"));
        setName(QStringLiteral("Art_12"));
        setMaterial(indexableImage());
        markLabels();
    }
    // What a save must leave alone when it fails (set again after pointing the file list
    // at another folder, whose count the caption then shows).
    void markLabels() {
        window.Label2(1).setCaption(QStringLiteral("Materials/Image Name"));
        window.Label8(46).setCaption(QStringLiteral("7 Files"));
        forms::Font font = window.Label2(1).Font();
        font.size = 9;
        window.Label2(1).setFont(font);
    }
    void TearDown() override { forms::App() = savedApp; }

    void setName(const QString& name) { window.textProfileName.setText(name); }
    void setPattern(const QString& pattern) { window.Combo5.setText(pattern); }
    void setMaterial(const QImage& image) {
        window.picSmall.setAutoSize(true);
        window.picSmall.setPicture(forms::Picture(image));
        ASSERT_EQ(window.picSmall.Image().image().convertToFormat(QImage::Format_RGB32), image);
    }
    void fastSave() { window.Command3.userClick(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList filesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // The list and labels as they were before the save.
    void expectLabelsUntouched() {
        EXPECT_EQ(window.Label2(1).Caption(), QStringLiteral("Materials/Image Name"));
        EXPECT_EQ(window.Label2(1).Font().size, 9);
        EXPECT_EQ(window.Label8(46).Caption(), QStringLiteral("7 Files"));
    }

    forms::testing::ScriptedServices fake;
    FrmVodE window;
    QTemporaryDir folder;
    forms::AppInfo savedApp;
};

struct LosslessCase {
    const char* pattern;
    const char* file;
    testreaders::Decoded (*read)(const std::string&);
};

TEST_F(FastSave, EveryLosslessFormatReadsBackExactlyByItsOwnLibrary) {
    const LosslessCase cases[] = {
        {"*.png", "Art_12.png", testreaders::readPng},
        {"*.tif", "Art_12.tif", testreaders::readTiff},
        {"*.gif", "Art_12.gif", testreaders::readGif},
        {"*.bmp", "Art_12.bmp", testreaders::readBmp},
        {"*.tga", "Art_12.tga", testreaders::readTga},
    };
    const QImage image = indexableImage();
    int saved = 0;
    for (const LosslessCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        setPattern(QString::fromUtf8(c.pattern));
        fastSave();
        ++saved;
        const testreaders::Decoded back = c.read(path(QString::fromUtf8(c.file)).toStdString());
        ASSERT_EQ(back.error, "");
        EXPECT_EQ(back.width, image.width());
        EXPECT_EQ(back.height, image.height());
        EXPECT_EQ(back.rgb, rgbOf(image));
        // The list is read again and counted (the pattern *.* shows every file).
        EXPECT_EQ(window.Label8(46).Caption(), QString::number(saved) + QStringLiteral(" Files"));
        EXPECT_EQ(window.Label2(1).Caption(),
                  QStringLiteral("Last Save: ") + QString::fromUtf8(c.file));
        EXPECT_EQ(window.Label2(1).Font().size, 10);
    }
    // The new files are listed but none is selected.
    EXPECT_EQ(window.File5.ListCount(), saved);
    EXPECT_EQ(window.File5.ListIndex(), -1);
    EXPECT_EQ(filesInFolder().size(), saved) << "no temporary file is left behind";
}

// The largest difference of any channel of any pixel; INT_MAX when the sizes differ.
int largestDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) {
        return INT_MAX;
    }
    int worst = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb a = got.pixel(x, y);
            const QRgb b = want.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return worst;
}

// Whatever Fast Save writes opens again: a click on the new file in the file list shows
// it as the canvas, the material image and the thumbnail, with the pixels that were
// saved (JPEG within its loss; the lossless formats exactly).
TEST_F(FastSave, EverySavedFileOpensAgainFromTheFileList) {
    struct Case {
        const char* pattern;
        QImage material;
        int tolerance;
    };
    const Case cases[] = {
        {"*.jpg", smoothImage(), 6},    {"*.jpeg", smoothImage(), 6},
        {"*.png", indexableImage(), 0}, {"*.tif", indexableImage(), 0},
        {"*.bmp", indexableImage(), 0}, {"*.gif", indexableImage(), 0},
        {"*.tga", indexableImage(), 0},
    };
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(qRgb(1, 2, 3));
    const forms::Picture before(small);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        setMaterial(c.material);
        setPattern(QString::fromUtf8(c.pattern));
        // The list shows the pattern's files, as choosing the pattern makes it.
        window.File5.setPattern(QString::fromUtf8(c.pattern));
        fastSave();
        const QString name = QStringLiteral("Art_12") + QString::fromUtf8(c.pattern + 1);
        // Every box that the open fills shows another picture before the click.
        window.picSmall.setPicture(before);
        window.PicImage.setPicture(before);
        window.Image1.setPicture(before);
        window.setPicture(before);

        std::int32_t entry = 0;
        while (entry < window.File5.ListCount() && window.File5.List(entry) != name) {
            ++entry;
        }
        ASSERT_LT(entry, window.File5.ListCount()) << "not listed: " << name.toStdString();
        window.File5.userSelected(entry);

        EXPECT_EQ(window.PubPath.toText(), path(name));
        EXPECT_LE(largestDifference(window.picSmall.Picture().image(), c.material), c.tolerance)
            << "material image";
        EXPECT_LE(largestDifference(window.PicImage.Picture().image(), c.material), c.tolerance)
            << "canvas holder";
        EXPECT_LE(largestDifference(window.Picture().image(), c.material), c.tolerance) << "canvas";
        EXPECT_LE(largestDifference(window.Image1.Picture().image(), c.material), c.tolerance)
            << "thumbnail";
    }
}

TEST_F(FastSave, JpegIsQuality100With420SamplingNoCommentAndThePreviewsPixels) {
    const QImage image = smoothImage();
    setMaterial(image);
    for (const char* pattern : {"*.jpg", "*.jpeg"}) {
        SCOPED_TRACE(pattern);
        setPattern(QString::fromUtf8(pattern));
        fastSave();
        const QString file = path(QStringLiteral("Art_12") + QString::fromUtf8(pattern + 1));
        const jpegcheck::Decoded back = jpegcheck::decode(readAll(file));
        ASSERT_TRUE(back.ok) << back.message;
        EXPECT_EQ(back.warnings, 0);
        EXPECT_EQ(back.width, image.width());
        EXPECT_EQ(back.height, image.height());
        ASSERT_EQ(back.components, 3);
        EXPECT_EQ(back.sampling[0][0], 2);
        EXPECT_EQ(back.sampling[0][1], 2);
        for (int c = 1; c < 3; ++c) {
            EXPECT_EQ(back.sampling[c][0], 1);
            EXPECT_EQ(back.sampling[c][1], 1);
        }
        EXPECT_TRUE(back.allQuantisersAreOne) << "quality 100";
        EXPECT_EQ(back.commentSegments, 0);
        // Pixel by pixel close to the preview: a swapped channel or a flip is far off.
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = image.pixel(x, y);
                const std::uint8_t* got = &back.rgb[(std::size_t(y) * image.width() + x) * 3];
                worst = std::max({worst, std::abs(got[0] - qRed(want)),
                                  std::abs(got[1] - qGreen(want)), std::abs(got[2] - qBlue(want))});
            }
        }
        EXPECT_LE(worst, 6);
        EXPECT_EQ(window.Label2(1).Caption(),
                  QStringLiteral("Last Save: Art_12") + QString::fromUtf8(pattern + 1));
    }
}

TEST_F(FastSave, NoKeepsTheExistingFileByteForByte) {
    setPattern(QStringLiteral("*.jpg"));
    const QString file = path(QStringLiteral("Art_12.jpg"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older material image");
    }
    fake.messages.expectMsgBox(
        QStringLiteral("File exists! Overwrite ") + file + QStringLiteral("?"), forms::mb::no);
    fastSave();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].buttons & 7, forms::mb::yesNo);
    EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("Rarevo Rizovev Ivorovi Version 1.0.0"));
    EXPECT_EQ(readAll(file), QByteArray("an older material image"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Art_12.jpg")});
    expectLabelsUntouched();
}

TEST_F(FastSave, YesReplacesAReadOnlyFileInEveryFormat) {
    for (const Format& format : writingFormats) {
        SCOPED_TRACE(format.pattern);
        setPattern(QString::fromUtf8(format.pattern));
        const QString file = path(QStringLiteral("Art_12") + extensionOf(format));
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older material image");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        fake.messages.expectMsgBox(
            QStringLiteral("File exists! Overwrite ") + file + QStringLiteral("?"), forms::mb::yes);
        fastSave();
        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(pictureSizeIn(format, file), QSize(37, 23));
        EXPECT_EQ(window.Label2(1).Caption(),
                  QStringLiteral("Last Save: Art_12") + extensionOf(format));
    }
    EXPECT_EQ(filesInFolder().size(), std::size(writingFormats)) << "no temporary file is left";
}

TEST_F(FastSave, AFailingWriterKeepsTheOldFileAndTheLabelsAndSaysWhatFailed) {
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    for (const Format& format : writingFormats) {
        SCOPED_TRACE(format.pattern);
        setPattern(QString::fromUtf8(format.pattern));
        const QString file = path(QStringLiteral("Art_12") + extensionOf(format));
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        messages.prompts.clear();
        {
            const FileSizeLimit limit(16);
            fastSave();
        }
        ASSERT_EQ(messages.prompts.size(), 2) << messages.prompts.join(u'|').toStdString();
        EXPECT_TRUE(messages.prompts[0].startsWith(QStringLiteral("File exists! Overwrite ")));
        const QString failure = messages.prompts[1];
        EXPECT_TRUE(failure.contains(file)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("File too large"))) << failure.toStdString();
        EXPECT_EQ(readAll(file), QByteArray("old"));
        expectLabelsUntouched();
    }
    // Nothing but the old files: no temporary file is left.
    EXPECT_EQ(filesInFolder().size(), std::size(writingFormats));
}

// A name the file system refuses is a failure the user can act on: every writer says so
// in words and names the file, and nothing is written.
TEST_F(FastSave, ANameTooLongForTheFileSystemIsToldInWordsWithTheFileName) {
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    setName(QStringLiteral("Art_") + QString(260, u'n'));
    for (const Format& format : writingFormats) {
        SCOPED_TRACE(format.pattern);
        setPattern(QString::fromUtf8(format.pattern));
        messages.prompts.clear();
        fastSave();
        const QString file =
            path(QStringLiteral("Art_") + QString(260, u'n') + extensionOf(format));
        ASSERT_EQ(messages.prompts.size(), 1) << messages.prompts.join(u'|').toStdString();
        const QString failure = messages.prompts[0];
        EXPECT_TRUE(failure.contains(QStringLiteral("\"") + file + QStringLiteral("\"")))
            << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("the name is too long for the file system")))
            << failure.toStdString();
        expectLabelsUntouched();
    }
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// A name of 255 bytes, the most a file system takes, is saved in every format; one byte
// more is told as too long, and nothing is written. Bytes count, not characters: the
// names are mostly two-byte characters.
TEST_F(FastSave, ANameOf255BytesIsSavedInEveryFormatAndOneOf256IsTooLong) {
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    const auto nameOfBytes = [](qsizetype bytes) {
        QString name = QStringLiteral("Art_");
        while (name.toUtf8().size() + 2 <= bytes) {
            name += QChar(0x00E9); // é
        }
        if (name.toUtf8().size() < bytes) {
            name += u'n';
        }
        return name;
    };
    for (const Format& format : writingFormats) {
        SCOPED_TRACE(format.pattern);
        setPattern(QString::fromUtf8(format.pattern));
        const qsizetype extensionBytes = extensionOf(format).size();
        const QString tooLong = nameOfBytes(256 - extensionBytes);
        ASSERT_EQ((tooLong + extensionOf(format)).toUtf8().size(), 256);
        messages.prompts.clear();
        setName(tooLong);
        fastSave();
        ASSERT_EQ(messages.prompts.size(), 1) << messages.prompts.join(u'|').toStdString();
        EXPECT_TRUE(messages.prompts[0].contains(QStringLiteral("\"") +
                                                 path(tooLong + extensionOf(format)) +
                                                 QStringLiteral("\": the name is too long")))
            << messages.prompts[0].toStdString();
        expectLabelsUntouched();
        EXPECT_TRUE(filesInFolder().isEmpty());
    }
    for (const Format& format : writingFormats) {
        SCOPED_TRACE(format.pattern);
        setPattern(QString::fromUtf8(format.pattern));
        const QString name = nameOfBytes(255 - extensionOf(format).size());
        const QString file = name + extensionOf(format);
        ASSERT_EQ(file.toUtf8().size(), 255);
        messages.prompts.clear();
        setName(name);
        fastSave();
        EXPECT_TRUE(messages.prompts.isEmpty()) << messages.prompts.join(u'|').toStdString();
        EXPECT_EQ(pictureSizeIn(format, path(file)), QSize(37, 23));
        EXPECT_EQ(window.Label2(1).Caption(), QStringLiteral("Last Save: ") + file);
    }
    EXPECT_EQ(filesInFolder().size(), std::size(writingFormats)) << "no temporary file is left";
}

TEST_F(FastSave, AFolderThatTakesNoFilesIsReportedAndNothingChanges) {
    // A folder removed after it was listed: the save cannot create its file.
    setPattern(QStringLiteral("*.png"));
    const QString gone = path(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    window.File5.setPath(gone);
    markLabels();
    ASSERT_TRUE(QDir().rmdir(gone));
    const QString file = gone + QStringLiteral("/Art_12.png");
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    fastSave();
    ASSERT_EQ(messages.prompts.size(), 1);
    EXPECT_TRUE(messages.prompts[0].contains(file)) << messages.prompts[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    expectLabelsUntouched();
}

TEST_F(FastSave, AnEncoderErrorIsShownWithItsSourceAndNothingIsWritten) {
    // An empty material image: the encoder has nothing to sample and refuses to save.
    window.picSmall.setAutoSize(false);
    window.picSmall.setWidth(0);
    ASSERT_EQ(window.picSmall.Width(), 0);
    setPattern(QStringLiteral("*.jpg"));
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    fastSave();
    ASSERT_EQ(messages.prompts.size(), 1);
    EXPECT_TRUE(messages.prompts[0].endsWith(QStringLiteral(" cJPEG")))
        << messages.prompts[0].toStdString();
    EXPECT_TRUE(filesInFolder().isEmpty());
    expectLabelsUntouched();
}

TEST_F(FastSave, PsdAsksFirstThenRefusesAndWritesNothing) {
    setPattern(QStringLiteral("*.psd"));
    fake.messages.expectMsgBox(QStringLiteral("Cannot save .psd format"));
    fastSave();
    EXPECT_TRUE(filesInFolder().isEmpty());
    expectLabelsUntouched();

    // With a file of that name, the overwrite question comes first; Yes changes nothing.
    const QString file = path(QStringLiteral("Art_12.psd"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("layers");
    }
    fake.messages.expectMsgBox(
        QStringLiteral("File exists! Overwrite ") + file + QStringLiteral("?"), forms::mb::yes);
    fake.messages.expectMsgBox(QStringLiteral("Cannot save .psd format"));
    fastSave();
    EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("Rarevo Rizovev Ivorovi"));
    EXPECT_EQ(readAll(file), QByteArray("layers"));
    expectLabelsUntouched();
}

TEST_F(FastSave, APatternWithoutAWriterSaysSoInsteadOfPretendingToSave) {
    // Upper case is no pattern of ours: nothing is written, and the labels do not claim
    // a save. The message shows the name as joined, here at the root folder.
    for (const char* folderPath : {"", "/"}) {
        const QString folderText = *folderPath ? QString::fromUtf8(folderPath) : folder.path();
        SCOPED_TRACE(folderText.toStdString());
        window.File5.setPath(folderText);
        markLabels();
        setPattern(QStringLiteral("*.JPG"));
        const QString expectedFile =
            *folderPath ? QStringLiteral("/Art_12.JPG") : path(QStringLiteral("Art_12.JPG"));
        fake.messages.expectMsgBox(
            QStringLiteral("Cannot save \"") + expectedFile +
            QStringLiteral("\": no picture writer for the pattern \"*.JPG\""));
        fastSave();
        EXPECT_FALSE(QFileInfo::exists(expectedFile));
        expectLabelsUntouched();
    }
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(FastSave, NamesThatWouldLeaveTheFolderOrBeHiddenAreRefusedBeforeAnythingIsAsked) {
    const QString inner = path(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(inner));
    // A file the refused names would reach: it must be neither asked about nor replaced.
    {
        QFile old(inner + QStringLiteral("/Art_12.png"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    AnsweringMessages messages;
    const forms::ServicesScope scope(forms::Services{.messages = &messages});
    setPattern(QStringLiteral("*.png"));
    const QString leaves = QStringLiteral("Cannot save: the material name");
    // An empty or blank name would give a file named ".png", which no list shows; so
    // would any name that begins with ".".
    const QString empty = QStringLiteral("Enter material name before saving");
    const QString hidden = QStringLiteral("\" begins with \".\"; the file would be hidden");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("sub/Art_12"), leaves},
        {QStringLiteral(" .. "), leaves},
        {QStringLiteral("."), leaves},
        {QStringLiteral("Art") + QChar(u'\0'), leaves},
        {QString(), empty},
        {QStringLiteral("   "), empty},
        {QStringLiteral(".hidden"), leaves + QStringLiteral(" \".hidden") + hidden},
        {QStringLiteral("..x"), leaves + QStringLiteral(" \"..x") + hidden},
        {QStringLiteral(" ..x"), leaves + QStringLiteral(" \"..x") + hidden},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name.toStdString());
        messages.prompts.clear();
        setName(name);
        fastSave();
        ASSERT_EQ(messages.prompts.size(), 1);
        EXPECT_TRUE(messages.prompts[0].startsWith(message)) << messages.prompts[0].toStdString();
        expectLabelsUntouched();
    }
    EXPECT_EQ(readAll(inner + QStringLiteral("/Art_12.png")), QByteArray("old"));
    EXPECT_EQ(QDir(inner).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(filesInFolder(), QStringList());
}

TEST_F(FastSave, ATrailingBlankStaysInTheLabelButNotInTheFileName) {
    setName(QStringLiteral("Art_123456789 "));
    setPattern(QStringLiteral("*.jpg"));
    fastSave();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Art_123456789.jpg"))));
    EXPECT_EQ(window.Label2(1).Caption(), QStringLiteral("Last Save: Art_123456789 .jpg"));
    EXPECT_EQ(window.Label2(1).Font().size, 10); // 18 characters with the blank

    setName(QStringLiteral("Art_1234567890 "));
    fastSave();
    EXPECT_EQ(window.Label2(1).Caption(), QStringLiteral("Last Save: Art_1234567890 .jpg"));
    EXPECT_EQ(window.Label2(1).Font().size, 8); // 19
}

TEST_F(FastSave, TheCountCaptionCountsTheListedFilesAlwaysInThePlural) {
    window.File5.setPattern(QStringLiteral("*.png"));
    setPattern(QStringLiteral("*.png"));
    fastSave();
    EXPECT_EQ(window.Label8(46).Caption(), QStringLiteral("1 Files"));
    setName(QStringLiteral("Art_13"));
    fastSave();
    EXPECT_EQ(window.Label8(46).Caption(), QStringLiteral("2 Files"));
    // A file the list's pattern does not show is written but not counted.
    setPattern(QStringLiteral("*.bmp"));
    fastSave();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Art_13.bmp"))));
    EXPECT_EQ(window.Label8(46).Caption(), QStringLiteral("2 Files"));
}

TEST_F(FastSave, HoveringTheButtonShowsTheProgramFolderForGood) {
    ASSERT_EQ(window.Command3.ToolTipText(),
              QStringLiteral("Fast Save: Save material sample to current path"));
    window.Command3.userMouseMove(0, 0, QPointF(3, 3));
    EXPECT_EQ(window.Command3.ToolTipText(), QStringLiteral("/opt/rarevo"));
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST(FastSaveWiring, TheMainWindowIsWiredWhenItIsBuilt) {
    forms::testing::ScriptedServices fake;
    FrmVodE& window = FrmVodE::instance();
    EXPECT_TRUE(window.Command3.Click);
    EXPECT_TRUE(window.Command3.MouseMove);
    FrmVodE::discardInstance();
}

} // namespace
} // namespace app
