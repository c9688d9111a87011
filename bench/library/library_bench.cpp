// The library browser and the open, each measured beside the plain Qt operation under
// it, in the same run:
//   - opening a 3840 x 2160 JPEG into every box (File5_Click) must cost at most 1.3 x one
//     decode of that file by QImageReader;
//   - pointing Dir5 at a folder of 10,000 files (file list, refresh, counts, suffix scan
//     with Get Count ticked) must cost at most 2 x listing that folder with QDir alone.
// Run: build-*/bench/library/library_bench   (ratios = time / reference time)

#include "app/frmvode.h"
#include "forms/app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int photoWidth = 3840;
constexpr int photoHeight = 2160;
constexpr int folderFiles = 10000;

struct Fixture {
    Fixture() {
        forms::App().Path = dir.path();
        QDir root(dir.path());
        root.mkpath("photo");
        root.mkpath("many");
        root.mkpath("empty");
        // A photo-like picture: smooth gradients with fine detail, so the decoder works
        // as hard as on a real texture.
        QImage image(photoWidth, photoHeight, QImage::Format_RGB32);
        for (int y = 0; y < photoHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < photoWidth; ++x) {
                row[x] = qRgb((x / 15) & 0xFF, (y / 9) & 0xFF, ((x ^ y) * 7) & 0xFF);
            }
        }
        photo = root.filePath("photo/Art_1.jpg");
        image.save(photo, "JPEG", 90);
        for (int i = 0; i < folderFiles; ++i) {
            QFile f(root.filePath(QStringLiteral("many/Art_%1.jpg").arg(i * 3)));
            f.open(QIODevice::WriteOnly);
        }
        window = std::make_unique<app::FrmVodE>();
    }
    QTemporaryDir dir;
    QString photo;
    std::unique_ptr<app::FrmVodE> window;
};

// Made on first use and ended before the application object, whose widgets it holds.
std::unique_ptr<Fixture> theFixture;

Fixture& fixture() {
    if (!theFixture) {
        theFixture = std::make_unique<Fixture>();
    }
    return *theFixture;
}

void BM_QImageReaderDecode(benchmark::State& state) {
    const QString path = fixture().photo;
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QImageReaderDecode)->Unit(benchmark::kMillisecond);

void BM_OpenIntoEveryBox(benchmark::State& state) {
    app::FrmVodE& w = *fixture().window;
    w.Dir5.setPath(QFileInfo(fixture().photo).absolutePath());
    w.File5.setSelected(0, true);
    for (auto _ : state) {
        w.File5_Click();
    }
}
BENCHMARK(BM_OpenIntoEveryBox)->Unit(benchmark::kMillisecond);

void BM_QDirListing(benchmark::State& state) {
    const QString folder = fixture().dir.filePath("many");
    for (auto _ : state) {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files,
                                                         QDir::Name | QDir::IgnoreCase);
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_QDirListing)->Unit(benchmark::kMillisecond);

void BM_PointDir5AtFolder(benchmark::State& state) {
    app::FrmVodE& w = *fixture().window;
    w.ckIncrement.setValue(1);
    w.ckGetCount.setValue(1);
    const QString many = fixture().dir.filePath("many");
    const QString empty = fixture().dir.filePath("empty");
    for (auto _ : state) {
        w.Dir5.setPath(many);
        state.PauseTiming();
        w.Dir5.setPath(empty);
        state.ResumeTiming();
    }
    if (w.File5.ListCount() != 0 || w.ListHigh.ListCount() != 0) {
        state.SkipWithError("the folder list did not follow");
    }
}
BENCHMARK(BM_PointDir5AtFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theFixture.reset();
    return 0;
}
