#pragma once

// Return keys that fail on demand, for tests of what the senders tell when a key cannot
// be typed. A test program that links failing_returns.cpp is linked with
// --wrap=xdo_send_keysequence_window, so that the typer's Return keys come through here
// first.

namespace x11test {

// The number of Return keys still to fail, typing nothing, as a key that cannot be typed.
extern int returnsToFail;

} // namespace x11test
