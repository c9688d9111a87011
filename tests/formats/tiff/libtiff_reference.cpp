/*
 * Reads a file through libtiff into Pixels with libtiff's warning and error handlers switched off.
 * A file that libtiff cannot open, or cannot turn into an RGBA raster, gives nothing.
 */
#include "formats/tiff/libtiff_reference.h"

#include <tiffio.h>

namespace tifftest {

std::optional<Pixels> readWithLibtiff(const std::string& path) {
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) {
        return std::nullopt;
    }
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    std::vector<std::uint32_t> raster(std::size_t(w) * h);
    const int ok = TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_TOPLEFT, 1);
    TIFFClose(tif);
    if (!ok) {
        return std::nullopt;
    }
    Pixels p{int(w), int(h), {}};
    // Each raster word packs one pixel as ABGR. The channels are taken apart and stored B, G, R,
    // A, which is the BGRX order the reader writes.
    for (std::uint32_t abgr : raster) {
        p.bgrx.insert(p.bgrx.end(), {std::uint8_t(TIFFGetB(abgr)), std::uint8_t(TIFFGetG(abgr)),
                                     std::uint8_t(TIFFGetR(abgr)), std::uint8_t(TIFFGetA(abgr))});
    }
    return p;
}

} // namespace tifftest
