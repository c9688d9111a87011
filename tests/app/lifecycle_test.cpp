// Start-up, activation and close of the main window.
#include "app_fixture.h"
#include "library/core/browser_rules.h"
#include "library/core/suffix.h"
#include "support/unreadable_pictures.h"

#include <QStringList>

namespace app {
namespace {

using Lifecycle = WindowTest;

// Collects every entry of a list control in index order, so whole lists can be compared with one
// expectation.
QStringList entries(const forms::ListControl& list) {
    QStringList r;
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        r << list.List(i);
    }
    return r;
}

// The library folder sits under the given program folder; the tests create it through addFile
// paths that start with Support/Materials.
QString materials(const QString& programFolder) {
    return programFolder + QStringLiteral("/Support/Materials");
}

// cleanPath drops repeated separators and "." or ".." parts, so a folder list path and a built
// path match even when they are written differently.
bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The window is created lazily: no instance before the first call, and every later call returns
// the same object. The first call loads the window but leaves it hidden.
TEST_F(Lifecycle, FirstUseCreatesAndLoadsOneWindow) {
    EXPECT_FALSE(FrmVodE::hasInstance());
    FrmVodE& w = FrmVodE::instance();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(&FrmVodE::instance(), &w);
    EXPECT_EQ(w.firstLoad, forms::True);
    EXPECT_EQ(w.ClipwasLast, forms::False);
    // No prefix came from the settings: the built-in ones, in their order.
    EXPECT_EQ(
        entries(w.textProfileName),
        QStringList({"BldgFace_", "Art_", "Fractal_", "Graffiti_", "Metal_", "Color_", "Gradient_",
                     "Bio_", "Arch_", "Industrial_", "Material_", "Texture_", "Misc_"}));
}

// The canvas holder takes the window's left, top and height, and a width 100 less than the
// window's.
TEST_F(Lifecycle, LoadCopiesTheWindowsTwipsIntoTheCanvasHolder) {
    FrmVodE& w = FrmVodE::instance();
    EXPECT_DOUBLE_EQ(w.PicImage.Left(), w.Left());
    EXPECT_DOUBLE_EQ(w.PicImage.Top(), w.Top());
    EXPECT_DOUBLE_EQ(w.PicImage.Width(), w.Width() - 100);
    EXPECT_DOUBLE_EQ(w.PicImage.Height(), w.Height());
}

// The current folder holds a jpg and a txt; with no pattern set yet, entry 0 of the sorted list,
// a_first.jpg, is the one opened.
TEST_F(Lifecycle, LoadOpensTheFirstFileOfTheCurrentFolder) {
    addFile(QStringLiteral("cwd/a_first.jpg"));
    addFile(QStringLiteral("cwd/b_notes.txt"));
    QDir::setCurrent(folder() + QStringLiteral("/cwd"));
    FrmVodE& w = FrmVodE::instance();
    // The file list still has the default pattern: entry 0 of every file was selected
    // and opened.
    EXPECT_TRUE(w.PubPath.toText().endsWith(QStringLiteral("/cwd/a_first.jpg")))
        << w.PubPath.toText().toStdString();
    // The fixture's jpg is 6 pixels wide, so this width shows the file really loaded into the
    // canvas holder.
    EXPECT_EQ(w.PicImage.Picture().pixelWidth(), 6);
    EXPECT_EQ(w.Picture().pixelWidth(), 6); // and the window shows it
}

// With no entry to select, ListIndex stays -1. Load must not stop there, because the prefix list
// is filled later.
TEST_F(Lifecycle, LoadWithAnEmptyCurrentFolderSkipsTheSelection) {
    QDir().mkpath(folder() + QStringLiteral("/empty"));
    QDir::setCurrent(folder() + QStringLiteral("/empty"));
    FrmVodE& w = FrmVodE::instance(); // the fixture fails on an error escaping a handler
    EXPECT_EQ(w.File5.ListIndex(), -1);
    // 13 is the count of built-in prefixes checked in the first test.
    EXPECT_EQ(w.textProfileName.ListCount(), 13); // the steps after it still ran
}

// Resize and Activate are wrapped to log their order and then call the original handlers, so the
// window still behaves as usual.
TEST_F(Lifecycle, ShowRunsResizeThenActivateAfterLoad) {
    addFile(QStringLiteral("Support/Materials/BldgFace_1.jpg"));
    FrmVodE& w = FrmVodE::instance();
    QStringList order;
    forms::Flag firstLoadAtResize = 0;
    const forms::Event resize = w.Resize;
    const forms::Event activate = w.Activate;
    w.Resize = [&] {
        order << QStringLiteral("Resize");
        firstLoadAtResize = w.firstLoad;
        resize();
    };
    w.Activate = [&] {
        order << QStringLiteral("Activate");
        activate();
    };
    w.Show();
    EXPECT_EQ(order, QStringList({"Resize", "Activate"}));
    // firstLoad is still True during Resize, so Load has run but the first activation's set-up has
    // not yet cleared it.
    EXPECT_EQ(firstLoadAtResize, forms::True); // loaded before, not yet activated
    EXPECT_TRUE(w.Visible());
}

// The first activation ticks the increment box and fills the pattern combo with four patterns. It
// selects *.jpg, moves the folder list to the library folder and clears firstLoad.
TEST_F(Lifecycle, FirstActivationSetsUpTheLibrary) {
    addFile(QStringLiteral("Support/Materials/BldgFace_1.jpg"));
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    EXPECT_EQ(w.ckIncrement.Value(), 1);
    EXPECT_EQ(entries(w.Combo5), QStringList({"*.jpg", "*.jpeg", "*.bmp", "*.gif"}));
    EXPECT_EQ(w.Combo5.ListIndex(), 0);
    EXPECT_EQ(w.File5.Pattern(), QStringLiteral("*.jpg"));
    EXPECT_TRUE(samePath(w.Dir5.Path(), materials(folder()))) << w.Dir5.Path().toStdString();
    EXPECT_EQ(w.firstLoad, forms::False);
}

// Art_3.txt fails the *.jpg pattern, so 3 of the 4 files are listed and the caption reads "3
// Files".
TEST_F(Lifecycle, FirstActivationCountsAndRecordsSuffixes) {
    // The file list shows the library folder (it follows the folder list, or, until then,
    // the current folder is that folder).
    for (const char* name : {"Art_12.jpg", "Bio_007.jpg", "wall.jpg", "Art_3.txt"}) {
        addFile(QStringLiteral("Support/Materials/") + QLatin1String(name));
    }
    QDir::setCurrent(materials(folder()));
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    ASSERT_EQ(w.File5.ListCount(), 3);
    EXPECT_EQ(w.Label8(46).Caption(), QStringLiteral("3 Files"));
    // Suffix values as the list shows them: 12 from "_12", 7 from "_007" with its leading zeros
    // dropped, 0 for a name with no underscore.
    const QHash<QString, QString> suffix{
        {"Art_12.jpg", "12"}, {"Bio_007.jpg", "7"}, {"wall.jpg", "0"}};
    // The expected values follow the file list's own order, not the order the files were added.
    QStringList expected;
    for (std::int32_t i = 0; i < w.File5.ListCount(); ++i) {
        expected << suffix.value(w.File5.List(i));
    }
    // Only the last three entries are compared, because ListHigh may already hold entries from
    // before this folder.
    const QStringList high = entries(w.ListHigh);
    ASSERT_GE(high.size(), 3);
    EXPECT_EQ(high.mid(high.size() - 3), expected);
    EXPECT_EQ(w.File5.ListIndex(), 0);
}

TEST_F(Lifecycle, FirstStartOpensTheFirstLibraryImage) {
    addFile(QStringLiteral("Support/Materials/Art_12.jpg"));
    addFile(QStringLiteral("Support/Materials/Bio_7.jpg"));
    // Files inside a subfolder are not listed, so the count is 2 and not 3.
    addFile(QStringLiteral("Support/Materials/Art/Art_1.jpg")); // a subfolder lists no file
    QDir().mkpath(folder() + QStringLiteral("/cwd"));
    QDir::setCurrent(folder() + QStringLiteral("/cwd"));
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    ASSERT_EQ(w.File5.ListCount(), 2);
    EXPECT_EQ(w.File5.ListIndex(), 0);
    EXPECT_EQ(w.Label8(46).Caption(), QStringLiteral("2 Files"));
    // Load found nothing in the empty cwd folder, so the opened path is the library's entry 0.
    EXPECT_TRUE(samePath(w.PubPath.toText(), materials(folder()) + u'/' + w.File5.List(0)));
    EXPECT_FALSE(w.PicImage.Picture().isNothing());
    EXPECT_EQ(w.Picture().pixelWidth(), 6); // the window shows the opened image
    EXPECT_EQ(w.Picture().pixelHeight(), 5);
    // The folder change filled ListHigh, and the first activation adds every value again.
    QStringList once;
    for (std::int32_t i = 0; i < w.File5.ListCount(); ++i) {
        once << forms::numberText(library::suffixValue(w.File5.List(i)).value_or(-1));
    }
    EXPECT_EQ(entries(w.ListHigh), once + once);
}

// Start-up opens twice: the first file of the folder the program was started in (Load),
// then the library's first file (the first activation). Only the library file's failure
// is told, once, when the set-up is done.
TEST_F(Lifecycle, StartUpTellsOnlyThatTheFirstLibraryFileCannotBeShown) {
    // Art_1.jpg is a text file renamed to a jpg name, so it sorts first in the library but cannot
    // be read as a picture. cwd holds only a txt file.
    addFile(QStringLiteral("cwd/a_notes.txt"));
    const QString broken = addFile(QStringLiteral("Support/Materials/Art_1.txt"));
    ASSERT_TRUE(QFile::rename(broken, materials(folder()) + QStringLiteral("/Art_1.jpg")));
    addFile(QStringLiteral("Support/Materials/Bio_2.jpg"));
    QDir::setCurrent(folder() + QStringLiteral("/cwd"));
    FrmVodE& w = FrmVodE::instance();
    // Load's open of cwd's first file must show no message before Show.
    EXPECT_TRUE(m_services.messages.shown.empty());
    const QString first = materials(folder()) + QStringLiteral("/Art_1.jpg");
    m_services.messages.expectMsgBox(unreadable::messageFor(first, unreadable::noPictureReason()));
    w.Show();
    EXPECT_TRUE(m_services.messages.allShown());
    // Exactly one message, the one expected for the library file.
    EXPECT_EQ(m_services.messages.shown.size(), 1u);
    EXPECT_EQ(w.File5.ListIndex(), 0);
    // A failed open leaves no path and no picture, while the selection stays on entry 0.
    EXPECT_TRUE(w.PubPath.toText().isEmpty());
    EXPECT_TRUE(w.PicImage.Picture().isNothing());
    // As after any open, the material image box takes the size of its pictures: a paste
    // then gives it the clipboard picture's size.
    EXPECT_TRUE(w.picSmall.AutoSize());
}

// Showing another form and then activating the window again reruns the activation steps.
// Increment, pattern index and pattern reset, but the folder the user chose is kept.
TEST_F(Lifecycle, ReturningFromAnotherFormResetsIncrementAndPatternButNotTheFolder) {
    addFile(QStringLiteral("Support/Materials/BldgFace_1.jpg"));
    addFile(QStringLiteral("elsewhere/a.jpg"));
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    w.ckIncrement.setValue(0);
    w.Combo5.setListIndex(2);
    w.File5.setPattern(QStringLiteral("*.bmp"));
    w.Dir5.setPath(folder() + QStringLiteral("/elsewhere"));

    // The window only counts as "returning" once a different form has been shown.
    forms::Form other(QStringLiteral("zFormUM"));
    other.Show();
    w.userActivated();

    EXPECT_EQ(w.ckIncrement.Value(), 1);
    EXPECT_EQ(w.Combo5.ListIndex(), 0);
    // The four patterns are added on the first activation only; a refill here would double them.
    EXPECT_EQ(w.Combo5.ListCount(), 4); // not filled twice
    EXPECT_EQ(w.File5.Pattern(), QStringLiteral("*.jpg"));
    EXPECT_TRUE(samePath(w.Dir5.Path(), folder() + QStringLiteral("/elsewhere")));
}

// State 2 is treated as maximized: Show runs the activation, but the library set-up waits and
// firstLoad stays True.
TEST_F(Lifecycle, FirstActivationWhileMaximizedPostponesTheLibrarySetUp) {
    addFile(QStringLiteral("Support/Materials/BldgFace_1.jpg"));
    FrmVodE& w = FrmVodE::instance();
    w.setWindowState(2);
    w.Show();
    EXPECT_EQ(w.firstLoad, forms::True);
    EXPECT_FALSE(samePath(w.Dir5.Path(), materials(folder())));
    EXPECT_EQ(w.ckIncrement.Value(), 1); // the first steps run on every activation

    // Back to the normal state (0), the next activation through another form does the postponed
    // set-up.
    w.setWindowState(0);
    forms::Form other(QStringLiteral("zFormUM"));
    other.Show();
    w.userActivated();
    EXPECT_EQ(w.firstLoad, forms::False);
    EXPECT_TRUE(samePath(w.Dir5.Path(), materials(folder())));
}

// No file is added, so no library folder exists. The folder list keeps its path, yet firstLoad is
// still cleared, so the set-up is not retried on every activation.
TEST_F(Lifecycle, MissingLibraryFolderStillEndsTheSetUp) {
    FrmVodE& w = FrmVodE::instance();
    const QString before = w.Dir5.Path();
    w.Show();
    EXPECT_EQ(w.Dir5.Path(), before);
    EXPECT_EQ(w.firstLoad, forms::False);
}

// A close request calls the end hook once and does not reach the window's Unload handler.
TEST_F(Lifecycle, CloseRequestEndsTheProgramAtOnce) {
    FrmVodE& w = FrmVodE::instance();
    w.Show();
    int ended = 0;
    bool unloadRan = false;
    forms::setEndHook([&] { ++ended; });
    w.Unload = [&](std::int16_t&) { unloadRan = true; };
    w.userCloseRequest();
    // The hook is reset before the expectations, so no later test inherits the counter.
    forms::setEndHook({});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(unloadRan);
}

// Only a count of exactly 1 takes the singular "File"; 0 and 7 take "Files".
TEST(FileListRules, CountCaption) {
    EXPECT_EQ(library::countCaption(7), QStringLiteral("7 Files"));
    EXPECT_EQ(library::countCaption(1), QStringLiteral("1 File"));
    EXPECT_EQ(library::countCaption(0), QStringLiteral("0 Files"));
}

TEST(FileListRules, SuffixValue) {
    // Each case is traced from the name: after the last underscore and before the extension,
    // "12.5" gives 12.5 and "a_b_9" gives 9. A leading space in "_ 4" still gives 4, and names
    // with no digits there, or no underscore, give 0.
    const std::pair<const char*, double> cases[] = {
        {"Art_12.jpg", 12}, {"Bio_007.jpg", 7}, {"Art_12.5.jpg", 12.5}, {"wall.jpg", 0},
        {"Art_x.jpg", 0},   {"a_b_9.gif", 9},   {"_ 4.jpg", 4},         {"Misc_", 0},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(library::suffixValue(QString::fromLatin1(name)), std::optional<double>(value))
            << name;
    }
}

} // namespace
} // namespace app
