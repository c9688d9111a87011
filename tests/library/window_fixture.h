#pragma once

// A main window over scripted services (an unexpected message box fails the test) with
// a program folder of the test's own, and helpers that make small library folders.

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace app::testing {

class LibraryWindowTest : public ::testing::Test {
protected:
    LibraryWindowTest() {
        m_savedPath = forms::App().Path;
        forms::App().Path = m_root.path();
        forms::setUnhandledErrorHook(
            [](const forms::Error& e) { ADD_FAILURE() << "unhandled error " << e.what(); });
        m_window = std::make_unique<FrmVodE>();
    }
    ~LibraryWindowTest() override {
        m_window.reset();
        forms::setUnhandledErrorHook({});
        forms::App().Path = m_savedPath;
    }

    FrmVodE& w() { return *m_window; }
    QString root() const { return m_root.path(); }
    QString pathOf(const QString& relative) const { return m_root.filePath(relative); }

    QString makeFolder(const QString& relative) {
        EXPECT_TRUE(QDir(m_root.path()).mkpath(relative));
        return pathOf(relative);
    }
    // A JPEG of the given size (an asymmetric two-colour picture) below the program folder.
    QString addImage(const QString& relative, int width = 6, int height = 5) {
        const QString path = pathOf(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 255));
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 3; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    QString addFile(const QString& relative, const QByteArray& bytes) {
        const QString path = pathOf(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Points the folder list at a folder below the program folder (raises Dir5_Change).
    void goTo(const QString& relative) { w().Dir5.setPath(pathOf(relative)); }

    forms::testing::ScriptedServices fake;

private:
    QTemporaryDir m_root;
    QString m_savedPath;
    std::unique_ptr<FrmVodE> m_window;
};

} // namespace app::testing
