#pragma once

// What a TIFF load can fail with: one code for each reason, each with a text the user
// can read. The reader never draws a file it cannot read as it is meant: what it does
// not support is refused by name.

namespace tiffdec {

enum class Error {
    none = 0,
    notTiff,
    notClassicTiff,
    truncated,
    badField,
    missingField,
    emptyImage,
    tooLarge,
    compression,
    tiled,
    planar,
    fillOrder,
    samplesPerPixel,
    bitsPerSample,
    sampleFormat,
    photometric,
    colorMap,
    rowsPerStrip,
    tooFewStrips,
    stripTooShort,
    packBitsPadding,
};

// The text of a code ("" for none).
const char* errorText(Error error);

} // namespace tiffdec
