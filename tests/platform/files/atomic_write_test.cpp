#include "platform/files/atomic_write.h"
#include "platform/image_writers/test_images.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testimages;
using platform::files::OnExisting;
using platform::files::writeFileAtomically;
using platform::files::WriteStatus;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Sets the umask for a scope.
class Umask {
public:
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

// Every name created in a folder while it lives, in order.
class CreatedNames {
public:
    explicit CreatedNames(const std::string& folder) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(m_fd, 0);
        EXPECT_GE(::inotify_add_watch(m_fd, folder.c_str(), IN_CREATE), 0);
    }
    ~CreatedNames() { ::close(m_fd); }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) {
                return names;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) {
                    names.emplace_back(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
};

TEST(AtomicWrite, WritesTheWholeFileAndLeavesNoTemporary) {
    TemporaryFolder folder;
    const std::vector<std::uint8_t> content = bytesOf("new picture bytes");
    for (const OnExisting way :
         {OnExisting::Replace, OnExisting::ReplaceKeepingMode, OnExisting::Refuse}) {
        const std::string path = folder.file("a" + std::to_string(int(way)) + ".png");
        const auto result = writeFileAtomically(path, content, way);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(readFile(path), content);
        // A new file has the mode open(2) gives any new file.
        EXPECT_EQ(modeOf(path), 0666 & ~currentUmask());
    }
    EXPECT_EQ(folder.entries().size(), 3u) << "no temporary file is left";
}

// The mode comes from open itself: the writer never sets the process's umask, so the
// umask the program runs with is the one a new file gets, and it is still in force after.
TEST(AtomicWrite, ANewFileFollowsTheUmaskInForce) {
    TemporaryFolder folder;
    const Umask strict(027);
    for (const OnExisting way : {OnExisting::Replace, OnExisting::Refuse}) {
        const std::string path = folder.file("b" + std::to_string(int(way)) + ".gif");
        ASSERT_TRUE(writeFileAtomically(path, bytesOf("x"), way).ok());
        EXPECT_EQ(modeOf(path), 0640u);
        EXPECT_EQ(currentUmask(), 027u);
    }
}

// The overwrite question is the caller's; once asked, a read-only file is replaced. Replace
// gives the new file the usual mode; ReplaceKeepingMode gives it the old file's.
TEST(AtomicWrite, ReplacesAReadOnlyFileWithTheModeTheCallerAsks) {
    TemporaryFolder folder;
    struct Case {
        OnExisting way;
        mode_t oldMode;
        mode_t newMode;
    };
    const mode_t usual = 0666 & ~currentUmask();
    const Case cases[] = {
        {OnExisting::Replace, 0444, usual},
        {OnExisting::Replace, 0600, usual},
        {OnExisting::ReplaceKeepingMode, 0444, 0444},
        {OnExisting::ReplaceKeepingMode, 0640, 0640},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file("a.tif");
        writeFile(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), c.oldMode), 0);
        const std::vector<std::uint8_t> content = bytesOf("replacement");
        const auto result = writeFileAtomically(path, content, c.way);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(readFile(path), content);
        EXPECT_EQ(modeOf(path), c.newMode) << std::oct << c.oldMode;
        EXPECT_EQ(folder.entries().size(), 1u);
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

// Refuse never replaces: a file, a symbolic link (even a dangling one) or a folder of
// that name stays as it was, and nothing else is left in the folder.
TEST(AtomicWrite, RefuseLeavesEveryExistingNameAlone) {
    TemporaryFolder folder;
    writeFile(folder.file("taken.jpg"), "old");
    ASSERT_EQ(::chmod(folder.file("taken.jpg").c_str(), 0444), 0);
    ASSERT_EQ(::symlink(folder.file("nowhere").c_str(), folder.file("link.jpg").c_str()), 0);
    ASSERT_EQ(::mkdir(folder.file("sub.jpg").c_str(), 0755), 0);
    struct Case {
        const char* name;
        WriteStatus status;
    };
    const Case cases[] = {
        {"taken.jpg", WriteStatus::Exists},
        {"link.jpg", WriteStatus::Exists},
        {"sub.jpg", WriteStatus::IsFolder},
    };
    for (const Case& c : cases) {
        const auto result =
            writeFileAtomically(folder.file(c.name), bytesOf("new"), OnExisting::Refuse);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.message;
        EXPECT_NE(result.message.find(folder.file(c.name)), std::string::npos) << result.message;
    }
    EXPECT_EQ(readFile(folder.file("taken.jpg")), bytesOf("old"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("nowhere")));
    EXPECT_EQ(folder.entries().size(), 3u);
}

// A temporary file is hidden and tells whoever finds one (left by a crash) which program
// made it. Its name is short and of one length whatever the target's name, so it fits
// wherever the target's name fits: a name of 255 bytes, the most a file system takes,
// is written too.
TEST(AtomicWrite, TemporaryNamesAreHiddenShortAndOfOneLength) {
    TemporaryFolder folder;
    std::string twoByteName;
    for (int i = 0; i < 120; ++i) {
        twoByteName += "\xC3\xA9"; // é, two bytes
    }
    twoByteName += ".png"; // 244 bytes
    const std::string longest = std::string(251, 'n') + ".jpg";
    std::vector<std::size_t> lengths;
    for (const std::string& name : {std::string("Art_12.jpg"), twoByteName, longest}) {
        const CreatedNames created(folder.path().string());
        for (const OnExisting way : {OnExisting::Replace, OnExisting::Refuse}) {
            std::filesystem::remove(folder.file(name)); // Refuse needs a free name
            const auto result = writeFileAtomically(folder.file(name), bytesOf("x"), way);
            ASSERT_TRUE(result.ok()) << name.size() << " bytes: " << result.message;
        }
        const std::vector<std::string> names = created.names();
        ASSERT_EQ(names.size(), 2u); // the targets are renamed into place, not created
        for (const std::string& temporary : names) {
            EXPECT_EQ(temporary.rfind(".rarevo-", 0), 0u) << temporary;
            EXPECT_EQ(temporary.substr(temporary.size() - 4), ".tmp") << temporary;
            lengths.push_back(temporary.size());
        }
    }
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), lengths[0]), std::ssize(lengths));
    EXPECT_EQ(folder.entries().size(), 3u);
}

// The temporary file is made in the target's folder, not by a path of its own: a target
// whose path is as long as the system takes (PATH_MAX - 1 bytes) is written as well, in
// every way, and leaves no temporary behind.
TEST(AtomicWrite, ATargetWhosePathIsAsLongAsTheSystemTakesIsWritten) {
    TemporaryFolder folder;
    const std::string name = "Art_12.jpg";
    std::filesystem::path deep = folder.path();
    const std::size_t wanted = PATH_MAX - 1 - 1 - name.size(); // the folder's own length
    while (deep.string().size() < wanted) {
        const std::size_t left = wanted - deep.string().size() - 1;
        // Parts of 200 bytes, and the rest (50 to 250 bytes) as the last one.
        const std::size_t part = left > 250 ? 200 : left;
        deep /= std::string(part, 'd');
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep.string().size();
    }
    const std::string path = (deep / name).string();
    ASSERT_EQ(path.size(), std::size_t(PATH_MAX - 1));
    for (const OnExisting way :
         {OnExisting::Refuse, OnExisting::Replace, OnExisting::ReplaceKeepingMode}) {
        const std::vector<std::uint8_t> content = bytesOf("bytes " + std::to_string(int(way)));
        const auto result = writeFileAtomically(path, content, way);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(readFile(path), content);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep),
                            std::filesystem::directory_iterator()),
              1);
}

// The last resort of Refuse takes the name with an empty placeholder and renames the
// complete file over it; a name that is taken stays untouched.
TEST(AtomicWrite, ThePlaceholderFallbackNeverReplacesAndNeverWritesIntoTheName) {
    TemporaryFolder folder;
    const std::string temporary = folder.file(".rarevo-a.jpg-1.tmp");
    writeFile(temporary, "complete");
    EXPECT_EQ(
        platform::files::detail::publishOverPlaceholder(AT_FDCWD, temporary, folder.file("a.jpg")),
        0);
    EXPECT_EQ(readFile(folder.file("a.jpg")), bytesOf("complete"));
    EXPECT_FALSE(std::filesystem::exists(temporary));

    writeFile(temporary, "second");
    EXPECT_EQ(
        platform::files::detail::publishOverPlaceholder(AT_FDCWD, temporary, folder.file("a.jpg")),
        EEXIST);
    EXPECT_EQ(readFile(folder.file("a.jpg")), bytesOf("complete"));
    EXPECT_EQ(readFile(temporary), bytesOf("second")) << "the caller removes its temporary";

    // A placeholder whose rename fails is taken away again.
    EXPECT_EQ(platform::files::detail::publishOverPlaceholder(AT_FDCWD, folder.file("gone.tmp"),
                                                              folder.file("b.jpg")),
              ENOENT);
    EXPECT_FALSE(std::filesystem::exists(folder.file("b.jpg")));
}

// Paths that fail even for root: a missing folder, a "folder" that is a file, a folder
// of the kernel's own file system, and a name longer than a file system takes.
TEST(AtomicWrite, ReportsWhatKeepsItFromWriting) {
    TemporaryFolder folder;
    writeFile(folder.file("plain"), "x");
    struct Case {
        std::string path;
        WriteStatus status;
        const char* words;
    };
    const Case cases[] = {
        {folder.file("missing/a.png"), WriteStatus::FolderMissing, "does not exist"},
        {folder.file("plain/a.png"), WriteStatus::FolderMissing, "does not exist"},
        {"/proc/rarevo-test.png", WriteStatus::NotWritable, "takes no new files"},
        {folder.file(std::string(300, 'n') + ".png"), WriteStatus::NameTooLong,
         "the name is too long for the file system"},
    };
    for (const Case& c : cases) {
        for (const OnExisting way : {OnExisting::Replace, OnExisting::Refuse}) {
            const auto result = writeFileAtomically(c.path, bytesOf("data"), way);
            EXPECT_EQ(result.status, c.status) << c.path << ": " << result.message;
            EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
            EXPECT_NE(result.message.find(c.words), std::string::npos) << result.message;
        }
    }
    EXPECT_EQ(readFile(folder.file("plain")), bytesOf("x"));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

// Failures a test cannot cause as root (permissions) or without a file system of its own
// (a full disk, a read-only mount) are told in the same words.
TEST(AtomicWrite, FailuresTheUserCanActOnAreToldInWords) {
    using platform::files::detail::failureOf;
    using platform::files::detail::Stage;
    struct Case {
        int error;
        Stage stage;
        WriteStatus status;
        const char* words;
    };
    const Case cases[] = {
        {ENOSPC, Stage::Write, WriteStatus::DiskFull, ": the disk is full"},
        {EDQUOT, Stage::Write, WriteStatus::DiskFull, ": the disk quota is used up"},
        {EACCES, Stage::Create, WriteStatus::NotWritable,
         ": no permission to write into the folder \"/lib/Art\""},
        {EROFS, Stage::Create, WriteStatus::NotWritable,
         ": the folder \"/lib/Art\" is on a read-only file system"},
        {ENAMETOOLONG, Stage::Publish, WriteStatus::NameTooLong,
         ": the name is too long for the file system"},
        {EIO, Stage::Write, WriteStatus::WriteFailed, " (Input/output error)"},
    };
    for (const Case& c : cases) {
        const auto result = failureOf("/lib/Art/Art_12.jpg", c.error, c.stage);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.message.rfind("Cannot write \"/lib/Art/Art_12.jpg\"", 0), 0u)
            << result.message;
        EXPECT_NE(result.message.find(c.words), std::string::npos) << result.message;
    }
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
    EXPECT_EQ(result.error, EFBIG);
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
