// A client that moves the keyboard focus back and forth between two top-level windows
// as fast as the server lets it, as a window manager or another program might at any
// moment of a send. Ended by a signal.
//   focus_thief TITLE_A TITLE_B
#include "platform/x11/x11_windows.h"

#include <X11/Xlib.h>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: focus_thief TITLE_A TITLE_B\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "focus_thief: no display\n");
        return 1;
    }
    const Window a = platform::x11::findTopLevelByTitle(display, argv[1]);
    const Window b = platform::x11::findTopLevelByTitle(display, argv[2]);
    if (a == None || b == None) {
        std::fprintf(stderr, "focus_thief: windows not found\n");
        return 1;
    }
    for (;;) {
        for (Window w : {a, b}) {
            XSetInputFocus(display, w, RevertToParent, CurrentTime);
            XSync(display, False);
        }
    }
}
