// Fast Save of a 1024 x 1024 material image through the main window's button, against
// the work it cannot avoid, in the same run:
// - JPEG: Command3_Click ("*.jpg") against cJPEG alone (same settings: 4:2:0, quality
//   100, no comment; sampling the same pixels and encoding into memory);
// - PNG: Command3_Click ("*.png") against libpng writing the same pixels at the same
//   settings (8-bit RGB, default compression and filters, B, G, R, X rows transformed by
//   libpng) into a reused buffer.
// Each save writes a new file (the previous one is removed outside the timing), so the
// click's whole path is measured: name, existence test, encode, temporary file, flush to
// disk, rename, list refresh, labels. Goal: at most 1.2 times the reference.
// The references flush nothing to disk; run with RAREVO_BENCH_DIR=/dev/shm to see the
// cost of our path apart from the disk's flush. On a busy machine:
//   --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// (the ratios then use the medians).
#include "app/frmvode.h"
#include "formats/jpeg/cjpeg.h"
#include "forms/app.h"
#include "forms/services.h"
#include "library/fast_save.h"
#include "png_reference.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QImage& picture() {
    return benchsupport::materialPicture();
}

// A save must never ask or fail here: any box is a failed run.
class NoBoxes : public forms::MessageService {
public:
    int msgBox(const QString& prompt, int, const QString&) override {
        lastPrompt = prompt;
        ++count;
        return forms::mb::no;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString lastPrompt;
    int count = 0;
};

// The main window with the material image in picSmall and an empty library folder.
struct Window {
    Window() : scope(forms::Services{.messages = &boxes}) {
        app::bindFastSave(window);
        window.File5.setPath(folder.path());
        window.textProfileName.setText(QStringLiteral("Art_12"));
        window.picSmall.setAutoSize(true);
        window.picSmall.setPicture(forms::Picture(picture()));
    }
    NoBoxes boxes;
    forms::ServicesScope scope;
    app::FrmVodE window;
    // The library folder: the system's temporary folder, or RAREVO_BENCH_DIR (a tmpfs
    // there shows the cost of our path without the disk's flush).
    QTemporaryDir folder{qEnvironmentVariableIsEmpty("RAREVO_BENCH_DIR")
                             ? QDir::tempPath() + QStringLiteral("/rarevo-fastsave-XXXXXX")
                             : qEnvironmentVariable("RAREVO_BENCH_DIR") +
                                   QStringLiteral("/rarevo-fastsave-XXXXXX")};
};

void fastSave(benchmark::State& state, const QString& pattern, const QString& fileName) {
    Window w;
    w.window.Combo5.setText(pattern);
    const QString file = w.folder.filePath(fileName);
    for (auto _ : state) {
        w.window.Command3.userClick();
        state.PauseTiming();
        if (w.boxes.count != 0 || !QFile::remove(file)) {
            state.SkipWithError(("the save failed: " + w.boxes.lastPrompt.toStdString()).c_str());
        }
        state.ResumeTiming();
    }
}

void BM_FastSaveJpeg(benchmark::State& state) {
    fastSave(state, QStringLiteral("*.jpg"), QStringLiteral("Art_12.jpg"));
}

void BM_FastSavePng(benchmark::State& state) {
    fastSave(state, QStringLiteral("*.png"), QStringLiteral("Art_12.png"));
}

void BM_cJpegAlone(benchmark::State& state) {
    const QImage& image = picture();
    const pixels::ConstView view{image.constBits(), image.bytesPerLine(), image.width(),
                                 image.height()};
    std::size_t size = 0;
    for (auto _ : state) {
        cJPEG jpg;
        jpg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
        jpg.Quality(100);
        jpg.Comment(std::u16string());
        jpg.SampleHDC(view, image.width(), image.height());
        const auto bytes = jpg.EncodeToMemory();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

using benchsupport::libpngWrite;

void BM_LibpngAlone(benchmark::State& state) {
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

BENCHMARK(BM_cJpegAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FastSaveJpeg)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibpngAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FastSavePng)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// After the usual table: each Fast Save against its reference.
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
        ratio("BM_FastSaveJpeg", "BM_cJpegAlone");
        ratio("BM_FastSavePng", "BM_LibpngAlone");
    }

private:
    // The median when the run was repeated, else the single run's time.
    double timeOf(const std::string& prefix) const {
        double single = 0;
        for (const auto& [name, time] : m_times) {
            if (name.rfind(prefix, 0) != 0) {
                continue;
            }
            if (name.size() > 7 && name.compare(name.size() - 7, 7, "_median") == 0) {
                return time;
            }
            if (name.find('_', prefix.size()) == std::string::npos) {
                single = time;
            }
        }
        return single;
    }
    void ratio(const std::string& ours, const std::string& reference) const {
        const double a = timeOf(ours);
        const double b = timeOf(reference);
        if (a > 0 && b > 0) {
            std::printf("%-18s %.3fx %s (goal <= 1.2x)\n", ours.c_str(), a / b, reference.c_str());
        }
    }
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
