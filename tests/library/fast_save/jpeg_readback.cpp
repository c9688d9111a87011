/*
 * Decodes a JPEG held in memory with libjpeg, turning its fatal errors into a message through
 * setjmp and longjmp instead of letting the library end the process, and silencing its warning
 * output while still counting warnings. decode reads the header and records the size, the
 * component count, the sampling factors of the first three components, whether every quantisation
 * value is 1 and the number of COM segments. It then decompresses to top-down RGB rows, and ok is
 * set only when that whole pass finishes.
 */
#include "library/fast_save/jpeg_readback.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace jpegcheck {
namespace {

// base must stay the first member: onError casts the jpeg_error_mgr pointer that libjpeg holds
// back to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    std::string message;
};

// Takes the place of libjpeg's error_exit, which would otherwise exit the process; it keeps the
// formatted text and jumps back to decode's setjmp, never returning into libjpeg.
void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    manager->message = text;
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {}

} // namespace

Decoded decode(const QByteArray& file) {
    Decoded d;
    if (file.isEmpty()) {
        d.message = "empty file";
        return d;
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    // Nonzero only when onError's longjmp lands here; the decompressor is destroyed to release its
    // memory, and d.ok stays false.
    if (setjmp(errors.jump)) {
        d.message = errors.message;
        jpeg_destroy_decompress(&info);
        return d;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    // Must come before jpeg_read_header, since markers are saved while the header is read; without
    // it marker_list would hold no COM segments to count.
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    d.width = static_cast<int>(info.image_width);
    d.height = static_cast<int>(info.image_height);
    d.components = info.num_components;
    for (int c = 0; c < info.num_components && c < 3; ++c) {
        d.sampling[c][0] = info.comp_info[c].h_samp_factor;
        d.sampling[c][1] = info.comp_info[c].v_samp_factor;
    }
    d.allQuantisersAreOne = true;
    for (int c = 0; c < info.num_components; ++c) {
        const JQUANT_TBL* table = info.quant_tbl_ptrs[info.comp_info[c].quant_tbl_no];
        for (int i = 0; table && i < DCTSIZE2; ++i) {
            d.allQuantisersAreOne = d.allQuantisersAreOne && table->quantval[i] == 1;
        }
        // A component whose table slot is empty makes the result false instead of leaving it
        // vacuously true.
        d.allQuantisersAreOne = d.allQuantisersAreOne && table != nullptr;
    }
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        d.commentSegments += m->marker == JPEG_COM ? 1 : 0;
    }
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    // Three bytes per pixel, so a 40×30 image needs 3600 bytes; each scanline is written at offset
    // row * width * 3.
    d.rgb.resize(static_cast<std::size_t>(d.width) * d.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &d.rgb[static_cast<std::size_t>(info.output_scanline) * d.width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    d.warnings = static_cast<int>(errors.base.num_warnings);
    jpeg_destroy_decompress(&info);
    d.ok = true;
    return d;
}

} // namespace jpegcheck
