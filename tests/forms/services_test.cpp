/*
 * Tests the forms layer's services: key polling, message and input boxes, common dialogs,
 * clipboard, clock, DoEvents and App. Most tests declare a forms::testing::ScriptedServices,
 * script its answers through its members (keys, messages, dialogs, clock, events) and then read
 * back what it recorded. A few go through the real Qt side instead: AppKeyPoll fed by key events
 * sent to a form, qtClipboard, and DoEvents running Qt's own event loop.
 */
#include "forms/forms.h"
#include "forms/testing/scripted_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using forms::testing::ScriptedServices;

// Both lambdas make the same call, so the press report is shared state: -32767 is 0x8001 as a
// 16-bit value and goes only to the first poll after a press, while -32768 (0x8000) means held and
// already reported.
TEST(KeyPollTest, OnlyTheFirstPollerAfterAPressSeesIt) {
    ScriptedServices fake;
    auto pollA = [] { return forms::GetAsyncKeyState(forms::vkEscape); };
    auto pollB = [] { return forms::GetAsyncKeyState(forms::vkEscape); };
    EXPECT_EQ(pollA(), 0);
    fake.keys.keyDown(forms::vkEscape);
    EXPECT_EQ(pollB(), -32767);
    EXPECT_EQ(pollA(), -32768); // still down, already reported
    EXPECT_EQ(pollB(), -32768);
    fake.keys.keyUp(forms::vkEscape);
    EXPECT_EQ(pollA(), 0);
    // Pressed and released between two polls: not seen.
    fake.keys.keyDown(forms::vkEscape);
    fake.keys.keyUp(forms::vkEscape);
    EXPECT_EQ(pollB(), 0);
    // A second press is a new press.
    fake.keys.keyDown(forms::vkEscape);
    EXPECT_EQ(pollA(), -32767);
    EXPECT_EQ(pollB(), -32768);
    // Auto-repeat while held does not make a new press.
    fake.keys.keyDown(forms::vkEscape);
    EXPECT_EQ(pollB(), -32768);
}

TEST(KeyPollTest, SeesEscapePressedInTheProgramsWindows) {
    forms::AppKeyPoll poll;
    poll.install();
    forms::Form form("FrmKeys");
    form.Show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once, so the state is updated without running the event loop.
    QApplication::sendEvent(form.widget(), &press);
    EXPECT_EQ(poll.asyncKeyState(forms::vkEscape), -32767);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.widget(), &release);
    EXPECT_EQ(poll.asyncKeyState(forms::vkEscape), 0);
}

TEST(ScriptedMessagesTest, AnsweredAsScripted) {
    ScriptedServices fake;
    // Sets the application title so the input box's default title can be checked.
    forms::App().Title = "Rarevo";
    fake.messages.expectMsgBox("Overwrite?", forms::mb::no);
    fake.messages.expectInputBox("Name", "Art_1");
    EXPECT_EQ(forms::MsgBox("Overwrite?", forms::mb::yesNo, "Rarevo Version 1.0.0"), forms::mb::no);
    EXPECT_EQ(forms::InputBox("Name"), "Art_1");
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].title, "Rarevo Version 1.0.0");
    EXPECT_EQ(fake.messages.shown[1].title, "Rarevo"); // the application's title by default
}

TEST(ScriptedMessagesTest, AnUnexpectedBoxFailsTheTest) {
    // EXPECT_NONFATAL_FAILURE runs the block and requires a non-fatal failure whose message
    // contains the given text; the fake reports these failures itself.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedServices fake;
            forms::MsgBox("Surprise");
        },
        "unexpected message box: \"Surprise\"");
    // An expected prompt that is only the start of the shown one does not match it.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedServices fake;
            fake.messages.expectMsgBox("Exiting Crop");
            forms::MsgBox("Exiting Crop; Showing Frames");
        },
        "unexpected message box");
    // An expectation still unmet when the block ends, and the fake with it, is reported.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedServices fake;
            fake.messages.expectMsgBox("Exiting Crop");
        },
        "never shown: Exiting Crop");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedServices fake;
            forms::Form form("FrmDialog");
            forms::CommonDialog cd(form, "CDialog1");
            cd.ShowColor();
        },
        "unexpected colour dialog");
}

TEST(CommonDialogTest, CancelRaises32755OnlyWithCancelError) {
    ScriptedServices fake;
    forms::Form form("FrmDialog");
    forms::CommonDialog cd(form, "CDialog1");
    fake.dialogs.expectColor(0x00FFFF);
    cd.setCancelError(true);
    cd.ShowColor();
    EXPECT_EQ(cd.ColorValue(), 0x00FFFFu);

    // nullopt scripts a cancel.
    fake.dialogs.expectColor(std::nullopt);
    try {
        cd.ShowColor();
        ADD_FAILURE() << "cancel did not raise";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 32755);
        EXPECT_EQ(e.description, "Cancel was selected.");
    }
    EXPECT_EQ(cd.ColorValue(), 0x00FFFFu); // the last colour chosen stays

    // Without CancelError a cancel raises nothing and leaves FileName as it was.
    cd.setCancelError(false);
    fake.dialogs.expectOpen(std::nullopt);
    cd.setFileName("before.jpg");
    EXPECT_NO_THROW(cd.ShowOpen());
    EXPECT_EQ(cd.FileName(), "before.jpg");

    fake.dialogs.expectOpen(QString("/pics/wall.JPG"));
    cd.setFilter("Pictures|*.jpg;*.gif|All|*.*");
    cd.setFlags(2050);
    cd.ShowOpen();
    EXPECT_EQ(cd.FileName(), "/pics/wall.JPG");
    // FileTitle is the last component of the chosen path.
    EXPECT_EQ(cd.FileTitle(), "wall.JPG");
    EXPECT_EQ(fake.dialogs.openRequests.back().filter, "Pictures|*.jpg;*.gif|All|*.*");
    EXPECT_EQ(fake.dialogs.openRequests.back().flags, 2050);
}

TEST(ClipboardTest, BitmapAndTextThroughTheService) {
    ScriptedServices fake;
    // Format 2 is reported after a picture is set, and no longer once text replaces it.
    EXPECT_FALSE(forms::Clipboard::GetFormat(2));
    const forms::Picture p(QImage(3, 2, QImage::Format_RGB32));
    forms::Clipboard::SetData(p);
    EXPECT_TRUE(forms::Clipboard::GetFormat(2));
    EXPECT_TRUE(forms::Clipboard::GetData().sharesImageWith(p));
    forms::Clipboard::SetText("/lib/Art_1.jpg");
    EXPECT_FALSE(forms::Clipboard::GetFormat(2));
    EXPECT_EQ(forms::Clipboard::GetText(), "/lib/Art_1.jpg");
    forms::Clipboard::Clear();
    EXPECT_FALSE(forms::Clipboard::GetFormat(1));
}

TEST(QtClipboardTest, KeepsABitmapAsRgb32) {
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(qRgb(10, 20, 30));
    forms::qtClipboard().setData(forms::Picture(img));
    // Skips when the bitmap format cannot be read back, as happens on a platform with no
    // clipboard.
    if (!forms::qtClipboard().getFormat(2)) {
        GTEST_SKIP() << "this platform has no clipboard";
    }
    const forms::Picture back = forms::qtClipboard().getData();
    EXPECT_EQ(back.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(back.image().pixel(1, 1), qRgb(10, 20, 30));
}

TEST(ClockTest, TimerAndNowComeFromTheClock) {
    ScriptedServices fake;
    fake.clock.seconds = 45296.6;
    // Timer returns a float, which cannot hold 45296.6 exactly, so FLOAT_EQ is used, while
    // numberText must still print "45296.6".
    EXPECT_FLOAT_EQ(forms::Timer(), 45296.6f);
    EXPECT_EQ(forms::numberText(forms::Timer()), "45296.6");
    EXPECT_EQ(forms::Now(), fake.clock.dateTime);
}

TEST(ClockTest, DateTimeTextHasSecondsAndNoZone) {
    const QString text = forms::dateTimeText(QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)));
    // Zero-padded minutes ("05") and seconds ("09") must appear, and no zone name.
    EXPECT_TRUE(text.contains("05")) << text.toStdString();
    EXPECT_TRUE(text.contains("09")) << text.toStdString();
    EXPECT_FALSE(text.contains("UTC")) << text.toStdString();
}

TEST(DoEventsTest, RunsScriptedStepsAtTheYield) {
    ScriptedServices fake;
    int ran = 0;
    fake.events.steps.push_back([&] { ++ran; });
    forms::DoEvents();
    forms::DoEvents();
    // One queued step runs at the first yield; calls counts both yields.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(fake.events.calls, 2);
}

TEST(DoEventsTest, AWaitingYieldRunsPendingEventsAndReturnsWhenNoneArrive) {
    bool ran = false;
    // Without a fake, a zero-delay Qt timer shows that the waiting yield runs pending events.
    QTimer::singleShot(0, [&] { ran = true; });
    forms::DoEvents(std::chrono::milliseconds(10));
    EXPECT_TRUE(ran);
    // Nothing pending: the wake-up timer ends the wait.
    forms::DoEvents(std::chrono::milliseconds(10));

    ScriptedServices fake;
    fake.events.steps.push_back([&] { ran = false; });
    forms::DoEvents(std::chrono::milliseconds(10));
    EXPECT_FALSE(ran);
    // With the fake, the wait is recorded instead of spent, and its length is kept in longestWait.
    EXPECT_EQ(fake.events.waits, 1);
    EXPECT_EQ(fake.events.longestWait, std::chrono::milliseconds(10));
}

TEST(AppTest, VersionAndPath) {
    EXPECT_EQ(forms::App().Major, 1);
    EXPECT_EQ(forms::App().Minor, 0);
    EXPECT_EQ(forms::App().Revision, 0);
    EXPECT_EQ(forms::App().Path, QCoreApplication::applicationDirPath());
    // Path is the application's folder without a trailing slash.
    EXPECT_FALSE(forms::App().Path.endsWith('/'));
}

} // namespace
