/*
 * Lists the subfolders and regular files of a folder and drives the drive, folder and file list
 * controls that are built on these lists. entriesOfType reads a folder with readdir and skips "."
 * and "..", and also dot names unless hidden ones are wanted. It keeps entries of the wanted type
 * whose text names them faithfully and that `accept` takes, then orders them with sortNames. Each
 * control keeps its own drive or path and rebuilds its items from the file system when that is
 * set. It then redraws its widget in syncWidget from items() and m_listIndex. The setters read or
 * check first, so a raise leaves the old state and fires no event.
 */
#include "forms/filelists.h"

#include "forms/bridge_p.h"
#include "forms/lists_p.h"
#include "forms/sunken_edge_p.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

// The text of an entry's name, or nothing when the text would not name this very entry
// again: ASCII always does; other names must be UTF-8 that survives the round trip (an
// invalid byte decodes to U+FFFD, which encodes differently).
std::optional<QString> faithfulText(const QByteArray& name) {
    QString text = QFile::decodeName(name);
    // A name of ASCII bytes only decodes to itself; the round trip is checked once, at the first
    // byte of 0x80 or more, and the scan then stops.
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (QFile::encodeName(text) != name) {
                return std::nullopt;
            }
            break;
        }
    }
    return text;
}

// Whether an entry is a folder (or a regular file): the type readdir reports, or, for a
// link or a file system that reports none, the type stat reports (links followed).
// Never opens the entry.
bool isOfType(int folderFd, const dirent& e, bool wantFolder) {
    // DT_LNK falls through to fstatat, which follows the link (flags 0), so a link to a folder
    // counts as a folder; a stat failure, as for a dangling link, counts as neither type.
    if (e.d_type != DT_UNKNOWN && e.d_type != DT_LNK) {
        return e.d_type == (wantFolder ? DT_DIR : DT_REG);
    }
    struct stat st {};
    if (::fstatat(folderFd, e.d_name, &st, 0) != 0) {
        return false;
    }
    return wantFolder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// The names of the folders (or regular files) of a folder that `accept` takes, in list
// order. Raises 76 when the folder cannot be read.
template <class Accept>
QStringList entriesOfType(const QString& folder, bool wantFolders, bool hidden, Accept accept) {
    // The deleter closes the directory stream on every exit, including an exception from `accept`;
    // a null stream is never passed to closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()),
                                                  &::closedir);
    if (!dir) {
        raise(err::pathNotFound, QStringLiteral("Path"));
    }
    // fstatat resolves each name relative to this open folder rather than through the path string
    // again.
    const int fd = ::dirfd(dir.get());
    QStringList names;
    while (const dirent* e = ::readdir(dir.get())) {
        const char* raw = e->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) {
            continue;
        }
        if (!hidden && raw[0] == '.') {
            continue;
        }
        if (!isOfType(fd, *e, wantFolders)) {
            continue;
        }
        // fromRawData does not copy, and the bytes live only until the next readdir, so the
        // QString is made before the loop advances.
        std::optional<QString> text =
            faithfulText(QByteArray::fromRawData(raw, qsizetype(std::strlen(raw))));
        if (text && accept(*text)) {
            names.append(std::move(*text));
        }
    }
    sortNames(names);
    return names;
}

QStringList entriesOfType(const QString& folder, bool wantFolders, bool hidden) {
    return entriesOfType(folder, wantFolders, hidden, [](const QString&) { return true; });
}

// A relative path is joined to `relativeTo`, and cleanPath collapses ".", ".." and doubled or
// final slashes: "../b" against "/home/a" gives "/home/b", "/tmp/" gives "/tmp". An empty path or
// one that is not an existing folder raises pathNotFound.
QString normalisedFolder(const QString& path, const QString& relativeTo) {
    QString p = path;
    if (p.isEmpty()) {
        raise(err::pathNotFound, QStringLiteral("Path"));
    }
    if (QDir::isRelativePath(p)) {
        p = relativeTo + QLatin1Char('/') + p;
    }
    p = QDir::cleanPath(p);
    const QFileInfo info(p);
    if (!info.exists() || !info.isDir()) {
        raise(err::pathNotFound, QStringLiteral("Path"));
    }
    return p;
}

} // namespace

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Ties of the case-insensitive order fall back to comparing UTF-16 code units, so "Readme"
        // sorts before "readme" and the order is total.
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList regularFilesIn(const QString& folder) {
    // Both helpers pass hidden as true, so dot entries are included.
    return entriesOfType(folder, false, true);
}
QStringList subfoldersIn(const QString& folder) {
    return entriesOfType(folder, true, true);
}

// ---- drive list --------------------------------------------------------------

DriveListBox::DriveListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index,
                  new detail::SunkenEdge<detail::Bridge<QComboBox>>(this)),
      m_drive(QStringLiteral("/")) {
    // "/" is always the first item, so the starting index is 0.
    setItems(mountedDrives());
    m_listIndex = static_cast<std::int32_t>(items().indexOf(m_drive));
    widgetChanged();
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, qtSlot([this](int row) {
                         // The row guard keeps items()[row] in range.
                         if (row >= 0 && row < ListCount()) {
                             skipStep([&] { setDrive(items()[row]); });
                         }
                     }));
}

QStringList DriveListBox::mountedDrives() {
    // The root first, then the other mounted volumes by name; Qt already leaves out
    // the pseudo file systems (proc, sysfs, ...).
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The root is left out here and prepended afterwards, so it appears exactly once and
        // first; removeDuplicates drops a mount point listed twice.
        if (volume.isValid() && volume.isReady() && volume.rootPath() != QStringLiteral("/")) {
            roots << volume.rootPath();
        }
    }
    roots.sort(Qt::CaseInsensitive);
    roots.removeDuplicates();
    roots.prepend(QStringLiteral("/"));
    return roots;
}

void DriveListBox::setDrive(const QString& drive) {
    // A drive text names the volume that holds it; it must be a path.
    if (!drive.startsWith(QLatin1Char('/'))) {
        raise(err::deviceUnavailable, Name());
    }
    // A path on a volume maps to that volume's root: "/home/user" on a volume mounted at /home
    // gives "/home".
    const QStorageInfo volume(drive);
    QString root = volume.isValid() && volume.isReady() ? volume.rootPath() : QString();
    // Where the mount table does not describe this file system (a chroot, a container),
    // every existing folder lies on the one root.
    if (root.isEmpty() && !volume.isValid() && QFileInfo(drive).isDir()) {
        root = QStringLiteral("/");
    }
    // The root must allow read and search access, or the drive is refused.
    if (root.isEmpty() || ::access(QFile::encodeName(root).constData(), R_OK | X_OK) != 0) {
        raise(err::deviceUnavailable, Name());
    }
    if (root == m_drive) {
        return;
    }
    // A root that is not listed yet is appended at the end, not in sorted position.
    if (!items().contains(root)) {
        QStringList drives = items();
        drives << root;
        setItems(drives);
    }
    m_drive = root;
    m_listIndex = static_cast<std::int32_t>(items().indexOf(m_drive));
    widgetChanged();
    fire(Change);
}

void DriveListBox::syncWidget() const {
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    if (!combo) {
        return;
    }
    // The blocker silences the combo's signals while it is refilled and reselected; the combo is
    // cleared and refilled only when its texts differ from items().
    QSignalBlocker block(combo);
    bool same = combo->count() == ListCount();
    for (int i = 0; same && i < combo->count(); ++i) {
        same = combo->itemText(i) == items()[i];
    }
    if (!same) {
        combo->clear();
        combo->addItems(items());
    }
    combo->setCurrentIndex(static_cast<int>(items().indexOf(m_drive)));
}

// ---- folder list -------------------------------------------------------------

DirListBox::DirListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::ListWidget(this)) {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    QObject::connect(list, &QListWidget::itemClicked, list,
                     qtSlot([this, list](QListWidgetItem* item) {
                         // Subtracting the ancestor rows turns a widget row into an item index,
                         // and ancestors become negative. For Path "/home/a" there are 3 ancestor
                         // rows, and row 1 ("home") gives -2, so List(-2) is "/home".
                         userClicked(list->row(item) - ancestorRows());
                     }));
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     qtSlot([this, list](QListWidgetItem* item) {
                         userOpened(list->row(item) - ancestorRows());
                     }));
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
    skipStep([&] { setPath(QDir::currentPath()); });
}

int DirListBox::ancestorRows() const {
    // The widget shows the folders from the root down to Path, then the subfolders.
    return m_path == QLatin1String("/") ? 1 : int(m_path.count(QLatin1Char('/'))) + 1;
}

void DirListBox::setPath(const QString& path) {
    // A relative path resolves against the current Path, or against the process's current folder
    // before any Path is set.
    const QString p = normalisedFolder(path, m_path.isEmpty() ? QDir::currentPath() : m_path);
    // The folder is read before Path is committed, so a failing read leaves Path unchanged.
    const QStringList subfolders = subfoldersIn(p);
    const bool changed = p != m_path;
    m_path = p;
    setItems(subfolders);
    if (changed) {
        fire(Change);
    }
}

QString DirListBox::List(std::int32_t i) const {
    if (i >= 0) {
        if (i >= ListCount()) {
            return QString();
        }
        // At the root, the join avoids "//".
        return m_path == QLatin1String("/") ? QLatin1Char('/') + items()[i]
                                            : m_path + QLatin1Char('/') + items()[i];
    }
    QString p = m_path;
    // The loop walks up -1 - i times: i = -1 returns Path, and i = -2 its parent. A step past the
    // root returns "".
    for (std::int32_t k = -1; k > i; --k) {
        if (p == QLatin1String("/")) {
            return QString();
        }
        p = QFileInfo(p).path();
    }
    return p;
}

void DirListBox::Refresh() {
    // Refresh rereads the same Path and never fires Change.
    skipStep([&] { setItems(subfoldersIn(m_path)); });
}

void DirListBox::userClicked(std::int32_t i) {
    if (i >= 0 && i < ListCount()) {
        setListIndex(i);
    }
}

void DirListBox::userOpened(std::int32_t i) {
    QString target;
    // i = -1, the current folder itself, opens nothing; an ancestor beyond the root yields "" and
    // nothing moves.
    if (i >= 0 && i < ListCount()) {
        target = List(i);
    } else if (i < -1) {
        target = List(i);
    }
    if (!target.isEmpty()) {
        skipStep([&] { setPath(target); });
    }
}

void DirListBox::syncWidget() const {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    if (!list) {
        return;
    }
    QSignalBlocker block(list);
    // Ancestors from the root down, then the subfolders, indented like a tree.
    QStringList ancestors;
    // This walks from Path up to the root, putting the root's row first.
    for (QString p = m_path; !p.isEmpty();) {
        ancestors.prepend(p == QLatin1String("/") ? p : QFileInfo(p).fileName());
        if (p == QLatin1String("/")) {
            break;
        }
        p = QFileInfo(p).path();
    }
    QStringList rows;
    rows.reserve(ancestors.size() + ListCount());
    int depth = 0;
    for (const QString& a : ancestors) {
        // Each ancestor is indented two spaces more than the one above it, and subfolders sit one
        // level under Path. For "/home/a" the rows are "/", "  home", "    a", then "      sub".
        rows << QString(depth * 2, QLatin1Char(' ')) + a;
        ++depth;
    }
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const QString& s : items()) {
        rows << indent + s;
    }
    // This is the row of Path itself, which stays selected while no subfolder is picked.
    const int shownPath = static_cast<int>(ancestors.size()) - 1;
    detail::showRowsAndSelection(list, rows,
                                 m_listIndex >= 0 ? shownPath + 1 + m_listIndex : shownPath);
}

// ---- file list ---------------------------------------------------------------

FileListBox::FileListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::ListWidget(this)) {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    detail::followUserPicks(*this, list);
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
    skipStep([&] { setPath(QDir::currentPath()); });
}

bool FileListBox::matches(const QString& name, const QString& patterns) {
    // A NamePattern is built on each call.
    return NamePattern(patterns).matches(name);
}

void FileListBox::reload() {
    // Only regular files are read, dot names only when Hidden is set, and EntriesRead fires after
    // the items are in place.
    setItems(entriesOfType(m_path, false, m_hidden,
                           [this](const QString& name) { return m_matcher.matches(name); }));
    fire(EntriesRead);
}

void FileListBox::setPath(const QString& path) {
    const QString p = normalisedFolder(path, m_path.isEmpty() ? QDir::currentPath() : m_path);
    const QString old = m_path;
    // reload reads m_path, so it is set first and restored if reading raises an Error; PathChange
    // fires only when the normalised path differs.
    m_path = p;
    try {
        reload();
    } catch (const Error&) {
        m_path = old;
        throw;
    }
    if (p != old) {
        fire(PathChange);
    }
}

void FileListBox::setPattern(const QString& pattern) {
    const bool changed = pattern != m_pattern;
    // The matcher is rebuilt only for new text, but the folder is reread in either case.
    if (changed) {
        m_matcher = NamePattern(pattern);
    }
    m_pattern = pattern;
    skipStep([&] { reload(); });
    if (changed) {
        fire(PatternChange);
    }
}

void FileListBox::setHidden(bool h) {
    m_hidden = h;
    skipStep([&] { reload(); });
}

QString FileListBox::FileName() const {
    // m_listIndex indexes items(); -1 means no selection and gives "".
    return m_listIndex >= 0 ? items()[m_listIndex] : QString();
}

void FileListBox::Refresh() {
    skipStep([&] { reload(); });
}

void FileListBox::syncWidget() const {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    if (!list) {
        return;
    }
    QSignalBlocker block(list);
    detail::showRowsAndSelection(list, items(), m_listIndex);
}

} // namespace forms
