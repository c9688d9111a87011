// SaveFileJPG: the encoded file is written to a temporary file beside the target and
// then moved to the name without ever replacing an existing file, so the name shows a
// whole file or none.

#include "formats/jpeg/cjpeg.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using jpeg::JpegError;

namespace {

[[noreturn]] void raiseFileError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        throw JpegError(jpeg::err::pathNotFound, "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
        throw JpegError(jpeg::err::permissionDenied, "Permission denied");
    case ENOSPC:
    case EDQUOT:
        throw JpegError(jpeg::err::diskFull, "Disk full");
    default:
        throw JpegError(jpeg::err::pathFileAccess, "Path/File access error");
    }
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Last resort on file systems without hard links or no-replace renames: create the name
// exclusively and write into it, removing it again when the write fails.
int writeExclusive(const std::string& name, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        struct stat now {};
        if (errno == EEXIST && !(::lstat(name.c_str(), &now) == 0 && S_ISDIR(now.st_mode))) {
            return 2;
        }
        raiseFileError(errno);
    }
    const bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(name.c_str());
        raiseFileError(error);
    }
    return 0;
}

} // namespace

int cJPEG::SaveFileJPG(const std::string& Filename) {
    if (Filename.empty()) {
        return 1;
    }
    struct stat st {};
    if (::lstat(Filename.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        return 2;
    }
    // Everything that can fail on the data fails here, before the disk is touched.
    const std::span<const std::uint8_t> bytes = EncodeToMemory();

    std::string temp = folderOf(Filename) + "/.rarevo-jpeg-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        raiseFileError(errno);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        raiseFileError(writeError);
    }
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, Filename.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        if (::link(temp.c_str(), Filename.c_str()) == 0) {
            ::unlink(temp.c_str());
            return 0;
        }
        error = errno;
        if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP) {
            ::unlink(temp.c_str());
            return writeExclusive(Filename, bytes);
        }
    }
    ::unlink(temp.c_str());
    if (error == EEXIST) {
        // Taken meanwhile by a file, or a folder of that name (which cannot be written).
        struct stat now {};
        if (::lstat(Filename.c_str(), &now) == 0 && S_ISDIR(now.st_mode)) {
            raiseFileError(EISDIR);
        }
        return 2;
    }
    raiseFileError(error);
}
