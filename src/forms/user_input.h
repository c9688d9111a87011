#pragma once

// The user's input is handled in the order it came.

namespace forms {

// While one of these lives (they nest), the program's yields (DoEvents) run paints,
// timers and the window system's other events, and the user's mouse and keys wait, in the
// order they came, until the last holder is gone.
//
// The layer holds them while a handler of the user's mouse move runs. A move may be one
// that Qt sends by itself on the way to a press or release at a point it has not seen yet
// (the moves before it were merged while the program was busy); a yield in that move must
// not run the input that comes after the press first: the release would come before its
// press, and Qt drops a release that no widget was pressed for.
class HoldUserInput {
public:
    HoldUserInput();
    ~HoldUserInput();
    HoldUserInput(const HoldUserInput&) = delete;
    HoldUserInput& operator=(const HoldUserInput&) = delete;

    // Whether a holder lives.
    static bool active();
};

} // namespace forms
