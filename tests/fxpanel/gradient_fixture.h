#pragma once

// A main window over scripted services for the gradient handlers, with helpers that
// give the three gradient boxes one size and plain pictures, and read the canvas.

#include "app/app_fixture.h"
#include "app/frmvode.h"
#include "forms/testing/scripted_services.h"

#include <QImage>
#include <gtest/gtest.h>

namespace app::testing {

inline QImage plainImage(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class GradientWindowTest : public ::testing::Test {
protected:
    GradientWindowTest() {
        forms::setUnhandledErrorHook(
            [](const forms::Error& e) { ADD_FAILURE() << "unhandled error " << e.what(); });
    }
    ~GradientWindowTest() override { forms::setUnhandledErrorHook({}); }

    // The three boxes draw exactly width x height pixels; the base and the gradient
    // picture are plain colours of that size.
    void setPictures(int width, int height, QRgb base, QRgb gradient) {
        for (forms::PictureBox* box : {&w.pic1grad, &w.pic2grad, &w.picDest}) {
            box->setClientPixelSize(width, height);
        }
        w.pic1grad.setPicture(forms::Picture(plainImage(width, height, base)));
        w.pic2grad.setPicture(forms::Picture(plainImage(width, height, gradient)));
    }
    // The canvas holder's picture, which every render replaces with the blend.
    QImage canvas() const { return w.PicImage.Picture().image(); }
    int canvasRed(int x, int y) const { return qRed(canvas().pixel(x, y)); }

    forms::testing::ScriptedServices fake;
    FrmVodE w;
};

} // namespace app::testing
