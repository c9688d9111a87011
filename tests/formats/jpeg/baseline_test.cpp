// The encoder built for the baseline instruction set only (no AVX2 builds of the hot
// loops) writes the reference bytes too.

#include "formats/jpeg/differential_rounds.h"

#include <gtest/gtest.h>

namespace jpegtest {
namespace {

TEST(JpegBaselineBuild, WritesTheReferenceBytes) {
    expectReferenceBytes(150);
}

} // namespace
} // namespace jpegtest
