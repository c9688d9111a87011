// The gradients at screen size, each run in turn with its reference within one iteration
// (the machine is shared: a busy moment slows both alike), compared by the medians of
// their per-iteration times:
//   - one image-gradient render of a 1920 x 1080 picture over the whole width (about
//     1900 slices 8 pixels wide): at most 100 x a memcpy of the picture; over the whole
//     height (about 1080 slices 5 rows high): at most 30 x;
//   - a click on the horizontal direction button (three stretches, two or three renders):
//     at most 3 renders plus 15 x memcpy; click_x is (click - 3 renders) / memcpy;
//   - a form-gradient paint over a 1920 x 1040 window, bands by row (1024) and by column
//     (1524): at most 20 x the same bands filled straight into an image.
// Run: build/bench/gradients/gradients_bench

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "fxpanel/core/form_gradient_rules.h"
#include "screenshot.h"
#include "timing.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

using benchtiming::median;
using benchtiming::threadSeconds;

using benchpictures::screenshot;

// A memcpy of one picture of width x height between buffers touched beforehand.
struct Memcpy {
    Memcpy(int width, int height)
        : bytes(std::size_t(width) * height * 4), src(bytes, 1), dst(bytes, 0) {}
    void run() {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    std::size_t bytes;
    std::vector<unsigned char> src;
    std::vector<unsigned char> dst;
};

template <class F> double timed(F&& f) {
    const double t0 = threadSeconds();
    f();
    return threadSeconds() - t0;
}

struct Window {
    forms::testing::ScriptedServices fake;
    app::FrmVodE w;
};

// The three gradient boxes holding a 1920 x 1080 base and a gradient picture, rendered
// once in `direction` with the ramp over the whole length. The gradient picture has the
// boxes' size, or (`designSize`) the size of the default black one, 728 x 410, which
// every render of the first redraw after a paste stretches again.
void prepareImageGradient(app::FrmVodE& w, std::int16_t direction, bool designSize = false) {
    for (forms::PictureBox* box : {&w.pic1grad, &w.pic2grad, &w.picDest}) {
        box->setClientPixelSize(1920, 1080);
    }
    w.pic1grad.setPicture(forms::Picture(screenshot(1920, 1080, 0)));
    w.pic2grad.setPicture(designSize ? forms::Picture(screenshot(728, 410, 0x5A5A5A))
                                     : forms::Picture(screenshot(1920, 1080, 0x5A5A5A)));
    w.cmdGradV_Click(direction);
}

void imageGradientRender(benchmark::State& state) {
    const auto direction = static_cast<std::int16_t>(state.range(0));
    Window b;
    prepareImageGradient(b.w, direction, state.range(1) == 1);
    Memcpy reference(1920, 1080);
    std::vector<double> ours, copies;
    for (auto _ : state) {
        copies.push_back(timed([&] { reference.run(); }));
        ours.push_back(timed([&] { b.w.RenderGradientBlend(); }));
    }
    state.counters["x_memcpy"] = median(ours) / median(copies);
    state.counters["render_ms"] = median(ours) * 1e3;
}
BENCHMARK(imageGradientRender)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"direction", "design_size_gradient"})
    ->Unit(benchmark::kMillisecond);

void imageGradientClick(benchmark::State& state) {
    Window b;
    prepareImageGradient(b.w, 0);
    Memcpy reference(1920, 1080);
    std::vector<double> clicks, renders, copies;
    for (auto _ : state) {
        copies.push_back(timed([&] { reference.run(); }));
        renders.push_back(timed([&] { b.w.RenderGradientBlend(); }));
        clicks.push_back(timed([&] { b.w.cmdGradV(0).userClick(); }));
    }
    state.counters["click_x"] = (median(clicks) - 3 * median(renders)) / median(copies);
    state.counters["click_renders"] = median(clicks) / median(renders);
}
BENCHMARK(imageGradientClick)->Unit(benchmark::kMillisecond);

// The same bands as the paint, filled straight into an image: the colour of each band
// computed as the paint does, then its pixels written with std::fill_n.
struct BandFill {
    BandFill(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(0xFF070707u);
        pixels = reinterpret_cast<quint32*>(image.bits());
        stride = image.bytesPerLine() / 4;
    }
    void fill(int x0, int y0, int x1, int y1, quint32 color) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, image.width() - 1);
        y1 = std::min(y1, image.height() - 1);
        for (int y = y0; y <= y1; ++y) {
            std::fill_n(pixels + std::ptrdiff_t(y) * stride + x0, x1 - x0 + 1, color);
        }
    }
    quint32 color(double line) const {
        const auto c = [&](std::int16_t start, double step) {
            return fxpanel::composedComponent(
                fxpanel::bandComponent(start, line, step).value_or(0));
        };
        return 0xFF000000u | quint32(c(145, 144 / 1024.0)) << 16 | quint32(c(6, 5 / 1024.0)) << 8 |
               quint32(c(117, 116 / 1024.0));
    }
    // Bands by row: rows Y - 1 and Y across the whole width.
    void rows() {
        for (int Y = 0; Y <= 1023; ++Y) {
            fill(0, Y - 1, image.width() - 1, Y, color(Y + 410));
        }
    }
    // Bands by column: the outline of a box from column 0 to X - 1 over the whole height,
    // two pixels wide inside it (a box of four columns or fewer is filled).
    void columns() {
        const int h = image.height();
        for (int X = 0; X <= 1523; ++X) {
            const quint32 c = color(X - 14);
            if (X <= 4) {
                fill(0, 0, X - 1, h - 1, c);
                continue;
            }
            fill(0, 0, X - 1, 1, c);
            fill(0, 2, 1, h - 1, c);
            fill(X - 2, 2, X - 1, h - 1, c);
        }
    }
    QImage image;
    quint32* pixels = nullptr;
    std::ptrdiff_t stride = 0;
};

void formGradientPaint(benchmark::State& state) {
    const bool byColumn = state.range(0) == 1;
    Window b;
    b.w.setClientSizeTwips(1920 * 15.0, 1040 * 15.0);
    b.w.setPicture(forms::Picture(screenshot(1920, 1040, 0)));
    b.w.ckFormDirection.setValue(byColumn ? 1 : 0);
    b.w.UpdateFormGradient();
    BandFill reference(1920, 1040);
    std::vector<double> ours, fills;
    for (auto _ : state) {
        fills.push_back(timed([&] { byColumn ? reference.columns() : reference.rows(); }));
        ours.push_back(timed([&] { b.w.UpdateFormGradient(); }));
        benchmark::DoNotOptimize(reference.image.constBits());
    }
    // The paint must have drawn what the reference filled.
    const QImage painted = b.w.PicImage.Picture().image();
    for (const QPoint p : {QPoint(100, 300), QPoint(1000, 900), QPoint(1500, 20)}) {
        if (painted.pixel(p) != reference.image.pixel(p)) {
            state.SkipWithError("the paint and the reference differ");
        }
    }
    state.counters["x_fill"] = median(ours) / median(fills);
    state.counters["paint_ms"] = median(ours) * 1e3;
}
BENCHMARK(formGradientPaint)->Arg(0)->Arg(1)->ArgName("by_column")->Unit(benchmark::kMillisecond);

} // namespace
