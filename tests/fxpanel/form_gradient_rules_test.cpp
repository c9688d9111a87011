/*
 * Checks the gradient arithmetic: a slider value gives a start component, a band step and a band's
 * component follow from start and finish, results that don't fit 16 bits give no value, and
 * composed components are held within 0 to 255.
 */
#include "fxpanel/core/form_gradient_rules.h"

#include <gtest/gtest.h>

namespace fxpanel {
namespace {

TEST(FormGradientRules, SliderValueGivesItsComponent) {
    struct Case {
        std::int16_t value;
        std::int16_t component;
    };
    // [256 - v / 4]: 254.5 and 253.5 both round to the even 254.
    const Case cases[] = {{4, 255},   {6, 254}, {10, 254}, {444, 145},
                          {555, 117}, {999, 6}, {1020, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(sliderComponent(c.value), c.component) << c.value;
    }
}

TEST(FormGradientRules, BandComponentsRunFromStartToFinishAndBeyond) {
    const double step = *bandStep(255, 1);
    EXPECT_EQ(step, 254.0 / 1024);
    // The step is (255 - 1) / 1024. At band 411 the component is 255 - 411 x 254 / 1024, about
    // 153.05, which gives 153.
    EXPECT_EQ(bandComponent(255, 0, step), 255);
    EXPECT_EQ(bandComponent(255, 411, step), 153); // the top row of a band-by-row paint
    EXPECT_EQ(bandComponent(255, 1024, step), 1);
    // At band 1111 the component is 255 - 275.6, about -20.6, which gives -21.
    EXPECT_EQ(bandComponent(255, 1111, step), -21); // beyond the finish colour
    // A negative band adds: 145 + 14 x 144 / 1024, about 146.97, which gives 147.
    EXPECT_EQ(bandComponent(145, -14, *bandStep(145, 1)), 147);
}

TEST(FormGradientRules, WhatDoesNotFitSixteenBitsIsNothing) {
    // -32768 - 1 is below the int16 range.
    EXPECT_FALSE(bandStep(-32768, 1).has_value());
    // 32767 + 1024 is above the int16 range.
    EXPECT_FALSE(bandComponent(32767, -1024, 1.0).has_value());
}

TEST(FormGradientRules, ComposedComponentsStayWithinABytesRange) {
    EXPECT_EQ(composedComponent(-21), 0);
    EXPECT_EQ(composedComponent(-256), 0);
    EXPECT_EQ(composedComponent(0), 0);
    EXPECT_EQ(composedComponent(153), 153);
    EXPECT_EQ(composedComponent(255), 255);
    EXPECT_EQ(composedComponent(300), 255);
}

} // namespace
} // namespace fxpanel
