#pragma once

#include <cstdint>

namespace forms {

// Polls the keyboard the way the program's long operations expect:
// asyncKeyState(27) returns -32767 when Escape is down now and was pressed
// since the previous poll of any caller; so only the first poll after a press
// sees it. A key pressed and released between two polls is not seen. The application-level
// implementation sees keys pressed in the program's windows; the X11 one sees the whole display.
class KeyPoll {
public:
    virtual ~KeyPoll() = default;
    virtual std::int16_t asyncKeyState(int virtualKey) = 0;
};

inline constexpr int vkEscape = 27;
inline constexpr std::int16_t keyPressedSinceLastPoll = -32767;

} // namespace forms
