// The real X11 clipboard: a bitmap placed there by another program pastes onto the
// canvas, and the copied material image can be read back by another program.

#include "canvas_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <string>

namespace app::canvas::testing {
namespace {

// Runs the event loop until the condition holds or the time is up; the clipboard owner
// must answer requests meanwhile.
template <class Condition> bool waitFor(Condition condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

class X11ClipboardTest : public ::testing::Test {
protected:
    X11ClipboardTest() {
        // The real clipboard and yield; only the message boxes are scripted.
        forms::Services replacement;
        replacement.messages = &messages;
        scope.emplace(replacement);
        window.emplace();
        window->picSmall.setAutoSize(true);
    }
    ~X11ClipboardTest() override {
        for (QProcess* p : {&owner, &reader}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    // Another program owns the clipboard, offering `shot` as a PNG.
    void offerPng(const QImage& shot) {
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        ASSERT_TRUE(shot.save(file, "PNG"));
        // -quiet keeps xclip in the foreground, serving the selection until it is ended.
        owner.start(QStringLiteral("xclip"),
                    {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                     QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
                     QStringLiteral("-i"), file});
        ASSERT_TRUE(owner.waitForStarted());
        ASSERT_TRUE(waitFor([] { return forms::Clipboard::GetFormat(2); }));
    }

    QTemporaryDir dir;
    forms::testing::ScriptedMessages messages;
    std::optional<forms::ServicesScope> scope;
    std::optional<FrmVodE> window;
    QProcess owner;
    QProcess reader;
};

TEST_F(X11ClipboardTest, ScreenshotPlacedByAnotherProgramPastes) {
    const QImage shot = positionImage(97, 61);
    ASSERT_NO_FATAL_FAILURE(offerPng(shot));

    window->Command5.userClick();

    EXPECT_EQ(window->PicImage.Picture().image(), shot);
    EXPECT_EQ(window->Picture().image(), shot);
    EXPECT_EQ(window->picSmall.Picture().image(), shot);
    EXPECT_EQ(window->ClipwasLast, forms::True);
}

TEST_F(X11ClipboardTest, CopiedMaterialImageReachesAnotherProgram) {
    const QImage material = positionImage(53, 37);
    window->picSmall.setPicture(forms::Picture(material));

    window->Command12.userClick();

    reader.start(QStringLiteral("xclip"),
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                  QStringLiteral("-t"), QStringLiteral("image/png")});
    ASSERT_TRUE(reader.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return reader.state() == QProcess::NotRunning; }));
    const QImage received = QImage::fromData(reader.readAllStandardOutput(), "PNG");
    ASSERT_FALSE(received.isNull()) << reader.readAllStandardError().toStdString();
    EXPECT_EQ(received.convertToFormat(QImage::Format_RGB32), material);
}

// The program's limits on pictures, smaller than its own so the pictures stay small, and
// Qt's allocation limit below every picture here: the paste must decode within the
// program's limits, whatever Qt's are.
struct LimitCase {
    int width;
    int height;
    bool taken;
};

class X11ClipboardLimitTest : public X11ClipboardTest,
                              public ::testing::WithParamInterface<LimitCase> {
protected:
    X11ClipboardLimitTest() {
        forms::PictureLimits limits = savedLimits;
        limits.maxSide = 10000;
        limits.maxPixels = 1000 * 1000;
        forms::setPictureLimits(limits);
        QImageReader::setAllocationLimit(1);
    }
    ~X11ClipboardLimitTest() override {
        forms::setPictureLimits(savedLimits);
        QImageReader::setAllocationLimit(savedAllocationLimit);
    }

    const forms::PictureLimits savedLimits = forms::pictureLimits();
    const int savedAllocationLimit = QImageReader::allocationLimit();
};

TEST_P(X11ClipboardLimitTest, PasteTakesPicturesWithinTheProgramsLimits) {
    const LimitCase c = GetParam();
    const QImage before = positionImage(30, 20).mirrored(true, false);
    forms::PictureBox* boxes[] = {&window->PicImage, &window->Picture1, &window->Picture3,
                                  &window->Pic1, &window->picSmall};
    for (forms::PictureBox* box : boxes) {
        box->setPicture(forms::Picture(before));
    }
    window->setPicture(forms::Picture(before));

    const QImage shot = positionImage(c.width, c.height);
    ASSERT_NO_FATAL_FAILURE(offerPng(shot));
    if (!c.taken) {
        messages.expectMsgBox(QStringLiteral("The picture is %1 x %2 pixels; the largest picture "
                                             "the program takes is 10000 pixels a side and "
                                             "1000000 pixels in all.")
                                  .arg(c.width)
                                  .arg(c.height));
    }

    window->Command5.userClick();

    const QImage expected = c.taken ? shot : before;
    for (forms::PictureBox* box : boxes) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_EQ(box->Picture().image(), expected);
    }
    EXPECT_EQ(window->Picture().image(), expected);
    EXPECT_EQ(window->ClipwasLast, c.taken ? forms::True : forms::False);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, X11ClipboardLimitTest,
    ::testing::Values(LimitCase{1000, 1000, true},  // as many pixels as the limit
                      LimitCase{10000, 100, true},  // the longest side, and as many pixels
                      LimitCase{10001, 1, false},   // a side one pixel too long
                      LimitCase{101, 9901, false}), // 1000001 pixels
    [](const ::testing::TestParamInfo<LimitCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

} // namespace
} // namespace app::canvas::testing
