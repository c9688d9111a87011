// What every effect does with its two views: nothing at all for a source without pixels
// (NoGreen like the others), nothing for a destination it cannot write whole, and every
// pixel otherwise.

#include "all_effects.h"
#include "run_effect.h"

namespace effectsTest {
namespace {

using effects::Status;

// A source that names no pixels: the destination keeps every byte it had.
TEST(EffectViews, AnEmptySourceLeavesTheDestinationAsItWas) {
    Picture backing(4, 3);
    fillRandom(backing, 5);
    const pixels::ConstView empties[] = {
        {nullptr, 16, 4, 3},                // no pixels at all
        {backing.bytes().data(), 16, 0, 3}, // zero width
        {backing.bytes().data(), 16, 4, 0}, // zero height
        {backing.bytes().data(), 12, 4, 3}, // rows shorter than the width
    };
    for (const EffectCase& effect : buttonEffects()) {
        for (const pixels::ConstView& src : empties) {
            Picture dst(4, 3, 0, kUnwritten);
            EXPECT_EQ(effect.fast(src, dst.view()), Status::emptySource) << effect.name;
            EXPECT_EQ(dst.bytes(), Picture(4, 3, 0, kUnwritten).bytes()) << effect.name;
        }
    }
}

// Destinations an effect refuses; nothing is written into them.
TEST(EffectViews, ARefusedDestinationIsNotWritten) {
    for (const EffectCase& effect : buttonEffects()) {
        Picture src(5, 4, 8);
        fillRandom(src, 9);
        const std::vector<std::uint8_t> before = src.bytes();

        Picture wider(6, 4, 0, kUnwritten), shorter(5, 3, 0, kUnwritten);
        EXPECT_EQ(effect.fast(src.constView(), wider.view()), Status::refused) << effect.name;
        EXPECT_EQ(effect.fast(src.constView(), shorter.view()), Status::refused) << effect.name;
        EXPECT_EQ(effect.fast(src.constView(), pixels::View{nullptr, 20, 5, 4}), Status::refused)
            << effect.name;

        // The source itself, the source one pixel or one row further on, and rows laid
        // into the source's padding.
        pixels::View same = src.view();
        pixels::View shifted = src.view();
        shifted.top += 4;
        shifted.height -= 1;
        pixels::ConstView firstRows = src.constView();
        firstRows.height -= 1;
        pixels::View nextRow = src.view();
        nextRow.top += src.stride();
        nextRow.height -= 1;
        pixels::View padding{src.bytes().data() + 20, src.stride(), 2, 4};
        pixels::ConstView leftColumns{src.bytes().data(), src.stride(), 2, 4};
        EXPECT_EQ(effect.fast(src.constView(), same), Status::refused) << effect.name;
        EXPECT_EQ(effect.fast(firstRows, shifted), Status::refused) << effect.name;
        EXPECT_EQ(effect.fast(firstRows, nextRow), Status::refused) << effect.name;
        EXPECT_EQ(effect.fast(leftColumns, padding), Status::refused) << effect.name;
        EXPECT_EQ(src.bytes(), before) << effect.name;
        EXPECT_EQ(wider.bytes(), Picture(6, 4, 0, kUnwritten).bytes()) << effect.name;
        EXPECT_EQ(shorter.bytes(), Picture(5, 3, 0, kUnwritten).bytes()) << effect.name;
    }
}

// Two views into one buffer that share no byte are fine: the top half into the bottom.
TEST(EffectViews, DisjointViewsInOneBufferRun) {
    for (const EffectCase& effect : buttonEffects()) {
        Picture both(7, 6);
        fillRandom(both, 11);
        const pixels::ConstView top{both.bytes().data(), both.stride(), 7, 3};
        const pixels::View bottom{both.bytes().data() + 3 * both.stride(), both.stride(), 7, 3};
        Picture alone(7, 3);
        std::copy(both.bytes().begin(), both.bytes().begin() + 3 * both.stride(),
                  alone.bytes().begin());
        EXPECT_EQ(effect.fast(top, bottom), Status::done) << effect.name;
        const Picture expected = effect.model(alone);
        EXPECT_TRUE(std::equal(expected.bytes().begin(), expected.bytes().end(),
                               both.bytes().begin() + 3 * both.stride()))
            << effect.name;
    }
}

} // namespace
} // namespace effectsTest
