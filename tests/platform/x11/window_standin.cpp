// A stand-in top-level window for the X11 tests: it takes the title given on the
// command line and writes what is typed into it to standard output, flushed at once.
//   window_standin TITLE          each line ended by Return, as a console runs it
//   window_standin TITLE --keys   every key as it arrives ("key <keysym name>")
// It prints nothing else, so a window that must receive no keystroke prints nothing.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_standin TITLE [--keys]\n");
        return 2;
    }
    const char* title = argv[1];
    bool keys = argc > 2 && std::strcmp(argv[2], "--keys") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_standin: no display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 40, 40, 480, 200, 1,
                                        BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, title);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    XFlush(display);

    std::string line;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress) {
            continue;
        }
        char text[16];
        KeySym keysym = NoSymbol;
        int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
        if (keys) {
            const char* name = XKeysymToString(keysym);
            std::printf("key %s\n", name ? name : "?");
            std::fflush(stdout);
            continue;
        }
        if (keysym == XK_Return || keysym == XK_KP_Enter) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            line.clear();
        } else {
            line.append(text, length);
        }
    }
}
