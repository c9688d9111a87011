#include "material/material_name.h"

#include <cmath>

namespace material {

QString nameWithSuffix(QStringView name, QStringView suffix) {
    const qsizetype cut = name.indexOf(u'_');
    QString result = (cut >= 0 ? name.first(cut) : name).toString();
    result.append(suffix);
    return result;
}

QString timeSuffix(double secondsSinceMidnight) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return QLatin1Char('_') +
           QString::number(static_cast<long long>(std::nearbyint(secondsSinceMidnight)));
}

QString nameBeforeFirstDot(QStringView fileName) {
    const qsizetype dot = fileName.indexOf(u'.');
    return (dot < 0 ? fileName : fileName.first(dot)).toString();
}

} // namespace material
