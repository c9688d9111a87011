#include "support/unreadable_pictures.h"
#include "window_fixture.h"

#include <optional>

namespace app::testing {
namespace {

// Opens files of one folder; "before" is a picture every box holds before the open, so
// a box the open must not touch still shares it afterwards.
class OpenFile : public LibraryWindowTest {
protected:
    OpenFile() {
        addImage("lib/Art_12.jpg", 40, 30);
        addImage("lib/b.jpg", 8, 6);
        goTo("lib");
        before = forms::Picture(QImage(3, 2, QImage::Format_RGB32));
        for (forms::PictureBox* box : pictureBoxes())
            box->setPicture(before);
        w().setPicture(before);
        w().lblPubPath.setCaption("before");
        w().ClipwasLast = forms::True;
    }
    std::vector<forms::PictureBox*> pictureBoxes() {
        return {&w().picSmall, &w().PicImage, &w().Pic1,    &w().Picture1,
                &w().Picture4, &w().pic1grad, &w().Picture3};
    }
    void open(const QString& name) {
        for (std::int32_t i = 0; i < w().File5.ListCount(); ++i) {
            if (w().File5.List(i) == name) {
                w().File5.userSelected(i);
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << name.toStdString();
    }
    bool keeps(const forms::PictureBox& box) const { return box.Picture() == before; }

    forms::Picture before;
};

TEST_F(OpenFile, DecodesOnceIntoEveryBox) {
    open("Art_12.jpg");
    EXPECT_EQ(w().PubPath.toText(), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().lblPubPath.Caption(), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().textProfileName.Text(), "Art_12");
    EXPECT_EQ(w().ClipwasLast, forms::False);

    const forms::Picture opened = w().picSmall.Picture();
    ASSERT_EQ(opened.pixelWidth(), 40);
    ASSERT_EQ(opened.pixelHeight(), 30);
    for (forms::PictureBox* box :
         {&w().PicImage, &w().Pic1, &w().Picture1, &w().Picture4, &w().pic1grad})
        EXPECT_TRUE(box->Picture().sharesImageWith(opened)) << box->Name().toStdString();
    EXPECT_TRUE(w().Imagex.Picture().sharesImageWith(opened));
    EXPECT_TRUE(w().Picture().sharesImageWith(opened));
    EXPECT_TRUE(keeps(w().Picture3)); // the undo copy is not an open's
    // The gradient pictures take Picture4's size in twips.
    EXPECT_EQ(w().pic2grad.widthTwips(), w().Picture4.Width() * 15);
    EXPECT_EQ(w().pic2grad.heightTwips(), w().Picture4.Height() * 15);
    // The entry stays selected and the preview's scroll ranges follow the picture.
    EXPECT_EQ(w().File5.ListIndex(), 0);
    EXPECT_EQ(w().HSImage.Max(), 45);
    EXPECT_EQ(w().VSImage.Max(), 35);
    EXPECT_EQ(w().Image1.Picture().pixelWidth(), 40);
}

TEST_F(OpenFile, NameOnlyChangesNameAndPathOnly) {
    w().ckNoOpen.setValue(1);
    open("Art_12.jpg");
    EXPECT_EQ(w().textProfileName.Text(), "Art_12");
    EXPECT_EQ(w().PubPath.toText(), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().lblPubPath.Caption(), "before");
    EXPECT_EQ(w().ClipwasLast, forms::True);
    for (forms::PictureBox* box : pictureBoxes())
        EXPECT_TRUE(keeps(*box)) << box->Name().toStdString();
    EXPECT_EQ(w().Picture(), before);
}

TEST_F(OpenFile, KeepLeavesTheMaterialImage) {
    w().ckKeep.setValue(1);
    open("Art_12.jpg");
    EXPECT_TRUE(keeps(w().picSmall));
    EXPECT_EQ(w().PicImage.Picture().pixelWidth(), 40);
    EXPECT_EQ(w().Picture().pixelWidth(), 40);
}

TEST_F(OpenFile, OnlyChangesTheMaterialImageAndItsThumbnail) {
    w().ckOnly.setValue(1);
    open("Art_12.jpg");
    EXPECT_EQ(w().picSmall.Picture().pixelWidth(), 40);
    EXPECT_EQ(w().Image1.Picture().pixelWidth(), 40);
    for (forms::PictureBox* box :
         {&w().PicImage, &w().Pic1, &w().Picture1, &w().Picture4, &w().pic1grad})
        EXPECT_TRUE(keeps(*box)) << box->Name().toStdString();
    EXPECT_EQ(w().textProfileName.Text(), "Art_12");
}

TEST_F(OpenFile, GradientImageOptionFeedsOnlyTheGradientPanel) {
    w().FrameGradFX.setVisible(true);
    w().ckGradPic(0).setValue(1);
    w().textProfileName.setText("kept");
    open("Art_12.jpg");
    EXPECT_EQ(w().Picture4.Picture().pixelWidth(), 40);
    EXPECT_EQ(w().pic1grad.widthTwips(), w().Picture4.Width() * 15);
    EXPECT_EQ(w().textProfileName.Text(), "kept");
    EXPECT_EQ(w().lblPubPath.Caption(), "before");
    for (forms::PictureBox* box : {&w().picSmall, &w().Pic1, &w().Picture1})
        EXPECT_TRUE(keeps(*box)) << box->Name().toStdString();
    // The gradient's redraw makes its blend the canvas.
    EXPECT_EQ(w().PicImage.Picture().image(), w().picDest.Image().image());
}

TEST_F(OpenFile, SingleAddNeverAddsAPathTwice) {
    w().Frame8.setVisible(true);
    w().ckSingleFile.setValue(1);
    open("Art_12.jpg");
    open("Art_12.jpg");
    open("b.jpg");
    open("Art_12.jpg");
    ASSERT_EQ(w().List2.ListCount(), 2);
    EXPECT_EQ(w().List2.List(0), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().List2.List(1), pathOf("lib/b.jpg"));
}

// Name only is decided once for the whole open. A handler that runs inside the open and
// changes the box (here one bound to the SuperBatch list's Click, which the single add
// raises when the list holds the path) makes no open half a name-only one.
TEST_F(OpenFile, NameOnlyIsDecidedOnceForTheWholeOpen) {
    w().Frame8.setVisible(true);
    w().ckSingleFile.setValue(1);
    w().List2.AddItem(pathOf("lib/Art_12.jpg"));
    w().List2.AddItem(pathOf("lib/b.jpg"));
    int flips = 0;
    w().List2.Click = [&] {
        w().List2_Click();
        w().ckNoOpen.setValue(1 - w().ckNoOpen.Value());
        ++flips;
    };
    struct Case {
        std::int16_t nameOnly; // the box when the open starts
        const char* file;
        const char* name;
    };
    const Case cases[] = {{0, "Art_12.jpg", "Art_12"}, {1, "b.jpg", "b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        w().ckNoOpen.setValue(c.nameOnly);
        const int flipsBefore = flips;
        const QString labelBefore = w().lblPubPath.Caption();
        const forms::Picture canvasBefore = w().PicImage.Picture();
        open(c.file);
        ASSERT_EQ(flips, flipsBefore + 1); // the box did change inside the open
        const QString path = pathOf(QStringLiteral("lib/") + c.file);
        EXPECT_EQ(w().PubPath.toText(), path);
        EXPECT_EQ(w().textProfileName.Text(), c.name);
        if (c.nameOnly == 1) {
            EXPECT_EQ(w().lblPubPath.Caption(), labelBefore);
            EXPECT_EQ(w().PicImage.Picture(), canvasBefore);
        } else {
            EXPECT_EQ(w().lblPubPath.Caption(), path);
            EXPECT_EQ(w().PicImage.Picture().pixelWidth(), 40);
            EXPECT_TRUE(w().picSmall.Picture().sharesImageWith(w().PicImage.Picture()));
            EXPECT_EQ(w().ClipwasLast, forms::False);
        }
    }
}

// A click on a file whose picture cannot be shown, of every kind: one message names the
// file and gives the loader's reason, and the path, its label, the name, the counter, the
// SuperBatch list and every picture stay with the picture shown, so that a Fast Save
// then writes nothing under the unreadable file's name.
TEST_F(OpenFile, AFileWhosePictureCannotBeShownIsToldAndNothingAimsAtIt) {
    const std::vector<unreadable::Kind> written = unreadable::kinds();
    for (const unreadable::Kind& kind : written)
        unreadable::writeInto(pathOf("lib"), kind);
    // One more: listed, then removed before the click.
    addImage("lib/Gone_19.jpg");
    std::vector<unreadable::Kind> kinds = written;
    kinds.push_back({"file removed since it was listed", "Gone_19.jpg", {}, "File not found"});
    unreadable::letOthersSearch(root());
    unreadable::letOthersSearch(pathOf("lib"));
    w().Combo5.setText("*.*");
    w().Dir5_Click();
    ASSERT_TRUE(QFile::remove(pathOf("lib/Gone_19.jpg")));
    w().ckIncrement.setValue(1);
    w().ckGetCount.setValue(1);
    w().Frame8.setVisible(true);
    w().ckSingleFile.setValue(1);

    open("Art_12.jpg");
    const QString opened = pathOf("lib/Art_12.jpg");
    const forms::Picture shown = w().picSmall.Picture();
    const forms::Picture thumbnail = w().Image1.Picture();
    ASSERT_EQ(shown.pixelWidth(), 40);
    ASSERT_EQ(w().TextLoops.Text(), "12");

    for (const unreadable::Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const QString path = pathOf("lib/" + kind.name);
        fake.messages.expectMsgBox(unreadable::messageFor(path, kind.reason));
        w().ClipwasLast = forms::True;
        std::optional<unreadable::AsUnprivilegedUser> user;
        if (kind.locked)
            user.emplace();
        open(kind.name);
        user.reset();
        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(w().PubPath.toText(), opened);
        EXPECT_EQ(w().lblPubPath.Caption(), opened);
        EXPECT_EQ(w().textProfileName.Text(), "Art_12");
        EXPECT_EQ(w().TextLoops.Text(), "12");
        EXPECT_EQ(w().fCnt.toDouble(), 12.0);
        EXPECT_EQ(w().ClipwasLast, forms::True);
        EXPECT_EQ(w().List2.ListCount(), 1);
        for (forms::PictureBox* box :
             {&w().picSmall, &w().PicImage, &w().Pic1, &w().Picture1, &w().Picture4, &w().pic1grad})
            EXPECT_EQ(box->Picture(), shown) << box->Name().toStdString();
        EXPECT_TRUE(keeps(w().Picture3));
        EXPECT_EQ(w().Imagex.Picture(), shown);
        EXPECT_EQ(w().Image1.Picture(), thumbnail);
        EXPECT_EQ(w().Picture(), shown);
    }

    // Fast Save aims at the file shown: it asks about that one, and every unreadable
    // file stays as it was, with no other file beside it.
    w().Combo5.setText("*.jpg");
    fake.messages.expectMsgBox("File exists! Overwrite " + opened + "?", forms::mb::yes);
    w().Command3.userClick();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_EQ(unreadable::changedOnDisk(pathOf("lib"), written), QStringList());
    EXPECT_EQ(QDir(pathOf("lib")).entryList(QDir::Files | QDir::Hidden).size(),
              qsizetype(written.size()) + 2); // with Art_12.jpg and b.jpg
}

TEST_F(OpenFile, CounterComesFromANumericSuffixOnly) {
    addImage("lib/Art_0007.jpg");
    addImage("lib/Wall.jpg");
    addImage("lib/my.photo.jpg");
    addImage("lib/Wall_old.jpg");
    w().Dir5_Click();
    w().ckIncrement.setValue(1);
    w().ckGetCount.setValue(1);
    w().TextLoops.setText("3");
    open("Art_0007.jpg");
    EXPECT_EQ(w().TextLoops.Text(), "0007");
    EXPECT_EQ(w().fCnt.toDouble(), 7.0);
    for (const char* name : {"Wall.jpg", "Wall_old.jpg", "my.photo.jpg"}) {
        open(name);
        EXPECT_EQ(w().TextLoops.Text(), "0007") << name;
    }
    EXPECT_EQ(w().textProfileName.Text(), "my");
}

// With no entry selected (Revert after a save re-read the list) there is no file to open:
// the path does not turn into the folder's, and nothing else changes either.
TEST_F(OpenFile, NoSelectionOpensNothing) {
    open("Art_12.jpg");
    const forms::Picture shown = w().picSmall.Picture();
    w().File5.Refresh();
    ASSERT_EQ(w().File5.ListIndex(), -1);
    w().File5_Click();
    EXPECT_EQ(w().PubPath.toText(), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().lblPubPath.Caption(), pathOf("lib/Art_12.jpg"));
    EXPECT_EQ(w().textProfileName.Text(), "Art_12");
    EXPECT_EQ(w().picSmall.Picture(), shown);
    EXPECT_EQ(w().PicImage.Picture(), shown);
}

TEST_F(OpenFile, TallPicturesStretchTheHiddenThumbnailForGood) {
    addImage("lib/tall.jpg", 10, 60); // 60 px = 1588 hundredths of a millimetre
    addImage("lib/low.jpg", 10, 59);  // 59 px = 1561
    w().Dir5_Click();
    open("low.jpg");
    EXPECT_FALSE(w().Imagex.Stretch());
    open("tall.jpg");
    EXPECT_TRUE(w().Imagex.Stretch());
    open("low.jpg");
    EXPECT_TRUE(w().Imagex.Stretch());
    EXPECT_EQ(w().Imagex.widthTwips(), 3135);
    EXPECT_EQ(w().Imagex.heightTwips(), 1575);
}

} // namespace
} // namespace app::testing
