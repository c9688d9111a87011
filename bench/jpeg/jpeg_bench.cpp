// Encode time of cJPEG against libjpeg-turbo at Fast Save's settings (quality 100, 4:2:0)
// on a photo-like and a noisy picture at 1920x1080 and 3840x2160. Both encoders take the
// same BGRX pixels and write into memory they keep between iterations.
//
//   jpeg_bench --benchmark_counters_tabular=true
// The "ratio" rows run both encoders in turn and give our time over libjpeg-turbo's.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/test_images.h"
#include "timing.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <jpeglib.h>
#include <malloc.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using jpegtest::Bgrx;

const Bgrx& picture(int kind, int w, int h) {
    static std::map<std::tuple<int, int, int>, Bgrx> cache;
    auto key = std::make_tuple(kind, w, h);
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache
                 .emplace(key,
                          kind == 0 ? jpegtest::photoImage(w, h, 7) : jpegtest::noisyImage(w, h, 7))
                 .first;
    }
    return it->second;
}

pixels::ConstView viewOf(const Bgrx& img) {
    return {img.pixels.data(), static_cast<std::ptrdiff_t>(img.width) * pixels::bytesPerPixel,
            img.width, img.height};
}

void ours(benchmark::State& state) {
    const Bgrx& img = picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              static_cast<int>(state.range(2)));
    cJPEG enc;
    enc.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    enc.Quality(100);
    std::size_t bytes = 0;
    for (auto _ : state) {
        enc.SampleHDC(viewOf(img), img.width, img.height);
        bytes = enc.EncodeToMemory().size();
        benchmark::DoNotOptimize(bytes);
    }
    const double pixels = static_cast<double>(img.width) * img.height;
    state.counters["file_bytes"] = static_cast<double>(bytes);
    // Everything the encoder holds beyond the picture, the output buffer included, and
    // the same without it (the coefficients and work rows only).
    const double outCap = static_cast<double>(enc.workingBytes());
    state.counters["extra_B_per_px"] = outCap / pixels;
    state.counters["extra_B_per_px_no_out"] =
        (outCap - static_cast<double>(bytes)) / pixels; // output buffer ~ file size
}

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct TurboEncoder {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    unsigned char* buffer = nullptr;
    unsigned long capacity = 0;
    std::size_t workBytes = 0;

    explicit TurboEncoder(std::size_t cap) {
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_compress(&cinfo);
        capacity = static_cast<unsigned long>(cap);
        buffer = static_cast<unsigned char*>(std::malloc(capacity));
    }
    ~TurboEncoder() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }

    std::size_t encode(const Bgrx& img) {
        unsigned long size = capacity;
        unsigned char* out = buffer;
        jpeg_mem_dest(&cinfo, &out, &size);
        cinfo.image_width = static_cast<JDIMENSION>(img.width);
        cinfo.image_height = static_cast<JDIMENSION>(img.height);
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 100, TRUE);
        cinfo.comp_info[0].h_samp_factor = 2;
        cinfo.comp_info[0].v_samp_factor = 2;
        cinfo.comp_info[1].h_samp_factor = 1;
        cinfo.comp_info[1].v_samp_factor = 1;
        cinfo.comp_info[2].h_samp_factor = 1;
        cinfo.comp_info[2].v_samp_factor = 1;
        cinfo.optimize_coding = TRUE;
        const std::size_t before = heapInUse();
        jpeg_start_compress(&cinfo, TRUE);
        // With optimize_coding the library keeps the whole picture's coefficients: the
        // memory it takes on for the encode (the output buffer aside).
        workBytes = heapInUse() - before;
        const int stride = img.width * 4;
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(
                img.pixels.data() + static_cast<std::size_t>(cinfo.next_scanline) * stride);
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        if (out != buffer) { // grew: keep the larger buffer for the next round
            std::free(buffer);
            buffer = out;
            capacity = size;
        }
        return size;
    }
};

void turbo(benchmark::State& state) {
    const Bgrx& img = picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              static_cast<int>(state.range(2)));
    TurboEncoder enc(img.pixels.size() * 2);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = enc.encode(img);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["extra_B_per_px_no_out"] =
        static_cast<double>(enc.workBytes) / (static_cast<double>(img.width) * img.height);
}

using benchtiming::median;
using benchtiming::threadSeconds;

// Both encoders in turn within each iteration, so that a busy machine slows both alike;
// the ratios are ours over libjpeg-turbo's, from the medians and the minima of the
// per-iteration times (thread CPU time, and wall time).
void ratio(benchmark::State& state) {
    const Bgrx& img = picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              static_cast<int>(state.range(2)));
    cJPEG enc;
    enc.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    enc.Quality(100);
    TurboEncoder turboEnc(img.pixels.size() * 2);
    std::vector<double> oursCpu, turboCpu, oursWall, turboWall;
    for (auto _ : state) {
        auto w0 = std::chrono::steady_clock::now();
        double c0 = threadSeconds();
        enc.SampleHDC(viewOf(img), img.width, img.height);
        benchmark::DoNotOptimize(enc.EncodeToMemory().size());
        double c1 = threadSeconds();
        auto w1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(turboEnc.encode(img));
        double c2 = threadSeconds();
        auto w2 = std::chrono::steady_clock::now();
        oursCpu.push_back(c1 - c0);
        turboCpu.push_back(c2 - c1);
        oursWall.push_back(std::chrono::duration<double>(w1 - w0).count());
        turboWall.push_back(std::chrono::duration<double>(w2 - w1).count());
    }
    state.counters["ours_cpu_ms"] = median(oursCpu) * 1e3;
    state.counters["turbo_cpu_ms"] = median(turboCpu) * 1e3;
    state.counters["ratio_cpu_median"] = median(oursCpu) / median(turboCpu);
    state.counters["ratio_cpu_min"] = *std::min_element(oursCpu.begin(), oursCpu.end()) /
                                      *std::min_element(turboCpu.begin(), turboCpu.end());
    state.counters["ratio_wall_median"] = median(oursWall) / median(turboWall);
    state.counters["ratio_wall_min"] = *std::min_element(oursWall.begin(), oursWall.end()) /
                                       *std::min_element(turboWall.begin(), turboWall.end());
}

void args(benchmark::internal::Benchmark* b) {
    for (int kind : {0, 1}) {
        b->Args({kind, 1920, 1080});
        b->Args({kind, 3840, 2160});
    }
    b->ArgNames({"noisy", "w", "h"});
    b->Unit(benchmark::kMillisecond);
    b->MinTime(2.0);
}

BENCHMARK(ours)->Apply(args);
BENCHMARK(turbo)->Apply(args);
BENCHMARK(ratio)->Apply(args);

} // namespace

BENCHMARK_MAIN();
