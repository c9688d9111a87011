#include "material/material_name.h"

namespace material {

QString nameWithSuffix(QStringView name, QStringView suffix) {
    const qsizetype cut = name.indexOf(u'_');
    QString result = (cut >= 0 ? name.first(cut) : name).toString();
    result.append(suffix);
    return result;
}

QString nameBeforeFirstDot(QStringView fileName) {
    const qsizetype dot = fileName.indexOf(u'.');
    return (dot < 0 ? fileName : fileName.first(dot)).toString();
}

} // namespace material
