#pragma once

// Material names: a category prefix ending in "_" and a suffix (Art_12). A crop, a click
// on the colour sampler and the counter's arrows give a name its next suffix; opening a
// file or switching back to "new material" takes the name from a file name.

#include <QString>
#include <QStringView>

namespace material {

// The name cut before its first "_" (when it holds one), followed by the suffix.
// my_wall_3 + "_4" -> my_4; "Enter Material Name" + "_45297" -> "Enter Material Name_45297".
QString nameWithSuffix(QStringView name, QStringView suffix);

// The suffix without the counter (a crop or a click on the colour sampler with Increment
// unticked): "_" and the seconds since midnight rounded to a whole number, an exact half
// going to the even neighbour (45296.6 -> "_45297", 45296.5 -> "_45296").
QString timeSuffix(double secondsSinceMidnight);

// The material name of a file: its name up to the first "." (the whole name without
// one). Art_12.jpg -> Art_12; my.photo.jpg -> my.
QString nameBeforeFirstDot(QStringView fileName);

} // namespace material
