#pragma once

// A main window over scripted services (an unexpected dialog or message box fails the
// test), built from its design rows and not yet loaded.

#include "app/app_fixture.h"
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"

#include <QImage>
#include <gtest/gtest.h>

namespace app::panels::testing {

// A small picture whose left half is red and right half blue, so a copy that lost its
// place or its colours shows.
inline forms::Picture twoColourPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = width / 2; x < width; ++x) {
            line[x] = qRgb(0, 0, 255);
        }
    }
    return forms::Picture(image);
}

class PanelsFixture : public ::testing::Test {
protected:
    forms::testing::ScriptedServices fake;
    FrmVodE window;
};

} // namespace app::panels::testing
