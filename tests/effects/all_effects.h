/*
 * Lists the effects twice over for table-driven tests. Each EffectCase pairs a fast kernel, which
 * reads a ConstView, writes a View and returns a Status, with a model that maps one Picture to a
 * new one, under a name that tells the cases apart. buttonEffects fixes each parameter to the
 * value a button uses, while otherParameters builds cases from ordinary values out to the limits
 * of each parameter's type. Both sides of a case are given the same parameters, so they can be run
 * on one input and their outputs compared.
 */
#pragma once

// Every effect with the parameters the FX buttons pass, beside its literal model, for the
// tests that run all of them alike; and extra parameters beyond the buttons' values.

#include "effects/effects.h"
#include "literal_model.h"
#include "picture.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace effectsTest {

// Both functions hold the same effect and parameters; the case name is the only label for a
// failing case.
struct EffectCase {
    std::string name;
    std::function<effects::Status(pixels::ConstView, pixels::View)> fast;
    std::function<Picture(const Picture&)> model;
};

// The effects as the buttons call them (and BlurMoreVertical, which the vertical smudger
// runs).
inline std::vector<EffectCase> buttonEffects() {
    namespace m = model;
    using effects::Status;
    using pixels::ConstView;
    using pixels::View;
    // The single-channel Increase and Decrease cases call AdjustRed, AdjustGreen or AdjustBlue on
    // the fast side but the model's AdjustRGB with zeros for the other channels, so they also tie
    // each single-channel kernel to the full one. Glow and Bright are the same kernel with factors
    // 1 and 10.
    return {
        {"NoRed", effects::ApplyNoRed, m::ApplyNoRed},
        {"NoBlue", effects::ApplyNoBlue, m::ApplyNoBlue},
        {"NoGreen", effects::ApplyNoGreen, m::ApplyNoGreen},
        {"IncreaseRed", [](ConstView s, View d) { return effects::AdjustRed(s, d, 50); },
         [](const Picture& p) { return m::AdjustRGB(p, 50, 0, 0); }},
        {"IncreaseGreen", [](ConstView s, View d) { return effects::AdjustGreen(s, d, 50); },
         [](const Picture& p) { return m::AdjustRGB(p, 0, 50, 0); }},
        {"IncreaseBlue", [](ConstView s, View d) { return effects::AdjustBlue(s, d, 50); },
         [](const Picture& p) { return m::AdjustRGB(p, 0, 0, 50); }},
        {"NeonNegate", [](ConstView s, View d) { return effects::ApplyNeonNegate(s, d, 255); },
         [](const Picture& p) { return m::ApplyNeonNegate(p, 255); }},
        {"Incoherence", effects::ApplyIncoherence, m::ApplyIncoherence},
        {"IncreaseRGB", [](ConstView s, View d) { return effects::AdjustRGB(s, d, 50, 100, 50); },
         [](const Picture& p) { return m::AdjustRGB(p, 50, 100, 50); }},
        {"DecreaseRed", [](ConstView s, View d) { return effects::AdjustRed(s, d, -50); },
         [](const Picture& p) { return m::AdjustRGB(p, -50, 0, 0); }},
        {"DecreaseGreen", [](ConstView s, View d) { return effects::AdjustGreen(s, d, -50); },
         [](const Picture& p) { return m::AdjustRGB(p, 0, -50, 0); }},
        {"DecreaseBlue", [](ConstView s, View d) { return effects::AdjustBlue(s, d, -50); },
         [](const Picture& p) { return m::AdjustRGB(p, 0, 0, -50); }},
        {"DecreaseRGB",
         [](ConstView s, View d) { return effects::AdjustRGB(s, d, -50, -100, -50); },
         [](const Picture& p) { return m::AdjustRGB(p, -50, -100, -50); }},
        {"Emboss", [](ConstView s, View d) { return effects::ApplyEmboss(s, d, 100); },
         [](const Picture& p) { return m::ApplyEmboss(p, 100); }},
        {"Flatten", effects::ApplyFlatten, m::ApplyFlatten},
        {"Flatten2", effects::ApplyFlatten2, m::ApplyFlatten2},
        {"Lighten", [](ConstView s, View d) { return effects::ApplyLighten(s, d, 50); },
         [](const Picture& p) { return m::ApplyLighten(p, 50); }},
        {"Darken", [](ConstView s, View d) { return effects::ApplyDarken(s, d, 50); },
         [](const Picture& p) { return m::ApplyDarken(p, 50); }},
        {"Silk", effects::ApplySilk, m::ApplySilk},
        {"Vivid", effects::ApplyVividSilk, m::ApplyVividSilk},
        {"Negate", effects::ApplyNegative, m::ApplyNegative},
        {"NegateMore", effects::ApplyNegateMore, m::ApplyNegateMore},
        {"Glow", [](ConstView s, View d) { return effects::ApplyGlow(s, d, 1.0f); },
         [](const Picture& p) { return m::ApplyGlow(p, 1.0f); }},
        {"Bright", [](ConstView s, View d) { return effects::ApplyGlow(s, d, 10.0f); },
         [](const Picture& p) { return m::ApplyGlow(p, 10.0f); }},
        {"Pixelated", effects::ApplyPixelate, m::ApplyPixelate},
        {"Blur", effects::ApplyBlur, m::ApplyBlur},
        {"BlurMore", effects::ApplyBlurMore, m::ApplyBlurMore},
        {"BlurMoreVertical", effects::ApplyBlurMoreVertical, m::ApplyBlurMoreVertical},
    };
}

// Parameters no button passes, down to the extremes of their types.
inline std::vector<EffectCase> otherParameters() {
    namespace m = model;
    using pixels::ConstView;
    using pixels::View;
    constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int16_t min16 = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t max16 = std::numeric_limits<std::int16_t>::max();
    std::vector<EffectCase> cases;
    // Each amount adds three cases, seven amounts in all, named with the number such as
    // "Lighten-300", so the names stay distinct.
    for (std::int32_t amount : {-300, -50, 0, 7, 300, min32, max32}) {
        // Captured by value in the lambdas below, so each case keeps its own amount after the loop
        // moves on.
        const std::string n = std::to_string(amount);
        cases.push_back({"Lighten" + n,
                         [=](ConstView s, View d) { return effects::ApplyLighten(s, d, amount); },
                         [=](const Picture& p) { return m::ApplyLighten(p, amount); }});
        cases.push_back({"Darken" + n,
                         [=](ConstView s, View d) { return effects::ApplyDarken(s, d, amount); },
                         [=](const Picture& p) { return m::ApplyDarken(p, amount); }});
        cases.push_back(
            {"NeonNegate" + n,
             [=](ConstView s, View d) { return effects::ApplyNeonNegate(s, d, amount); },
             [=](const Picture& p) { return m::ApplyNeonNegate(p, amount); }});
    }
    // Each delta adds an AdjustRGB case and an Emboss case, named like "Emboss-200".
    for (std::int16_t delta : {min16, std::int16_t{-200}, std::int16_t{3}, max16}) {
        const std::string n = std::to_string(delta);
        cases.push_back({"AdjustRGB" + n,
                         [=](ConstView s, View d) {
                             // -delta is computed in int after promotion, so min16 gives 16384
                             // without overflow; max16 gives -16383 because the division truncates
                             // toward zero. Blue is fixed at 1.
                             return effects::AdjustRGB(s, d, delta, std::int16_t(-delta / 2), 1);
                         },
                         [=](const Picture& p) {
                             return m::AdjustRGB(p, delta, std::int16_t(-delta / 2), 1);
                         }});
        cases.push_back({"Emboss" + n,
                         [=](ConstView s, View d) { return effects::ApplyEmboss(s, d, delta); },
                         [=](const Picture& p) { return m::ApplyEmboss(p, delta); }});
    }
    // std::to_string writes a float with six decimals, giving names such as "Glow2.500000". Zero,
    // a negative factor and 1e30f reach the edges of the float parameter.
    for (float factor : {0.0f, 0.37f, 2.5f, 1e30f, -1.0f}) {
        cases.push_back({"Glow" + std::to_string(factor),
                         [=](ConstView s, View d) { return effects::ApplyGlow(s, d, factor); },
                         [=](const Picture& p) { return m::ApplyGlow(p, factor); }});
    }
    // 34 cases in all: 21 from the amounts, 8 from the deltas and 5 from the factors.
    return cases;
}

} // namespace effectsTest
