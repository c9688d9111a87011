/*
 * Drives the library browser of the main window through its controls, against folders and files
 * the fixture creates, checking the count caption, the pattern box, the folder history, the
 * counter box that Get Count fills and the refresh. The Browser fixture adds two helpers: one
 * wraps the counter box's Change hook to log each text before running the window's own handler,
 * and one ticks the boxes Get Count needs. Several tests replace a control's hook with a lambda
 * that records and then forwards to the window's handler, so behaviour stays the same while the
 * test watches it. Tests either call handlers directly or simulate clicks and typing.
 */
#include "forms/user_keys.h"
#include "support/unreadable_pictures.h"
#include "window_fixture.h"

#include <QComboBox>
#include <functional>
#include <utility>
#include <vector>

namespace app::testing {
namespace {

class Browser : public LibraryWindowTest {
protected:
    // Every text the counter box is given, in order.
    void recordCounterWrites() {
        // Forwarding to TextLoops_Change keeps the window's own reaction, so only the logging is
        // added; call this before the action whose writes are wanted.
        w().TextLoops.Change = [this] {
            m_counterWrites.push_back(w().TextLoops.Text());
            w().TextLoops_Change();
        };
    }
    // Increment is ticked before Get Count, so whatever ticking Get Count sets off already sees
    // Increment set.
    void tickGetCount() {
        w().ckIncrement.setValue(1);
        w().ckGetCount.setValue(1);
    }
    std::vector<QString> m_counterWrites;
};

TEST_F(Browser, CountCaptionFollowsTheFolder) {
    makeFolder("empty");
    addImage("one/a.jpg");
    addImage("two/a.jpg");
    addImage("two/b.jpg");
    addFile("two/notes.txt", "not listed");
    goTo("one");
    // notes.txt is left out, so the caption counts only the files the pattern lists.
    EXPECT_EQ(w().Label8(46).Caption(), "1 File");
    goTo("two");
    EXPECT_EQ(w().Label8(46).Caption(), "2 Files");
    goTo("empty");
    EXPECT_EQ(w().Label8(46).Caption(), "0 Files");
    EXPECT_EQ(w().ListHigh.ListCount(), 0);
}

TEST_F(Browser, EmptyFolderWithGetCountSetsTheCounterToZero) {
    makeFolder("empty");
    w().TextLoops.setText("5");
    tickGetCount();
    goTo("empty");
    // Both the counter text and fCnt end at 0 instead of keeping the 5 set before.
    EXPECT_EQ(w().TextLoops.Text(), "0");
    EXPECT_EQ(w().fCnt.toDouble(), 0.0);
}

TEST_F(Browser, SuffixScanFollowsTheRunningMaximumInListOrder) {
    struct Case {
        QStringList files;
        std::vector<QString> writes;
    };
    // Files are in list order and writes are the counter texts expected: a suffix is written only
    // when it passes the running maximum, so Art_3 after Art_12 writes nothing; 25000 is never
    // written, and after Art_25000 even 40 is not; 12.5 writes 12.
    const Case cases[] = {
        {{"Art_12.jpg", "Art_3.jpg"}, {"12"}},
        {{"Art_03.jpg", "Art_07.jpg", "Art_12.jpg"}, {"3", "7", "12"}},
        {{"Art_25000.jpg", "Art_40.jpg"}, {}},
        {{"Art_40.jpg", "Bio_25000.jpg"}, {"40"}},
        {{"Art_12.5.jpg"}, {"12"}},
    };
    tickGetCount();
    recordCounterWrites();
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("scan%1").arg(n++);
        for (const QString& f : c.files)
            addImage(folder + '/' + f);
        // Start from a counter text that none of the cases writes.
        w().TextLoops.setText("99");
        // Cleared after setting 99, because that write may itself pass through the logging hook.
        m_counterWrites.clear();
        goTo(folder);
        EXPECT_EQ(m_counterWrites, c.writes) << c.files.join(',').toStdString();
        EXPECT_EQ(w().ListHigh.ListCount(), c.files.size());
    }
}

TEST_F(Browser, AppendAddsEveryPathOnEveryRefresh) {
    addImage("lib/a.jpg");
    addImage("lib/b.jpg");
    w().ckAppend.setValue(1);
    goTo("lib");
    // Append adds both paths again on the second read: 4 entries with the duplicates kept, and
    // Label8(0) counts all 4.
    w().Dir5_Click(); // the same folder read once more
    ASSERT_EQ(w().List2.ListCount(), 4);
    EXPECT_EQ(w().List2.List(0), pathOf("lib/a.jpg"));
    EXPECT_EQ(w().List2.List(3), pathOf("lib/b.jpg"));
    EXPECT_EQ(w().Label8(0).Caption(), "4 Files");

    w().ckSingleFile.setValue(1); // Single stops the folder append
    w().Dir5_Click();
    // With Single ticked, the re-read leaves the 4 entries as they were.
    EXPECT_EQ(w().List2.ListCount(), 4);
}

TEST_F(Browser, PatternBoxAcceptsOnlyPatternsWithAStar) {
    const std::pair<QString, QString> cases[] = {
        {"jpg", "*.jpg"}, {"", "*.jpg"}, {"*.*", "*.*"}, {"*.png", "*.png"}};
    for (const auto& [set, shown] : cases) {
        // Setting *.gif first makes each case a real change of text, so the normalising runs even
        // for a case that sets what the box showed.
        w().Combo5.setText("*.gif");
        w().Combo5.setText(set);
        EXPECT_EQ(w().Combo5.Text(), shown) << set.toStdString();
    }
}

TEST_F(Browser, TypingIntoThePatternBoxIsFreeUntilTheEntryIsTaken) {
    // How an entry ends: left as typed, Enter or Return pressed, or focus moved to the file list.
    enum class Then { Nothing, Enter, Return, Leave };
    // Each case selects all in the box first.
    struct Case {
        bool backspace;
        const char* typed;
        Then then;
        const char* shown;
    };
    // While the box has focus any text stays as typed, even an empty one; Enter, Return or leaving
    // applies the pattern rule, so png becomes *.jpg and a text with a star is kept.
    const Case cases[] = {
        {false, "png", Then::Nothing, "png"},  {false, "tif", Then::Nothing, "tif"},
        {true, "", Then::Nothing, ""},         {true, "*.gif", Then::Nothing, "*.gif"},
        {false, "png", Then::Return, "*.jpg"}, {false, "*.png", Then::Return, "*.png"},
        {true, "", Then::Enter, "*.jpg"},      {false, "png", Then::Leave, "*.jpg"},
        {false, "*.*", Then::Leave, "*.*"},
    };
    // Shown so that the combo box can take focus and receive key events.
    w().Show();
    auto* box = qobject_cast<QComboBox*>(w().Combo5.widget());
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        const char* then[] = {"", ", Enter", ", Return", ", leave"};
        SCOPED_TRACE(::testing::Message() << "select all" << (c.backspace ? ", Backspace" : "")
                                          << ", " << c.typed << then[static_cast<int>(c.then)]);
        // Each case starts from *.bmp, so Select All covers a known text.
        w().Combo5.setText("*.bmp");
        box->setFocus(Qt::MouseFocusReason);
        // Lets the focus change land before any key is sent.
        QCoreApplication::processEvents();
        formsTest::selectAll(box);
        if (c.backspace) {
            formsTest::pressKey(box, Qt::Key_Backspace);
        }
        formsTest::typeText(box, QString::fromLatin1(c.typed));
        if (c.then == Then::Enter || c.then == Then::Return) {
            formsTest::pressKey(box, c.then == Then::Enter ? Qt::Key_Enter : Qt::Key_Return);
        } else if (c.then == Then::Leave) {
            w().File5.widget()->setFocus(Qt::TabFocusReason);
        }
        EXPECT_EQ(w().Combo5.Text().toStdString(), c.shown);
        QCoreApplication::processEvents();
        // The widget's own text, read after pending events run, must agree with the window's text.
        EXPECT_EQ(box->currentText().toStdString(), c.shown);
    }
}

TEST_F(Browser, PickingAPatternAppliesItTrimmedAndCounts) {
    addImage("lib/a.jpg");
    // b.JPG is counted with a.jpg while c.png is not, so the match ignores the case of the
    // extension.
    addImage("lib/b.JPG");
    addFile("lib/c.png", "png");
    goTo("lib");
    EXPECT_EQ(w().Label8(46).Caption(), "2 Files");
    w().Command2_Click(); // the full list: *.png is entry 2
    w().Combo5.setListIndex(2);
    EXPECT_EQ(w().File5.Pattern(), "*.png");
    EXPECT_EQ(w().Label8(46).Caption(), "1 File");
    EXPECT_EQ(w().ListHigh.ListCount(), 2); // a pick does not refresh ListHigh
}

TEST_F(Browser, ToggleSwitchesBetweenTheFullAndTheDefaultList) {
    const QStringList full = {"*.jpg", "*.jpeg", "*.png", "*.tif",
                              "*.bmp", "*.gif",  "*.tga", "*.psd"};
    const QStringList defaults = {"*.jpg", "*.jpeg", "*.bmp", "*.gif"};
    // The box starts with the default four, the count at which the toggle gives the full list.
    for (const QString& p : defaults)
        w().Combo5.AddItem(p);
    const auto entries = [this] {
        QStringList list;
        for (int i = 0; i < w().Combo5.ListCount(); ++i)
            list << w().Combo5.List(i);
        return list;
    };
    w().Combo5.setText("*.gif");
    // Each toggle also resets the box's text to *.jpg, whatever it showed before.
    w().Command2.userClick();
    EXPECT_EQ(entries(), full);
    EXPECT_EQ(w().Combo5.Text(), "*.jpg");
    w().Combo5.setText("*.gif");
    w().Command2.userClick();
    EXPECT_EQ(entries(), defaults);
    EXPECT_EQ(w().Combo5.Text(), "*.jpg");
}

TEST_F(Browser, BackWithEmptyHistoryDoesNothing) {
    const QString before = w().Dir5.Path();
    const QString fileFolder = w().File5.Path();
    // With no history, Back leaves both paths and the history list as they were.
    w().cmdBackDir.userClick();
    EXPECT_EQ(w().Dir5.Path(), before);
    EXPECT_EQ(w().File5.Path(), fileFolder);
    EXPECT_EQ(w().ListDirs.ListCount(), 0);
}

TEST_F(Browser, BackReturnsToTheFirstFolderAndRecordsIt) {
    makeFolder("Support/Materials/Art");
    goTo("Support/Materials");
    goTo("Support/Materials/Art");
    w().cmdBackDir.userClick();
    EXPECT_EQ(w().Dir5.Path(), pathOf("Support/Materials"));
    EXPECT_EQ(w().File5.Path(), pathOf("Support/Materials"));
    // Two visits and a Back leave three history entries; the third is the folder Back returned to.
    ASSERT_EQ(w().ListDirs.ListCount(), 3);
    EXPECT_EQ(w().ListDirs.List(2), pathOf("Support/Materials"));
}

TEST_F(Browser, DriveChangeTakesTheFolderListToTheDrive) {
    makeFolder("lib");
    goTo("lib");
    w().Drive5_Change();
    EXPECT_EQ(w().Dir5.Path(), "/");
    EXPECT_EQ(w().File5.Path(), "/");
}

TEST_F(Browser, CategoryButtonsFindFoldersInAnyCase) {
    makeFolder("support/MATERIALS/art");
    addImage("support/MATERIALS/art/Art_4.jpg");
    w().cmdMatDirs(0).userClick();
    // The art folder is found although its parent is MATERIALS in capitals.
    EXPECT_EQ(w().Dir5.Path(), pathOf("support/MATERIALS/art"));
    EXPECT_EQ(w().Label8(46).Caption(), "1 File");
    // Metal does not exist: the folder list stays.
    w().cmdMatDirs(3).userClick();
    EXPECT_EQ(w().Dir5.Path(), pathOf("support/MATERIALS/art"));
}

TEST_F(Browser, RefreshOpensTheFirstEntriesBackwardsThenTheFirstAgain) {
    addImage("lib/a.jpg");
    addImage("lib/b.jpg");
    addImage("lib/c.jpg");
    goTo("lib");
    std::vector<std::int32_t> opened;
    int depth = 0;
    // File5_Click may click File5 again; the depth count keeps those nested calls out of the log,
    // so only the outer opens are recorded.
    w().File5.Click = [&] {
        if (depth == 0)
            opened.push_back(w().File5.ListIndex());
        ++depth;
        w().File5_Click();
        --depth;
    };
    w().cmdRefreshFile.userClick();
    // Three entries: the refresh opens 2, 1, 0 and then 0 again, leaving the first entry selected
    // and its path in PubPath.
    EXPECT_EQ(opened, (std::vector<std::int32_t>{2, 1, 0, 0}));
    EXPECT_EQ(w().File5.ListIndex(), 0);
    EXPECT_EQ(w().PubPath.toText(), pathOf("lib/a.jpg"));
}

// The count caption follows the list whenever its entries change, whatever changed them:
// a pattern typed and then applied by the open of a file, a save, a refresh, a folder
// read again after it was emptied.
TEST_F(Browser, CountCaptionFollowsEveryChangeOfTheEntries) {
    for (const char* name : {"a.jpg", "b.jpg", "c.png", "notes.txt"})
        addImage(QStringLiteral("lib/") + name);
    goTo("lib");
    ASSERT_EQ(w().Label8(46).Caption(), "2 Files");
    // Each step must change the entry count, so a caption that merely stayed as it was cannot
    // pass; after each step, Val of the caption must equal File5's count.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"pattern typed, then a file opened",
         [&] {
             // Typing alone does not apply the pattern; opening entry 0 applies *.*, adding c.png
             // and notes.txt to the two jpg entries.
             w().Combo5.userEdited("*.*");
             w().File5.userSelected(0);
         }},
        {"a save",
         [&] {
             w().Combo5.setText("*.jpg");
             w().textProfileName.setText("Art_9");
             w().Command3.userClick();
         }},
        {"a refresh",
         [&] {
             addImage("lib/e.jpg");
             w().cmdRefreshFile.userClick();
         }},
        {"the folder emptied and read again",
         [&] {
             // Every file is removed before the re-read, so the count drops to 0.
             for (const QString& name : QDir(pathOf("lib")).entryList(QDir::Files))
                 QFile::remove(pathOf("lib/" + name));
             w().Dir5_Click();
         }},
    };
    std::int32_t before = w().File5.ListCount();
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        EXPECT_NE(w().File5.ListCount(), before); // each step changes the entries
        before = w().File5.ListCount();
        EXPECT_EQ(forms::Val(w().Label8(46).Caption()), w().File5.ListCount());
    }
}

// The count caption follows the list's readings of its folder; a save writes its own
// plural count, and ticking Get Count shows the count of the entries it counts.
TEST_F(Browser, SaveAndGetCountWriteTheCountCaptionOfTheList) {
    addImage("pictures/Art_7.jpg");
    goTo("pictures");
    // Selecting this picture makes it the material image the later save writes into lib.
    w().File5.userSelected(0); // the material image a save writes
    makeFolder("lib");
    w().Combo5.setText("*.jpg");
    goTo("lib");
    ASSERT_EQ(w().Label8(46).Caption(), "0 Files");
    w().Command3.userClick();
    ASSERT_EQ(w().File5.ListCount(), 1);
    ASSERT_EQ(w().Label8(46).Caption().toStdString(), "1 Files"); // a save counts in the plural

    tickGetCount();
    // Ticking Get Count puts the saved entry's suffix in ListHigh and rewrites the caption in the
    // singular.
    EXPECT_EQ(w().ListHigh.ListCount(), 1); // the tick counted the entry's suffix
    EXPECT_EQ(w().Label8(46).Caption().toStdString(), "1 File");

    // The next reading of the folder writes the count caption of the list.
    QFile::remove(QDir(w().File5.Path()).filePath(w().File5.List(0)));
    w().Dir5_Click();
    EXPECT_EQ(w().Label8(46).Caption().toStdString(), "0 Files");
}

// The refresh opens several entries for one click: only the open of the entry left
// selected, the last one, is told when it fails, and once.
TEST_F(Browser, RefreshTellsOnlyTheFailureOfTheEntryLeftSelected) {
    struct Case {
        const char* folder;
        const char* broken;
        bool told;
        const char* shown; // the file the path keeps
    };
    const Case cases[] = {
        {"first", "a.jpg", true, "b.jpg"},
        {"second", "b.jpg", false, "a.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromUtf8(c.folder) + '/';
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            addImage(folder + name);
        // The broken file overwrites one image by name, so the folder still holds three entries,
        // one of them unreadable.
        const QString broken = addFile(folder + c.broken, "not a picture");
        goTo(c.folder);
        // The refresh opens 2, 1, 0, 0, so a.jpg is the entry opened last; only its failure is
        // expected as a message.
        if (c.told)
            fake.messages.expectMsgBox(
                unreadable::messageFor(broken, unreadable::noPictureReason()));
        w().cmdRefreshFile.userClick();
        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(fake.messages.shown.size(), c.told ? 1u : 0u);
        // Cleared per case so the second case counts only its own messages.
        fake.messages.shown.clear();
        EXPECT_EQ(w().File5.ListIndex(), 0);
        // When a.jpg fails the path stays on b.jpg, the last entry that opened; otherwise a.jpg
        // opens last and is kept.
        EXPECT_EQ(w().PubPath.toText(), pathOf(folder + c.shown));
    }
}

// The refresh re-reads the folder, and the count caption counts what the list then shows.
TEST_F(Browser, RefreshCountsTheFilesTheFolderHoldsNow) {
    addImage("lib/a.jpg");
    addImage("lib/b.jpg");
    addImage("lib/c.jpg");
    goTo("lib");
    ASSERT_EQ(w().Label8(46).Caption(), "3 Files");

    addImage("lib/d.jpg");
    // The refresh re-reads the folder, so the added d.jpg is listed and counted.
    w().cmdRefreshFile.userClick();
    EXPECT_EQ(w().File5.ListCount(), 4);
    EXPECT_EQ(w().Label8(46).Caption(), "4 Files");

    for (const char* gone : {"lib/b.jpg", "lib/c.jpg", "lib/d.jpg"})
        ASSERT_TRUE(QFile::remove(pathOf(gone)));
    // After three removals the list and the caption fall to one entry, in the singular.
    w().cmdRefreshFile.userClick();
    EXPECT_EQ(w().File5.ListCount(), 1);
    EXPECT_EQ(w().Label8(46).Caption(), "1 File");
}

} // namespace
} // namespace app::testing
