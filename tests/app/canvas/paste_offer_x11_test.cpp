// The paste reads another program's picture from the real X11 clipboard once.

#include "canvas_fixture.h"

#include <string>

// Xlib last: its macros clash with Qt's names (and the toolkit's True and False).
#include "slow_clipboard_owner.h"

namespace app::canvas::testing {
namespace {

// The real clipboard and yield; only the message boxes are scripted.
class X11PasteTest : public ::testing::Test {
protected:
    X11PasteTest() {
        forms::Services replacement;
        replacement.messages = &messages;
        scope.emplace(replacement);
        window.emplace();
        window->picSmall.setAutoSize(true);
    }

    forms::testing::ScriptedMessages messages;
    std::optional<forms::ServicesScope> scope;
    std::optional<FrmVodE> window;
};

// The user copies the next screenshot while the paste of the first is still under way: the
// paste reads the clipboard once, and every box it fills holds that one picture.
TEST_F(X11PasteTest, PasteTakesOnePictureWhenTheClipboardChangesMeanwhile) {
    const QImage shot = positionImage(400, 300);
    QImage next(200, 100, QImage::Format_RGB32);
    next.fill(Qt::red);
    SlowClipboardOwner::Options options;
    options.png = pngOf(shot);
    options.chunkBytes = options.png.size() / 8 + 1;
    options.nextPng = pngOf(next);
    SlowClipboardOwner owner(options);
    ASSERT_TRUE(owner.owning());
    window->FrameGradFX.setVisible(true);

    window->Command5.userClick();

    forms::PictureBox* boxes[] = {&window->PicImage, &window->Picture1, &window->Picture3,
                                  &window->Pic1,     &window->picSmall, &window->Picture4,
                                  &window->pic1grad};
    for (forms::PictureBox* box : boxes) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_TRUE(samePicture(box->Picture().image(), shot));
    }
    EXPECT_TRUE(samePicture(window->Picture().image(), shot));
    // The picture was transferred once.
    EXPECT_EQ(owner.readsBegun(), 1);
}

} // namespace
} // namespace app::canvas::testing
