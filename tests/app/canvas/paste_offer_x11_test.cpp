// The paste reads another program's picture from the real X11 clipboard once, and tells
// the user when the picture offered cannot be shown.

#include "canvas_fixture.h"

#include <QBuffer>
#include <ostream>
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

// A kind of picture the program's loader does not read is left to Qt's own decoder: an X
// pixmap, which Qt offers as a PPM, pastes.
TEST_F(X11PasteTest, PictureOfAKindOnlyQtReadsPastes) {
    const QImage shot = positionImage(40, 30);
    QByteArray ppm;
    QBuffer buffer(&ppm);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(shot.save(&buffer, "PPM"));
    SlowClipboardOwner::Options options;
    options.png = ppm;
    options.type = "image/ppm";
    SlowClipboardOwner owner(options);
    ASSERT_TRUE(owner.owning());

    window->Command5.userClick();

    EXPECT_TRUE(samePicture(window->PicImage.Picture().image(), shot));
    EXPECT_TRUE(samePicture(window->picSmall.Picture().image(), shot));
}

// What another program may offer as its picture and the program cannot show: the paste
// says so, naming the offer and why, and changes nothing.
struct OfferCase {
    const char* what;
    QByteArray bytes;
    QString reason;
};

std::ostream& operator<<(std::ostream& out, const OfferCase& c) {
    return out << c.what;
}

// Bytes that are no picture: a generator's output, the same each run.
QByteArray noise(int size) {
    QByteArray bytes(size, '\0');
    quint32 state = 2026;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

QByteArray firstHalf(const QByteArray& bytes) {
    return bytes.left(bytes.size() / 2);
}

class X11PasteOfferTest : public X11PasteTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(X11PasteOfferTest, PictureThatCannotBeShownIsToldAndChangesNothing) {
    const OfferCase c = GetParam();
    const QImage before = positionImage(30, 20);
    forms::PictureBox* boxes[] = {&window->PicImage, &window->Picture1, &window->Picture3,
                                  &window->Pic1, &window->picSmall};
    for (forms::PictureBox* box : boxes) {
        box->setPicture(forms::Picture(before));
    }
    window->setPicture(forms::Picture(before));
    SlowClipboardOwner::Options options;
    options.png = c.bytes;
    SlowClipboardOwner owner(options);
    ASSERT_TRUE(owner.owning());
    messages.expectMsgBox(QStringLiteral("The picture on the clipboard (image/png, %1 bytes) "
                                         "cannot be shown: %2")
                              .arg(c.bytes.size())
                              .arg(c.reason));

    window->Command5.userClick();

    EXPECT_TRUE(messages.allShown());
    for (forms::PictureBox* box : boxes) {
        SCOPED_TRACE(box->Name().toStdString());
        EXPECT_TRUE(samePicture(box->Picture().image(), before));
    }
    EXPECT_TRUE(samePicture(window->Picture().image(), before));
    EXPECT_EQ(window->ClipwasLast, forms::Flag(0)); // the canvas did not come from it
}

INSTANTIATE_TEST_SUITE_P(
    Offers, X11PasteOfferTest,
    ::testing::Values(
        OfferCase{"Noise", noise(5000),
                  QStringLiteral("The data holds no picture of a kind the program reads (BMP, "
                                 "JPEG, GIF, PNG, ICO, CUR, TIFF, TGA)")},
        OfferCase{"Empty", QByteArray(), QStringLiteral("The data is empty")},
        OfferCase{"CutShortPng", firstHalf(pngOf(positionImage(97, 61))),
                  QStringLiteral("The picture is incomplete: the data is cut short or damaged")}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace app::canvas::testing
