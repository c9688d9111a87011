#pragma once

// Files whose picture the program cannot show, one of each kind a user meets: pictures
// cut short or damaged in the middle, files that hold no picture (text under a picture's
// name, an empty file), pictures larger than the program takes, a file the user may not
// read, and TIFF and TGA kinds the program's readers lack. Each comes with the reason the
// picture loader gives for it, as a message about the file shows it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace unreadable {

struct Kind {
    const char* what;
    QString name; // the file's name; its numeric suffix is never 1
    QByteArray bytes;
    QString reason;
    bool locked = false; // written without permission to read it
};

// Every kind, made afresh (the bytes are generated, nothing is read from disk).
std::vector<Kind> kinds();

// Writes the kind into the folder (locked ones without any permission) and returns its
// path.
QString writeInto(const QString& folder, const Kind& kind);

// The kinds whose file in the folder no longer holds the bytes written (or is gone).
QStringList changedOnDisk(const QString& folder, const std::vector<Kind>& written);

// The loader's reason for a file that holds no picture it knows (a text file, say).
QString noPictureReason();

// What a message about a file whose picture cannot be shown says.
QString messageFor(const QString& path, const QString& reason);

// For its scope, files are opened with the rights of an unprivileged user (the tests may
// run as root, who reads a file without permissions all the same). The folders on the
// way to a locked file must let others search them.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser();
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    bool m_switched = false;
};

// Lets others search the folder (not read or write it), so an unprivileged user can
// reach the files below it.
void letOthersSearch(const QString& folder);

} // namespace unreadable
