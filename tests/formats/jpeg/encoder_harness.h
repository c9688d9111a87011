/*
 * Turns a Bgrx test picture and its Settings into encoded bytes in two ways. encodeFast drives
 * cJPEG through a ConstView over the picture's own rows. encodeReference repacks the pixels as
 * tightly packed BGR and passes them to reftest::referenceEncode with the same factors, quality
 * and comment. Tests compare the two resulting vectors directly.
 */
#pragma once

// Glue between the test pictures, the encoder under test and the reference.

#include "formats/jpeg/cjpeg.h"
#include "formats/jpeg/reference_encoder.h"
#include "formats/jpeg/test_images.h"

#include <string>
#include <vector>

namespace jpegtest {

struct Settings {
    // These defaults are what a test gets when it sets nothing, as DummyBlocksCodeAnEobTheTableHas
    // does apart from quality.
    int factors[6] = {2, 2, 1, 1, 1, 1};
    int quality = 75;
    std::string comment;
};

inline pixels::ConstView viewOf(const Bgrx& img) {
    // The stride is width * bytesPerPixel, so this view assumes img.pixels holds its rows with no
    // padding between them.
    return {img.pixels.data(), static_cast<std::ptrdiff_t>(img.width) * pixels::bytesPerPixel,
            img.width, img.height};
}

inline std::vector<std::uint8_t> encodeFast(const Bgrx& img, const Settings& s) {
    cJPEG enc;
    enc.SetSamplingFrequencies(s.factors[0], s.factors[1], s.factors[2], s.factors[3], s.factors[4],
                               s.factors[5]);
    enc.Quality(s.quality);
    // Each char of the comment becomes one char16_t code unit.
    enc.Comment(std::u16string(s.comment.begin(), s.comment.end()));
    if (enc.SampleHDC(viewOf(img), img.width, img.height) != 0) {
        return {};
    }
    auto bytes = enc.EncodeToMemory();
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> encodeReference(const Bgrx& img, const Settings& s) {
    reftest::RefImage r;
    r.width = img.width;
    r.height = img.height;
    r.bgr.reserve(static_cast<std::size_t>(img.width) * img.height * 3);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.at(x, y);
            // Only the first three bytes of each pixel are copied; the fourth is dropped.
            r.bgr.insert(r.bgr.end(), {p[0], p[1], p[2]});
        }
    }
    reftest::RefParams p;
    std::copy(s.factors, s.factors + 6, p.factors);
    p.quality = s.quality;
    p.comment = s.comment;
    return reftest::referenceEncode(r, p);
}

} // namespace jpegtest
