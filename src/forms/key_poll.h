#pragma once

#include <cstdint>

namespace forms {

// Polls the keyboard the way the program's long operations expect:
// asyncKeyState(27) returns -32767 only for the first poll after Escape was
// pressed; every other poll (and every poll of a key that was not pressed
// since the last one) returns 0. The application-level implementation sees
// keys pressed in the program's windows; the X11 one sees the whole display.
class KeyPoll {
public:
    virtual ~KeyPoll() = default;
    virtual std::int16_t asyncKeyState(int virtualKey) = 0;
};

inline constexpr int vkEscape = 27;
inline constexpr std::int16_t keyPressedSinceLastPoll = -32767;

} // namespace forms
