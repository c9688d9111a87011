// The list controls, each measured beside the plain Qt operation under it, in the same
// run (ratios = time / reference time):
//   - pointing a file list or a folder list at a folder of 10,000 files, beside listing
//     that folder with QDir;
//   - filling a list box entry by entry with 10,000 entries, hidden and shown (with the
//     event-loop turn that shows them), beside filling a shown QListWidget at once.
// Run: build-*/bench/forms/forms_bench --benchmark_filter='List|QDir'

#include "forms/forms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Files are named Art_0.jpg, Art_3.jpg and so on in steps of three (i = 2 gives Art_6.jpg), so the
// last one is Art_29997.jpg.
constexpr int folderFiles = 10000;

// Builds a temporary folder "many" holding folderFiles empty .jpg files and an empty sibling
// "empty". The entries list holds the same numbers as strings for the list-box benches. Each file
// is created by opening it for writing; the QFile closes it when it goes out of scope.
struct Folders {
    Folders() {
        QDir root(dir.path());
        root.mkpath("many");
        root.mkpath("empty");
        for (int i = 0; i < folderFiles; ++i) {
            QFile f(root.filePath(QStringLiteral("many/Art_%1.jpg").arg(i * 3)));
            f.open(QIODevice::WriteOnly);
        }
        many = root.filePath("many");
        empty = root.filePath("empty");
        for (int i = 0; i < folderFiles; ++i) {
            entries << QString::number(i * 3);
        }
    }
    QTemporaryDir dir;
    QString many;
    QString empty;
    QStringList entries;
};

// The folders are built on the first call and shared by every later call and benchmark. The
// QTemporaryDir removes them only when this static is destroyed at exit.
const Folders& folders() {
    static const Folders f;
    return f;
}

// The pattern "*.jpg" makes the file list match the same files that BM_QDirListing lists with
// QDir.
struct ListsForm : forms::Form {
    ListsForm() : forms::Form("FrmLists") {
        forms::ConstructionGuard building;
        setScaleMode(3);
        setClientSizeTwips(6000, 6000);
        list.setGeometryTwips(0, 0, 3000, 4500);
        file.setPattern(QStringLiteral("*.jpg"));
    }
    forms::ListBox list{*this, "ListHigh"};
    forms::DirListBox dir{*this, "Dir5"};
    forms::FileListBox file{*this, "File5"};
};

void BM_QDirListing(benchmark::State& state) {
    const QString many = folders().many;
    for (auto _ : state) {
        const QStringList names = QDir(many).entryList({QStringLiteral("*.jpg")}, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase);
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_QDirListing)->Unit(benchmark::kMillisecond);

// Only the switch to the big folder is timed. Pointing back at the empty folder, untimed, makes
// every timed setPath start from an empty list.
void BM_FileListPath(benchmark::State& state) {
    ListsForm f;
    for (auto _ : state) {
        f.file.setPath(folders().many);
        state.PauseTiming();
        f.file.setPath(folders().empty);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FileListPath)->Unit(benchmark::kMillisecond);

void BM_DirListPath(benchmark::State& state) {
    ListsForm f;
    for (auto _ : state) {
        f.dir.setPath(folders().many);
        state.PauseTiming();
        f.dir.setPath(folders().empty);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DirListPath)->Unit(benchmark::kMillisecond);

// This is the reference. The processEvents turn is timed so that the shown widget's pending work
// counts, as it does in the entry-by-entry bench. Clearing is untimed.
void BM_QListWidgetFilledAtOnce(benchmark::State& state) {
    auto list = std::make_unique<QListWidget>();
    list->resize(200, 300);
    list->show();
    for (auto _ : state) {
        list->addItems(folders().entries);
        QCoreApplication::processEvents();
        state.PauseTiming();
        list->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QListWidgetFilledAtOnce)->Unit(benchmark::kMillisecond);

// Each timed iteration adds the entries one AddItem at a time, then runs one event-loop turn. When
// the form is shown, an untimed check compares the underlying QListWidget's count with the entry
// count.
void fillEntryByEntry(benchmark::State& state, bool shown) {
    ListsForm f;
    if (shown) {
        f.Show();
    }
    bool shownAll = true;
    for (auto _ : state) {
        for (const QString& e : folders().entries) {
            f.list.AddItem(e);
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (shown) {
            shownAll = shownAll && qobject_cast<QListWidget*>(f.list.widget())->count() ==
                                       folders().entries.size();
        }
        f.list.Clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // A mismatch in any iteration is reported once, after the loop, as an error on the whole run.
    if (!shownAll) {
        state.SkipWithError("the widget does not show every entry");
    }
}

void BM_ListBoxFilledEntryByEntryHidden(benchmark::State& state) {
    fillEntryByEntry(state, false);
}
BENCHMARK(BM_ListBoxFilledEntryByEntryHidden)->Unit(benchmark::kMillisecond);

void BM_ListBoxFilledEntryByEntryShown(benchmark::State& state) {
    fillEntryByEntry(state, true);
}
BENCHMARK(BM_ListBoxFilledEntryByEntryShown)->Unit(benchmark::kMillisecond);

} // namespace
