// The paste of a large screenshot that another program holds on the X11 clipboard: a
// 6000 x 4000 PNG served through the real clipboard (the INCR protocol, in 256 KB pieces)
// by an owner on a thread and connection of its own, pasted into every box of a main
// window through the Paste button's handler, with the real clipboard and event loop.
//
// Ours is the paste as it is: one read of the picture. The reference is the paste as it
// was: the same paste, then the second read it made after its yield (the clipboard asked
// for its bitmap and its picture again). They run in turn, in alternating order, and the
// medians of their wall times are compared; the owner counts the reads each one began.
//
// Run only under an X server, as the x11 tests are:
//   xvfb-run -a build/bench/canvas/paste_clipboard_bench [rounds]

#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/services.h"
#include "screenshot.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Xlib last: its macros clash with Qt's names.
#include "app/canvas/slow_clipboard_owner.h"

namespace {

using Clock = std::chrono::steady_clock;
using app::canvas::testing::SlowClipboardOwner;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// No box may block an unattended run: a message is printed and answered.
class PrintedMessages : public forms::MessageService {
public:
    int msgBox(const QString& prompt, int, const QString&) override {
        std::fprintf(stderr, "message: %s\n", prompt.toUtf8().constData());
        return forms::mb::ok;
    }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override {
        return defaultText;
    }
};

// Seconds of one run of `paste`, and the reads of the picture it began.
template <class Paste>
double timed(const Paste& paste, const SlowClipboardOwner& owner, int& reads) {
    const int before = owner.readsBegun();
    const auto t0 = Clock::now();
    paste();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    reads = owner.readsBegun() - before;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X server (run under xvfb-run)\n");
        return 2;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    PrintedMessages messages;
    forms::Services replacement;
    replacement.messages = &messages;
    const forms::ServicesScope scope(replacement);

    std::fprintf(stderr, "encoding the 6000 x 4000 PNG...\n");
    SlowClipboardOwner::Options options;
    options.png = app::canvas::testing::pngOf(benchpictures::screenshot(6000, 4000, 1));
    options.chunkBytes = 256 * 1024;
    options.pause = std::chrono::milliseconds(0);
    SlowClipboardOwner owner(options);
    if (!owner.owning()) {
        std::fprintf(stderr, "could not take the clipboard\n");
        return 1;
    }
    // Qt learns of the new owner through the event loop.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    app::FrmVodE window;
    window.picSmall.setAutoSize(true);
    const auto ours = [&] { window.Command5_Click(); };
    const auto before = [&] {
        window.Command5_Click();
        forms::Clipboard::GetFormat(2);
        forms::Clipboard::GetData();
    };

    // The first paste touches fresh memory; it is not counted.
    int reads = 0;
    timed(ours, owner, reads);

    std::vector<double> oursSeconds;
    std::vector<double> beforeSeconds;
    int oursReads = 0;
    int beforeReads = 0;
    for (int round = 0; round < rounds; ++round) {
        // Alternating order, so neither always runs on memory the other has just warmed.
        if (round % 2 == 0) {
            oursSeconds.push_back(timed(ours, owner, oursReads));
            beforeSeconds.push_back(timed(before, owner, beforeReads));
        } else {
            beforeSeconds.push_back(timed(before, owner, beforeReads));
            oursSeconds.push_back(timed(ours, owner, oursReads));
        }
    }
    if (window.PicImage.Picture().image().size() != QSize(6000, 4000)) {
        std::fprintf(stderr, "the paste did not take the picture\n");
        return 1;
    }

    const double o = median(oursSeconds);
    const double b = median(beforeSeconds);
    std::printf("paste of a 6000 x 4000 PNG from another program, %d rounds (medians):\n", rounds);
    std::printf("  ours (one read):              %8.1f ms, %d read(s) a paste\n", o * 1e3,
                oursReads);
    std::printf("  before (second read after):   %8.1f ms, %d read(s) a paste\n", b * 1e3,
                beforeReads);
    std::printf("  ours / before:                %8.2f\n", o / b);
    return 0;
}
