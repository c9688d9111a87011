// A check box shows its state as the toolkit draws it, whatever its back colour: a light
// square with a dark edge at the left, the tick inside, the caption after it.

#include "forms/forms.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

int lightness(QRgb p) {
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3;
}

TEST(CheckBoxTest, TheIndicatorShowsTheValueOnAnyBackColour) {
    forms::Form form("FrmChecks");
    form.setScaleMode(3);
    form.Show();
    for (const forms::Color back : {0x000000u, 0x404040u, 0xFFFFFFu}) {
        for (const std::int16_t value : {0, 1, 2}) {
            SCOPED_TRACE("back " + std::to_string(back) + ", value " + std::to_string(value));
            forms::CheckBox check(form, "ckLock");
            check.setGeometryTwips(0, 0, 675, 210); // 45 x 14 pixels, as on the black panels
            check.setCaption("Lock");
            check.setBackColor(back);
            check.setForeColor(0xFFFFFF);
            check.setValue(value);
            const QImage shot = check.widget()->grab().toImage();
            ASSERT_EQ(shot.size(), QSize(45, 14));
            // The 13-pixel square is centred on the left edge; its first row is y0.
            const int y0 = (shot.height() - 13) / 2;
            auto at = [&](int x, int y) { return shot.pixel(x, y0 + y); };
            // A dark edge above and to the left, whatever lies around it.
            EXPECT_LE(lightness(at(0, 6)), 0x80);
            EXPECT_LE(lightness(at(6, 0)), 0x80);
            EXPECT_LE(lightness(at(1, 6)), 0x10);
            // Light inside: white, or light grey when greyed.
            const int inside = lightness(at(8, 3));
            EXPECT_EQ(inside, value == 2 ? 0xC0 : 0xFF);
            // The tick crosses the middle: black when ticked, grey when greyed, none else.
            const int middle = lightness(at(6, 7));
            EXPECT_EQ(middle, value == 0 ? 0xFF : value == 1 ? 0x00 : 0x80);
            // Beside the square the control's own back colour shows.
            EXPECT_EQ(shot.pixel(44, y0) & 0xFFFFFFu,
                      QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int(back >> 16)).rgb() &
                          0xFFFFFFu);
        }
    }
}

} // namespace
