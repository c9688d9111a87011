// The batch sends: every image the file list shows (BatchSend, Command10) or every path
// of the SuperBatch list (SuperBatchSend, Command13) becomes a new SketchUp material,
// one after the other, with a pause between files; and the SuperBatch panel with its
// list (Command14, Command15, List2).

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/core/browser_rules.h"
#include "library/core/library_paths.h"
#include "sketchup/console_sends.h"
#include "sketchup/console_service.h"
#include "sketchup/send_support.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>

namespace app {

using forms::skipStep;
using platform::ConsoleTyper;

namespace {

const QString selectDirectory =
    QStringLiteral("Select image directory before sending materials to SketchUp");

// The pauses after each file, in seconds: SketchUp loads the texture meanwhile.
constexpr double batchPause = 1.0;
constexpr double superBatchPause = 1.25;
// A pause sleeps at most this long between two looks at the clock and at Escape.
constexpr std::chrono::milliseconds pauseTurn{10};
constexpr double secondsPerDay = 86400.0;

// The loops count with a 16-bit counter: entries beyond it are not sent.
constexpr std::int32_t lastEntry = 32767;

// The length of the extension and its dot that SuperBatchSend cuts from a file name.
constexpr qsizetype extensionLength = 4;

// Waits `seconds` on the toolkit's timer while the window's events run; Escape ends
// this pause at once (the batch goes on with its next file). The timer restarts at 0
// at midnight, so the time elapsed is taken modulo one day.
void pause(double seconds) {
    const double start = forms::Timer();
    for (;;) {
        double elapsed = forms::Timer() - start;
        if (elapsed < 0) {
            elapsed += secondsPerDay;
        }
        if (elapsed >= seconds) {
            return;
        }
        forms::DoEvents(pauseTurn);
        if (forms::GetAsyncKeyState(forms::vkEscape) == forms::keyPressedSinceLastPoll) {
            return;
        }
    }
}

// Marks the window's batch as running for the scope.
class BatchRun {
public:
    explicit BatchRun(bool& running) : m_running(running) { m_running = true; }
    ~BatchRun() { m_running = false; }
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

private:
    bool& m_running;
};

// A batch's own error handler: a failure ends the batch where it happened and is told
// as for a single send (the console lost the focus: the batch stopped; a size that
// cannot be sent: named). What was typed stays typed.
template <class Batch> void runBatch(Batch&& batch) {
    try {
        batch();
    } catch (const platform::SendError& e) {
        sends::tellSendFailure(e);
    } catch (const forms::Error&) {
    }
}

// Runs one batch over a list: refused while another batch runs, a message when the
// list is empty or the size asked for cannot be sent; otherwise the console is activated
// once and each entry that is still in the list is sent in turn. The list may have been
// read again or cleared during a pause: the batch ends with the list.
template <class List, class SendEntry>
void runBatchOver(const FrmVodE& w, bool& running, List& list, SendEntry&& sendEntry) {
    if (running) {
        return;
    }
    if (list.ListCount() == 0) {
        forms::MsgBox(selectDirectory);
        return;
    }
    BatchRun run(running);
    runBatch([&] {
        // Checked once before anything is typed; each file reads the size box again.
        std::string sizeText;
        sketchup::sizeBlockIfAsked(sends::readSizeRequest(w, sizeText));
        ConsoleTyper& console = sketchup::consoleTyper();
        console.activate();
        const std::int32_t count = list.ListCount();
        for (std::int32_t i = 0; i < count && i <= lastEntry; ++i) {
            if (i >= list.ListCount()) {
                return;
            }
            sendEntry(console, i);
        }
    });
}

// A file that went away since it was listed is skipped: it would become a material
// without a texture.
bool stillThere(const QString& path) {
    return QFileInfo(path).isFile();
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString sentCaption(std::int32_t sent) {
    return QStringLiteral("Sent: ") + forms::numberText(sent);
}

QString entriesCaption(std::int32_t count) {
    return forms::numberText(count) + QStringLiteral(" Files");
}

} // namespace

void FrmVodE::PauseTime() {
    pause(batchPause);
}

void FrmVodE::PauseTime2() {
    pause(superBatchPause);
}

void FrmVodE::Command10_Click() {
    // An entry whose picture cannot be shown is still sent (SketchUp may read it); the
    // batch tells only its last open's failure, once it ends.
    HeldOpens held(*this);
    runBatchOver(*this, m_batchRunning, File5, [&](ConsoleTyper& console, std::int32_t i) {
        // Selecting the entry opens the file everywhere. The path sent is the entry's
        // own, which PubPath keeps only when its picture could be shown.
        const QString path = library::joinPath(File5.Path(), File5.List(i));
        held.run([&] { File5.setListIndex(i); });
        if (!stillThere(path)) {
            return;
        }
        // The pattern's extension comes off the name, exactly in case.
        QString name = forms::Trim(File5.FileName());
        const QString extension = QString(Combo5.Text()).remove(QLatin1Char('*'));
        if (!extension.isEmpty()) {
            name.remove(extension);
        }
        textProfileName.setText(name);
        // Built before the file's blocks: a size changed during a pause to one that cannot
        // be sent ends the batch before them.
        std::string sizeText;
        const auto sizeLines = sketchup::sizeBlockIfAsked(sends::readSizeRequest(*this, sizeText));
        sketchup::typeNewMaterial(console, textProfileName.Text().toStdString(),
                                  path.toStdString());
        if (sizeLines) {
            console.type(*sizeLines);
        }
        PauseTime();
    });
    held.tell();
}

void FrmVodE::Command13_Click() {
    // Materials added by this run: counted once the add block is typed, so that a batch
    // that ends early still shows how many reached SketchUp.
    std::int32_t sent = 0;
    runBatchOver(*this, m_batchRunning, List2, [&](ConsoleTyper& console, std::int32_t i) {
        // The entry is the file's path; its name without the extension and its dot names
        // the material. A name too short to cut fails this file only.
        const QString entry = forms::Trim(List2.List(i));
        const QString fileName = forms::Trim(fileNameOf(entry));
        if (fileName.size() < extensionLength || !stillThere(entry)) {
            return;
        }
        textProfileName.setText(forms::RTrim(fileName.left(fileName.size() - extensionLength)));
        sketchup::typeNewMaterial(console, textProfileName.Text().toStdString(),
                                  entry.toStdString());
        ++sent;
        PauseTime2();
        // Read after the pause: a size changed meanwhile to one that cannot be sent ends
        // the batch here, this file's material without its size.
        std::string sizeText;
        const auto size = sends::readSizeRequest(*this, sizeText);
        sketchup::typeSizeIfAsked(console, size);
        Label8(1).setCaption(sentCaption(sent));
    });
    if (sent > 0) {
        Label8(1).setCaption(sentCaption(sent));
    }
}

void FrmVodE::Command14_Click() {
    if (!Frame8.Visible()) {
        Frame8.setVisible(true);
        Frame8.setHeight(276);
        Frame8.setWidth(270);
        Combo5.Clear();
        Command2.setVisible(false);
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &Command6, &Command10, &Command13, &Line2, &TextMatSize, &ckSize}) {
            c->setVisible(true);
        }
        if (WindowState() == 2) {
            PlaceSuperBatchMaximized();
        }
        for (const QString& pattern : library::fullPatternList()) {
            Combo5.AddItem(pattern);
        }
    } else {
        Frame8.setVisible(false);
        Command13.setVisible(false);
        Command10.setVisible(false);
        Command2.setVisible(true);
        Combo5.Clear();
        for (const QString& pattern : library::defaultPatternList()) {
            Combo5.AddItem(pattern);
        }
    }
    Combo5.setText(library::defaultPattern.toString());
}

void FrmVodE::Command15_Click() {
    // The count caption keeps what it showed.
    if (!m_batchRunning) {
        List2.Clear();
    }
}

void FrmVodE::List2_Click() {
    const QString entry = forms::Trim(List2.Text());
    Label8(2).setCaption(QStringLiteral("File: ") + fileNameOf(entry));
    // Read once; a file that cannot be read leaves every picture as it was.
    std::optional<forms::Picture> picture;
    skipStep([&] { picture = forms::LoadPicture(entry); });
    if (!picture) {
        return;
    }
    if (ckLoad.Value() == 1) {
        skipStep([&] { PicImage.setPicture(*picture); });
        skipStep([&] { picSmall.setPicture(*picture); });
        skipStep([&] { setPicture(*picture); });
        skipStep([&] { Picture3.setPicture(*picture); });
    } else {
        skipStep([&] { setPicture(*picture); });
    }
}

void FrmVodE::List2_DblClick() {
    // The click before it has previewed the entry.
    if (m_batchRunning) {
        return;
    }
    skipStep([&] { List2.RemoveItem(List2.ListIndex()); });
    Label8(0).setCaption(entriesCaption(List2.ListCount()));
}

} // namespace app
