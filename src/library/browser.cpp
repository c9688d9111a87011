// The library browser: the drive, folder and file lists, the pattern box, the category
// and back buttons, the refresh, and the file-list refresh with its suffix list.

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/browser_internal.h"
#include "library/core/browser_rules.h"
#include "library/core/library_paths.h"
#include "library/core/suffix.h"

#include <vector>

namespace app {

using forms::skipStep;

namespace {

// ListHigh keeps each value as its number text (12, 12.5, 0). A suffix too large for a
// number contributes no entry.
void appendSuffixValue(FrmVodE& w, const QString& fileName) {
    const std::optional<double> value = library::suffixValue(fileName);
    if (value) {
        w.ListHigh.AddItem(forms::numberText(*value));
    }
}

} // namespace

QString browser::belowProgramFolder(QStringView relative) {
    return library::resolveBelow(forms::App().Path, relative);
}

void FrmVodE::AppendSuffixValues() {
    const std::int32_t n = File5.ListCount();
    // The count shown is the count of the entries counted here (after a save, which
    // counts in the plural, one entry reads "1 File" again).
    Label8(46).setCaption(library::countCaption(n));
    for (std::int32_t i = 0; i < n && i <= 32767; ++i) {
        appendSuffixValue(*this, File5.List(i));
    }
}

void FrmVodE::HighestSuffixScan() {
    // ListHigh is read whole first: the counter writes below run TextLoops_Change,
    // which never touches ListHigh.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(ListHigh.ListCount()));
    for (std::int32_t i = 0; i < ListHigh.ListCount(); ++i) {
        values.push_back(forms::Val(ListHigh.List(i)));
    }
    library::scanHighestSuffix(values, [&](std::int16_t hi) {
        if (ckIncrement.Value() == 1) {
            TextLoops.setText(forms::numberText(hi));
        }
    });
}

void FrmVodE::RefreshFileList() {
    ListHigh.Clear();
    // An unchanged pattern is not assigned again: the list was just read for this
    // folder, and a second read would only cost time.
    if (File5.Pattern() != Combo5.Text()) {
        skipStep([&] { File5.setPattern(Combo5.Text()); });
    }
    const QString dir = library::withTrailingSeparator(File5.Path());

    const std::int32_t n = File5.ListCount();
    // The entry counter is 16 bits wide: entries beyond 32767 are not visited.
    for (std::int32_t i = 0; i < n && i <= 32767; ++i) {
        const QString entry = File5.List(i);
        if (ckAppend.Value() == 1 && ckSingleFile.Value() == 0) {
            List2.AddItem(dir + entry);
            Label8(0).setCaption(forms::numberText(List2.ListCount()) + QStringLiteral(" Files"));
        }
        appendSuffixValue(*this, entry);
    }

    if (ckGetCount.Value() != 1) {
        return;
    }
    HighestSuffixScan();
    if (File5.ListCount() == 0 && ckIncrement.Value() == 1) {
        TextLoops.setText(QStringLiteral("0"));
    }
    if (!textProfilenamePub.isEmpty()) {
        textProfileName.setText(forms::Trim(textProfilenamePub));
        textProfilenamePub.clear();
    }
}

void FrmVodE::File5_EntriesRead() {
    // The one place that writes the count caption of the list: whoever made the list
    // read its folder (the folder, a pattern, the open's pattern step, the refresh, a
    // save), the count shown is the count listed. (A save then writes its own count.)
    Label8(46).setCaption(library::countCaption(File5.ListCount()));
}

void FrmVodE::Drive5_Change() {
    // A drive that cannot be read leaves the folder list where it was, silently.
    skipStep([&] { Dir5.setPath(Drive5.Drive()); });
}

void FrmVodE::Dir5_Change() {
    skipStep([&] { File5.setPath(Dir5.Path()); });
    RefreshFileList();
    ListDirs.AddItem(Dir5.Path());
}

void FrmVodE::Dir5_Click() {
    // A single click only highlights a folder; the file list re-reads the folder it shows.
    skipStep([&] { File5.setPath(Dir5.Path()); });
    RefreshFileList();
}

namespace {

// An empty pattern, or one without "*", becomes "*.jpg".
void acceptPattern(FrmVodE& w) {
    const QString accepted = library::normalisedPattern(w.Combo5.Text());
    if (accepted != w.Combo5.Text()) {
        // Raises Combo5_Change once more, which then finds the text acceptable.
        w.Combo5.setText(accepted);
    }
}

} // namespace

void FrmVodE::Combo5_Change() {
    // The user types freely: a typed pattern is checked once the user takes it
    // (Combo5_EditDone), so that no keystroke is rewritten under the user's fingers. A
    // text that code sets is checked at once.
    if (!Combo5.typing()) {
        acceptPattern(*this);
    }
}

void FrmVodE::Combo5_EditDone() {
    acceptPattern(*this);
}

void FrmVodE::Combo5_Click() {
    skipStep([&] { File5.setPattern(forms::Trim(Combo5.Text())); });
}

void FrmVodE::Command2_Click() {
    // The file list keeps its pattern until the next pick, refresh or open.
    const QStringList patterns = library::toggledPatternList(Combo5.ListCount());
    Combo5.Clear();
    for (const QString& pattern : patterns) {
        Combo5.AddItem(pattern);
    }
    Combo5.setText(library::defaultPattern.toString());
}

void FrmVodE::cmdMatDirs_Click(std::int16_t Index) {
    const std::optional<QString> folder = library::categoryFolder(Index);
    if (!folder) {
        return;
    }
    // A category folder that does not exist leaves Dir5 where it was.
    skipStep([&] { Dir5.setPath(browser::belowProgramFolder(*folder)); });
}

void FrmVodE::cmdBackDir_Click() {
    if (ListDirs.ListCount() == 0) {
        return;
    }
    skipStep([&] { Dir5.setPath(ListDirs.List(0)); });
}

void FrmVodE::cmdRefreshFile_Click() {
    File5.Refresh();
    // Entries 5 down to 0 are each opened once (missing ones skipped), then entry 0
    // once more, which stays selected; only its open, the last, is told when it fails.
    HeldOpens held(*this);
    held.run([&] {
        for (std::int32_t x = 5; x >= 0; --x) {
            skipStep([&] { File5.setSelected(x, true); });
            skipStep([&] { File5.setSelected(x, false); });
        }
        skipStep([&] { File5.setSelected(0, true); });
    });
    held.tell();
}

} // namespace app
