/*
 * Maps each way a TIFF load can fail to a sentence for the user that names the limit the file
 * broke, so an unsupported file is refused with its reason rather than drawn wrongly.
 */
#include "formats/tiff/tiff_error.h"

namespace tiffdec {

// A switch over every enumerator with no default label, each returning a fixed string literal, so
// the returned pointer stays valid for the whole program.
const char* errorText(Error error) {
    switch (error) {
    case Error::none:
        return "";
    case Error::notTiff:
        return "Not a TIFF file: it starts with neither II nor MM";
    case Error::notClassicTiff:
        return "Not a classic TIFF file: its version is not 42 (BigTIFF cannot be read)";
    case Error::truncated:
        return "The TIFF file is truncated: part of its image lies past the end of the file";
    case Error::badField:
        return "A TIFF field has a type or count its tag does not allow";
    case Error::missingField:
        return "A required TIFF field is missing (ImageWidth, ImageLength, StripOffsets or "
               "StripByteCounts)";
    case Error::emptyImage:
        return "The TIFF image has no width or no height";
    case Error::tooLarge:
        return "The TIFF image is larger than a picture may be";
    case Error::compression:
        return "The TIFF image is compressed with a method other than none or PackBits "
               "(LZW, Deflate, JPEG...)";
    case Error::tiled:
        return "Tiled TIFF images cannot be read";
    case Error::planar:
        return "TIFF images with separate colour planes cannot be read";
    case Error::fillOrder:
        return "TIFF images whose bits are filled lowest bit first cannot be read";
    case Error::samplesPerPixel:
        return "Only TIFF images of one sample (grey or palette) or three (RGB) can be read";
    case Error::bitsPerSample:
        return "Only TIFF images of 1-bit or 8-bit samples can be read (not 4-bit palettes, "
               "16-bit grey or 48-bit colour)";
    case Error::sampleFormat:
        return "Only TIFF images of unsigned integer samples can be read";
    case Error::photometric:
        return "The TIFF image is neither black and white, grey, palette nor RGB";
    case Error::colorMap:
        // The text names 256 entries per colour because only 8-bit palettes are read; 4-bit
        // palettes get the bitsPerSample text instead.
        return "The TIFF palette image has no colour map of 3 x 256 entries";
    case Error::rowsPerStrip:
        return "The TIFF image has a RowsPerStrip of 0";
    case Error::tooFewStrips:
        return "The TIFF file has fewer strips than its rows need";
    case Error::stripTooShort:
        return "A TIFF strip holds fewer bytes than its rows need";
    case Error::packBitsPadding:
        // By this text, rows needing 1,000 bytes whose PackBits data takes more than 2,000 strip
        // bytes to fill them are refused.
        return "A TIFF PackBits strip is padded with no-operation bytes: filling its rows "
               "takes more than twice their bytes";
    }
    // Reached only by a value outside the enumerators, such as static_cast<Error>(99), since the
    // switch has no default.
    return "Unknown TIFF error";
}

} // namespace tiffdec
