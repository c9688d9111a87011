#pragma once

// Small rules of the library browser and the preview that need no widgets.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace library {

// The count caption of the file list: "1 File", otherwise "<n> Files" (0 Files too).
QString countCaption(qsizetype count);

// The pattern every correction falls back to, and the two pattern lists of the
// pattern box: the default four (previewable) and the full eight (every texture format
// SketchUp imports).
inline constexpr QStringView defaultPattern = u"*.jpg";
QStringList defaultPatternList();
QStringList fullPatternList();

// The pattern box accepts a text holding a "*"; an empty text or one without "*"
// becomes defaultPattern. Returns the text the box must show (equal to text when it is
// acceptable).
QString normalisedPattern(const QString& text);

// The list the toggle switches to: the full list while the box holds fewer than eight
// entries, else the default list.
QStringList toggledPatternList(qsizetype currentCount);

// The maximum of a preview scroll bar for a material image extent in pixels: the
// extent plus 5, rounded half to even; nullopt when that does not fit the scroll bar's
// 16-bit maximum (the maximum then keeps its old value).
std::optional<std::int16_t> scrollMaximumFor(double extentPixels);

} // namespace library
