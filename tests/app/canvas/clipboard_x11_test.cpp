// The real X11 clipboard: a bitmap placed there by another program pastes onto the
// canvas, and the copied material image can be read back by another program.

#include "canvas_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

    forms::testing::ScriptedMessages messages;
    std::optional<forms::ServicesScope> scope;
    std::optional<FrmVodE> window;
    QProcess owner;
    QProcess reader;
};

TEST_F(X11ClipboardTest, ScreenshotPlacedByAnotherProgramPastes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    const QImage shot = positionImage(97, 61);
    ASSERT_TRUE(shot.save(file, "PNG"));

    // -quiet keeps xclip in the foreground, serving the selection until it is ended.
    owner.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          QStringLiteral("image/png"), QStringLiteral("-i"), file});
    ASSERT_TRUE(owner.waitForStarted());
    ASSERT_TRUE(waitFor([] { return forms::Clipboard::GetFormat(2); }));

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

} // namespace
} // namespace app::canvas::testing
