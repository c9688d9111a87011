// Decode time of the TIFF reader against libtiff's TIFFReadRGBAImageOriented on a
// 3840x2160 24-bit picture, stored uncompressed in one strip and PackBits in strips of
// one row. Both read the file each time and produce the opaque 32-bit image, top row
// first, into memory they keep between iterations (the file buffer for us, the raster
// for libtiff, which maps the file).
//
//   tiff_bench --benchmark_counters_tabular=true
// The "ratio" rows run both in turn and give our time over libtiff's.

#include "formats/tiff/cls_tiff.h"
#include "timing.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint32_t width = 3840;
constexpr std::uint32_t height = 2160;

// Photo-like rows with flat patches, so PackBits meets both runs and literals.
std::vector<std::uint8_t> pictureRow(std::uint32_t y) {
    std::vector<std::uint8_t> row(width * 3);
    std::uint32_t noise = 2463534242u ^ y;
    for (std::uint32_t x = 0; x < width; ++x) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const bool flat = ((x / 64) + (y / 64)) % 3 == 0;
        row[3 * x] = flat ? 200 : std::uint8_t(x * 255 / width + (noise & 7));
        row[3 * x + 1] = flat ? 120 : std::uint8_t(y * 255 / height + ((noise >> 3) & 7));
        row[3 * x + 2] = flat ? 40 : std::uint8_t((x + y) / 24 + ((noise >> 6) & 7));
    }
    return row;
}

std::string writeFile(const char* name, std::uint16_t compression, std::uint32_t rowsPerStrip) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row = pictureRow(y);
        TIFFWriteScanline(tif, row.data(), y, 0);
    }
    TIFFClose(tif);
    return path;
}

const std::string& file(int kind) {
    static const std::string none = writeFile("rarevo_bench_none.tif", COMPRESSION_NONE, height);
    static const std::string packBits =
        writeFile("rarevo_bench_packbits.tif", COMPRESSION_PACKBITS, 1);
    return kind == 0 ? none : packBits;
}

// Our decode as the program does it: the whole file read, its directory checked, every
// strip decoded into the output.
struct Ours {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> out = std::vector<std::uint8_t>(std::size_t(width) * height * 4);

    void decode(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        clsTiff reader;
        if (reader.ReadDirectory(bytes, tiffdec::Limits{}) != tiffdec::Error::none ||
            reader.DecodeInto(bytes, {out.data(), std::ptrdiff_t(width) * 4, int(width),
                                      int(height)}) != tiffdec::Error::none) {
            std::abort();
        }
        benchmark::DoNotOptimize(out.data());
    }
};

struct Libtiff {
    std::vector<std::uint32_t> raster = std::vector<std::uint32_t>(std::size_t(width) * height);

    void decode(const std::string& path) {
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        if (!tif ||
            !TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_TOPLEFT, 1)) {
            std::abort();
        }
        TIFFClose(tif);
        benchmark::DoNotOptimize(raster.data());
    }
};

void ours(benchmark::State& state) {
    const std::string& path = file(static_cast<int>(state.range(0)));
    Ours o;
    o.decode(path); // touches the buffers once
    for (auto _ : state) {
        o.decode(path);
    }
}

void libtiff(benchmark::State& state) {
    const std::string& path = file(static_cast<int>(state.range(0)));
    Libtiff l;
    l.decode(path);
    for (auto _ : state) {
        l.decode(path);
    }
}

using benchtiming::median;
using benchtiming::threadSeconds;

// Both decoders in turn within each iteration, so that a busy machine slows both alike;
// the ratios are ours over libtiff's, from the medians of the per-iteration times.
void ratio(benchmark::State& state) {
    const std::string& path = file(static_cast<int>(state.range(0)));
    Ours o;
    Libtiff l;
    o.decode(path);
    l.decode(path);
    std::vector<double> oursCpu, refCpu, oursWall, refWall;
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = threadSeconds();
        o.decode(path);
        const double c1 = threadSeconds();
        const auto w1 = std::chrono::steady_clock::now();
        l.decode(path);
        const double c2 = threadSeconds();
        const auto w2 = std::chrono::steady_clock::now();
        oursCpu.push_back(c1 - c0);
        refCpu.push_back(c2 - c1);
        oursWall.push_back(std::chrono::duration<double>(w1 - w0).count());
        refWall.push_back(std::chrono::duration<double>(w2 - w1).count());
    }
    state.counters["ours_ms"] = median(oursWall) * 1e3;
    state.counters["libtiff_ms"] = median(refWall) * 1e3;
    state.counters["ratio_wall_median"] = median(oursWall) / median(refWall);
    state.counters["ratio_cpu_median"] = median(oursCpu) / median(refCpu);
}

// 0: uncompressed, one strip; 1: PackBits, one row per strip.
BENCHMARK(ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(libtiff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ratio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

BENCHMARK_MAIN();
