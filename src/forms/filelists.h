#pragma once

// The drive, folder and file lists. They read the file system synchronously when their
// path is set, so ListCount is right as soon as the assignment returns. Only regular
// files are listed; FIFOs, devices and sockets are never listed or opened. A name that is
// not valid UTF-8 is not listed either: its text would name another file (or none), so
// an open or a save could land elsewhere.

#include "forms/lists.h"
#include "forms/name_pattern.h"

namespace forms {

// Drives of this system: the mounted volumes, the root "/" first.
class DriveListBox : public ListControl {
public:
    DriveListBox(Container& container, QString name, std::int16_t index = -1);
    const QString& Drive() const { return m_drive; }
    // A drive is named by its root or any path on it. One that cannot be read raises 68
    // and changes nothing; otherwise Change when it changes.
    void setDrive(const QString& drive);
    static QStringList mountedDrives();
    bool raisesDblClick() const override { return false; }

    Event Change;

protected:
    void syncWidget() const override;

private:
    QString m_drive;
};

// The folder list: its entries are the subfolders of Path. A click only highlights an
// entry (ListIndex, Click); a double click opens it (Path, Change).
class DirListBox : public ListControl {
public:
    DirListBox(Container& container, QString name, std::int16_t index = -1);
    // The current folder, absolute, without a final "/" (except the root).
    const QString& Path() const { return m_path; }
    // A folder that does not exist raises 76 and changes nothing; a new folder raises
    // Change after the entries are read.
    void setPath(const QString& path);
    // List(-1) is Path itself, List(-2) its parent, and so on; List(i) for i >= 0 is the
    // full path of subfolder i.
    QString List(std::int32_t i) const override;
    void Refresh();

    Event Change;

    void userClicked(std::int32_t i);
    // The double click opens the entry; the list has no DblClick of its own.
    void userOpened(std::int32_t i);
    bool raisesDblClick() const override { return false; }

protected:
    void syncWidget() const override;

private:
    int ancestorRows() const;
    QString m_path;
};

class FileListBox : public ListControl {
public:
    FileListBox(Container& container, QString name, std::int16_t index = -1);
    const QString& Path() const { return m_path; }
    // A folder that does not exist raises 76 and changes nothing. The entries are read
    // at once (ListIndex -1); PathChange fires when the path changes.
    void setPath(const QString& path);
    // Patterns separated by ";" ("*.jpg;*.gif"), matched without regard to case; "*.*"
    // matches every name. The entries are read again, also for an unchanged pattern;
    // PatternChange when it changes.
    const QString& Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    // Whether names starting with "." are listed (the hidden files here).
    bool Hidden() const { return m_hidden; }
    void setHidden(bool h);
    // The selected name, "" when none.
    QString FileName() const;
    using ListControl::Selected;
    using ListControl::setSelected;
    // Reads the folder again; the selection is cleared.
    void Refresh();

    Event PathChange;
    Event PatternChange;
    // After every reading of the folder (a new path, any pattern assignment, Refresh,
    // Hidden), once the entries are in place: whatever shows their count follows here.
    Event EntriesRead;

    // Whether a name matches a pattern list, as the list applies it.
    static bool matches(const QString& name, const QString& patterns);

protected:
    void syncWidget() const override;

private:
    void reload();
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    NamePattern m_matcher;
    bool m_hidden = false;
};

// Reads the names of the regular files (symbolic links to regular files included) of a
// folder without opening any of them. Raises 76 when the folder cannot be read.
QStringList regularFilesIn(const QString& folder);
QStringList subfoldersIn(const QString& folder);
// The order of the lists: by name, without regard to case, then by exact name.
void sortNames(QStringList& names);

} // namespace forms
