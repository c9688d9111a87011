// The check every effect makes before it writes anything.

#include "effects/pixel_ops.h"

namespace {

// The bytes a view spans, from its top row's first byte to its bottom row's last, as
// addresses; false when the span does not fit the address space.
bool span(const std::uint8_t* top, std::ptrdiff_t stride, int height, std::size_t rowBytes,
          std::uintptr_t& first, std::uintptr_t& end) {
    std::uintptr_t lastRow = 0;
    if (__builtin_mul_overflow(static_cast<std::uintptr_t>(height - 1),
                               static_cast<std::uintptr_t>(stride), &lastRow)) {
        return false;
    }
    first = reinterpret_cast<std::uintptr_t>(top);
    return !__builtin_add_overflow(first, lastRow, &end) &&
           !__builtin_add_overflow(end, rowBytes, &end);
}

} // namespace

effects::Status effects::ops::check(const pixels::ConstView& src, const pixels::View& dst) {
    if (!src.isValid()) {
        return Status::emptySource;
    }
    if (!dst.isValid() || dst.width != src.width || dst.height != src.height) {
        return Status::refused;
    }
    std::uintptr_t srcFirst = 0, srcEnd = 0, dstFirst = 0, dstEnd = 0;
    if (!span(src.top, src.stride, src.height, src.rowBytes(), srcFirst, srcEnd) ||
        !span(dst.top, dst.stride, dst.height, dst.rowBytes(), dstFirst, dstEnd)) {
        return Status::refused;
    }
    // Views whose spans meet are refused even where their rows interleave without sharing
    // a byte: no caller has a reason to hand over such a pair.
    if (srcFirst < dstEnd && dstFirst < srcEnd) {
        return Status::refused;
    }
    return Status::done;
}
