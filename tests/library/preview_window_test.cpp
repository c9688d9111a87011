/*
 * Checks the library window's material preview. The picture's size sets the ranges of the two
 * scroll bars, and the scroll bars shift the picture by negative offsets. Double-clicking the path
 * label puts its trimmed caption on the fake clipboard.
 */
#include "window_fixture.h"

namespace app::testing {
namespace {

using Preview = LibraryWindowTest;

TEST_F(Preview, ScrollRangesFollowTheMaterialImage) {
    w().picSmall.setAutoSize(true);
    w().picSmall.setPicture(forms::Picture(QImage(1000, 600, QImage::Format_RGB32)));
    // The maximum is the picture's size plus 5: 1000 gives 1005 and 600 gives 605.
    EXPECT_EQ(w().HSImage.Max(), 1005);
    EXPECT_EQ(w().VSImage.Max(), 605);
    EXPECT_EQ(w().HSImage.Min(), 0);

    // 32763 + 5 does not fit 16 bits: that maximum keeps its value, the other follows.
    w().picSmall.setPicture(forms::Picture(QImage(32763, 2, QImage::Format_RGB32)));
    ASSERT_EQ(w().picSmall.Width(), 32763);
    EXPECT_EQ(w().HSImage.Max(), 1005);
    EXPECT_EQ(w().VSImage.Max(), 7);
}

TEST_F(Preview, ScrollBarsMoveTheMaterialImage) {
    w().picSmall.setAutoSize(true);
    w().picSmall.setPicture(forms::Picture(QImage(300, 200, QImage::Format_RGB32)));
    // Each scroll value becomes the picture's negated offset, so 50 moves Left to -50.
    w().HSImage.setValue(50);
    w().VSImage.setValue(20);
    EXPECT_EQ(w().picSmall.Left(), -50);
    EXPECT_EQ(w().picSmall.Top(), -20);
    w().HSImage.userScrolled(70, true); // dragging the thumb
    EXPECT_EQ(w().picSmall.Left(), -70);
    // A new picture is not scrolled back.
    w().picSmall.setPicture(forms::Picture(QImage(400, 200, QImage::Format_RGB32)));
    EXPECT_EQ(w().picSmall.Left(), -70);
}

TEST_F(Preview, DoubleClickCopiesThePathTrimmed) {
    w().lblPubPath.setCaption(" /lib/Art_12.jpg ");
    // The clipboard holds a picture first; the copy must leave text only.
    fake.clipboard.setData(forms::Picture(QImage(2, 2, QImage::Format_RGB32)));
    w().lblPubPath.userDblClick();
    EXPECT_EQ(fake.clipboard.text, "/lib/Art_12.jpg");
    EXPECT_TRUE(fake.clipboard.picture.isNothing());

    // An empty caption still replaces the earlier text.
    w().lblPubPath.setCaption("");
    w().lblPubPath.userDblClick();
    EXPECT_EQ(fake.clipboard.text, "");
}

} // namespace
} // namespace app::testing
