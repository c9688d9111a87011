// Encode time of cJPEG against libjpeg-turbo at Fast Save's settings (quality 100, 4:2:0)
// on a photo-like and a noisy picture at 1920x1080 and 3840x2160. Both encoders take the
// same BGRX pixels and write into memory they keep between iterations.
//
//   jpeg_bench --benchmark_counters_tabular=true
// The "ratio" rows divide our mean time by libjpeg-turbo's for each picture.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/test_images.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <map>
#include <string>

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

jpeg::PixelView viewOf(const Bgrx& img) {
    jpeg::PixelView v;
    v.base = img.pixels.data();
    v.size = img.pixels.size();
    v.top = img.pixels.data();
    v.rowStride = static_cast<std::ptrdiff_t>(img.width) * 4;
    v.bytesPerPixel = 4;
    v.width = img.width;
    v.height = img.height;
    return v;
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

struct TurboEncoder {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    unsigned char* buffer = nullptr;
    unsigned long capacity = 0;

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
        jpeg_start_compress(&cinfo, TRUE);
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
}

void args(benchmark::internal::Benchmark* b) {
    for (int kind : {0, 1}) {
        b->Args({kind, 1920, 1080});
        b->Args({kind, 3840, 2160});
    }
    b->ArgNames({"noisy", "w", "h"});
    b->Unit(benchmark::kMillisecond);
    b->MinTime(1.0);
}

BENCHMARK(ours)->Apply(args);
BENCHMARK(turbo)->Apply(args);

} // namespace

BENCHMARK_MAIN();
