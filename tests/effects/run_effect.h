#pragma once

// Running one effect in a test: a destination of the source's size whose bytes start as a
// marker, so that a pixel the effect fails to write shows.

#include "effects/effects.h"
#include "picture.h"

#include <gtest/gtest.h>

namespace effectsTest {

inline constexpr std::uint8_t kUnwritten = 0x5A;

template <class Fn> Picture runEffect(const Picture& src, Fn effect) {
    Picture dst(src.width(), src.height(), 0, kUnwritten);
    EXPECT_EQ(effect(src.constView(), dst.view()), effects::Status::done);
    return dst;
}

// The grey levels of a result, row by row (the test pictures' channels agree).
inline std::vector<std::vector<int>> greyOf(const Picture& p) {
    std::vector<std::vector<int>> rows(p.height());
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const Rgb c = p.rgb(x, y);
            EXPECT_TRUE(c.r == c.g && c.g == c.b) << "channels differ at " << x << ", " << y;
            rows[y].push_back(c.r);
        }
    }
    return rows;
}

} // namespace effectsTest
