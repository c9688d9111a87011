// PNG save of a 1024 x 1024 material image: our whole path (SavePictureGDIPlus: encode
// into memory, temporary file, flush to disk, rename) and our encoder alone, each against
// libpng writing the same pixels at the same settings (8-bit RGB, default compression
// and filters, the same B, G, R, X rows transformed by libpng) into a reused buffer.
// The goal for Fast Save is at most 1.2 times the reference.
#include "formats/picture_saver/mod_gdiplus.h"
#include "platform/image_writers/encoders.h"
#include "png_reference.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const QImage& picture() {
    return benchsupport::materialPicture();
}

using benchsupport::libpngWrite;

void BM_LibpngToMemory(benchmark::State& state) {
    std::vector<std::uint8_t> out;
    out.reserve(4u << 20);
    for (auto _ : state) {
        out.clear();
        if (!libpngWrite(picture(), out)) {
            state.SkipWithError("libpng failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_EncodePng(benchmark::State& state) {
    const QImage& image = picture();
    const pixels::ConstView view{image.constBits(), image.bytesPerLine(), image.width(),
                                 image.height()};
    std::size_t size = 0;
    for (auto _ : state) {
        const auto result = imagewriters::encodePng(view);
        size = result.bytes.size();
        benchmark::DoNotOptimize(result.bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_SavePictureGDIPlusPng(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rarevo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const QString target = QString::fromStdString((folder / "Art_1.png").string());
    std::int32_t token = modGDIPlus::StartUpGDIPlus();
    for (auto _ : state) {
        const auto result = modGDIPlus::SavePictureGDIPlus(picture(), target);
        if (!result) {
            state.SkipWithError(result.message.toStdString().c_str());
        }
    }
    modGDIPlus::ShutdownGDIPlus(token);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_LibpngToMemory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SavePictureGDIPlusPng)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints each benchmark's time against the libpng reference after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto reference = std::find_if(m_times.begin(), m_times.end(), [](const auto& entry) {
            return entry.first.rfind("BM_LibpngToMemory", 0) == 0;
        });
        if (reference == m_times.end()) {
            return;
        }
        for (const auto& [name, time] : m_times) {
            if (name != reference->first) {
                std::printf("%-40s %.3fx libpng to memory\n", name.c_str(),
                            time / reference->second);
            }
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
