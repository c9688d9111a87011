// The user acts on the canvas while the paste is still reading a large picture from
// another program, with real buttons and keys on a real X server: a click must not leave
// the crop on once the paste is over, and Escape pressed during a drag cancels it.

#include "app/app_fixture.h"
#include "app/design/design_table.h"
#include "canvas_fixture.h"
#include "material/material_name.h"
#include "platform/x11/x11_services.h"
#include "platform/x11/x11_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <optional>

// Xlib last: its macros clash with Qt's names.
#include "platform/x11/x11_wm_requests.h"
#include "slow_clipboard_owner.h"

namespace app::canvas::testing {
namespace {

// Runs the event loop until the condition holds or the time is up (long enough for a
// busy machine; a passing wait returns as soon as the condition holds).
template <class P> bool waitFor(P done, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// The window on the screen with the real clipboard and event loop (the mouse and the keys
// are the X server's); the rest stays scripted. Each test shows the window, lets a slow
// owner serve a picture in sixteen pieces while the user acts, and clicks Paste.
class OnScreenPasteTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        forms::Services real;
        real.clipboard = &forms::qtClipboard();
        real.events = &forms::qtEventLoop();
        m_scope.emplace(real);
    }
    void TearDown() override {
        m_scope.reset();
        WindowTest::TearDown();
    }

    // Shows the window and waits until the window manager has placed it.
    void show(FrmVodE& w) {
        w.Show();
        ASSERT_TRUE(x);
        ASSERT_TRUE(waitFor([&] { return x11test::isManaged(x.get(), w.hWnd()); }));
        waitFor([] { return false; }, 300); // the window manager's first moves
        w.picSmall.setAutoSize(true);
        w.ckIncrement.setValue(1);
    }
    static SlowClipboardOwner::Options slowly(const QImage& shot) {
        SlowClipboardOwner::Options options;
        options.png = pngOf(shot);
        options.chunkBytes = options.png.size() / 16 + 1; // sixteen pieces and the empty end
        options.pause = std::chrono::milliseconds(20);
        options.actDuringRead = 1;
        return options;
    }
    // The user clicks Paste.
    void clickPaste(FrmVodE& w) {
        Display* display = x.get();
        const QPoint paste = w.Command5.widget()->mapToGlobal(w.Command5.widget()->rect().center());
        XTestFakeMotionEvent(display, -1, paste.x(), paste.y(), 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
    }

    x11test::Connection x;

private:
    std::optional<forms::ServicesScope> m_scope;
};

// The click lands during the paste's read of the picture, once the number of pieces given
// by the parameter has been taken.
class PasteClickTest : public OnScreenPasteTest, public ::testing::WithParamInterface<int> {};

TEST_P(PasteClickTest, ClickDuringTheReadLeavesNoCropOn) {
    REQUIRE_TEST_XVFB();
    FrmVodE& w = FrmVodE::instance();
    ASSERT_NO_FATAL_FAILURE(show(w));
    w.TextCrop(0).setText(QStringLiteral("50"));
    w.TextCrop(1).setText(QStringLiteral("70"));
    const QString name = w.textProfileName.Text();

    const QImage shot = positionImage(2400, 1600);
    const QPoint clickAt(120, 100); // on the canvas, in the window's pixels
    const QPoint movedTo(230, 170);
    SlowClipboardOwner::Options options = slowly(shot);
    options.actAfterPieces = GetParam();
    options.act = clickThenMove(w.widget()->mapToGlobal(clickAt), w.widget()->mapToGlobal(movedTo));
    SlowClipboardOwner owner(options);
    ASSERT_TRUE(owner.owning());

    clickPaste(w);

    ASSERT_TRUE(waitFor([&] { return owner.readsDone() >= 1; }))
        << owner.readsBegun() << " reads begun, " << owner.readsDone() << " done";
    ASSERT_TRUE(owner.acted());
    // The title follows the pointer where it went after the click.
    const std::string hover = "Mouse-down-click or drag to sample: X: 230  Y: 170";
    EXPECT_TRUE(waitFor([&] { return w.Caption().toStdString() == hover; }, 10000))
        << w.Caption().toStdString();

    // The crop is over: no band, and the title reads the pointer.
    EXPECT_FALSE(w.zippo.toBool());
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_EQ(w.Caption().toStdString(), hover);
    // The click waited for the paste and cropped the pasted picture once, at its point.
    EXPECT_TRUE(w.PicImage.Picture().image() == shot);
    const QImage material = w.picSmall.Image().image();
    EXPECT_TRUE(material == shot.copy(clickAt.x(), clickAt.y(), 70, 50))
        << "the material image is " << material.width() << " x " << material.height();
    EXPECT_EQ(w.textProfileName.Text().toStdString(),
              material::nameWithSuffix(name, QStringLiteral("_1")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pieces, PasteClickTest, ::testing::Values(3, 12));

// The user presses the button on the canvas during the paste, drags, and presses Escape:
// held down until after the button is released, or tapped while the paste still runs.
// The press and the key wait for the paste; Escape came after the press, so it cancels
// that crop, as it does when nothing holds the input.
class PasteEscapeTest : public OnScreenPasteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PasteEscapeTest, EscapeDuringADragBegunInThePasteCancelsIt) {
    REQUIRE_TEST_XVFB();
    const bool heldThroughTheRelease = GetParam();
    // Escape is polled over the whole display, as in the program.
    const platform::X11Services x11Services;
    ASSERT_TRUE(x11Services.installed());

    FrmVodE& w = FrmVodE::instance();
    ASSERT_NO_FATAL_FAILURE(show(w));
    const QString name = w.textProfileName.Text();

    const QImage shot = positionImage(2400, 1600);
    const QPoint from = w.widget()->mapToGlobal(QPoint(10, 10));
    const QPoint to = w.widget()->mapToGlobal(QPoint(110, 90));
    SlowClipboardOwner::Options options = slowly(shot);
    options.actAfterPieces = 3;
    options.act = [&](Hand& hand) {
        return hand.moveTo(from) && hand.leftButton(true) && hand.moveTo(to) && hand.escape(true) &&
               (heldThroughTheRelease || hand.escape(false));
    };
    SlowClipboardOwner owner(options);
    ASSERT_TRUE(owner.owning());

    clickPaste(w);

    ASSERT_TRUE(waitFor([&] { return owner.readsDone() >= 1; }));
    ASSERT_TRUE(owner.acted());
    // Once the paste is over the held press starts the crop; then the button comes up,
    // and after it the key.
    ASSERT_TRUE(waitFor([&] { return w.zippo.toBool(); }));
    Hand hand(x.get());
    ASSERT_TRUE(hand.leftButton(false));
    ASSERT_TRUE(waitFor([&] { return !w.zippo.toBool(); }));
    if (heldThroughTheRelease) {
        ASSERT_TRUE(hand.escape(false));
    }
    waitFor([] { return false; }, 200); // anything that would still come

    // The release copied nothing: the material image is the pasted picture; the band is
    // hidden; the name went on once, as after any cancelled crop.
    EXPECT_FALSE(w.Shape1.Visible());
    EXPECT_TRUE(samePicture(w.picSmall.Image().image(), shot));
    EXPECT_EQ(w.textProfileName.Text().toStdString(),
              material::nameWithSuffix(name, QStringLiteral("_1")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Escape, PasteEscapeTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "HeldThroughTheRelease" : "TappedInThePaste";
                         });

} // namespace
} // namespace app::canvas::testing
