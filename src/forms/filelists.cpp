#include "forms/filelists.h"

#include "forms/bridge_p.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QStorageInfo>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

// Lists entries of a folder by their type as stat reports it (links followed); never
// opens an entry.
QStringList entriesOfType(const QString& folder, bool wantFolders, bool hidden) {
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir) {
        raise(err::pathNotFound, QStringLiteral("Path"));
    }
    QStringList names;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        if (!hidden && name.startsWith('.')) {
            continue;
        }
        struct stat st {};
        const QByteArray full = native + '/' + name;
        if (::stat(full.constData(), &st) != 0) {
            continue;
        }
        if (wantFolders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) {
            names.append(QFile::decodeName(name));
        }
    }
    ::closedir(dir);
    sortNames(names);
    return names;
}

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
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList regularFilesIn(const QString& folder) {
    return entriesOfType(folder, false, true);
}
QStringList subfoldersIn(const QString& folder) {
    return entriesOfType(folder, true, true);
}

// ---- drive list --------------------------------------------------------------

DriveListBox::DriveListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::Bridge<QComboBox>(this)),
      m_drive(QStringLiteral("/")) {
    setItems(mountedDrives());
    m_listIndex = static_cast<std::int32_t>(items().indexOf(m_drive));
    syncWidget();
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [this](int row) {
        if (row >= 0 && row < ListCount()) {
            skipStep([&] { setDrive(items()[row]); });
        }
    });
}

QStringList DriveListBox::mountedDrives() {
    // The root first, then the other mounted volumes by name; Qt already leaves out
    // the pseudo file systems (proc, sysfs, ...).
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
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
    const QStorageInfo volume(drive);
    const QString root = volume.isValid() ? volume.rootPath() : QString();
    if (root.isEmpty() || !volume.isReady() ||
        ::access(QFile::encodeName(root).constData(), R_OK | X_OK) != 0) {
        raise(err::deviceUnavailable, Name());
    }
    if (root == m_drive) {
        return;
    }
    if (!items().contains(root)) {
        QStringList drives = items();
        drives << root;
        setItems(drives);
    }
    m_drive = root;
    m_listIndex = static_cast<std::int32_t>(items().indexOf(m_drive));
    syncWidget();
    fire(Change);
}

void DriveListBox::syncWidget() {
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    if (!combo) {
        return;
    }
    QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items());
    combo->setCurrentIndex(static_cast<int>(items().indexOf(m_drive)));
}

// ---- folder list -------------------------------------------------------------

DirListBox::DirListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::Bridge<QListWidget>(this)) {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    QObject::connect(list, &QListWidget::itemClicked, list, [this, list](QListWidgetItem* item) {
        userClicked(list->row(item) - ancestorRows());
    });
    QObject::connect(
        list, &QListWidget::itemDoubleClicked, list,
        [this, list](QListWidgetItem* item) { userOpened(list->row(item) - ancestorRows()); });
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
    skipStep([&] { setPath(QDir::currentPath()); });
}

int DirListBox::ancestorRows() const {
    // The widget shows the folders from the root down to Path, then the subfolders.
    return m_path == QLatin1String("/") ? 1 : int(m_path.count(QLatin1Char('/'))) + 1;
}

void DirListBox::setPath(const QString& path) {
    const QString p = normalisedFolder(path, m_path.isEmpty() ? QDir::currentPath() : m_path);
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
        return m_path == QLatin1String("/") ? QLatin1Char('/') + items()[i]
                                            : m_path + QLatin1Char('/') + items()[i];
    }
    QString p = m_path;
    for (std::int32_t k = -1; k > i; --k) {
        if (p == QLatin1String("/")) {
            return QString();
        }
        p = QFileInfo(p).path();
    }
    return p;
}

void DirListBox::Refresh() {
    skipStep([&] { setItems(subfoldersIn(m_path)); });
}

void DirListBox::userClicked(std::int32_t i) {
    if (i >= 0 && i < ListCount()) {
        setListIndex(i);
    }
}

void DirListBox::userOpened(std::int32_t i) {
    QString target;
    if (i >= 0 && i < ListCount()) {
        target = List(i);
    } else if (i < -1) {
        target = List(i);
    }
    if (!target.isEmpty()) {
        skipStep([&] { setPath(target); });
    }
}

void DirListBox::syncWidget() {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    if (!list) {
        return;
    }
    QSignalBlocker block(list);
    list->clear();
    // Ancestors from the root down, then the subfolders, indented like a tree.
    QStringList ancestors;
    for (QString p = m_path; !p.isEmpty();) {
        ancestors.prepend(p == QLatin1String("/") ? p : QFileInfo(p).fileName());
        if (p == QLatin1String("/")) {
            break;
        }
        p = QFileInfo(p).path();
    }
    int depth = 0;
    for (const QString& a : ancestors) {
        list->addItem(QString(depth * 2, QLatin1Char(' ')) + a);
        ++depth;
    }
    for (const QString& s : items()) {
        list->addItem(QString(depth * 2, QLatin1Char(' ')) + s);
    }
    if (m_listIndex >= 0) {
        list->setCurrentRow(static_cast<int>(ancestors.size()) + m_listIndex);
    } else {
        list->setCurrentRow(static_cast<int>(ancestors.size()) - 1);
    }
}

// ---- file list ---------------------------------------------------------------

FileListBox::FileListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::Bridge<QListWidget>(this)) {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [this, list](QListWidgetItem* item) { userSelected(list->row(item)); });
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        if (row != ListIndex()) {
            userSelected(row);
        }
    });
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
    skipStep([&] { setPath(QDir::currentPath()); });
}

bool FileListBox::matches(const QString& name, const QString& patterns) {
    const QStringList parts = patterns.split(QLatin1Char(';'));
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty()) {
            continue;
        }
        if (part == QLatin1String("*") || part == QLatin1String("*.*")) {
            return true;
        }
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(part),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch()) {
            return true;
        }
    }
    return false;
}

void FileListBox::reload() {
    QStringList names;
    for (const QString& n : entriesOfType(m_path, false, m_hidden)) {
        if (matches(n, m_pattern)) {
            names.append(n);
        }
    }
    setItems(names);
}

void FileListBox::setPath(const QString& path) {
    const QString p = normalisedFolder(path, m_path.isEmpty() ? QDir::currentPath() : m_path);
    const QString old = m_path;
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
    return m_listIndex >= 0 ? items()[m_listIndex] : QString();
}

bool FileListBox::Selected(std::int32_t i) const {
    checkIndex(i);
    return i == m_listIndex;
}

void FileListBox::setSelected(std::int32_t i, bool v) {
    checkIndex(i);
    if (v) {
        setListIndex(i);
    } else if (m_listIndex == i) {
        m_listIndex = -1;
        syncWidget();
    }
}

void FileListBox::Refresh() {
    skipStep([&] { reload(); });
}

void FileListBox::userSelected(std::int32_t i) {
    if (i >= 0 && i < ListCount()) {
        setListIndex(i);
    }
}

void FileListBox::syncWidget() {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    if (!list) {
        return;
    }
    QSignalBlocker block(list);
    bool same = list->count() == ListCount();
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == items()[i];
    }
    if (!same) {
        list->clear();
        list->addItems(items());
    }
    list->setCurrentRow(m_listIndex);
    if (m_listIndex < 0) {
        list->clearSelection();
    }
}

} // namespace forms
