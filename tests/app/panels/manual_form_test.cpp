// The user-manual form: opened from the main window, closed back to it, and its two
// buttons, which open the manual through the desktop's default program.
#include "app/app_fixture.h"
#include "app/zformum.h"

#include <QFile>

namespace app {
namespace {

// Counts calls to the program's end hook in m_ends, so a test can tell whether closing the
// manual's form ended the program. TearDown discards the manual form before the base fixture's own
// teardown, which is the reverse of SetUp's order.
class ManualForm : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The hook is set after the base SetUp has run, and it only counts the call.
        forms::setEndHook([this] { ++m_ends; });
    }
    void TearDown() override {
        zFormUM::discardInstance();
        WindowTest::TearDown();
    }
    QString manualPath() const {
        return folder() + QStringLiteral("/Support/Vendrix1UserManual1.pdf");
    }

    int m_ends = 0;
};

// Trace: the first picture button opens the manual in the normal state (0) and minimizes the main
// window (1). Closing the manual brings the main window back to normal and visible, and the end
// hook stays uncalled.
TEST_F(ManualForm, OpensBesideTheMinimizedMainWindowAndClosesBackToIt) {
    FrmVodE& main = FrmVodE::instance();
    main.Show();

    main.cmdGetTovik(0).userClick();

    ASSERT_TRUE(zFormUM::hasInstance());
    zFormUM& manual = zFormUM::instance();
    EXPECT_TRUE(manual.isLoaded());
    EXPECT_TRUE(manual.Visible());
    EXPECT_EQ(manual.WindowState(), 0);
    EXPECT_EQ(manual.Caption(), QStringLiteral("View User Manual"));
    EXPECT_EQ(manual.Command1(0).Caption(), QStringLiteral("Web"));
    EXPECT_EQ(manual.Command1(1).Caption(), QStringLiteral("Local"));
    EXPECT_EQ(main.WindowState(), 1);

    // This goes through the user's close request, not a direct hide, so the restore of the main
    // window runs on the path a user takes.
    manual.userCloseRequest();

    EXPECT_FALSE(manual.Visible());
    EXPECT_EQ(main.WindowState(), 0);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(m_ends, 0) << "closing the manual's form ended the program";

    // Created once: opening again shows the same form.
    main.cmdGetTovik(0).userClick();
    EXPECT_EQ(&zFormUM::instance(), &manual);
    EXPECT_TRUE(manual.Visible());
}

// The form is shown directly, not through the button, and closing it still moves the maximized
// main window (2) back to normal (0).
TEST_F(ManualForm, ClosingRestoresAMaximizedMainWindowToNormal) {
    FrmVodE& main = FrmVodE::instance();
    main.setWindowState(2);
    zFormUM::instance().Show();
    zFormUM::instance().userCloseRequest();
    EXPECT_EQ(main.WindowState(), 0);
}

// Index 1 of cmdGetTovik creates no manual form and leaves the main window's state alone.
TEST_F(ManualForm, SecondPictureButtonDoesNothing) {
    FrmVodE& main = FrmVodE::instance();
    main.cmdGetTovik(1).userClick();
    EXPECT_FALSE(zFormUM::hasInstance());
    EXPECT_EQ(main.WindowState(), 0);
}

TEST_F(ManualForm, LocalOpensThePdfBelowTheProgramFolder) {
    addFile(QStringLiteral("Support/Vendrix1UserManual1.pdf"));
    zFormUM::instance().Command1(1).userClick();
    EXPECT_EQ(m_services.shell.opened, std::vector<QString>{manualPath()});
}

// No file is added here, so the local manual is absent. The message names the full path, and the
// shell is never asked to open anything.
TEST_F(ManualForm, MissingLocalManualSaysWhichFile) {
    m_services.messages.expectMsgBox(QStringLiteral("The user manual was not found: ") +
                                     manualPath());
    zFormUM::instance().Command1(1).userClick();
    EXPECT_TRUE(m_services.shell.opened.empty());
}

// With shell.succeed false, the file is found but opening it fails, which leads to the second
// message.
TEST_F(ManualForm, LocalManualThatNoProgramOpensSaysSo) {
    addFile(QStringLiteral("Support/Vendrix1UserManual1.pdf"));
    m_services.shell.succeed = false;
    m_services.messages.expectMsgBox(QStringLiteral("No program could open the user manual: ") +
                                     manualPath());
    zFormUM::instance().Command1(1).userClick();
}

TEST_F(ManualForm, WebOpensTheOnlineAddress) {
    zFormUM& manual = zFormUM::instance();
    // The address is set here so the expected strings do not depend on the form's own value. The
    // second half reuses the same form with a failing shell.
    manual.manualAddress = QStringLiteral("https://example.org/rarevo/manual.html");
    manual.Command1(0).userClick();
    EXPECT_EQ(m_services.shell.opened,
              std::vector<QString>{QStringLiteral("https://example.org/rarevo/manual.html")});

    m_services.shell.succeed = false;
    m_services.messages.expectMsgBox(QStringLiteral(
        "No program could open the user manual: https://example.org/rarevo/manual.html"));
    manual.Command1(0).userClick();
}

TEST_F(ManualForm, WebWithoutAnAddressSaysNoneIsSet) {
    zFormUM& manual = zFormUM::instance();
    manual.manualAddress.clear();
    m_services.messages.expectMsgBox(
        QStringLiteral("No online user manual is set for this program."));
    manual.Command1(0).userClick();
    EXPECT_TRUE(m_services.shell.opened.empty());
}

// App().Path is shared between tests, so it is saved and put back. EXPECT rather than ASSERT lets
// the restore at the end run even when a check fails.
TEST(ManualPath, ProgramFolderAtTheRootGivesOneSeparator) {
    const QString saved = forms::App().Path;
    forms::App().Path = QStringLiteral("/");
    EXPECT_EQ(zFormUM::localManualPath(), QStringLiteral("/Support/Vendrix1UserManual1.pdf"));
    forms::App().Path = QStringLiteral("/opt/rarevo");
    EXPECT_EQ(zFormUM::localManualPath(),
              QStringLiteral("/opt/rarevo/Support/Vendrix1UserManual1.pdf"));
    forms::App().Path = saved;
}

// The program ships its own manual: the build renders it into Support/.
TEST(ShippedManual, IsAPdfOfSeveralPages) {
    QFile pdf(QStringLiteral(RAREVO_SHIPPED_MANUAL));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << RAREVO_SHIPPED_MANUAL;
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Each marker counts only when followed by a newline, CR or space. "/Type /Pages" is followed
    // by 's', so the page tree is never counted as a page, and at least two pages must be found.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              2);
}

} // namespace
} // namespace app
