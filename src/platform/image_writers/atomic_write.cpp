#include "platform/image_writers/atomic_write.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace imagewriters {
namespace {

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

WriteResult failure(WriteStatus status, const std::string& what, int error) {
    return {status, what + " (" + errnoText(error) + ")"};
}

bool isDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

WriteResult dataFailure(const std::string& path, int error) {
    if (isDiskFull(error)) {
        return failure(WriteStatus::DiskFull, "Cannot write \"" + path + "\": the disk is full",
                       error);
    }
    return failure(WriteStatus::WriteFailed, "Cannot write \"" + path + "\"", error);
}

// A name no other writer picks: process id, a per-process counter and the clock. Hidden
// (leading ".") so that file lists never show it while it exists.
std::string temporaryName(const std::string& folderPrefix, const std::string& name) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%d.%u.%llx.tmp", static_cast<int>(getpid()),
                  counter.fetch_add(1), ticks & 0xFFFFFFFFull);
    // Keep well under the 255-byte name limit whatever the length of the final name.
    return folderPrefix + "." + name.substr(0, 100) + suffix;
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) {
        return {WriteStatus::WriteFailed, "Cannot write \"" + path + "\": not a file name"};
    }
    const std::size_t slash = path.rfind('/');
    const std::string folderPrefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(folderPrefix, name);
        // 0666 less the umask, as for any new file; O_EXCL never reuses a stranger's file.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            // Some file systems (/proc) answer ENOENT for a folder that exists but takes no
            // new files; only a folder that is really not there is reported as missing.
            struct stat info {};
            const bool folderExists = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            if ((error == ENOENT || error == ENOTDIR) && !folderExists) {
                return failure(WriteStatus::FolderMissing,
                               "Cannot write \"" + path + "\": the folder \"" + folder +
                                   "\" does not exist",
                               error);
            }
            if (error == EACCES || error == EPERM || error == EROFS || error == ENOENT ||
                error == ENOTDIR) {
                return failure(WriteStatus::FolderNotWritable,
                               "Cannot write \"" + path + "\": the folder \"" + folder +
                                   "\" is not writable",
                               error);
            }
            return dataFailure(path, error);
        }
    }
    if (fd < 0) {
        return failure(WriteStatus::WriteFailed, "Cannot write \"" + path + "\"", EEXIST);
    }

    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return dataFailure(path, error);
    };
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must be on the disk before the rename makes it the file: otherwise a crash
    // right after the rename could leave an empty file where the old one was.
    if (::fsync(fd) != 0) {
        return abandon(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return dataFailure(path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        if (error == EACCES || error == EPERM || error == EROFS) {
            return failure(WriteStatus::FolderNotWritable,
                           "Cannot write \"" + path + "\": the folder \"" + folder +
                               "\" is not writable",
                           error);
        }
        return failure(WriteStatus::WriteFailed, "Cannot replace \"" + path + "\"", error);
    }
    // Make the rename itself durable; the file is complete either way, so a failure here
    // is not a failure of the save.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

} // namespace imagewriters
