#pragma once

// Deterministic drawings for the generated pictures: the same name and size always
// give the same pixels.

#include <QImage>
#include <QString>

namespace gen {

// The design picture of a control or form, by its picture name ("cmdFlipVert",
// "cmdMatDirs_8", "frmFanfaroPRAX", ...).
QImage designPicture(const QString& name, int width, int height);

// A sample material texture for a library category ("Art", "Metal", ...); variant
// selects one of several textures of the category.
QImage materialSample(const QString& category, int variant, int width, int height);

} // namespace gen
