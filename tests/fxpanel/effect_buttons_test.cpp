// The FX grid on the main window: the effect-button sequence, retain and undo, the
// smudgers, the slider reset and the hover highlight.

#include "effects/effect_frame.h"
#include "fx_fixture.h"
#include "fxpanel/effect_buttons.h"

#include <map>
#include <string>

namespace fxTest {
namespace {

Rgb negate(Rgb c) {
    return {255 - c.r, 255 - c.g, 255 - c.b};
}
Rgb noRed(Rgb c) {
    return {0, c.g, c.b};
}

enum class Act { NoRed, Negate, Undo, Retain };

struct Scenario {
    const char* name;
    bool applyRgb; // "Apply RGB" ticked
    std::vector<Act> acts;
    std::vector<Rgb (*)(Rgb)> canvas; // applied to the pasted picture in this order
    std::vector<Rgb (*)(Rgb)> fxBase;
};

class RetainAndUndo : public FxWindowTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RetainAndUndo, CanvasAndFxBase) {
    const Scenario& s = GetParam();
    const QImage picture = sixColours();
    paste(picture);
    w.ckApplyRGB.setValue(s.applyRgb ? 1 : 0);
    for (Act act : s.acts) {
        switch (act) {
        case Act::NoRed:
            w.cmdNoRed.userClick();
            break;
        case Act::Negate:
            w.cmdNegative.userClick();
            break;
        case Act::Undo:
            w.cmdRGBUndo.userClick();
            break;
        case Act::Retain:
            w.cmdSetMain.userClick();
            break;
        }
    }
    auto apply = [&](const std::vector<Rgb (*)(Rgb)>& fns) {
        std::vector<Rgb> c = coloursOf(picture);
        for (auto fn : fns) {
            c = map(c, fn);
        }
        return c;
    };
    EXPECT_EQ(canvas(), apply(s.canvas));
    EXPECT_EQ(shown(), apply(s.canvas));
    EXPECT_EQ(fxBase(), apply(s.fxBase));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

using A = Act;
INSTANTIATE_TEST_SUITE_P(
    FxGrid, RetainAndUndo,
    ::testing::Values(
        // Unticked, every effect starts again from the FX base.
        Scenario{"OffReplaces", false, {A::NoRed, A::Negate}, {negate}, {}},
        Scenario{"OffUndo", false, {A::NoRed, A::Negate, A::Undo}, {noRed}, {}},
        Scenario{"OffUndoTwice", false, {A::NoRed, A::Negate, A::Undo, A::Undo}, {noRed}, {}},
        Scenario{"OffRetainThenEffect",
                 false,
                 {A::NoRed, A::Retain, A::Negate},
                 {noRed, negate},
                 {noRed}},
        // Ticked, effects stack.
        Scenario{"OnStacks", true, {A::NoRed, A::Negate}, {noRed, negate}, {noRed, negate}},
        // Undo leaves the FX base alone...
        Scenario{"OnUndo", true, {A::NoRed, A::Negate, A::Undo}, {noRed}, {noRed, negate}},
        Scenario{"OnUndoThenEffect",
                 true,
                 {A::NoRed, A::Undo, A::Negate},
                 {noRed, negate},
                 {noRed, negate}},
        // ...until Retain makes the restored canvas the base.
        Scenario{"OnRetainAfterUndo",
                 true,
                 {A::NoRed, A::Undo, A::Retain, A::Negate},
                 {negate},
                 {negate}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every button of the grid runs its own effect with its own parameters, from the FX base
// into the FX output box, and the canvas keeps the picture's size (a bordered output box
// measured by its outer size would cut 4 pixels off each side). Pixel (0, 0) of a
// uniform 5 x 4 picture of (100, 150, 200).
TEST_F(FxWindowTest, EveryEffectButtonRunsItsEffectAtThePicturesSize) {
    const std::map<std::string, Rgb> expected = {
        {"cmdNoRed", {0, 150, 200}},
        {"cmdNoBlue", {100, 150, 0}},
        {"cmdNoGreen", {100, 0, 200}},
        {"cmdIncreaseRed", {150, 150, 200}},
        {"cmdIncreaseGreen", {100, 200, 200}},
        {"cmdIncreaseBlue", {100, 150, 250}},
        {"cmdNeonNegation", {201, 21, 0}},
        {"cmdIncoherence", {200, 150, 100}},
        {"cmdIncreaseRGB", {150, 250, 250}},
        {"cmdDecreaseRed", {50, 150, 200}},
        {"cmdDecreaseGreen", {100, 100, 200}},
        {"cmdDecreaseBlue", {100, 150, 150}},
        {"cmdDecreaseRGB", {50, 50, 150}},
        {"cmdEmboss", {100, 100, 100}},
        {"cmdFlatten", {0, 0, 0}},
        {"cmdFlatten2", {100, 100, 100}},
        {"cmdLighten", {150, 200, 250}},
        {"cmdDarken", {50, 100, 150}},
        {"cmdSilk", {255, 255, 255}},
        {"cmdVividSilk", {54, 234, 255}},
        {"cmdNegative", {155, 105, 55}},
        {"cmdVividNeg", {5, 0, 0}},
        {"cmdGlowInTheDark", {8, 5, 4}},
        {"cmdSunShinnyDay", {76, 51, 38}},
        {"cmdPixilated", {100, 150, 200}},
        {"cmdBlur1", {100, 150, 200}},
        {"cmdBlur2", {100, 150, 200}},
    };
    const QImage picture = pictureOf(5, 4, std::vector<Rgb>(20, Rgb{100, 150, 200}));
    paste(picture);
    ASSERT_EQ(fxpanel::effectButtons().size(), expected.size());
    for (const fxpanel::EffectButton& row : fxpanel::effectButtons()) {
        SCOPED_TRACE(row.button);
        // An undo copy that differs from the canvas, so that the snapshot shows.
        w.Picture3.setPicture(forms::Picture());
        w.design().control<forms::CommandButton>(row.button).userClick();
        ASSERT_EQ(canvasSize(), QSize(5, 4));
        EXPECT_EQ(w.Picture().image().size(), QSize(5, 4));
        ASSERT_TRUE(expected.count(row.button));
        EXPECT_EQ(canvas()[0], expected.at(row.button));
        EXPECT_TRUE(opaque(w.PicImage.Picture()));
        EXPECT_EQ(undoCopy().size(), 20u);
        EXPECT_EQ(fxBase(), coloursOf(picture)); // not retained
        // The next button starts from the picture again.
        w.cmdRGBUndo.userClick();
    }
}

// No FX base: an effect button changes nothing at all, the undo copy included (the
// output box would put its background block on the canvas).
TEST_F(FxWindowTest, AnEffectWithoutFxBaseChangesNothing) {
    const forms::Picture canvas(sixColours());
    const forms::Picture undo(pictureOf(1, 1, {{1, 2, 3}}));
    w.PicImage.setPicture(canvas);
    w.Picture3.setPicture(undo);
    w.cmdNegative.userClick();
    w.cmdPointalism.userClick();
    EXPECT_TRUE(w.PicImage.Picture().sharesImageWith(canvas));
    EXPECT_TRUE(w.Picture3.Picture().sharesImageWith(undo));
    EXPECT_TRUE(w.Picture1.Picture().isNothing());
    EXPECT_EQ(fake.events.calls, 0);
}

// An effect whose result cannot be stored leaves every picture as it was: the undo copy
// is taken only once the result is there.
TEST_F(FxWindowTest, AnEffectThatCannotStoreItsResultChangesNothing) {
    paste(sixColours());
    w.cmdNoRed.userClick();
    const forms::Picture canvasBefore = w.PicImage.Picture();
    const forms::Picture undoBefore = w.Picture3.Picture();
    const forms::Canvas::Limits saved = forms::Canvas::limits();
    forms::Canvas::setLimits({1, 1});
    w.cmdNegative.userClick();
    forms::Canvas::setLimits(saved);
    EXPECT_TRUE(w.PicImage.Picture().sharesImageWith(canvasBefore));
    EXPECT_TRUE(w.Picture3.Picture().sharesImageWith(undoBefore));
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

// No undo copy yet (the first picture opened without "Form as Canvas"): Undo does nothing
// (its empty box would put a background block on the canvas).
TEST_F(FxWindowTest, UndoWithoutUndoCopyDoesNothing) {
    const forms::Picture canvas(sixColours());
    w.PicImage.setPicture(canvas);
    w.Pic1.setPicture(canvas);
    w.setPicture(canvas);
    w.cmdRGBUndo.userClick();
    EXPECT_TRUE(w.PicImage.Picture().sharesImageWith(canvas));
    EXPECT_TRUE(w.Pic1.Picture().sharesImageWith(canvas));
    EXPECT_TRUE(w.Picture().sharesImageWith(canvas));
}

// The vertical smudger on a column 255, 0, 0 (grey): each pass blurs the result of the
// one before, until Escape is down at the poll after a pass, or 151 passes.
struct SmudgeRun {
    int escapeAfter; // passes before Escape is seen; 0: never pressed
    int passes;
    std::vector<int> column;
};

class VerticalSmudger : public FxWindowTest, public ::testing::WithParamInterface<SmudgeRun> {};

TEST_P(VerticalSmudger, PassesUntilEscape) {
    const SmudgeRun& run = GetParam();
    paste(pictureOf(1, 3, {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}}));
    fake.events.calls = 0;
    std::vector<std::vector<Rgb>> afterPass;
    for (int pass = 1; pass <= 151; ++pass) {
        fake.events.steps.push_back([&, pass] {
            afterPass.push_back(canvas());
            if (pass == run.escapeAfter) {
                fake.keys.keyDown(forms::vkEscape);
            }
        });
    }
    w.cmdPointalismVert.userClick();
    fake.keys.keyUp(forms::vkEscape);

    EXPECT_EQ(fake.events.calls, run.passes);
    const std::vector<Rgb> column = canvas();
    ASSERT_EQ(column.size(), 3u);
    for (int y = 0; y < 3; ++y) {
        const int v = run.column[static_cast<std::size_t>(y)];
        EXPECT_EQ(column[static_cast<std::size_t>(y)], (Rgb{v, v, v})) << "row " << y;
    }
    // Every pass is retained, ticked or not; Undo goes back one pass, not to the start.
    EXPECT_EQ(fxBase(), column);
    w.cmdRGBUndo.userClick();
    const std::vector<Rgb> before = run.passes > 1
                                        ? afterPass[static_cast<std::size_t>(run.passes) - 2]
                                        : std::vector<Rgb>{{255, 255, 255}, {0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(canvas(), before);
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(FxGrid, VerticalSmudger,
                         ::testing::Values(SmudgeRun{1, 1, {255, 191, 128}},
                                           SmudgeRun{2, 2, {255, 239, 207}},
                                           SmudgeRun{3, 3, {255, 251, 239}},
                                           SmudgeRun{0, 151, {255, 255, 255}}));

// Each smudger's pass is its own blur: one pass of the horizontal smudger is what "Blur
// More" makes of the picture, one of the vertical smudger what the vertical blur makes.
TEST_F(FxWindowTest, EachSmudgerPassesItsOwnBlur) {
    const QImage picture = pictureOf(3, 3,
                                     {{255, 0, 0},
                                      {0, 0, 255},
                                      {0, 255, 0},
                                      {9, 9, 9},
                                      {200, 200, 200},
                                      {50, 100, 150},
                                      {0, 0, 0},
                                      {255, 255, 255},
                                      {30, 60, 90}});
    const auto onePass = [&](forms::CommandButton& button) {
        paste(picture);
        fake.keys.keyDown(forms::vkEscape); // seen at the poll after the first pass
        button.userClick();
        fake.keys.keyUp(forms::vkEscape);
        return canvas();
    };
    const auto blurred = [&](std::int32_t (*effect)(forms::PictureBox&, forms::PictureBox&)) {
        paste(picture);
        effect(w.Picture1, w.picTemp);
        return coloursOf(w.picTemp.Image());
    };
    const std::vector<Rgb> across = blurred(KetraModule1::ApplyBlurMore);
    const std::vector<Rgb> down = blurred(KetraModule1::ApplyBlurMoreVertical);
    ASSERT_NE(across, down);
    EXPECT_EQ(onePass(w.cmdPointalism), across);
    EXPECT_EQ(onePass(w.cmdPointalismVert), down);
}

// The reset runs the change handler of each slider it moves, as the user's move would
// (the shift commits, so the canvas becomes the FX base); sliders already at 0 raise
// nothing.
TEST_F(FxWindowTest, ResetRunsTheShiftOnlyForAMovedSlider) {
    paste(sixColours());
    w.cmdNoRed.userClick(); // the canvas now differs from the FX base
    w.cmdResetRGBSlider.userClick();
    EXPECT_EQ(fxBase(), coloursOf(sixColours()));

    w.HSColorShift(1).setValue(5); // shifts the canvas and commits it as the FX base
    w.cmdNegative.userClick();
    w.cmdResetRGBSlider.userClick();
    // Green back to 0 ran one shift with every slider at 0: the canvas kept its look and
    // became the FX base.
    const std::vector<Rgb> negated = map(coloursOf(sixColours()), [](Rgb c) {
        return negate(noRed({c.r, std::min(c.g + 5, 255), c.b}));
    });
    EXPECT_EQ(canvas(), negated);
    EXPECT_EQ(fxBase(), negated);
    expectSlidersAtZero();
}

TEST_F(FxWindowTest, HoverHighlightOfTheGrid) {
    const std::vector<std::pair<forms::Control*, forms::Color>> moves = {
        {&w.ckApplyRGB, 0xFF8080},      {&w.ckUseFormCanvas, 0x000000}, {&w.cmdRGBUndo, 0xFF8080},
        {&w.ckUseFormCanvas, 0x000000}, {&w.cmdSetMain, 0xFF8080},      {&w.cmdNegative, 0xFF8080},
        {&w.ckUseFormCanvas, 0x000000}, {&w.cmdNegative, 0x000000},
    };
    for (const auto& [control, colour] : moves) {
        if (control->MouseMove) {
            control->MouseMove(0, 0, 1, 1);
        }
        EXPECT_EQ(w.FrameRGBFX2.BackColor(), colour) << control->Name().toStdString();
    }
}

} // namespace
} // namespace fxTest
