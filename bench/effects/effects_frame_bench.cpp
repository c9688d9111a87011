// The effects through the main window's picture boxes on a 3840 x 2160 picture, beside a
// memcpy of the same image, all in turn within every iteration:
//   - frame: ApplyNegative from Picture1 into picTemp (read the picture, size and remove
//     the output box's picture, take its image for an overwrite, run, draw); the traffic
//     ratio is that time less the same kernel's own on plain buffers, over the memcpy;
//   - smudger pass: what one pass of the horizontal smudger does to the boxes: the undo
//     copy takes the canvas, ApplyBlurMore runs through the frame, the canvas and the
//     window take the output, and retain makes it the next pass's FX base.
// Every buffer is touched before timing: the runs measure the steady state.
//
//   effects_frame_bench --benchmark_counters_tabular=true

#include "app/frmvode.h"
#include "effects/effect_frame.h"
#include "effects/effects.h"
#include "forms/testing/scripted_services.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

using effectsBench::Clock;
using effectsBench::median;
using effectsBench::seconds;

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

QImage noise(quint32 seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

struct Bench {
    forms::testing::ScriptedServices fake;
    app::FrmVodE window;
    QImage picture = noise(7);
    std::vector<std::uint8_t> copy = std::vector<std::uint8_t>(picture.sizeInBytes(), 1);
    std::vector<std::uint8_t> plain = std::vector<std::uint8_t>(picture.sizeInBytes(), 1);

    Bench() { window.Picture1.setPicture(forms::Picture(picture)); }

    double memcpyOnce() {
        const auto t0 = Clock::now();
        std::memcpy(copy.data(), picture.constBits(), copy.size());
        benchmark::ClobberMemory();
        return seconds(t0, Clock::now());
    }
};

void BM_frame(benchmark::State& state) {
    Bench b;
    const pixels::ConstView src{b.picture.constBits(), b.picture.bytesPerLine(), kWidth, kHeight};
    const pixels::View out{b.plain.data(), b.picture.bytesPerLine(), kWidth, kHeight};
    std::vector<double> frame, kernel, copy;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(effects::ApplyNegative(src, out));
        benchmark::ClobberMemory();
        kernel.push_back(seconds(t0, Clock::now()));
        t0 = Clock::now();
        benchmark::DoNotOptimize(KetraModule1::ApplyNegative(b.window.Picture1, b.window.picTemp));
        benchmark::ClobberMemory();
        frame.push_back(seconds(t0, Clock::now()));
    }
    state.counters["frame_ms"] = median(frame) * 1e3;
    state.counters["memcpy_ms"] = median(copy) * 1e3;
    state.counters["x_memcpy"] = median(frame) / median(copy);
    state.counters["traffic_x_memcpy"] = (median(frame) - median(kernel)) / median(copy);
}
BENCHMARK(BM_frame)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2)->MinTime(1.0);

void BM_smudgerPass(benchmark::State& state) {
    Bench b;
    app::FrmVodE& w = b.window;
    w.PicImage.setPicture(w.Picture1.Picture());
    std::vector<double> pass, copy;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        const auto t0 = Clock::now();
        w.Picture3.setPicture(w.PicImage.Picture());
        KetraModule1::ApplyBlurMore(w.Picture1, w.picTemp);
        w.PicImage.setPicture(w.picTemp.Image());
        w.setPicture(w.PicImage.Picture());
        w.Picture1.setPicture(w.PicImage.Picture());
        benchmark::ClobberMemory();
        pass.push_back(seconds(t0, Clock::now()));
    }
    state.counters["pass_ms"] = median(pass) * 1e3;
    state.counters["memcpy_ms"] = median(copy) * 1e3;
    state.counters["x_memcpy"] = median(pass) / median(copy);
}
BENCHMARK(BM_smudgerPass)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2)->MinTime(1.0);

} // namespace
