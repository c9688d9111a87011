/*
 * Intercepts xdo key sequences so that a test can make its next returnsToFail Return keys report
 * failure while sending nothing; every other key, and any Return once the count reaches zero, goes
 * to the real function.
 */
#include "platform/x11/failing_returns.h"

#include <string_view>

extern "C" {
#include <xdo.h>
}

namespace x11test {
int returnsToFail = 0;
} // namespace x11test

extern "C" {
int __real_xdo_send_keysequence_window(const xdo_t* xdo, Window window, const char* keys,
                                       useconds_t delay);

int __wrap_xdo_send_keysequence_window(const xdo_t* xdo, Window window, const char* keys,
                                       useconds_t delay) {
    // Only the exact sequence "Return" is counted; a nonzero result is xdo's failure value.
    if (x11test::returnsToFail > 0 && std::string_view(keys) == "Return") {
        --x11test::returnsToFail;
        return 1;
    }
    return __real_xdo_send_keysequence_window(xdo, window, keys, delay);
}
}
