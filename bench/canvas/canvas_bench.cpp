// The canvas' main road, each measured beside memcpy of the same pixels in the same run:
//   - a paste of a 3840 x 2160 bitmap into all its boxes: at most 4 image copies;
//   - a 1000 x 1000 crop (press, move, release): at most 3 copies of the cropped area;
//   - one mouse move over the canvas, without the yield: under 1 ms.
// The counter x_memcpy is the time of one operation over the time of one memcpy of the
// same bytes, both taken in this process; for the crop, x_rows is the same over a
// row-by-row memcpy of the same rectangle out of the same 3840 x 2160 canvas (the
// contiguous memcpy of 4 MB runs from cache, the crop reads rows spread over 33 MB).
// The first paste of a process touches fresh memory, which is slow on these machines:
// first_ms reports it beside fresh_memcpy_ms, a memcpy into freshly allocated memory.
// The clipboard is the in-process fake, so the paste is measured without the
// clipboard's own format conversion.
// Run: build-*/bench/canvas/canvas_bench

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "screenshot.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

using benchpictures::screenshot;

// The median of a run's durations: the machines are shared, and the median is what the
// operations' own loops (means over thousands of runs) compare with fairly.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Seconds of one memcpy of `bytes` between two buffers touched beforehand.
double memcpySeconds(size_t bytes) {
    std::vector<unsigned char> src(bytes, 1), dst(bytes, 0);
    std::vector<double> runs;
    for (int i = 0; i < 51; ++i) {
        const auto t0 = Clock::now();
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        runs.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return median(runs);
}

// Seconds of one copy of a width x height rectangle out of a 3840 x 2160 RGB32 image,
// row by row with memcpy, into a buffer of the rectangle's size.
double cropRowsSeconds(int width, int height) {
    const size_t srcStride = size_t(3840) * 4;
    const size_t rowBytes = size_t(width) * 4;
    std::vector<unsigned char> src(srcStride * 2160, 1), dst(rowBytes * height, 0);
    std::vector<double> runs;
    for (int i = 0; i < 51; ++i) {
        const size_t offset = size_t((i * 37) % 800) * (srcStride + 4);
        const auto t0 = Clock::now();
        for (int y = 0; y < height; ++y) {
            std::memcpy(dst.data() + y * rowBytes, src.data() + offset + y * srcStride, rowBytes);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        runs.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return median(runs);
}

// Milliseconds of one memcpy into memory that was never touched before.
double freshMemcpyMilliseconds(size_t bytes) {
    std::vector<unsigned char> src(bytes, 1);
    auto* dst = static_cast<unsigned char*>(std::malloc(bytes));
    const auto t0 = Clock::now();
    std::memcpy(dst, src.data(), bytes);
    benchmark::DoNotOptimize(dst);
    benchmark::ClobberMemory();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::free(dst);
    return ms;
}

void BM_memcpy(benchmark::State& state) {
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<unsigned char> src(bytes, 1), dst(bytes, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_memcpy)->Args({3840, 2160})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

// The window as the running program has it after its first open.
struct Bench {
    Bench() { window.picSmall.setAutoSize(true); }
    forms::testing::ScriptedServices fake;
    app::FrmVodE window;
};

double perOperation(const benchmark::State& state, Clock::duration loop) {
    return std::chrono::duration<double>(loop).count() / double(state.iterations());
}

void BM_paste4K(benchmark::State& state) {
    Bench b;
    // Two screenshots in turn, so no paste finds its picture already in place.
    const forms::Picture shots[] = {forms::Picture(screenshot(3840, 2160, 0)),
                                    forms::Picture(screenshot(3840, 2160, 0x5A5A5A))};
    const size_t bytes = size_t(3840) * 2160 * 4;
    static double first = -1; // the benchmark may call this function more than once
    b.fake.clipboard.setData(shots[0]);
    const auto t0 = Clock::now();
    b.window.Command5_Click();
    if (first < 0) {
        first = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    int turn = 0;
    Clock::duration loop{};
    for (auto _ : state) {
        b.fake.clipboard.setData(shots[turn ^= 1]);
        const auto t1 = Clock::now();
        b.window.Command5_Click();
        loop += Clock::now() - t1;
    }
    state.counters["x_memcpy"] = perOperation(state, loop) / memcpySeconds(bytes);
    state.counters["first_ms"] = first;
    state.counters["fresh_memcpy_ms"] = freshMemcpyMilliseconds(bytes);
}
BENCHMARK(BM_paste4K)->Unit(benchmark::kMillisecond);

void BM_crop1000(benchmark::State& state) {
    Bench b;
    b.fake.clipboard.setData(forms::Picture(screenshot(3840, 2160, 0)));
    b.window.Command5_Click();
    b.window.ckIncrement.setValue(1);
    int shift = 0;
    Clock::duration loop{};
    for (auto _ : state) {
        // A new place each time: the crop copies different pixels.
        shift = (shift + 37) % 800;
        const QPointF from(100 + shift, 100 + shift / 2);
        const QPointF to = from + QPointF(1000, 1000);
        const auto t0 = Clock::now();
        b.window.userMouseDown(1, 0, from);
        b.window.userMouseMove(1, 0, to);
        b.window.userMouseUp(1, 0, to);
        loop += Clock::now() - t0;
    }
    state.counters["x_memcpy"] = perOperation(state, loop) / memcpySeconds(size_t(1000) * 1000 * 4);
    state.counters["x_rows"] = perOperation(state, loop) / cropRowsSeconds(1000, 1000);
}
BENCHMARK(BM_crop1000)->Unit(benchmark::kMillisecond);

// One move while a drag is under way (band, readout, Escape poll); the yield is the
// scripted one, which runs nothing.
void BM_mouseMove(benchmark::State& state) {
    Bench b;
    b.fake.clipboard.setData(forms::Picture(screenshot(3840, 2160, 0)));
    b.window.Command5_Click();
    b.window.userMouseDown(1, 0, {100, 100});
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % 500;
        b.window.userMouseMove(1, 0, QPointF(200 + i, 150 + i));
    }
    b.window.userMouseUp(1, 0, {200, 150});
}
BENCHMARK(BM_mouseMove)->Unit(benchmark::kMicrosecond);

} // namespace
