// The contrast buttons on the main window and the colour helpers.

#include "fx_fixture.h"

namespace fxTest {
namespace {

const std::vector<int> greyRow = {0, 64, 100, 126, 127, 128, 200, 255};

QImage greys(const std::vector<int>& values) {
    std::vector<Rgb> colours;
    for (int v : values) {
        colours.push_back({v, v, v});
    }
    return pictureOf(static_cast<int>(values.size()), 1, colours);
}

struct ContrastCase {
    const char* answer; // typed into the input box; nullptr: the fixed 30 % button
    std::vector<int> row;
};

void PrintTo(const ContrastCase& c, std::ostream* os) {
    *os << (c.answer ? c.answer : "(cmdCont33)");
}

class Contrast : public FxWindowTest, public ::testing::WithParamInterface<ContrastCase> {};

TEST_P(Contrast, MapsTheGreyRow) {
    const ContrastCase& c = GetParam();
    paste(greys(greyRow));
    const forms::Picture before = w.PicImage.Picture();
    if (c.answer) {
        fake.messages.expectInputBox(QStringLiteral("Enter contrast percent (-100>+100)"),
                                     QString::fromUtf8(c.answer));
        w.cmdCont.userClick();
        EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("Contrast Percentage"));
    } else {
        w.cmdCont33.userClick();
    }
    EXPECT_EQ(canvas(), coloursOf(greys(c.row)));
    EXPECT_EQ(shown(), coloursOf(greys(c.row)));
    EXPECT_TRUE(opaque(w.PicImage.Picture()));
    // The canvas alone: no undo snapshot, no retain.
    EXPECT_TRUE(w.Picture3.Picture().sharesImageWith(before));
    EXPECT_TRUE(w.Picture1.Picture().sharesImageWith(before));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(
    FxGrid, Contrast,
    ::testing::Values(ContrastCase{"50", {0, 33, 87, 126, 127, 128, 236, 255}},
                      ContrastCase{"-50", {63, 95, 113, 126, 127, 128, 164, 191}},
                      ContrastCase{"-100", {127, 127, 127, 127, 127, 127, 127, 127}},
                      ContrastCase{"100", {0, 1, 73, 125, 127, 129, 255, 255}},
                      ContrastCase{"0", greyRow},
                      ContrastCase{nullptr, {0, 46, 92, 126, 127, 128, 221, 255}},
                      // The product rounds half to even; the quotient truncates toward 0.
                      ContrastCase{"99.5", {0, 2, 74, 125, 127, 129, 255, 255}},
                      // Far out of range every channel reaches its limit (in 16 bits 64
                      // and 200 would have kept their values while 0 and 126 moved).
                      ContrastCase{"100000", {0, 0, 0, 0, 127, 255, 255, 255}},
                      // Not a number as a whole: every channel as it was.
                      ContrastCase{"abc", greyRow}, ContrastCase{"50abc", greyRow}));

// A cleared box or Cancel: nothing happens at all.
TEST_F(FxWindowTest, AnEmptyAnswerChangesNothing) {
    paste(greys(greyRow));
    const forms::Picture before = w.PicImage.Picture();
    fake.messages.expectInputBox(QStringLiteral("Enter contrast percent (-100>+100)"), QString());
    w.cmdCont.userClick();
    EXPECT_TRUE(w.PicImage.Picture().sharesImageWith(before));
    EXPECT_TRUE(w.Picture().sharesImageWith(before));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

// A second contrast works on the first one's result.
TEST_F(FxWindowTest, ContrastsCompound) {
    paste(greys({200, 20}));
    w.cmdCont33.userClick();
    w.cmdCont33.userClick();
    // 200 -> 221 -> 221 + 94 x 30 / 100 = 249; 20 -> 20 - 32, limited to 0, stays 0.
    EXPECT_EQ(canvas(), coloursOf(greys({249, 0})));
}

// No picture on the canvas: the empty box's background never becomes one.
TEST_F(FxWindowTest, ContrastWithoutCanvasChangesNothing) {
    w.cmdCont33.userClick();
    EXPECT_TRUE(w.PicImage.Picture().isNothing());
    EXPECT_TRUE(w.Picture().isNothing());
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

TEST(ColourHelpers, SplitAndLimit) {
    struct Split {
        std::int32_t colour;
        std::int16_t r, g, b;
    };
    for (const Split& s : {Split{-1, -1, 0, 0}, Split{0x00336699, 0x99, 0x66, 0x33},
                           Split{0x00FFFFFF, 255, 255, 255}, Split{0, 0, 0, 0}}) {
        EXPECT_EQ(app::FrmVodE::GetRed(s.colour), s.r) << s.colour;
        EXPECT_EQ(app::FrmVodE::GetGreen(s.colour), s.g) << s.colour;
        EXPECT_EQ(app::FrmVodE::GetBlue(s.colour), s.b) << s.colour;
    }
    for (const auto& [in, out] : std::vector<std::pair<std::int16_t, std::int16_t>>{
             {-1, 0}, {319, 255}, {0, 0}, {255, 255}, {128, 128}, {-32768, 0}, {32767, 255}}) {
        std::int16_t v = in;
        app::FrmVodE::ByteMe(v);
        EXPECT_EQ(v, out) << in;
    }
}

} // namespace
} // namespace fxTest
