// The Image FX panel's handlers on a pasted 3840 x 2160 canvas, each run in turn with a
// memcpy of the same image within every iteration (and, for the flips, invert and swaps,
// with Qt's QImage::mirrored of it); the ratios come from the medians:
//   - retain and undo (no pixels move): x_memcpy;
//   - an effect button (Negate) and one pass of the horizontal smudger: the time beyond
//     the effect's own kernel on plain buffers, over the memcpy (funnel_x_memcpy);
//   - the contrast (the fixed 30 % button), the whole-image operations, the colour shift
//     and Revert's write-back (a pasted canvas whose bitmap has left the clipboard):
//     x_memcpy, and x_mirrored where Qt has a counterpart.
// Every buffer is touched before timing (the runs measure the steady state), and the
// allocator keeps large blocks, so that Qt's mirrored, which allocates its result each
// time, is not charged for fresh memory either.
//
//   fxpanel_bench --benchmark_counters_tabular=true

#include "app/frmvode.h"
#include "effects/effects.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "screenshot.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// Large blocks stay with the allocator once freed, as a long-running program's do. Set
// before main, ahead of the first allocation of an image.
[[maybe_unused]] const bool keepFreedBlocks = [] {
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();

using Clock = std::chrono::steady_clock;
using benchtiming::median;
using Handler = void (app::FrmVodE::*)();

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

template <class F> double timed(F&& f) {
    const auto t0 = Clock::now();
    f();
    benchmark::ClobberMemory();
    return seconds(t0, Clock::now());
}

// A window whose canvas, FX base, undo copy and whole-image copy hold a pasted screenshot,
// with the pixel buffers sized from it.
struct Bench {
    forms::testing::ScriptedServices fake;
    app::FrmVodE w;
    QImage picture = benchpictures::screenshot(kWidth, kHeight, 0x5A5A5Au);
    std::vector<std::uint8_t> copy = std::vector<std::uint8_t>(picture.sizeInBytes(), 1);
    std::vector<std::uint8_t> plain = std::vector<std::uint8_t>(picture.sizeInBytes(), 1);

    Bench() {
        fake.clipboard.setData(forms::Picture(picture));
        w.Command5_Click();
    }
    double memcpyOnce() {
        return timed([&] { std::memcpy(copy.data(), picture.constBits(), copy.size()); });
    }
    pixels::ConstView source() const {
        return {picture.constBits(), picture.bytesPerLine(), kWidth, kHeight};
    }
    pixels::View out() { return {plain.data(), picture.bytesPerLine(), kWidth, kHeight}; }
};

void report(benchmark::State& state, const std::vector<double>& ours,
            const std::vector<double>& copy) {
    state.counters["ms"] = median(ours) * 1e3;
    state.counters["memcpy_ms"] = median(copy) * 1e3;
    state.counters["x_memcpy"] = median(ours) / median(copy);
}

// Handlers that move no pixels.
void BM_noCopy(benchmark::State& state, Handler handler) {
    Bench b;
    std::vector<double> ours, copy;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        ours.push_back(timed([&] { (b.w.*handler)(); }));
    }
    report(state, ours, copy);
}
BENCHMARK_CAPTURE(BM_noCopy, retain, &app::FrmVodE::cmdSetMain_Click)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_noCopy, undo, &app::FrmVodE::cmdRGBUndo_Click)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->MinTime(1.0);

// An effect button and one smudger pass, beside their effect's kernel on plain buffers.
void BM_funnel(benchmark::State& state, Handler handler,
               effects::Status (*kernel)(pixels::ConstView, pixels::View), bool smudge) {
    Bench b;
    std::vector<double> ours, alone, copy;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        alone.push_back(timed([&] { benchmark::DoNotOptimize(kernel(b.source(), b.out())); }));
        if (smudge) {
            // Escape is seen at the first poll: one pass.
            b.fake.keys.keyDown(forms::vkEscape);
        }
        ours.push_back(timed([&] { (b.w.*handler)(); }));
        b.fake.keys.keyUp(forms::vkEscape);
    }
    report(state, ours, copy);
    state.counters["effect_ms"] = median(alone) * 1e3;
    state.counters["funnel_x_memcpy"] = (median(ours) - median(alone)) / median(copy);
}
BENCHMARK_CAPTURE(BM_funnel, effectButton, &app::FrmVodE::cmdNegative_Click, effects::ApplyNegative,
                  false)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_funnel, smudgerPass, &app::FrmVodE::cmdPointalism_Click,
                  effects::ApplyBlurMore, true)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->MinTime(1.0);

enum class Mirror { none, vertical, horizontal };

// The contrast, the whole-image operations and Revert, beside memcpy and, where given,
// QImage::mirrored.
void BM_canvasPass(benchmark::State& state, std::function<void(app::FrmVodE&)> prepare,
                   Handler handler, Mirror mirror) {
    Bench b;
    prepare(b.w);
    std::vector<double> ours, copy, mirrored;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        if (mirror != Mirror::none) {
            mirrored.push_back(timed([&] {
                benchmark::DoNotOptimize(
                    b.picture.mirrored(mirror == Mirror::horizontal, mirror == Mirror::vertical));
            }));
        }
        ours.push_back(timed([&] { (b.w.*handler)(); }));
    }
    report(state, ours, copy);
    if (mirror != Mirror::none) {
        state.counters["mirrored_ms"] = median(mirrored) * 1e3;
        state.counters["x_mirrored"] = median(ours) / median(mirrored);
    }
}

void nothing(app::FrmVodE&) {}
void slidersOffZero(app::FrmVodE& w) {
    w.HSColorShift(2).setValue(20);
    w.HSColorShift(1).setValue(-10);
    w.HSColorShift(0).setValue(5);
}
void clipboardEmptied(app::FrmVodE&) {
    forms::Clipboard::Clear();
}

#define CANVAS_PASS(name, prepare, handler, mirror)                                                \
    BENCHMARK_CAPTURE(BM_canvasPass, name, prepare, &app::FrmVodE::handler, mirror)                \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MinWarmUpTime(0.2)                                                                       \
        ->MinTime(1.0)

CANVAS_PASS(contrast30, nothing, cmdCont33_Click, Mirror::none);
CANVAS_PASS(flipVertical, nothing, cmdFlipVert_Click, Mirror::vertical);
CANVAS_PASS(flipHorizontal, nothing, cmdFlipHoriz_Click, Mirror::horizontal);
CANVAS_PASS(invert, nothing, cmdNegativeX_Click, Mirror::vertical);
CANVAS_PASS(swapRBG, nothing, cmdRGB2RBG_Click, Mirror::vertical);
CANVAS_PASS(swapBGR, nothing, cmdRGB2BGR_Click, Mirror::vertical);
CANVAS_PASS(swapBRG, nothing, cmdRGB2BRG_Click, Mirror::vertical);
CANVAS_PASS(swapGRB, nothing, cmdRGB2GRB_Click, Mirror::vertical);
CANVAS_PASS(swapGBR, nothing, cmdRGB2GBR_Click, Mirror::vertical);
CANVAS_PASS(greyScale, nothing, cmdGreyScale_Click, Mirror::none);
CANVAS_PASS(revertWriteBack, clipboardEmptied, cmdCopy_Click, Mirror::none);

// The colour shift as a slider's change runs it, with all three sliders off 0.
void BM_colourShift(benchmark::State& state) {
    Bench b;
    slidersOffZero(b.w);
    std::vector<double> ours, copy;
    for (auto _ : state) {
        copy.push_back(b.memcpyOnce());
        ours.push_back(timed([&] { b.w.HSColorShift_Change(2); }));
    }
    report(state, ours, copy);
}
BENCHMARK(BM_colourShift)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2)->MinTime(1.0);

} // namespace
