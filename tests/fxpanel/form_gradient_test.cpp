#include "forms/form.h"
#include "gradient_fixture.h"

#include <QTemporaryDir>
#include <functional>
#include <utility>

namespace app::testing {
namespace {

constexpr QRgb canvasGrey = 0xFF070707;

// A plain form of a chosen client size, with a grey canvas picture of that size.
struct TestForm : forms::Form {
    TestForm(int width, int height) : forms::Form(QStringLiteral("FrmTest")) {
        setScaleMode(3);
        setClientSizeTwips(width * 15.0, height * 15.0);
        setPicture(forms::Picture(plainImage(width, height, canvasGrey)));
    }
    QImage shown() { return Image().image(); }
};

class FormGradient : public GradientWindowTest {
protected:
    // Red from 255 to 1; green and blue 1 throughout.
    void paintRed(forms::Form& form) {
        std::int16_t start[3] = {255, 1, 1};
        std::int16_t finish[3] = {1, 1, 1};
        w.FormGradient(form, start[0], start[1], start[2], finish[0], finish[1], finish[2]);
    }
};

TEST_F(FormGradient, SlidersGiveTheStartAndFinishColours) {
    w.RS.setValue(443);
    w.RS.setValue(444); // back to its design value: every change paints
    const fxpanel::PanelState& fx = FrmVodEInspector::fx(w);
    EXPECT_EQ(fx.gradRedStart, 145);
    EXPECT_EQ(fx.gradGreenStart, 6);
    EXPECT_EQ(fx.gradBlueStart, 117);
    EXPECT_EQ(fx.gradRedEnd, 1);
    EXPECT_EQ(fx.gradGreenEnd, 1);
    EXPECT_EQ(fx.gradBlueEnd, 1);

    w.RS.setValue(4);
    w.GF.setValue(6);
    EXPECT_EQ(FrmVodEInspector::fx(w).gradRedStart, 255);
    EXPECT_EQ(FrmVodEInspector::fx(w).gradGreenEnd, 254);
}

TEST_F(FormGradient, RedGradientByRowOnTheWindowBecomesTheCanvas) {
    w.setPicture(forms::Picture(plainImage(647, 529, canvasGrey)));
    const forms::Picture fxBase = w.Picture1.Picture();
    const forms::Picture undo = w.Picture3.Picture();
    w.GS.setValue(1020);
    w.BS.setValue(1020);
    w.RS.setValue(4); // start (255, 1, 1), finish (1, 1, 1)

    const QImage painted = w.PicImage.Picture().image();
    ASSERT_EQ(painted.size(), QSize(647, 529));
    // Each row shows the band below it, which is drawn last: row r has L = r + 411.
    const std::pair<int, int> rows[] = {{0, 153}, {1, 153}, {100, 128}, {300, 79}, {528, 22}};
    for (const auto& [row, red] : rows) {
        for (int x : {0, 300, 646}) {
            EXPECT_EQ(painted.pixel(x, row), qRgb(red, 1, 1)) << "row " << row << " x " << x;
        }
    }
    // The window shows the gradient as its own picture, with the drawing settings of the
    // paint left on it.
    EXPECT_EQ(w.Picture().image(), painted);
    EXPECT_EQ(w.Image().image(), painted);
    EXPECT_TRUE(w.AutoRedraw());
    EXPECT_EQ(w.DrawStyle(), 6);
    EXPECT_EQ(w.DrawMode(), 13);
    EXPECT_EQ(w.ScaleMode(), 3);
    EXPECT_EQ(w.DrawWidth(), 2);
    // Neither the FX base nor the undo copy changes.
    EXPECT_EQ(w.Picture1.Picture(), fxBase);
    EXPECT_EQ(w.Picture3.Picture(), undo);
}

TEST_F(FormGradient, ComponentsBeyondTheFinishColourStopAtZero) {
    TestForm tall(40, 1100);
    paintRed(tall);
    const QImage shown = tall.shown();
    EXPECT_EQ(qRed(shown.pixel(10, 613)), 1); // the finish colour
    EXPECT_EQ(qRed(shown.pixel(10, 616)), 0);
    // -21 here: wrapped into 8 bits it would be a bright 235.
    EXPECT_EQ(shown.pixel(10, 700), qRgb(0, 1, 1));
    EXPECT_EQ(shown.pixel(10, 1023), qRgb(0, 1, 1));
    // Below the last band the canvas shows.
    EXPECT_EQ(shown.pixel(10, 1024), canvasGrey);
    EXPECT_EQ(shown.pixel(10, 1099), canvasGrey);
}

TEST_F(FormGradient, BandsByColumnWhenTheBoxIsTicked) {
    TestForm wide(1600, 30);
    w.ckFormDirection.setValue(1);
    paintRed(wide);
    const QImage shown = wide.shown();
    // Column c shows the right edge of box c + 1 (L = c - 13); components above 255 at
    // the first columns count as 255, below 0 as 0.
    const std::pair<int, int> columns[] = {{2, 255},  {13, 255}, {100, 233}, {1037, 1},
                                           {1038, 1}, {1300, 0}, {1522, 0}};
    for (const auto& [column, red] : columns) {
        for (int y : {2, 15, 29}) {
            EXPECT_EQ(shown.pixel(column, y), qRgb(red, 1, 1)) << "column " << column;
        }
    }
    // The last box's left and top edges cover the first two columns and rows.
    EXPECT_EQ(shown.pixel(0, 20), qRgb(0, 1, 1));
    EXPECT_EQ(shown.pixel(500, 0), qRgb(0, 1, 1));
    // Right of the last band the canvas shows.
    for (int column : {1523, 1524, 1599}) {
        EXPECT_EQ(shown.pixel(column, 15), canvasGrey) << column;
    }
}

TEST_F(FormGradient, EachPaintStartsFromTheCanvasPicture) {
    w.setClientSizeTwips(1600 * 15.0, 40 * 15.0);
    w.setPicture(forms::Picture(plainImage(1600, 40, canvasGrey)));
    w.RS.setValue(4); // bands by row cover every column
    ASSERT_NE(w.PicImage.Picture().image().pixel(1550, 20), canvasGrey);

    const forms::Picture before = w.PicImage.Picture();
    w.ckFormDirection.setValue(1);
    EXPECT_EQ(w.PicImage.Picture(), before); // ticking paints nothing by itself

    w.RS.setValue(5);
    const QImage painted = w.PicImage.Picture().image();
    ASSERT_EQ(painted.size(), QSize(1600, 40));
    EXPECT_EQ(painted.pixel(1524, 20), canvasGrey); // not the row bands of the first paint
    EXPECT_EQ(painted.pixel(1599, 39), canvasGrey);
    // Column bands of the design colours, red starting at [256 - 5 / 4] = 255.
    EXPECT_EQ(painted.pixel(100, 20), qRgb(233, 6, 107));
}

// Retain makes the painted image the canvas that the next paint goes over.
TEST_F(FormGradient, AfterRetainThePaintGoesOverTheRetainedGradient) {
    w.setClientSizeTwips(1600 * 15.0, 40 * 15.0);
    w.setPicture(forms::Picture(plainImage(1600, 40, canvasGrey)));
    w.RS.setValue(4); // bands by row cover every column
    const QRgb rowBand = w.PicImage.Picture().image().pixel(1550, 20);
    ASSERT_NE(rowBand, canvasGrey);
    w.cmdSetMain.userClick();

    w.ckFormDirection.setValue(1);
    w.RS.setValue(5);
    EXPECT_EQ(w.PicImage.Picture().image().pixel(1550, 20), rowBand);
}

// Once the window shows a picture other than the painted gradient, the panel holds no
// picture of the canvas any more (the canvas under the paint and the painted image are
// each as large as the window's image), and the next paint starts from what the window
// shows now.
TEST_F(FormGradient, AStepThatGivesTheWindowANewPictureReleasesTheHeldCanvas) {
    constexpr int width = 1600;
    constexpr int height = 40;
    w.setClientSizeTwips(width * 15.0, height * 15.0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Green_3.png"));
    ASSERT_TRUE(plainImage(width, height, qRgb(0, 200, 0)).save(file, "PNG"));
    w.File5.setPath(folder.path());
    const forms::Picture clip(plainImage(width, height, qRgb(20, 40, 220)));
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a paste",
         [&] {
             fake.clipboard.setData(clip);
             w.Command5.userClick();
         }},
        {"an open of a library file", [&] { w.File5.userSelected(0); }},
        {"Open Picture",
         [&] {
             fake.dialogs.expectOpen(file);
             w.Command23.userClick();
         }},
        {"Retain", [&] { w.cmdSetMain.userClick(); }},
        {"an effect", [&] { w.cmdNoRed.userClick(); }},
        {"a revert of a paste",
         [&] {
             fake.clipboard.setData(clip);
             w.ClipwasLast = forms::True;
             w.cmdCopy.userClick();
         }},
    };
    const fxpanel::PanelState& fx = FrmVodEInspector::fx(w);
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        const forms::Picture canvas(plainImage(width, height, canvasGrey));
        w.setPicture(canvas);
        w.PicImage.setPicture(canvas);
        w.Picture1.setPicture(canvas);
        w.ckFormDirection.setValue(0);
        w.RS.setValue(w.RS.Value() == 4 ? 8 : 4);      // bands by row cover every column
        ASSERT_FALSE(fx.formGradientBase.isNothing()); // held while the gradient is shown
        const forms::Picture painted = w.Picture();
        ASSERT_NE(painted.image().pixel(1550, 20), canvasGrey);

        step();
        ASSERT_FALSE(w.Picture().sharesImageWith(painted)); // the window has a new picture
        EXPECT_TRUE(fx.formGradientBase.isNothing());
        EXPECT_TRUE(fx.formGradientShown.isNothing());

        // Bands by column leave the columns from 1524 on to the canvas under the paint.
        const QRgb shownNow = w.Picture().image().pixel(1550, 20);
        w.ckFormDirection.setValue(1);
        w.RS.setValue(w.RS.Value() == 4 ? 8 : 4);
        EXPECT_EQ(w.PicImage.Picture().image().pixel(1550, 20), shownNow);
        EXPECT_EQ(w.Picture().image().pixel(1550, 20), shownNow);
    }
}

// How many pixels of two pictures of one size differ.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

enum class Recolour { Dialog, RightClick };

void PrintTo(Recolour r, std::ostream* os) {
    *os << (r == Recolour::Dialog ? "Dialog" : "RightClick");
}

class GradientThenRecolour : public GradientWindowTest,
                             public ::testing::WithParamInterface<Recolour> {
protected:
    // What the window itself paints in a rectangle: the canvas as the user sees it there.
    QImage shownIn(const QRect& area) {
        QImage shot(area.size(), QImage::Format_RGB32);
        shot.fill(Qt::magenta);
        w.widget()->render(&shot, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
        return shot;
    }
};

// A canvas colour change, by the dialog or by a right click on a colour button, keeps the
// painted form gradient on the canvas, and a click-crop takes what the window shows.
TEST_P(GradientThenRecolour, ACropTakesWhatTheWindowShows) {
    w.picSmall.setAutoSize(true);
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        }
    }
    fake.clipboard.setData(forms::Picture(picture));
    w.Command5.userClick();
    w.cmdColorDialog(3).userClick();
    const QRect box(30, 20, 80, 60);
    const QImage underneath = shownIn(box);
    w.RS.setValue(w.RS.Value() + w.RS.SmallChange()); // its right arrow
    const QImage painted = shownIn(box);
    ASSERT_EQ(differingPixels(painted, underneath), box.width() * box.height());

    if (GetParam() == Recolour::Dialog) {
        fake.dialogs.expectColor(0x00FF00);
        w.cmdColorDialog(1).userClick();
        ASSERT_EQ(w.BackColor(), 0x00FF00u);
    } else {
        w.cmdColorDialog(2).userMouseDown(2, 0, {2, 2});
    }
    EXPECT_EQ(differingPixels(shownIn(box), painted), 0);

    w.TextCrop(0).setText(QString::number(box.height()));
    w.TextCrop(1).setText(QString::number(box.width()));
    w.userMouseDown(1, 0, box.topLeft());
    w.userMouseUp(1, 0, box.topLeft());
    const QImage material = w.picSmall.Image().image();
    ASSERT_EQ(material.size(), box.size());
    EXPECT_EQ(differingPixels(material, shownIn(box)), 0);
}

INSTANTIATE_TEST_SUITE_P(FormGradient, GradientThenRecolour,
                         ::testing::Values(Recolour::Dialog, Recolour::RightClick),
                         [](const auto& info) {
                             return std::string(info.param == Recolour::Dialog ? "Dialog"
                                                                               : "RightClick");
                         });

} // namespace
} // namespace app::testing
