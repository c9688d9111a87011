/*
 * Decodes JPEG files through libjpeg for the tests. decodeJpeg runs a full decode to pixels, while
 * readCoefficients stops at the entropy-decoded coefficient arrays. Both install an ErrorManager
 * whose callbacks turn library errors into a longjmp back to the setjmp at the start of the
 * function. Warnings are counted and the last message text is kept, so a caller can tell a file
 * that decoded with complaints from one that decoded cleanly.
 */
#include "formats/jpeg/libjpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace jpegtest {

namespace {

struct ErrorManager {
    // pub comes first because the callbacks get a pointer to it through cinfo->err and
    // reinterpret_cast that pointer back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings = 0;
    char last[JMSG_LENGTH_MAX] = {};
};

// This replaces the library's default error_exit, which would end the process. It formats the
// message into last and jumps back to the setjmp, whose branch returns ok = false.
void onError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->last);
    std::longjmp(e->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Trace messages, which have non-negative levels, are ignored, so nothing is printed during a
    // decode.
    if (level < 0) { // warnings (corrupt data and the like)
        ++e->warnings;
        (*cinfo->err->format_message)(cinfo, e->last);
    }
}

} // namespace

Decoded decodeJpeg(const std::vector<std::uint8_t>& file) {
    Decoded out;
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    // onError lands here, so an error returns whatever message and warning count had been gathered
    // up to that point.
    if (setjmp(err.jump)) {
        out.ok = false;
        out.message = err.last;
        out.warnings = err.warnings;
        jpeg_destroy_decompress(&cinfo);
        return out;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    out.components = cinfo.num_components;
    // sampling records at most three components, while components still reports the file's full
    // count.
    for (int c = 0; c < cinfo.num_components && c < 3; ++c) {
        out.sampling[c][0] = cinfo.comp_info[c].h_samp_factor;
        out.sampling[c][1] = cinfo.comp_info[c].v_samp_factor;
    }
    // The accurate integer IDCT is selected here, so the pixels do not depend on the library's
    // default method.
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    const int stride = out.width * cinfo.output_components;
    out.pixels.resize(static_cast<std::size_t>(stride) * out.height);
    // Each call reads one scanline into its own row. The stride is the width times
    // output_components, which is 3 for colour and 1 for grey.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.pixels.data() + static_cast<std::size_t>(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    out.warnings = err.warnings;
    // Only the last warning's text is kept; earlier ones are overwritten.
    if (err.warnings > 0) {
        out.message = err.last;
    }
    jpeg_destroy_decompress(&cinfo);
    out.ok = true;
    return out;
}

DecodedCoefficients readCoefficients(const std::vector<std::uint8_t>& file) {
    DecodedCoefficients out;
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    if (setjmp(err.jump)) {
        out.ok = false;
        out.message = err.last;
        out.warnings = err.warnings;
        jpeg_destroy_decompress(&cinfo);
        return out;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    // The coefficients are read with no inverse DCT. arrays[c] is the virtual block array for
    // component c.
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&cinfo);
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& info = cinfo.comp_info[c];
        DecodedCoefficients::Component comp;
        comp.blocksW = static_cast<int>(info.width_in_blocks);
        comp.blocksH = static_cast<int>(info.height_in_blocks);
        for (int k = 0; k < 64; ++k) {
            // quantval is in natural order, the same order as the natural coefficients.
            comp.quant.push_back(info.quant_table->quantval[k]);
        }
        for (int row = 0; row < comp.blocksH; ++row) {
            // Each request fetches one block row, read-only (FALSE), and its blocks are appended
            // left to right, so natural ends up in raster block order with 64 entries per block.
            JBLOCKARRAY blocks =
                (*cinfo.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&cinfo), arrays[c],
                                                 static_cast<JDIMENSION>(row), 1, FALSE);
            for (int col = 0; col < comp.blocksW; ++col) {
                comp.natural.insert(comp.natural.end(), blocks[0][col], blocks[0][col] + 64);
            }
        }
        out.components.push_back(std::move(comp));
    }
    // The copies must be taken before this call, because finishing the decompression releases the
    // coefficient arrays.
    jpeg_finish_decompress(&cinfo);
    out.warnings = err.warnings;
    if (err.warnings > 0) {
        out.message = err.last;
    }
    jpeg_destroy_decompress(&cinfo);
    out.ok = true;
    return out;
}

} // namespace jpegtest
