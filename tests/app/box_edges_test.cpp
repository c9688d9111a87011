// Text, combo and list boxes show the classic sunken edge in the system's 3D colours
// whatever their own colours, so an empty box on a black panel can still be found; a
// picture box designed without a border shows none.
#include "app_fixture.h"

#include <QWidget>

namespace app {
namespace {

using BoxEdges = WindowTest;

QRgb colourAt(const QImage& shot, int x, int y) {
    return shot.pixel(x, y) & 0xFFFFFFu;
}

TEST_F(BoxEdges, BoxesOnThePanelsShowTheSunkenEdge) {
    FrmVodE w;
    w.Show();
    w.cmdColorPick_Click(); // the pixel-sampler panel, with the palette boxes
    w.Command14_Click();    // the SuperBatch panel, with its list
    ASSERT_TRUE(w.FramePics.Visible());
    ASSERT_TRUE(w.Frame8.Visible());
    ASSERT_TRUE(w.Text2x(0).Text().isEmpty());

    for (forms::Control* box : std::initializer_list<forms::Control*>{
             &w.Text2x(0), &w.TextCrop(0), &w.Combo5, &w.List2, &w.File5, &w.Dir5, &w.Drive5}) {
        SCOPED_TRACE(box->Name().toStdString());
        // Each lies on a black panel.
        ASSERT_EQ(box->container().asControl()->BackColor(), 0x000000u);
        const QImage shot = box->widget()->grab().toImage();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        const int midX = shot.width() / 2;
        const int midY = shot.height() / 2;
        // Outside: grey above and to the left, white below and to the right.
        EXPECT_EQ(colourAt(shot, 0, midY), 0x808080u);
        EXPECT_EQ(colourAt(shot, midX, 0), 0x808080u);
        EXPECT_EQ(colourAt(shot, right, midY), 0xFFFFFFu);
        EXPECT_EQ(colourAt(shot, midX, bottom), 0xFFFFFFu);
        // Inside it: black above and to the left, light grey below and to the right.
        EXPECT_EQ(colourAt(shot, 1, midY), 0x000000u);
        EXPECT_EQ(colourAt(shot, midX, 1), 0x000000u);
        EXPECT_EQ(colourAt(shot, right - 1, midY), 0xC0C0C0u);
        EXPECT_EQ(colourAt(shot, midX, bottom - 1), 0xC0C0C0u);
    }
}

TEST_F(BoxEdges, APictureBoxWithoutBorderShowsItsPictureToTheEdge) {
    FrmVodE w;
    w.Show();
    QImage picture(w.picSmall.clientPixelSize(), QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x34, 0x56));
    w.picSmall.setPicture(forms::Picture(picture));
    const QImage shot = w.picSmall.widget()->grab().toImage();
    ASSERT_EQ(shot.size(), picture.size());
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1)}) {
        EXPECT_EQ(colourAt(shot, corner.x(), corner.y()), 0x123456u);
    }
}

} // namespace
} // namespace app
