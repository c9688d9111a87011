/*
 * Drives the library window FrmVodE through the LibraryWindowTest fixture to check how material
 * names are built. The tests cover loading the prefix list from MaterialsSamplerPrefix.txt in
 * several encodings and letter cases, and refusing prefixes that cannot begin a file name. They
 * also cover the counter text in TextLoops with its numeric value fCnt, the spinner, the reset
 * button, the Increment and Get Count switches, and how a chosen prefix moves the folder view.
 * Most tests set controls, call a handler, then compare list contents, control text and fCnt;
 * expected dialogs are declared on fake.messages before the action that shows them.
 */
#include "forms/user_keys.h"
#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_service.h"
#include "window_fixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace app::testing {
namespace {

using Naming = LibraryWindowTest;

// Collects the combo's items in order, so a test can compare the whole list, empty lines included.
QStringList prefixes(FrmVodE& w) {
    QStringList list;
    for (int i = 0; i < w.textProfileName.ListCount(); ++i)
        list << w.textProfileName.List(i);
    return list;
}

TEST_F(Naming, MissingPrefixFileAddsNothing) {
    w().cmdOpen2Combo_Click();
    // No file means no items and no message.
    EXPECT_EQ(w().textProfileName.ListCount(), 0);
}

TEST_F(Naming, PrefixFileWithBomAndCrLfGivesItsLinesExactly) {
    // The UTF-8 byte order mark is dropped, CRLF splits the lines, and the empty middle line is
    // kept as an empty prefix.
    addFile("Support/Settings/MaterialsSamplerPrefix.txt", "\xEF\xBB\xBF"
                                                           "Art_\r\n\r\nB\xC3\xA9ton_\r\n");
    w().cmdOpen2Combo_Click();
    EXPECT_EQ(prefixes(w()), (QStringList{"Art_", "", u"Béton_"_qs}));
}

TEST_F(Naming, PrefixFileIsFoundInAnotherCaseAndInWindows1252) {
    // The lowercased path is still found, lone CRs separate the lines, and the expected Café_
    // shows the 0xE9 byte read as Windows-1252.
    addFile("support/SETTINGS/materialssamplerprefix.txt", "Caf\xE9_\rWall_\r");
    w().cmdOpen2Combo_Click();
    EXPECT_EQ(prefixes(w()), (QStringList{u"Café_"_qs, "Wall_"}));
}

TEST_F(Naming, PrefixesThatAreNoFileNameAreRefusedWithAMessage) {
    // Both refused lines appear in file order in one message, and the accepted prefixes keep their
    // order.
    addFile("Support/Settings/MaterialsSamplerPrefix.txt", "Art_\n../up_\n..\nMisc_\n");
    fake.messages.expectMsgBox("These prefixes cannot begin a file name and are not listed (a "
                               "prefix may not contain \"/\" or be \".\" or \"..\"):\n../up_\n..");
    w().cmdOpen2Combo_Click();
    EXPECT_EQ(prefixes(w()), (QStringList{"Art_", "Misc_"}));
}

TEST_F(Naming, PrefixFileSavedAsUnicodeGivesItsLines) {
    // "Ziegel_", "Béton_" as a Windows editor saves them as "Unicode", both byte orders.
    const std::pair<const char*, QByteArray> files[] = {
        {"little-endian", QByteArray("\xFF\xFEZ\0i\0e\0g\0e\0l\0_\0\r\0\n\0"
                                     "B\0\xE9\0t\0o\0n\0_\0\r\0\n\0",
                                     34)},
        {"big-endian", QByteArray("\xFE\xFF\0Z\0i\0e\0g\0e\0l\0_\0\r\0\n"
                                  "\0B\0\xE9\0t\0o\0n\0_\0\r\0\n",
                                  34)},
    };
    for (const auto& [order, bytes] : files) {
        SCOPED_TRACE(order);
        // Each pass overwrites the same file, and Clear empties the combo so each byte order is
        // checked on its own.
        addFile("Support/Settings/MaterialsSamplerPrefix.txt", bytes);
        w().textProfileName.Clear();
        w().cmdOpen2Combo_Click(); // any message fails the test
        EXPECT_EQ(prefixes(w()), (QStringList{"Ziegel_", u"Béton_"_qs}));
    }
}

// UTF-16 without its byte order mark reads as lines holding NUL characters: the user
// is told to save the file as UTF-8, not only that "/", "." and ".." are refused.
TEST_F(Naming, APrefixFileHoldingNulCharactersIsToldToBeSavedAsUtf8) {
    addFile("Support/Settings/MaterialsSamplerPrefix.txt",
            QByteArray("Z\0i\0e\0g\0e\0l\0_\0\r\0\n\0", 18));
    fake.messages.expectMsgBox(
        u"The prefix file holds NUL characters: save it as UTF-8 text. These prefixes cannot "
        "begin a file name and are not listed (a prefix may not contain \"/\" or a NUL "
        "character, or be \".\" or \"..\"):\nZ i e g e l _ \n \n "_qs);
    w().cmdOpen2Combo_Click();
    // Every line is refused, so nothing is listed; in the expected text each NUL appears as a
    // space.
    EXPECT_EQ(w().textProfileName.ListCount(), 0);
}

TEST_F(Naming, ALongListOfRefusedPrefixesShowsItsStartAndCountsTheRest) {
    const QString head = "These prefixes cannot begin a file name and are not listed (a prefix may "
                         "not contain \"/\" or be \".\" or \"..\"):\n";
    // A line far too long to read whole shows its start, then the first nine of the
    // others; the rest are counted.
    const QString longLineShown = QString(39, u'x') + u'\u2026';
    // The long line plus nine Rust lines fill the ten shown slots with nothing counted; with 10
    // one Rust line is left over, worded in the singular; with 60, 60 - 9 = 51 are counted.
    const std::pair<int, QString> cases[] = {
        {9, ""},
        {10, u"\n\u2026 and 1 more line was refused."_qs},
        {60, u"\n\u2026 and 51 more lines were refused."_qs},
    };
    for (const auto& [count, more] : cases) {
        SCOPED_TRACE(count);
        QByteArray file = "Art_\n" + QByteArray(5000, 'x') + "/\r\n";
        QStringList shown{longLineShown};
        for (int i = 0; i < count; ++i) {
            file += "Metal/Rust_" + QByteArray::number(i) + "_\r\n";
            if (i < 9)
                shown << "Metal/Rust_" + QString::number(i) + "_";
        }
        addFile("Support/Settings/MaterialsSamplerPrefix.txt", file);
        w().textProfileName.Clear();
        fake.messages.expectMsgBox(head + shown.join(u'\n') + more);
        w().cmdOpen2Combo_Click();
        // Art_ is the only acceptable line in every case.
        EXPECT_EQ(prefixes(w()), QStringList{"Art_"});
    }
}

TEST_F(Naming, CounterTextWritesBackAWaitingPrefix) {
    w().ckIncrement.setValue(1);
    // A prefix waiting in textProfilenamePub is joined to the new counter text when TextLoops
    // changes and is then cleared, so Art_ and 7 give Art_7.
    w().textProfilenamePub = "Art_";
    w().textProfileName.setText("");
    w().TextLoops.setText("7");
    EXPECT_EQ(w().textProfileName.Text(), "Art_7");
    EXPECT_TRUE(w().textProfilenamePub.isEmpty());
    EXPECT_EQ(w().fCnt.toDouble(), 7.0);
}

TEST_F(Naming, CounterTextIsNeverNegativeOrEmpty) {
    w().ckIncrement.setValue(1);
    w().textProfileName.setText("Wall_1");
    // A negative or empty counter becomes 0 in both the text and fCnt.
    for (const char* typed : {"-3", ""}) {
        w().TextLoops.setText("5");
        w().TextLoops.userEdited(typed);
        EXPECT_EQ(w().TextLoops.Text(), "0") << typed;
        EXPECT_EQ(w().fCnt.toDouble(), 0.0) << typed;
    }
    // With Increment off the counter keeps its value while the text changes.
    w().ckIncrement.setValue(0);
    w().TextLoops.setText("9");
    // fCnt keeps the 0 left by the loop above, although the text now reads 9.
    EXPECT_EQ(w().fCnt.toDouble(), 0.0);
}

TEST_F(Naming, APastedLineBreakIsSavedAndSentAsTheBlankTheNameBoxShows) {
    makeFolder("lib");
    goTo("lib");
    w().picSmall.setAutoSize(true);
    w().picSmall.setPicture(forms::Picture(QImage(6, 5, QImage::Format_RGB32)));
    w().PubPath = "/lib/a.jpg";
    platform::RecordingConsoleTyper console;
    const sketchup::ConsoleTyperScope consoleScope(console);
    QWidget* nameBox = w().textProfileName.widget();
    const std::pair<const char*, const char*> cases[] = {{"line1\nline2", "line1 line2"},
                                                         {"a\r\nb", "a b"}};
    for (const auto& [pasted, shown] : cases) {
        SCOPED_TRACE(shown);
        formsTest::pasteOver(nameBox, QString::fromLatin1(pasted));
        EXPECT_EQ(w().textProfileName.Text().toStdString(), shown);

        w().Command3.userClick();
        const std::string file = std::string(shown) + ".jpg";
        // The file on disk takes the shown name, so the line break never reaches a file name.
        EXPECT_TRUE(QFileInfo::exists(pathOf("lib/" + QString::fromStdString(file))));
        EXPECT_EQ(w().Label2(1).Caption().toStdString(), "Last Save: " + file);

        console.blocks.clear();
        w().Command6.userClick();
        // The second console block holds the material command with the same blank-joined name.
        ASSERT_EQ(console.blocks.size(), 2u);
        EXPECT_THAT(console.blocks[1],
                    ::testing::HasSubstr("materials.add \"" + std::string(shown) + "\""));
    }
    // Exactly the two shown names exist as files after both saves.
    EXPECT_EQ(QDir(pathOf("lib")).entryList(QDir::Files).join(u'|').toStdString(),
              "a b.jpg|line1 line2.jpg");
}

TEST_F(Naming, PrefixChoiceGoesToItsFolderAndComesBackAsTheName) {
    makeFolder("Support/Materials/Architecture");
    makeFolder("Support/Materials/Misc");
    // Arch_5.jpg makes the counter 5 when its prefix is chosen with Get Count on.
    addImage("Support/Materials/Architecture/Arch_5.jpg");
    for (const QString p : {"Arch_", "Misc_", "Wall_"})
        w().textProfileName.AddItem(p);
    w().ckIncrement.setValue(1);
    w().ckGetCount.setValue(1);

    // With Get Count on, the prefix goes straight into the name box and nothing is left waiting.
    w().textProfileName.setListIndex(0);
    EXPECT_EQ(w().Dir5.Path(), pathOf("Support/Materials/Architecture"));
    EXPECT_EQ(w().textProfileName.Text(), "Arch_");
    EXPECT_EQ(w().TextLoops.Text(), "5");
    EXPECT_TRUE(w().textProfilenamePub.isEmpty());

    w().ckGetCount.setValue(0); // the prefix now waits
    // With Get Count off, the prefix is stored in textProfilenamePub for the next counter change
    // instead.
    w().textProfileName.setListIndex(1);
    EXPECT_EQ(w().Dir5.Path(), pathOf("Support/Materials/Misc"));
    EXPECT_EQ(w().textProfilenamePub, "Misc_");

    w().textProfileName.setListIndex(2); // not a library prefix
    // Wall_ has no library folder, so both the folder and the waiting prefix stay as they were.
    EXPECT_EQ(w().Dir5.Path(), pathOf("Support/Materials/Misc"));
    EXPECT_EQ(w().textProfilenamePub, "Misc_");
}

TEST_F(Naming, SpinnerStepsTheCounterAndRenames) {
    struct Case {
        const char* counter;
        const char* name;
        std::int16_t increment;
        bool up;
        const char* counterAfter;
        const char* nameAfter;
        double fCnt;
    };
    // Each row traces one step. Art_5 stepped down from 0 stays at 0 and becomes Art_0; My_Wall_12
    // stepped up becomes My_13, cut at its first underscore; Wall, which has no underscore, gains
    // _11; 2.5 steps by 1 to 3.5; the text 12abc reads as 12 and is rewritten only when Increment
    // is on.
    const Case cases[] = {
        {"0", "Art_5", 1, false, "0", "Art_0", 0},
        {"12", "My_Wall_12", 1, true, "13", "My_13", 13},
        {"12", "Wall", 1, false, "11", "Wall_11", 11},
        {"2.5", "Bio_1", 1, true, "3.5", "Bio_3.5", 3.5},
        {"12abc", "Wall_1", 0, false, "12abc", "Wall_1", 12},
        {"12abc", "Wall_1", 1, false, "12", "Wall_12", 12},
    };
    for (const Case& c : cases) {
        w().ckIncrement.setValue(c.increment);
        w().TextLoops.setText(c.counter);
        w().textProfileName.setText(c.name);
        // Without Increment the spinner is disabled; only code can step it then.
        if (c.increment == 0)
            c.up ? w().UpDown4_UpClick() : w().UpDown4_DownClick();
        else if (c.up)
            w().UpDown4.userUp();
        else
            w().UpDown4.userDown();
        SCOPED_TRACE(std::string(c.counter) + (c.up ? " up" : " down"));
        EXPECT_EQ(w().TextLoops.Text(), c.counterAfter);
        EXPECT_EQ(w().textProfileName.Text(), c.nameAfter);
        EXPECT_EQ(w().fCnt.toDouble(), c.fCnt);
    }
}

// A counter beyond any number (typed as 1e999) has no text: the arrows' rename steps
// fail and are skipped, so the name and the counter text stay, and nothing escapes.
TEST_F(Naming, SpinnerWithACounterBeyondAnyNumberLeavesTheName) {
    w().ckIncrement.setValue(1);
    w().textProfileName.setText("Wall_3");
    w().TextLoops.userEdited("1e999");
    // 1e999 overflows a double to infinity, which the spinner steps below depend on.
    ASSERT_TRUE(std::isinf(w().fCnt.toDouble()));
    w().UpDown4.userUp();
    w().UpDown4.userDown();
    EXPECT_EQ(w().textProfileName.Text(), "Wall_3");
    EXPECT_EQ(w().TextLoops.Text(), "1e999");
}

TEST_F(Naming, ResetSetsCounterAndTextToZero) {
    w().ckIncrement.setValue(1);
    w().TextLoops.setText("42");
    w().cmdResetfCnt.userClick();
    EXPECT_EQ(w().TextLoops.Text(), "0");
    EXPECT_EQ(w().fCnt.toDouble(), 0.0);
}

TEST_F(Naming, IncrementSwitchesTheCounterControls) {
    w().ckIncrement.setValue(1);
    w().ckGetCount.setValue(1);
    EXPECT_TRUE(w().TextLoops.Enabled());
    EXPECT_EQ(w().TextLoops.BackColor(), 0xFF8080u);
    EXPECT_TRUE(w().UpDown4.Enabled());
    EXPECT_TRUE(w().cmdResetfCnt.Enabled());
    EXPECT_EQ(w().ckGetCount.BackColor(), 0x00FF00u);

    // Turning Increment off also clears and disables Get Count and dims the counter controls.
    w().ckIncrement.setValue(0);
    EXPECT_FALSE(w().TextLoops.Enabled());
    EXPECT_EQ(w().TextLoops.BackColor(), 0x404040u);
    EXPECT_EQ(w().TextLoops.ForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(w().UpDown4.Enabled());
    EXPECT_FALSE(w().cmdResetfCnt.Enabled());
    EXPECT_EQ(w().ckGetCount.Value(), 0);
    EXPECT_FALSE(w().ckGetCount.Enabled());
    EXPECT_EQ(w().ckGetCount.BackColor(), 0x808080u);
}

TEST_F(Naming, GetCountAddsToTheLastRefreshAndScans) {
    addImage("lib/Art_3.jpg");
    addImage("lib/Art_9.jpg");
    goTo("lib");
    // Two images are listed before Get Count is switched on.
    ASSERT_EQ(w().ListHigh.ListCount(), 2);
    w().ckIncrement.setValue(1);
    w().TextLoops.setText("1");
    w().ckGetCount.setValue(1);
    // Switching Get Count on adds the scanned names to the existing list, giving 2 + 2 = 4
    // entries, and takes the counter 9 from Art_9.jpg in place of the typed 1.
    EXPECT_EQ(w().ListHigh.ListCount(), 4);
    EXPECT_EQ(w().TextLoops.Text(), "9");
    EXPECT_EQ(w().fCnt.toDouble(), 9.0);
}

} // namespace
} // namespace app::testing
