// SaveFileJPG: the encoded file reaches its name whole through the program's one atomic
// writer, which never replaces an existing file here.

#include "formats/jpeg/cjpeg.h"
#include "platform/files/atomic_write.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

using jpeg::JpegError;

namespace {

// The toolkit's numbers for a file that cannot be written, and the writer's own words
// for the user (the file's name and what failed).
[[noreturn]] void raiseFileError(const platform::files::WriteResult& result) {
    switch (result.error) {
    case ENOENT:
    case ENOTDIR:
        throw JpegError(jpeg::err::pathNotFound, result.message);
    case EACCES:
    case EPERM:
    case EROFS:
        throw JpegError(jpeg::err::permissionDenied, result.message);
    case ENOSPC:
    case EDQUOT:
        throw JpegError(jpeg::err::diskFull, result.message);
    default:
        throw JpegError(jpeg::err::pathFileAccess, result.message);
    }
}

} // namespace

int cJPEG::SaveFileJPG(const std::string& Filename) {
    if (Filename.empty()) {
        return 1;
    }
    // Any name in use counts, a dangling symbolic link included; a folder does not.
    struct stat st {};
    if (::lstat(Filename.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        return 2;
    }
    // Everything that can fail on the data fails here, before the disk is touched.
    const std::span<const std::uint8_t> bytes = EncodeToMemory();

    using platform::files::WriteStatus;
    const platform::files::WriteResult written =
        platform::files::writeFileAtomically(Filename, bytes, platform::files::OnExisting::Refuse);
    if (written.ok()) {
        return 0;
    }
    if (written.status == WriteStatus::Exists) {
        return 2; // taken meanwhile
    }
    raiseFileError(written);
}
