// Neighbourhood effects: the example values of each, halves to even, the history that
// runs across row ends but never between columns, and the cases where the literal loops
// would fail, with the value those gave (before) beside the value the module gives (after).

#include "run_effect.h"

namespace effectsTest {
namespace {

using Rows = std::vector<std::vector<int>>;

Rows greyResult(const Rows& rows, effects::Status (*effect)(pixels::ConstView, pixels::View)) {
    return greyOf(runEffect(greyRows(rows), effect));
}

effects::Status emboss100(pixels::ConstView s, pixels::View d) {
    return effects::ApplyEmboss(s, d, 100);
}

struct Case {
    const char* what;
    effects::Status (*effect)(pixels::ConstView, pixels::View);
    Rows in;
    Rows out;
};

TEST(NeighbourhoodEffects, ExampleValues) {
    const Case cases[] = {
        // The top row keeps its values; the second row's first pixel takes the last pixel
        // of the top row as its history (127.5 goes to 128).
        {"Blur", effects::ApplyBlur, {{0, 255}, {0, 255}}, {{0, 255}, {128, 128}}},
        // 4.5 and 126.5 go to the even neighbour.
        {"Blur halves", effects::ApplyBlur, {{9, 9}, {0, 253}}, {{9, 9}, {4, 126}}},
        {"BlurMore", effects::ApplyBlurMore, {{0, 255}, {0, 0}}, {{0, 255}, {191, 128}}},
        // From the third row on the history is the two pixels before in scan order.
        {"BlurMore wraps",
         effects::ApplyBlurMore,
         {{0, 40, 80}, {0, 100, 0}, {20, 0, 0}},
         {{0, 40, 80}, {60, 65, 25}, {55, 5, 10}}},
        {"BlurMoreVertical",
         effects::ApplyBlurMoreVertical,
         {{255}, {0}, {0}},
         {{255}, {191}, {128}}},
        {"BlurMoreVertical", effects::ApplyBlurMoreVertical, {{0}, {0}, {255}}, {{0}, {0}, {64}}},
        // The history starts afresh at the top of each column: column 1 is not blended
        // with the bottom of column 0 (a scan carrying it over would give 92 at its top).
        {"BlurMoreVertical columns",
         effects::ApplyBlurMoreVertical,
         {{10, 100}, {10, 20}, {250, 20}},
         {{10, 100}, {10, 80}, {70, 60}}},
        // A uniform top row: abs(255 - c * c / 10).
        {"Silk", effects::ApplySilk, {{0, 0}}, {{255, 255}}},
        {"Silk", effects::ApplySilk, {{50, 50}}, {{5, 5}}},
        {"Silk", effects::ApplySilk, {{40, 40}}, {{95, 95}}},
        {"Silk", effects::ApplySilk, {{100, 100}}, {{255, 255}}},
        {"Silk", effects::ApplySilk, {{181, 181}}, {{255, 255}}},
        {"Silk wraps", effects::ApplySilk, {{1, 50}, {50, 2}}, {{255, 5}, {5, 245}}},
        {"Flatten",
         effects::ApplyFlatten,
         {{100}, {100}, {100}, {100}, {100}},
         {{0}, {0}, {0}, {250}, {250}}},
        // (1 - 0) * 2.5 = 2.5 goes to 2; 37.5 to 38.
        {"Flatten halves",
         effects::ApplyFlatten,
         {{1}, {50}, {0}, {40}, {0}},
         {{2}, {25}, {0}, {38}, {0}}},
        {"Flatten2",
         effects::ApplyFlatten2,
         {{77, 77, 77}, {77, 77, 77}},
         {{100, 100, 100}, {100, 100, 100}}},
        {"Flatten2 +1", effects::ApplyFlatten2, {{1, 0}, {0, 0}}, {{100, 100}, {100, 100}}},
        {"Flatten2 +3", effects::ApplyFlatten2, {{3, 0}, {0, 0}}, {{102, 100}, {100, 100}}},
        {"Flatten2 +255", effects::ApplyFlatten2, {{255, 0}, {0, 0}}, {{228, 100}, {100, 100}}},
        {"Flatten2 -255", effects::ApplyFlatten2, {{0, 0}, {0, 255}}, {{228, 228}, {228, 100}}},
        {"Emboss c = n", emboss100, {{50, 0}, {0, 50}}, {{100, 150}, {150, 100}}},
        {"Emboss c - n = 100", emboss100, {{100, 0}, {0, 0}}, {{0, 100}, {100, 100}}},
        {"Emboss c - n = -155", emboss100, {{0, 0}, {0, 155}}, {{255, 255}, {255, 100}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(greyResult(c.in, c.effect), c.out) << c.what;
    }
}

// The sound behaviour where the literal loops fail; each row notes what they gave.
TEST(NeighbourhoodEffects, WhereTheLiteralLoopsFail) {
    const Case cases[] = {
        // c x p1 above 32767 overflowed 16 bits and the step was skipped: before 0, 0.
        {"Silk 182", effects::ApplySilk, {{182, 182}}, {{255, 255}}},
        // Above 255 the write was skipped: before 0.
        {"Emboss c - n = -156", emboss100, {{0, 0}, {0, 156}}, {{255, 255}, {255, 100}}},
        // Row 0 was never written (the first window started one row late): before 0, 25,
        // 255, 38, 0.
        {"Flatten row 0",
         effects::ApplyFlatten,
         {{200}, {50}, {120}, {40}, {0}},
         {{200}, {25}, {255}, {38}, {0}}},
        // Four rows were not written at all: before 0, 0, 0, 0.
        {"Flatten four rows",
         effects::ApplyFlatten,
         {{200}, {50}, {120}, {40}},
         {{200}, {25}, {0}, {38}}},
        // No full window: black, as before.
        {"Flatten three rows", effects::ApplyFlatten, {{200}, {50}, {120}}, {{0}, {0}, {0}}},
        // The last row read outside the picture and kept the bottom-right pixel as its
        // neighbour: before 200, 150, 100.
        {"Flatten2 last row",
         effects::ApplyFlatten2,
         {{9, 9, 9}, {0, 100, 200}},
         {{146, 196, 196}, {150, 150, 100}}},
        // One column: no neighbour was ever read (0 throughout): before 105, 125, 145.
        {"Flatten2 one column", effects::ApplyFlatten2, {{10}, {50}, {90}}, {{120}, {120}, {100}}},
        // One row: before 90, 40.
        {"Emboss one row", emboss100, {{10, 60}}, {{150, 100}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(greyResult(c.in, c.effect), c.out) << c.what;
    }
}

// Each grid pixel (even x, even y) keeps its colour; every other pixel is the average of
// its own colour and its grid pixel's: right, below, below right, or to the left and above
// at the last column and row. Distinct colours per pixel show which grid pixel was taken.
TEST(NeighbourhoodEffects, PixelateAveragesWithTheGridPixel) {
    Picture src(3, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x) {
            src.set(x, y, {10 * (x + 3 * y), 200 - 10 * (x + 3 * y), 7 * x + 40 * y});
        }
    }
    const Picture dst = runEffect(src, effects::ApplyPixelate);
    auto mean = [&](int x, int y, int gx, int gy) {
        const Rgb a = src.rgb(x, y), b = src.rgb(gx, gy);
        auto half = [](int s) { return s / 2 + (s % 2 == 1 && (s / 2) % 2 == 1); };
        return Rgb{half(a.r + b.r), half(a.g + b.g), half(a.b + b.b)};
    };
    const int grid[4][3][2] = {
        {{0, 0}, {2, 0}, {2, 0}},
        {{0, 2}, {2, 2}, {2, 2}},
        {{0, 2}, {2, 2}, {2, 2}},
        {{0, 2}, {2, 2}, {2, 2}}, // the last row is odd: the grid row above it
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(dst.rgb(x, y), mean(x, y, grid[y][x][0], grid[y][x][1]))
                << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(dst.rgb(2, 2), src.rgb(2, 2));
    // (10 + 20) / 2, (190 + 180) / 2, and (7 + 14) / 2 = 10.5 to the even 10.
    EXPECT_EQ(dst.rgb(1, 0), (Rgb{15, 185, 10}));
}

} // namespace
} // namespace effectsTest
