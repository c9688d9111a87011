#pragma once

// The one writer of whole files. The bytes go to a new hidden temporary file in the
// target's folder (".rarevo-<unique>.tmp", so whoever finds one left by a crash can tell
// which program left it; short and of one length, so that it fits wherever the target's
// name does), are flushed to the disk, and only then take the target's name:
// the name shows the old file or the complete new one, never a part. A failed write
// removes its temporary file and changes nothing else. The process's umask is never
// touched.

#include <cstdint>
#include <span>
#include <string>

namespace platform::files {

// What becomes of a file that already has the target's name.
enum class OnExisting {
    // Replaced, also a read-only one (the rename needs write permission on the folder
    // only). The new file gets the usual mode of a new file: 0666 less the umask.
    Replace,
    // Replaced as above, but the new file takes over the old file's permission bits.
    ReplaceKeepingMode,
    // Left alone: the write reports Exists, and the new file never replaces a file that
    // appears meanwhile either.
    Refuse,
};

enum class WriteStatus {
    Ok,
    Exists,        // Refuse only: a file (or a symbolic link) has the name
    IsFolder,      // a folder has the name
    FolderMissing, // the folder does not exist or is not a folder
    NotWritable,   // no permission to write into the folder, or a read-only file system
    DiskFull,      // no space or no quota left
    NameTooLong,   // the name (or the path) is too long for the file system
    WriteFailed,   // any other failure of the file system
};

struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    int error = 0;       // the system's error number (errno) of the failure; 0 on success
    std::string message; // for the user: the file and what failed, in words; empty on success

    bool ok() const { return status == WriteStatus::Ok; }
};

// Writes bytes as the whole file at path (a file name, not a folder).
WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                OnExisting onExisting = OnExisting::Replace);

namespace detail {
// Where a write failed: making the temporary file, writing its data, or giving it the
// target's name.
enum class Stage { Create, Write, Publish };
// The failure of a write as the caller gets it: the status, and the message naming the
// file and saying in words what failed (a full disk, no permission, a read-only file
// system, a name too long, ...), with the system's own text after it.
WriteResult failureOf(const std::string& path, int error, Stage stage);

// The last resort of Refuse on file systems that can neither rename without replacing
// nor make hard links: the name is claimed by an empty placeholder created exclusively,
// then the complete temporary file (named relative to folderFd, or a path with
// AT_FDCWD) is renamed over it. Returns 0 or the errno (EEXIST: the name is taken).
// Exposed for tests; the writer calls it only on such file systems.
int publishOverPlaceholder(int folderFd, const std::string& temporary, const std::string& path);
} // namespace detail

} // namespace platform::files
