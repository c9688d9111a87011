#pragma once

#include <QString>

namespace app {

// Joins a folder and a name with "/" and then collapses every "//" to "/", so that a
// root folder gives one separator.
inline QString joinPath(const QString& folder, const QString& name) {
    QString path = folder + u'/' + name;
    while (path.contains(QStringLiteral("//"))) {
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    return path;
}

} // namespace app
