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

namespace browser {

namespace {

// ListHigh keeps each value as its number text (12, 12.5, 0). A suffix too large for a
// number contributes no entry.
void appendSuffixValue(FrmVodE& w, const QString& fileName) {
    skipStep([&] {
        const std::optional<double> value = library::suffixValue(fileName);
        if (!value) {
            forms::raise(forms::err::overflow, w.File5.Name());
        }
        w.ListHigh.AddItem(forms::numberText(*value));
    });
}

} // namespace

QString belowProgramFolder(QStringView relative) {
    return library::resolveBelow(forms::App().Path, relative);
}

void AppendSuffixValues(FrmVodE& w) {
    const std::int32_t n = w.File5.ListCount();
    // The count caption is the same on every pass; the list shows it once there is an
    // entry to count (an empty list leaves the caption as it was).
    if (n > 0) {
        skipStep([&] { w.Label8(46).setCaption(library::countCaption(n)); });
    }
    for (std::int32_t i = 0; i < n && i <= 32767; ++i) {
        appendSuffixValue(w, w.File5.List(i));
    }
}

void HighestSuffixScan(FrmVodE& w) {
    // ListHigh is read whole first: the counter writes below run TextLoops_Change,
    // which never touches ListHigh.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(w.ListHigh.ListCount()));
    for (std::int32_t i = 0; i < w.ListHigh.ListCount(); ++i) {
        values.push_back(forms::Val(w.ListHigh.List(i)));
    }
    library::scanHighestSuffix(values, [&](std::int16_t hi) {
        if (w.ckIncrement.Value() == 1) {
            skipStep([&] { w.TextLoops.setText(forms::numberText(hi)); });
        }
    });
}

void RefreshFileList(FrmVodE& w) {
    skipStep([&] { w.ListHigh.Clear(); });
    // An unchanged pattern is not assigned again: the list was just read for this
    // folder, and a second read would only cost time.
    if (w.File5.Pattern() != w.Combo5.Text()) {
        skipStep([&] { w.File5.setPattern(w.Combo5.Text()); });
    }
    const QString dir = library::withTrailingSeparator(w.File5.Path());

    const std::int32_t n = w.File5.ListCount();
    if (n > 0) {
        skipStep([&] { w.Label8(46).setCaption(library::countCaption(n)); });
    }
    // The entry counter is 16 bits wide: entries beyond 32767 are not visited.
    for (std::int32_t i = 0; i < n && i <= 32767; ++i) {
        const QString entry = w.File5.List(i);
        if (w.ckAppend.Value() == 1 && w.ckSingleFile.Value() == 0) {
            skipStep([&] { w.List2.AddItem(dir + entry); });
            skipStep([&] {
                w.Label8(0).setCaption(forms::numberText(w.List2.ListCount()) +
                                       QStringLiteral(" Files"));
            });
        }
        appendSuffixValue(w, entry);
    }

    if (w.ckGetCount.Value() != 1) {
        return;
    }
    HighestSuffixScan(w);
    if (w.File5.ListCount() == 0 && w.ckIncrement.Value() == 1) {
        skipStep([&] { w.TextLoops.setText(QStringLiteral("0")); });
    }
    if (!w.textProfilenamePub.isEmpty()) {
        skipStep([&] { w.textProfileName.setText(forms::Trim(w.textProfilenamePub)); });
        w.textProfilenamePub.clear();
    }
}

} // namespace browser

void FrmVodE::Drive5_Change() {
    // A drive that cannot be read leaves the folder list where it was, silently.
    skipStep([&] { Dir5.setPath(Drive5.Drive()); });
}

void FrmVodE::Dir5_Change() {
    skipStep([&] { File5.setPath(Dir5.Path()); });
    browser::RefreshFileList(*this);
    skipStep([&] { Label8(46).setCaption(library::countCaption(File5.ListCount())); });
    skipStep([&] { ListDirs.AddItem(Dir5.Path()); });
}

void FrmVodE::Dir5_Click() {
    // A single click only highlights a folder; the file list re-reads the folder it shows.
    skipStep([&] { File5.setPath(Dir5.Path()); });
    browser::RefreshFileList(*this);
}

void FrmVodE::Combo5_Change() {
    const QString accepted = library::normalisedPattern(Combo5.Text());
    if (accepted != Combo5.Text()) {
        // Raises Combo5_Change once more, which then finds the text acceptable.
        skipStep([&] { Combo5.setText(accepted); });
    }
}

void FrmVodE::Combo5_Click() {
    skipStep([&] { File5.setPattern(forms::Trim(Combo5.Text())); });
    skipStep([&] { Label8(46).setCaption(library::countCaption(File5.ListCount())); });
}

void FrmVodE::Command2_Click() {
    // The file list keeps its pattern until the next pick, refresh or open.
    const QStringList patterns = library::toggledPatternList(Combo5.ListCount());
    skipStep([&] { Combo5.Clear(); });
    for (const QString& pattern : patterns) {
        skipStep([&] { Combo5.AddItem(pattern); });
    }
    skipStep([&] { Combo5.setText(library::defaultPattern.toString()); });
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
    skipStep([&] { File5.Refresh(); });
    // Entries 5 down to 0 are each opened once (missing ones skipped), then entry 0
    // once more, which stays selected.
    for (std::int32_t x = 5; x >= 0; --x) {
        skipStep([&] { File5.setSelected(x, true); });
        skipStep([&] { File5.setSelected(x, false); });
    }
    skipStep([&] { File5.setSelected(0, true); });
}

} // namespace app
