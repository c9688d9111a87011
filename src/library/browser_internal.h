#pragma once

// Procedures shared by the library handlers of FrmVodE that are not handlers themselves.

#include <QString>
#include <QStringView>

namespace app {
class FrmVodE;
}

namespace app::browser {

// Re-reads the file list for its two side lists: the suffix values in ListHigh (and
// the counter from them when Get Count is ticked) and, when the SuperBatch panel asks
// for it, every file path appended to List2. Run after File5 was pointed at a folder.
void RefreshFileList(FrmVodE& w);

// The highest-suffix scan over ListHigh: the counter text follows the running maximum
// while it stays below 20000 and Increment is ticked.
void HighestSuffixScan(FrmVodE& w);

// Appends the suffix value of every entry of File5 to ListHigh, showing the count
// caption (Get Count and the first activation count this way).
void AppendSuffixValues(FrmVodE& w);

// A folder or file below the program folder, found even when the library on disk
// spells its folders in another case.
QString belowProgramFolder(QStringView relative);

} // namespace app::browser
