#pragma once

// The encoder's errors as the forms layer's errors, for handlers that catch forms::Error
// (Fast Save shows the description and source of whatever failed).

#include "formats/jpeg/cjpeg.h"
#include "core/error.h"

#include <utility>

namespace jpeg {

forms::Error toFormsError(const JpegError& e);

// Runs one call on a cJPEG and rethrows its JpegError as forms::Error.
template <class F> decltype(auto) withFormsErrors(F&& call) {
    try {
        return std::forward<F>(call)();
    } catch (const JpegError& e) {
        throw toFormsError(e);
    }
}

} // namespace jpeg
