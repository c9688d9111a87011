#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace imagewriters {

enum class WriteStatus {
    Ok,
    FolderMissing,     // the folder does not exist or is not a folder
    FolderNotWritable, // no permission, or a read-only file system
    DiskFull,          // no space or quota left
    WriteFailed,       // any other failure of the file system
};

struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    std::string message; // what failed, for the user; empty on success

    bool ok() const { return status == WriteStatus::Ok; }
};

// Writes the bytes as the whole file at path, or leaves everything as it was.
// The bytes go to a new temporary file in the same folder, are flushed to the disk and
// then renamed over path, so an existing file is replaced only by a complete one. A
// read-only file at path is replaced as well (the rename needs write permission on the
// folder only); the new file gets the usual permissions (0666 less the umask).
// On failure the temporary file is removed and the old file is untouched.
WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace imagewriters
