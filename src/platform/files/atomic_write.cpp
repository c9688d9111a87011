#include "platform/files/atomic_write.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::files {
namespace {

struct PathParts {
    std::string folder; // "." for a bare name, "/" for a name in the root
    std::string name;
};

PathParts split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A hidden name that says which program left it, unique by process, counter and clock.
// It has one short length whatever the target's name (38 bytes), so it fits wherever the
// target's name fits; it is made relative to the folder, so the length of the folder's
// path does not count either.
std::string temporaryName() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char name[64];
    std::snprintf(name, sizeof name, ".rarevo-%08x-%08x-%08llx.tmp",
                  static_cast<unsigned>(getpid()), counter.fetch_add(1), ticks & 0xFFFFFFFFull);
    return name;
}

// An open descriptor, closed when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool namesAFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Gives the complete temporary file (named relative to folderFd) the target's name
// without ever replacing a file that has it: a rename that refuses to replace, else a hard
// link, else a placeholder. Returns 0 or the errno.
int publishWithoutReplacing(int folderFd, const std::string& temporary, const std::string& path) {
    if (::renameat2(folderFd, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int renameError = errno;
    if (renameError != EINVAL && renameError != ENOSYS && renameError != ENOTSUP &&
        renameError != EOPNOTSUPP) {
        return renameError;
    }
    if (::linkat(folderFd, temporary.c_str(), AT_FDCWD, path.c_str(), 0) == 0) {
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return 0;
    }
    const int linkError = errno;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP) {
        return linkError;
    }
    return detail::publishOverPlaceholder(folderFd, temporary, path);
}

} // namespace

namespace detail {

// A failure while writing the data is a full disk or a plain write failure whatever its
// number; the folder's state counts only when a name is made.
WriteResult failureOf(const std::string& path, int error, Stage stage) {
    const PathParts parts = split(path);
    const bool naming = stage != Stage::Write;
    WriteStatus status = WriteStatus::WriteFailed;
    std::string words;
    const std::string folder = "the folder \"" + parts.folder + "\"";
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        if (!isFolder(parts.folder)) {
            status = stage == Stage::Create ? WriteStatus::FolderMissing : status;
            words = folder + " does not exist";
        } else if (stage == Stage::Create) {
            // Some file systems (/proc) answer ENOENT for a folder that exists but takes no
            // new files.
            status = WriteStatus::NotWritable;
            words = folder + " takes no new files";
        }
        break;
    case EACCES:
    case EPERM:
        status = naming ? WriteStatus::NotWritable : status;
        words = "no permission to write into " + folder;
        break;
    case EROFS:
        status = naming ? WriteStatus::NotWritable : status;
        words = folder + " is on a read-only file system";
        break;
    case ENOSPC:
        status = WriteStatus::DiskFull;
        words = "the disk is full";
        break;
    case EDQUOT:
        status = WriteStatus::DiskFull;
        words = "the disk quota is used up";
        break;
    case ENAMETOOLONG:
        status = WriteStatus::NameTooLong;
        words = "the name is too long for the file system";
        break;
    case EISDIR:
        status = WriteStatus::IsFolder;
        words = "a folder has that name";
        break;
    case EEXIST:
        status = WriteStatus::Exists;
        words = "a file of that name exists";
        break;
    default:
        break;
    }
    std::string message = "Cannot write \"" + path + "\"";
    if (!words.empty()) {
        message += ": " + words;
    }
    message += " (" + std::generic_category().message(error) + ")";
    return {status, error, message};
}

int publishOverPlaceholder(int folderFd, const std::string& temporary, const std::string& path) {
    // The placeholder is never written into: it only holds the name, empty, for the
    // instant until the rename puts the complete file in its place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    struct stat placeholder {};
    const bool known = ::fstat(fd, &placeholder) == 0;
    ::close(fd);
    if (::renameat(folderFd, temporary.c_str(), AT_FDCWD, path.c_str()) == 0) {
        return 0;
    }
    const int error = errno;
    // Take the placeholder away again, but only while the name still holds it.
    struct stat now {};
    if (known && ::lstat(path.c_str(), &now) == 0 && now.st_dev == placeholder.st_dev &&
        now.st_ino == placeholder.st_ino) {
        ::unlink(path.c_str());
    }
    return error;
}

} // namespace detail

WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                OnExisting onExisting) {
    using detail::Stage;
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) {
        return {WriteStatus::WriteFailed, EINVAL, "Cannot write \"" + path + "\": not a file name"};
    }
    const PathParts parts = split(path);

    // What is there already decides before anything is written.
    struct stat existing {};
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return detail::failureOf(path, EISDIR, Stage::Create);
    }
    if (exists && onExisting == OnExisting::Refuse) {
        return detail::failureOf(path, EEXIST, Stage::Create);
    }

    // The temporary file is named relative to the folder, so that it can be made wherever
    // the target can, however long the folder's path.
    const Descriptor folder{::open(parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) {
        return detail::failureOf(path, errno, Stage::Create);
    }
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName();
        // O_EXCL never reuses a stranger's file; the mode is that of any new file, 0666
        // less the umask, which open applies itself.
        fd = ::openat(folder.fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return detail::failureOf(path, errno, Stage::Create);
        }
    }
    if (fd < 0) {
        return detail::failureOf(path, EEXIST, Stage::Create);
    }
    if (onExisting == OnExisting::ReplaceKeepingMode && exists && S_ISREG(existing.st_mode)) {
        // Best effort: a file system without permission bits keeps its own.
        ::fchmod(fd, existing.st_mode & 07777);
    }

    const auto abandon = [&](int error, Stage stage) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return detail::failureOf(path, error, stage);
    };
    // The data must be on the disk before the name points at it: otherwise a crash right
    // after the rename could leave an empty file where the old one was.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon(error, Stage::Write);
    }
    if (::close(fd) != 0) {
        return abandon(errno, Stage::Write);
    }

    if (onExisting == OnExisting::Refuse) {
        int error = publishWithoutReplacing(folder.fd, temporary, path);
        if (error != 0) {
            if (error == EEXIST && namesAFolder(path)) {
                error = EISDIR;
            }
            return abandon(error, Stage::Publish);
        }
    } else if (::renameat(folder.fd, temporary.c_str(), AT_FDCWD, path.c_str()) != 0) {
        return abandon(errno, Stage::Publish);
    }

    // Make the new name itself durable; the file is complete either way, so a failure
    // here is not a failure of the write.
    const int folderFd = ::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

} // namespace platform::files
