#include "platform/image_writers/atomic_write.h"
#include "platform/image_writers/test_images.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace testimages;
using imagewriters::writeFileAtomically;
using imagewriters::WriteStatus;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AtomicWrite, WritesTheWholeFileAndLeavesNoTemporary) {
    TemporaryFolder folder;
    const std::vector<std::uint8_t> content = bytesOf("new picture bytes");
    const auto result = writeFileAtomically(folder.file("a.png"), content);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(readFile(folder.file("a.png")), content);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.png"});
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("a.png").c_str(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// The overwrite question is the caller's; once asked, a read-only file is replaced.
TEST(AtomicWrite, ReplacesAReadOnlyFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("a.tif");
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::vector<std::uint8_t> content = bytesOf("replacement");
    const auto result = writeFileAtomically(path, content);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(readFile(path), content);
    EXPECT_EQ(folder.entries().size(), 1u);
}

// Paths that fail even for root: a missing folder, a "folder" that is a file, and a
// folder of the kernel's own file system.
TEST(AtomicWrite, ReportsAFolderItCannotWriteInto) {
    TemporaryFolder folder;
    writeFile(folder.file("plain"), "x");
    struct Case {
        std::string path;
        WriteStatus status;
    };
    const Case cases[] = {
        {folder.file("missing/a.png"), WriteStatus::FolderMissing},
        {folder.file("plain/a.png"), WriteStatus::FolderMissing},
        {"/proc/rarevo-test.png", WriteStatus::FolderNotWritable},
    };
    for (const Case& c : cases) {
        const auto result = writeFileAtomically(c.path, bytesOf("data"));
        EXPECT_EQ(result.status, c.status) << c.path << ": " << result.message;
        EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
    }
    EXPECT_EQ(readFile(folder.file("plain")), bytesOf("x"));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

// A write that fails halfway (here: the file size limit, which binds root as well, as a
// full disk would) must leave the old file byte for byte and no temporary behind.
TEST(AtomicWrite, AFailedWriteKeepsTheOldFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("a.gif");
    const std::string old(300, 'o');
    writeFile(path, old);

    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto result = writeFileAtomically(path, std::vector<std::uint8_t>(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result.status, WriteStatus::WriteFailed);
    EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
    EXPECT_EQ(readFile(path), bytesOf(old));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.gif"});
}

TEST(AtomicWrite, RefusesAPathWithoutAFileName) {
    TemporaryFolder folder;
    const auto result = writeFileAtomically(folder.path().string() + "/", bytesOf("data"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(folder.entries().empty());
}

} // namespace
