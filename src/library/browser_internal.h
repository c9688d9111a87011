#pragma once

// What the library's handlers share and is no handler of FrmVodE itself.

#include <QString>
#include <QStringView>

namespace app::browser {

// A folder or file below the program folder, found even when the library on disk
// spells its folders in another case.
QString belowProgramFolder(QStringView relative);

} // namespace app::browser
