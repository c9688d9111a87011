#pragma once

// A main window built afresh for each test, with scripted services (an unexpected
// message box fails the test) and a program folder of the test's own.

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace app {

// Reads the private members of the window.
struct FrmVodEInspector {
    static const fxpanel::BitmapBits& bmPic1(const FrmVodE& w) { return w.m_fx.bmPic1; }
    static const fxpanel::BitmapBits& bmPicImage(const FrmVodE& w) { return w.m_fx.bmPicImage; }
    static fxpanel::BitmapBits& bmPicImageToChange(FrmVodE& w) { return w.m_fx.bmPicImage; }
    static const fxpanel::PanelState& fx(const FrmVodE& w) { return w.m_fx; }
};

// Runs the action and waits for the one Resize it causes (the window system gives a
// maximized window its size later).
inline void waitForResize(FrmVodE& w, const std::function<void()>& action) {
    int resized = 0;
    const forms::Event resize = w.Resize;
    w.Resize = [&] {
        ++resized;
        resize();
    };
    action();
    QDeadlineTimer deadline(3000);
    while (resized == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    w.Resize = resize;
    ASSERT_EQ(resized, 1);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_savedPath = forms::App().Path;
        m_savedCwd = QDir::currentPath();
        forms::App().Path = m_folder.path();
        forms::setUnhandledErrorHook(
            [](const forms::Error& e) { ADD_FAILURE() << "unhandled error " << e.number; });
    }
    void TearDown() override {
        FrmVodE::discardInstance();
        forms::setEndHook({});
        forms::resumeEventsForTesting(); // a test may have ended the program
        forms::setUnhandledErrorHook({});
        forms::App().Path = m_savedPath;
        QDir::setCurrent(m_savedCwd);
    }

    // A file below the program folder; its folders are made as needed. Pictures are
    // small JPEGs.
    QString addFile(const QString& relative) {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (relative.endsWith(QStringLiteral(".jpg"))) {
            QImage img(6, 5, QImage::Format_RGB32);
            img.fill(Qt::red);
            img.save(path, "JPEG");
        } else {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        return path;
    }
    QString folder() const { return m_folder.path(); }

    forms::testing::ScriptedServices m_services;

private:
    QTemporaryDir m_folder;
    QString m_savedPath;
    QString m_savedCwd;
};

} // namespace app
