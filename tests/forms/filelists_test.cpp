/*
 * Tests the drive, folder and file list controls of `forms` against real folders on disk.
 * `FileListsTest` builds a temporary tree of regular files, folders, a FIFO and two symlinks.
 * `RawNamesTest` makes names from raw bytes. Each test puts the controls on a `Lists` form, sets
 * patterns, paths or drives, and compares the listed entries, error numbers and the events fired.
 * A final table checks `FileListBox::matches` on its own.
 */
#include "forms/forms.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each control is built with the form as its owner and a name, after the `Form` base is
// constructed.
struct Lists : forms::Form {
    Lists() : forms::Form("FrmLists") {}
    forms::DriveListBox drive{*this, "Drive5"};
    forms::DirListBox dir{*this, "Dir5"};
    forms::FileListBox file{*this, "File5"};
};

// Reads entries 0 to ListCount()-1 in order, so a whole list can be compared in one expectation;
// an empty list gives an empty QStringList.
QStringList entries(const forms::ListControl& list) {
    QStringList r;
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        r << list.List(i);
    }
    return r;
}

class FileListsTest : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before its body runs, so no test sees a half-built tree.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        for (const char* name :
             {"b.JPG", "a.jpg", "c.gif", "d.txt", "noext", ".hidden.jpg", "Art_12.jpeg"}) {
            touch(name);
        }
        // A folder whose name matches "*.jpg", to show that the file list passes over folders even
        // when the pattern matches.
        QDir(root).mkdir("folder.jpg");
        QDir(root).mkdir("Zeta");
        QDir(root).mkdir("alpha");
        // A FIFO that matches "*.jpg" but is not a regular file.
        ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.jpg").constData(), 0600), 0);
        // The relative target resolves inside root, so link.jpg reaches a.jpg; broken.jpg points
        // at a name that does not exist.
        ASSERT_EQ(symlink("a.jpg", QFile::encodeName(root + "/link.jpg").constData()), 0);
        ASSERT_EQ(symlink("gone.jpg", QFile::encodeName(root + "/broken.jpg").constData()), 0);
    }
    // Creates an empty file. A failed ASSERT here returns only from touch, but gtest still records
    // the failure.
    void touch(const QString& name) {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir tmp;
    QString root;
};

TEST_F(FileListsTest, ListsRegularFilesMatchingAnyPatternWithoutRegardToCase) {
    Lists f;
    // Two patterns split by ';', matched without regard to case: b.JPG matches "*.jpg" and c.gif
    // matches "*.GIF".
    f.file.setPattern("*.jpg;*.GIF");
    f.file.setPath(root);
    // Right after the assignment: no FIFO, folder, broken link or hidden file.
    EXPECT_EQ(f.file.ListCount(), 4);
    // Sorted without regard to case, so b.JPG follows a.jpg. .hidden.jpg, folder.jpg, pipe.jpg and
    // broken.jpg are all left out.
    EXPECT_EQ(entries(f.file), (QStringList{"a.jpg", "b.JPG", "c.gif", "link.jpg"}));
    // Nothing is selected after listing, and reading past the end gives an empty string, not an
    // error.
    EXPECT_EQ(f.file.ListIndex(), -1);
    EXPECT_EQ(f.file.List(4), "");

    // Each new pattern relists at once. "*.*" also takes "noext", and Art_12.jpeg sorts between
    // a.jpg and b.JPG.
    f.file.setPattern("*.*");
    EXPECT_EQ(entries(f.file), (QStringList{"a.jpg", "Art_12.jpeg", "b.JPG", "c.gif", "d.txt",
                                            "link.jpg", "noext"}));
    // The spaces around each part are trimmed before matching.
    f.file.setPattern(" *.jpeg ; *.txt");
    EXPECT_EQ(entries(f.file), (QStringList{"Art_12.jpeg", "d.txt"}));
    // '?' stands for exactly one character, so ".jpg" matches and ".jpeg" does not.
    f.file.setPattern("*.jp?");
    EXPECT_EQ(entries(f.file), (QStringList{"a.jpg", "b.JPG", "link.jpg"}));
}

TEST_F(FileListsTest, RefreshAndSelection) {
    Lists f;
    f.file.setPattern("*.gif");
    f.file.setPath(root);
    ASSERT_EQ(f.file.ListCount(), 1);
    // The list is a snapshot: a file made after setPath shows up only after Refresh.
    touch("e.GIF");
    EXPECT_EQ(f.file.ListCount(), 1);
    f.file.Refresh();
    EXPECT_EQ(entries(f.file), (QStringList{"c.gif", "e.GIF"}));
    std::vector<QString> opened;
    // Click reads FileName at the moment it fires, so each recorded name is the entry that was
    // just selected.
    f.file.Click = [&] { opened.push_back(f.file.FileName()); };
    // Of these three calls, only the two selections fire Click, giving e.GIF and then c.gif; the
    // deselection adds nothing.
    f.file.setSelected(1, true);
    f.file.setSelected(1, false);
    f.file.setSelected(0, true);
    EXPECT_EQ(opened, (std::vector<QString>{"e.GIF", "c.gif"}));
    EXPECT_TRUE(f.file.Selected(0));
    // Selecting past the end throws, unlike List(4), which gives an empty string.
    EXPECT_THROW(f.file.setSelected(5, true), forms::Error);
}

TEST_F(FileListsTest, MissingFolderFailsAndKeepsTheList) {
    Lists f;
    f.file.setPath(root);
    const int count = f.file.ListCount();
    int changes = 0;
    f.file.PathChange = [&] { ++changes; };
    try {
        // A folder that does not exist raises error 76.
        f.file.setPath(root + "/nowhere");
        ADD_FAILURE() << "a missing folder was accepted";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 76);
    }
    // After the failure, the path and the list are the ones from before, with the path in its
    // cleaned form.
    EXPECT_EQ(f.file.Path(), QDir::cleanPath(root));
    EXPECT_EQ(f.file.ListCount(), count);
    // A path to a regular file is rejected as well, and no failed assignment fires PathChange.
    EXPECT_THROW(f.file.setPath(root + "/a.jpg"), forms::Error);
    EXPECT_EQ(changes, 0);
}

TEST_F(FileListsTest, FolderListShowsSubfoldersAndChainsToTheFileList) {
    Lists f;
    std::vector<int> countsSeen;
    // The program's chain: the folder's Change points the file list at it and reads the
    // count at once.
    f.dir.Change = [&] {
        f.file.setPath(f.dir.Path());
        countsSeen.push_back(f.file.ListCount());
    };
    f.file.setPattern("*.jpg");
    // The trailing slash is removed, as Path() shows.
    f.dir.setPath(root + "/");
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(root));
    // Entries are full paths of the subfolders only, sorted without regard to case: alpha,
    // folder.jpg, Zeta.
    EXPECT_EQ(entries(f.dir),
              (QStringList{QDir::cleanPath(root) + "/alpha", QDir::cleanPath(root) + "/folder.jpg",
                           QDir::cleanPath(root) + "/Zeta"}));
    // Negative indexes go up the tree: -1 is the current folder, -2 its parent.
    EXPECT_EQ(f.dir.List(-1), QDir::cleanPath(root));
    EXPECT_EQ(f.dir.List(-2), QFileInfo(QDir::cleanPath(root)).path());
    // 3 is a.jpg, b.JPG and link.jpg under "*.jpg".
    EXPECT_EQ(countsSeen, std::vector<int>{3});
    // A click only highlights; a double click opens.
    f.dir.userClicked(2);
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(root));
    f.dir.userOpened(2);
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(root) + "/Zeta");
    EXPECT_EQ(countsSeen, (std::vector<int>{3, 0}));
    // Error on a missing folder; the folder list keeps Zeta.
    EXPECT_THROW(f.dir.setPath(root + "/missing"), forms::Error);
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(root) + "/Zeta");
}

TEST_F(FileListsTest, FolderWidgetRowsMapToEntries) {
    Lists f;
    f.dir.setPath(root);
    auto* list = qobject_cast<QListWidget*>(f.dir.widget());
    ASSERT_NE(list, nullptr);
    // The widget shows ancestor rows above the subfolders, and this difference counts them, so
    // widget row `ancestors` is entry 0 (alpha).
    const int ancestors = list->count() - f.dir.ListCount();
    // Double click on the first subfolder row opens it.
    emit list->itemDoubleClicked(list->item(ancestors));
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(root) + "/alpha");
    // Double click on the top row opens the root; its first subfolder row then maps to
    // entry 0.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(f.dir.Path(), "/");
    ASSERT_GT(f.dir.ListCount(), 0);
    const QString first = f.dir.List(0);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(f.dir.Path(), first);
}

TEST_F(FileListsTest, DriveListHasTheMountedVolumesRootFirst) {
    Lists f;
    // The drive list starts on "/" as entry 0.
    EXPECT_EQ(f.drive.Drive(), "/");
    EXPECT_EQ(f.drive.ListIndex(), 0);
    ASSERT_GE(f.drive.ListCount(), 1);
    EXPECT_EQ(f.drive.List(0), "/");
    QStringList listed;
    for (std::int32_t i = 0; i < f.drive.ListCount(); ++i) {
        listed << f.drive.List(i);
    }
    // Every valid, ready mounted volume appears by its root path.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady()) {
            EXPECT_TRUE(listed.contains(v.rootPath())) << v.rootPath().toStdString();
        }
    }
    // Both a drive letter and an empty string raise error 68 and leave the drive at "/".
    for (const char* bad : {"q:", ""}) {
        SCOPED_TRACE(bad);
        try {
            f.drive.setDrive(bad);
            ADD_FAILURE() << "a drive that is no path was accepted";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.number, 68);
        }
        EXPECT_EQ(f.drive.Drive(), "/");
    }
}

TEST_F(FileListsTest, APathNamesTheVolumeThatHoldsIt) {
    Lists f;
    // Where the mount table does not describe the temporary folder's file system (a
    // chroot), it lies on the one root.
    const QStorageInfo tmpVolume(QDir::tempPath());
    // The volume expected to hold the temporary folder, or "/" when QStorageInfo finds none.
    const QString tmpRoot = tmpVolume.isValid() ? tmpVolume.rootPath() : QStringLiteral("/");
    int changes = 0;
    f.drive.Change = [&] { ++changes; };
    // A folder path selects the volume that holds it. Change fires only when that volume differs
    // from the current "/".
    f.drive.setDrive(QDir::tempPath());
    EXPECT_EQ(f.drive.Drive(), tmpRoot);
    EXPECT_EQ(f.drive.List(f.drive.ListIndex()), tmpRoot);
    EXPECT_EQ(changes, tmpRoot == "/" ? 0 : 1);
}

// Names made from raw bytes: the file system takes any byte but "/" and NUL.
class RawNamesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Builds the path as bytes, so names that are not UTF-8 reach the file system unchanged.
    QByteArray raw(const QByteArray& name) const {
        return QFile::encodeName(tmp.path()) + '/' + name;
    }
    void createFile(const QByteArray& name) {
        // O_EXCL makes a repeated name fail; the message shows the name in hex.
        const int fd = ::open(raw(name).constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        ASSERT_GE(fd, 0) << name.toHex().toStdString();
        ::close(fd);
    }
    void createFolder(const QByteArray& name) {
        ASSERT_EQ(::mkdir(raw(name).constData(), 0700), 0) << name.toHex().toStdString();
    }
    QTemporaryDir tmp;
};

TEST_F(RawNamesTest, NamesThatAreNotUtf8AreNotListed) {
    createFile("ok.jpg");
    createFile("\xc3\x84pfel.jpg");          // "Äpfel.jpg", valid UTF-8
    createFile("bad\xff.jpg");               // a byte that never starts a character
    createFile("half\xc3.jpg");              // a sequence cut short
    createFile("over\xc0\xaflong.jpg");      // an overlong "/"
    createFile("\xed\xa0\x80surrogate.jpg"); // an encoded surrogate
    createFile("latin\xe9.jpg");             // "latiné" in Latin-1
    createFolder("\xc3\x96lzweig");          // "Ölzweig"
    createFolder("dir\xfe");
    Lists f;
    // Both patterns give the same two names, and setPath relists on each pass.
    for (const char* pattern : {"*.jpg", "*.*"}) {
        SCOPED_TRACE(pattern);
        f.file.setPattern(pattern);
        f.file.setPath(tmp.path());
        EXPECT_EQ(entries(f.file), (QStringList{"ok.jpg", QString::fromUtf8("\xc3\x84pfel.jpg")}));
    }
    // Every listed name leads to the file it shows.
    for (std::int32_t i = 0; i < f.file.ListCount(); ++i) {
        // Each listed name, turned back into a path, finds a regular file.
        EXPECT_TRUE(QFileInfo(tmp.path() + "/" + f.file.List(i)).isFile()) << i;
    }
    f.dir.setPath(tmp.path());
    EXPECT_EQ(entries(f.dir),
              (QStringList{QDir::cleanPath(tmp.path()) + QString::fromUtf8("/\xc3\x96lzweig")}));
    // The folder decoded from UTF-8 opens under that same name.
    f.dir.userOpened(0);
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(tmp.path()) + QString::fromUtf8("/\xc3\x96lzweig"));
}

// toFolder is listed as a folder and toFile.jpg as a file. toPipe.jpg (which leads to a FIFO) and
// toSelf (a link to itself) appear in neither list.
TEST_F(RawNamesTest, LinksCountAsWhatTheyLeadTo) {
    createFile("file.jpg");
    createFolder("folder");
    ASSERT_EQ(::symlink("folder", raw("toFolder").constData()), 0);
    ASSERT_EQ(::symlink("file.jpg", raw("toFile.jpg").constData()), 0);
    ASSERT_EQ(::mkfifo(raw("pipe").constData(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", raw("toPipe.jpg").constData()), 0);
    ASSERT_EQ(::symlink("toSelf", raw("toSelf").constData()), 0);
    Lists f;
    f.file.setPattern("*.*");
    f.file.setPath(tmp.path());
    EXPECT_EQ(entries(f.file), (QStringList{"file.jpg", "toFile.jpg"}));
    f.dir.setPath(tmp.path());
    const QString root = QDir::cleanPath(tmp.path());
    EXPECT_EQ(entries(f.dir), (QStringList{root + "/folder", root + "/toFolder"}));
}

TEST(FilePatternTest, Table) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The whole name must match (a.jpg.bak fails). An empty pattern or one of separators only
    // matches nothing, "*" and "*.*" match a name without a dot, [ab] is a set, and case folding
    // goes beyond ASCII (Ä to ä).
    const Case cases[] = {{"A.JPG", "*.jpg", true},
                          {"a.jpeg", "*.jpg", false},
                          {"a.jpg", "*.gif;*.jpg", true},
                          {"a", "*.*", true},
                          {"a.b.c", "*.c", true},
                          {"a.jpg", "", false},
                          {"abc.txt", "a?c.*", true},
                          {"ac.txt", "a?c.*", false},
                          {".jpg", "*.jpg", true},
                          {"jpg", "*.jpg", false},
                          {"a.jpg.bak", "*.jpg", false},
                          {"xjpg", "*jpg", true},
                          {"ABC.TXT", "abc.txt", true},
                          {"abc.txt.old", "abc.txt", false},
                          {"b.jpg", "[ab].jpg", true},
                          {"c.jpg", "[ab].jpg", false},
                          {"a.gif", " *.jpg ; *.GIF ", true},
                          {"a.tif", ";;", false},
                          {"\xc3\x84PFEL.JPG", "\xc3\xa4pfel.jpg", true},
                          {"a.jpg", "*", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(
            forms::FileListBox::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)),
            c.match)
            << c.name << " ~ " << c.pattern;
    }
}

} // namespace
