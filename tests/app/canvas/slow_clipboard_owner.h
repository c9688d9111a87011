#pragma once

// Another program on the X server that owns the clipboard and serves one picture (a PNG,
// or of the type given) slowly, piece by piece (the INCR protocol), as a large picture arrives from
// a busy program. It runs on a thread of its own with a connection of its own, so it answers while
// the program under test is blocked in its read. At a chosen point of a read it can act as the
// user, with the X server's test extension: move the pointer, press and release mouse buttons and
// keys. Once a read is over it can stand for the user's next copy: the clipboard then holds another
// picture.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <poll.h>
#include <thread>

// Xlib after Qt: its macros clash with Qt's names. Include this header last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace app::canvas::testing {

inline QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The user's hand on the X server: each step waits until the server has taken it (a
// release that the server takes after the next move is reported where the pointer moved
// to), so every step reaches the program, in order. Each returns false when the server
// never shows the step taken.
class Hand {
public:
    explicit Hand(Display* display) : m_display(display) {}

    bool moveTo(QPoint at) {
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), 0);
        return waitForPointer([&](QPoint p, unsigned) { return p == at; });
    }
    bool leftButton(bool down) {
        XTestFakeButtonEvent(m_display, 1, down ? True : False, 0);
        return waitForPointer([&](QPoint, unsigned b) { return ((b & Button1Mask) != 0) == down; });
    }
    bool escape(bool down) {
        const KeyCode key = XKeysymToKeycode(m_display, XK_Escape);
        XTestFakeKeyEvent(m_display, key, down ? True : False, 0);
        return waitFor([&] {
            char keys[32];
            XQueryKeymap(m_display, keys);
            return (((keys[key / 8] >> (key % 8)) & 1) != 0) == down;
        });
    }

private:
    template <class Condition> bool waitFor(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Waits until the pointer's place and buttons, as the X server has them, are as asked.
    template <class Condition> bool waitForPointer(Condition condition) {
        return waitFor([&] {
            Window root = None;
            Window child = None;
            int x = 0;
            int y = 0;
            int windowX = 0;
            int windowY = 0;
            unsigned buttons = 0;
            XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &windowX,
                          &windowY, &buttons);
            return condition(QPoint(x, y), buttons);
        });
    }

    Display* m_display;
};

// A click: the pointer goes to the point, the left button goes down and up, and the
// pointer moves on, as a hand moves on.
inline std::function<bool(Hand&)> clickThenMove(QPoint at, QPoint then) {
    return [=](Hand& hand) {
        return hand.moveTo(at) && hand.leftButton(true) && hand.leftButton(false) &&
               hand.moveTo(then);
    };
}

class SlowClipboardOwner {
public:
    struct Options {
        QByteArray png; // the picture's bytes
        // The type they are offered as.
        QByteArray type = "image/png";
        int chunkBytes = 64 * 1024;
        std::chrono::milliseconds pause{10}; // before each piece after the first
        // What the user does during the read of this number (1 for the first), once this
        // many pieces of it have been taken; nothing when 0. It returns whether every step
        // was taken.
        int actDuringRead = 0;
        int actAfterPieces = 1;
        std::function<bool(Hand&)> act;
        // The picture the clipboard holds once the first read is over, as when the user
        // copies the next screenshot; none when empty.
        QByteArray nextPng;
    };

    explicit SlowClipboardOwner(Options options) : m_options(std::move(options)) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            return;
        }
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_targets = XInternAtom(m_display, "TARGETS", False);
        m_type = XInternAtom(m_display, m_options.type.constData(), False);
        m_incr = XInternAtom(m_display, "INCR", False);
        m_window =
            XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        XSync(m_display, False);
        m_owning = XGetSelectionOwner(m_display, m_clipboard) == m_window;
        if (m_owning) {
            m_thread = std::thread([this] { serve(); });
        }
    }
    ~SlowClipboardOwner() {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_display) {
            XDestroyWindow(m_display, m_window);
            XCloseDisplay(m_display);
        }
    }
    SlowClipboardOwner(const SlowClipboardOwner&) = delete;
    SlowClipboardOwner& operator=(const SlowClipboardOwner&) = delete;

    bool owning() const { return m_owning; }
    // Reads of the picture begun and finished, and whether the user's steps were all taken.
    int readsBegun() const { return m_readsBegun; }
    int readsDone() const { return m_readsDone; }
    bool acted() const { return m_acted; }

private:
    struct Transfer {
        Window requestor = None;
        Atom property = None;
        int offset = 0;
        int pieces = 0;
        int read = 0; // which read this is, from 1
        bool active = false;
    };

    void serve() {
        pollfd readable{ConnectionNumber(m_display), POLLIN, 0};
        while (!m_stop) {
            while (XPending(m_display) > 0) {
                XEvent e;
                XNextEvent(m_display, &e);
                if (e.type == SelectionRequest) {
                    answer(e.xselectionrequest);
                } else if (e.type == PropertyNotify && e.xproperty.state == PropertyDelete) {
                    nextPiece(e.xproperty);
                }
            }
            poll(&readable, 1, 20);
        }
    }

    void answer(const XSelectionRequestEvent& request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = m_display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        const Atom property = request.property != None ? request.property : request.target;
        reply.property = None;
        if (request.target == m_targets) {
            const Atom offered[] = {m_targets, m_type};
            XChangeProperty(m_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
            reply.property = property;
        } else if (request.target == m_type && !m_transfer.active) {
            // The picture in pieces: the size first, then a piece each time the reader
            // has taken the one before, and an empty piece at the end.
            XSelectInput(m_display, request.requestor, PropertyChangeMask);
            const long size = m_served.size();
            XChangeProperty(m_display, request.requestor, property, m_incr, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            m_transfer = Transfer{request.requestor, property, 0, 0, ++m_readsBegun, true};
            reply.property = property;
        }
        XSendEvent(m_display, request.requestor, False, NoEventMask,
                   reinterpret_cast<XEvent*>(&reply));
        XFlush(m_display);
    }

    void nextPiece(const XPropertyEvent& deleted) {
        Transfer& t = m_transfer;
        if (!t.active || deleted.window != t.requestor || deleted.atom != t.property) {
            return;
        }
        if (t.read == m_options.actDuringRead && t.pieces == m_options.actAfterPieces) {
            Hand hand(m_display);
            m_acted = m_options.act(hand);
        }
        if (t.pieces > 0) {
            std::this_thread::sleep_for(m_options.pause);
        }
        const int n = std::min<int>(m_options.chunkBytes, m_served.size() - t.offset);
        XChangeProperty(m_display, t.requestor, t.property, m_type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(m_served.constData()) + t.offset, n);
        XFlush(m_display);
        t.offset += n;
        ++t.pieces;
        if (n == 0) {
            XSelectInput(m_display, t.requestor, NoEventMask);
            t.active = false;
            ++m_readsDone;
            if (!m_options.nextPng.isEmpty() && m_readsDone == 1) {
                // The user copies another picture: the clipboard is taken anew, so
                // whoever watches it sees the change.
                m_served = m_options.nextPng;
                XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
                XFlush(m_display);
            }
        }
    }

    Options m_options;
    QByteArray m_served = m_options.png;
    Display* m_display = nullptr;
    Window m_window = None;
    Atom m_clipboard = None;
    Atom m_targets = None;
    Atom m_type = None;
    Atom m_incr = None;
    bool m_owning = false;
    Transfer m_transfer;
    std::atomic<int> m_readsBegun{0};
    std::atomic<int> m_readsDone{0};
    std::atomic<bool> m_acted{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace app::canvas::testing
