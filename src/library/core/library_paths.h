#pragma once

// Paths of the materials library: the join rule, the category folders and prefix
// folders below the program folder, and their case-insensitive lookup.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace library {

// A folder and a name joined by "/", then every "//" replaced by "/" (one pass, left
// to right), so that the root folder "/" gives one separator: ("/", "a.jpg") ->
// "/a.jpg", ("/lib", "a.jpg") -> "/lib/a.jpg".
QString joinPath(QStringView folder, QStringView name);

// The folder with a final "/" (unchanged when it already ends with one).
QString withTrailingSeparator(QStringView folder);

// Below the program folder, with a final "/".
inline constexpr QStringView libraryRootFolder = u"Support/Materials/";
inline constexpr QStringView prefixFileName = u"Support/Settings/MaterialsSamplerPrefix.txt";

// The folder of a category button (0..9, Art .. Misc), below the program folder;
// nullopt for any other index.
std::optional<QString> categoryFolder(int index);

// The folder a material-name prefix leads to, below the program folder, when the text
// is exactly one of the 13 known prefixes ("Art_" -> "Support/Materials/Art/"; "Misc_"
// gives "Support/Materials/Misc" without the final separator); nullopt otherwise.
std::optional<QString> prefixFolder(QStringView nameText);

// The 13 built-in prefixes, in list order.
const QStringList& builtInPrefixes();

// base joined with relative, where each part of relative that does not exist with that
// exact spelling is looked up among the existing entries without regard to case (a
// library copied from another system may spell "Materials" as "materials"). An exact
// spelling always wins; among several case variants the first in code-point order is
// taken. Parts that are not found at all are kept as written, so the result then does
// not exist. A final "/" of relative is kept.
QString resolveBelow(const QString& base, QStringView relative);

} // namespace library
