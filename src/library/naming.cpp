// Material names and the increment counter: the prefix list from the settings file, the
// prefix choice, the counter box with its spinner and reset, Increment and Get Count.

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/browser_internal.h"
#include "library/core/library_paths.h"
#include "library/core/prefix_file.h"
#include "material/material_name.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace app {

using forms::skipStep;

namespace {

// The refusal names the first refused lines, each cut to a readable length, and counts
// the rest: a file of garbage would otherwise list thousands of lines, and a box that
// lists them grows past the screen.
constexpr qsizetype refusedLinesShown = 10;
constexpr qsizetype refusedLineLength = 40;

// The line as the refusal shows it: a NUL as a blank, a long line as its start and "…",
// cut between two characters as the user sees them.
QString shownRefusedLine(const QString& line) {
    QString shown = QString(line).replace(QChar(u'\0'), QChar(u' '));
    if (shown.size() <= refusedLineLength) {
        return shown;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    graphemes.setPosition(refusedLineLength - 1);
    if (!graphemes.isAtBoundary()) {
        graphemes.toPreviousBoundary();
    }
    return shown.left(graphemes.position()) + u'\u2026';
}

QString refusedPrefixesMessage(const QStringList& refused) {
    QStringList lines;
    for (qsizetype i = 0; i < std::min(refused.size(), refusedLinesShown); ++i) {
        lines << shownRefusedLine(refused[i]);
    }
    const qsizetype more = refused.size() - lines.size();
    if (more == 1) {
        lines << QStringLiteral("\u2026 and 1 more line was refused.");
    } else if (more > 1) {
        lines << QStringLiteral("\u2026 and %1 more lines were refused.").arg(more);
    }
    // NUL characters in a text file mean it is no text of the kinds read here (UTF-16
    // without its byte order mark reads this way): the user is told how to save it,
    // rather than only that its lines are refused.
    const bool holdsNul = std::any_of(refused.cbegin(), refused.cend(), [](const QString& line) {
        return line.contains(QChar(u'\0'));
    });
    if (holdsNul) {
        return QStringLiteral("The prefix file holds NUL characters: save it as UTF-8 text. These "
                              "prefixes cannot begin a file name and are not listed (a prefix may "
                              "not contain \"/\" or a NUL character, or be \".\" or \"..\"):\n") +
               lines.join(u'\n');
    }
    return QStringLiteral("These prefixes cannot begin a file name and are not listed (a prefix "
                          "may not contain \"/\" or be \".\" or \"..\"):\n") +
           lines.join(u'\n');
}

} // namespace

void FrmVodE::cmdOpen2Combo_Click() {
    const std::optional<QStringList> lines =
        library::readPrefixFile(browser::belowProgramFolder(library::prefixFileName));
    if (!lines) {
        return; // no prefix file: the built-in prefixes take over at start-up
    }
    // A prefix becomes the start of a file name, so it must stay one path part.
    QStringList refused;
    for (const QString& line : *lines) {
        if (library::isSafePathPart(line)) {
            textProfileName.AddItem(line);
        } else {
            refused << line;
        }
    }
    if (!refused.isEmpty()) {
        forms::MsgBox(refusedPrefixesMessage(refused));
    }
}

void FrmVodE::textProfileName_Click() {
    const std::optional<QString> folder = library::prefixFolder(textProfileName.Text());
    if (!folder) {
        return;
    }
    textProfilenamePub = textProfileName.Text();
    // A new folder runs Dir5_Change and the refresh, which with Get Count ticked writes the
    // prefix back into the name box. A folder that does not exist changes nothing.
    skipStep([&] { Dir5.setPath(browser::belowProgramFolder(*folder)); });
}

void FrmVodE::textProfileName_DblClick() {}

void FrmVodE::TextLoops_Change() {
    if (TextLoops.Text().isEmpty()) {
        TextLoops.setText(QStringLiteral("0"));
    }
    if (forms::Val(TextLoops.Text()) < 0) {
        TextLoops.setText(QStringLiteral("0"));
    }
    if (ckIncrement.Value() == 1) {
        fCnt = forms::Variant(forms::Val(TextLoops.Text()));
    }
    if (textProfileName.Text().isEmpty()) {
        textProfileName.setText(textProfilenamePub + forms::Trim(TextLoops.Text()));
        textProfilenamePub.clear();
    }
}

namespace {

// The spinner's arrows: step the counter text by delta (a text that is not a number as
// a whole stays), take fCnt from it, and with Increment ticked rename to <name>_<fCnt>.
void stepCounter(FrmVodE& w, double delta) {
    skipStep([&] {
        const double current = forms::Variant(w.TextLoops.Text()).toDouble();
        w.TextLoops.setText(forms::numberText(current + delta));
    });
    w.fCnt = forms::Variant(forms::Val(w.TextLoops.Text()));
}

void renameWithCounter(FrmVodE& w) {
    if (w.ckIncrement.Value() != 1) {
        return;
    }
    // A counter too large for a number (from a text such as 1e999) has no text: those
    // steps fail.
    skipStep([&] { w.TextLoops.setText(w.fCnt.toText()); });
    skipStep([&] {
        w.textProfileName.setText(
            material::nameWithSuffix(w.textProfileName.Text(), u'_' + w.fCnt.toText()));
    });
}

} // namespace

void FrmVodE::UpDown4_DownClick() {
    // The counter does not go below 0; the rename still happens.
    if (forms::Val(TextLoops.Text()) > 0) {
        stepCounter(*this, -1);
    }
    renameWithCounter(*this);
}

void FrmVodE::UpDown4_UpClick() {
    stepCounter(*this, +1);
    renameWithCounter(*this);
}

void FrmVodE::cmdResetfCnt_Click() {
    fCnt = forms::Variant(0);
    TextLoops.setText(QStringLiteral("0"));
}

void FrmVodE::ckIncrement_Click() {
    const std::int16_t value = ckIncrement.Value();
    if (value == 1) {
        TextLoops.setBackColor(0xFF8080);
        TextLoops.setForeColor(0x000000);
        UpDown4.setEnabled(true);
        ckGetCount.setEnabled(true);
        ckGetCount.setBackColor(0x00FF00);
        TextLoops.setEnabled(true);
        cmdResetfCnt.setEnabled(true);
    } else if (value == 0) {
        TextLoops.setBackColor(0x404040);
        TextLoops.setForeColor(0xFFFFFF);
        UpDown4.setEnabled(false);
        TextLoops.setEnabled(false);
        cmdResetfCnt.setEnabled(false);
        ckGetCount.setValue(0);
        ckGetCount.setEnabled(false);
        ckGetCount.setBackColor(0x808080);
    }
}

void FrmVodE::ckGetCount_Click() {
    if (ckGetCount.Value() != 1) {
        return;
    }
    // ListHigh is not emptied first: the values of the last refresh count as well.
    AppendSuffixValues();
    HighestSuffixScan();
}

} // namespace app
