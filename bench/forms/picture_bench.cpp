// Pictures in the forms layer, each measured beside memcpy of the same 3840 x 2160
// RGB32 image (33 MB) in the same run:
//   - assigning one picture to several picture boxes must share it, not copy it;
//   - PaintPicture 1:1 of the whole image must cost at most two copies;
//   - taking a box's image for a write of every pixel must cost at most 0.1 x memcpy
//     (no copy, no fill), also when another box holds the image it had;
//   - a whole-image write (take the image, write every pixel, share it into a second
//     box) must cost at most 1.5 x memcpy.
// Run: build-*/bench/forms/forms_bench  (ratios = time / memcpy time)

#include "forms/forms.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

constexpr int W = 3840;
constexpr int H = 2160;
constexpr size_t bytes = size_t(W) * H * 4;

const forms::Picture& bigPicture() {
    static const forms::Picture p = [] {
        QImage img(W, H, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y) {
            auto* row = reinterpret_cast<quint32*>(img.scanLine(y));
            for (int x = 0; x < W; ++x) {
                row[x] = 0xFF000000u | quint32(x * 7 + y * 13);
            }
        }
        return forms::Picture(img);
    }();
    return p;
}

struct BenchForm : forms::Form {
    BenchForm() : forms::Form("FrmBench") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        for (auto* box : {&a, &b, &c, &d, &e}) {
            box->setBorderStyle(0);
            box->setScaleMode(3);
            box->setAutoRedraw(true);
            box->setAutoSize(true);
        }
    }
    forms::PictureBox a{*this, "PicImage"};
    forms::PictureBox b{*this, "Picture1"};
    forms::PictureBox c{*this, "Picture3"};
    forms::PictureBox d{*this, "Pic1"};
    forms::PictureBox e{*this, "Picture4"};
};

// A box as large as the image, whatever pictures it is given.
void sizeToImage(forms::PictureBox& box) {
    box.setAutoSize(false);
    box.setGeometryTwips(0, 0, W * 15.0, H * 15.0);
}

void BM_memcpy(benchmark::State& state) {
    std::vector<unsigned char> src(bytes, 1), dst(bytes, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_memcpy)->Unit(benchmark::kMillisecond);

// One picture into five boxes, as a paste does (PicImage, Picture1, Picture3, Pic1,
// Picture4). Time per iteration covers all five assignments.
void BM_AssignPictureToFiveBoxes(benchmark::State& state) {
    BenchForm f;
    const forms::Picture& p = bigPicture();
    const forms::Picture other(QImage(2, 2, QImage::Format_RGB32));
    for (auto _ : state) {
        for (auto* box : {&f.a, &f.b, &f.c, &f.d, &f.e}) {
            box->setPicture(p);
        }
        state.PauseTiming();
        for (auto* box : {&f.a, &f.b, &f.c, &f.d, &f.e}) {
            if (!box->Picture().sharesImageWith(p) ||
                box->Image().image().constBits() != p.image().constBits()) {
                state.SkipWithError("the picture was copied");
            }
            box->setPicture(other);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssignPictureToFiveBoxes)->Unit(benchmark::kMillisecond);

// PaintPicture of the whole image 1:1 into a box that already has its own image (the
// steady state of repeated crops and effects): one copy.
void BM_PaintPicture1to1(benchmark::State& state) {
    BenchForm f;
    sizeToImage(f.a);
    f.a.PSet(0, 0, 0); // the box's own image exists from here on
    const forms::Picture& p = bigPicture();
    for (auto _ : state) {
        f.a.PaintPicture(p, 0, 0, W, H, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    if (f.a.Point(100, 50) !=
        std::int32_t(((100 * 7 + 50 * 13) & 0xFF) << 16 | (((100 * 7 + 50 * 13) >> 8) & 0xFF) << 8 |
                     (((100 * 7 + 50 * 13) >> 16) & 0xFF))) {
        state.SkipWithError("wrong pixels");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_PaintPicture1to1)->Unit(benchmark::kMillisecond);

// The same when someone still holds the box's previous image (Image() taken before the
// paint): the box must get a new image, then the copy.
void BM_PaintPicture1to1ImageHeld(benchmark::State& state) {
    BenchForm f;
    sizeToImage(f.a);
    f.a.PSet(0, 0, 0);
    const forms::Picture& p = bigPicture();
    for (auto _ : state) {
        state.PauseTiming();
        forms::Picture held = f.a.Image();
        state.ResumeTiming();
        f.a.PaintPicture(p, 0, 0, W, H, 0, 0, W, H);
        benchmark::ClobberMemory();
        state.PauseTiming();
        held = forms::Picture();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_PaintPicture1to1ImageHeld)->Unit(benchmark::kMillisecond);

// Taking the image of a box for a write of every pixel, in the steady state of repeated
// effects: the box's output was shared into another box by the previous run, so the box
// needs other memory, which the pool gives back from two runs ago.
void BM_OverwriteAllTake(benchmark::State& state) {
    BenchForm f;
    sizeToImage(f.a);
    forms::DeviceContext dc = f.a.hDC();
    for (auto _ : state) {
        const pixels::View v = dc.overwriteAll();
        benchmark::DoNotOptimize(v.top);
        state.PauseTiming();
        f.b.setPicture(f.a.Image());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OverwriteAllTake)->Unit(benchmark::kMicrosecond);

// A whole-image write as an effect does it: take the box's image, write every pixel from
// a source (fourth byte opaque), and share the result into a second box.
void BM_WholeImageWrite(benchmark::State& state) {
    BenchForm f;
    sizeToImage(f.a);
    const pixels::ConstView src = bigPicture().constView();
    forms::DeviceContext dc = f.a.hDC();
    for (auto _ : state) {
        const pixels::View v = dc.overwriteAll();
        for (int y = 0; y < v.height; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(src.row(y));
            auto* out = reinterpret_cast<std::uint32_t*>(v.row(y));
            for (int x = 0; x < v.width; ++x) {
                out[x] = in[x] | 0xFF000000u;
            }
        }
        dc.update();
        f.b.setPicture(f.a.Image());
        benchmark::ClobberMemory();
    }
    const QRgb p = bigPicture().image().pixel(100, 50);
    if (f.b.Point(100, 50) != std::int32_t(forms::RGB(qRed(p), qGreen(p), qBlue(p)))) {
        state.SkipWithError("wrong pixels");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_WholeImageWrite)->Unit(benchmark::kMillisecond);

} // namespace
