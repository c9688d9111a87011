#pragma once

// The Escape poll over the whole X display: a press anywhere counts, whichever
// window has the focus (the batch pauses watch Escape while another program, the
// console, is in front). Presses are seen as XInput 2 raw events on the root window;
// "down now" comes from the server's key map.

#include "forms/key_poll.h"

#include <memory>
#include <string>

namespace platform {

class X11KeyPoll final : public forms::KeyPoll {
public:
    // A poll on `display` ($DISPLAY when empty); nullptr when there is no X server or
    // it lacks XInput 2 (the caller then keeps the application-level poll).
    static std::unique_ptr<X11KeyPoll> open(const std::string& display = {});
    ~X11KeyPoll() override;

    // For Escape (27), as the platform's asynchronous key state: -32767 when the key
    // is down now and was pressed since the previous poll, -32768 when it is down but
    // was pressed before that, 1 when it was pressed since but is up again, else 0.
    // Every poll consumes the press, so only the first poll after it sees -32767: the
    // program keeps one instance for all its callers. Other keys read 0.
    std::int16_t asyncKeyState(int virtualKey) override;

    // The poll sees every key press of the display, whether it polls or not: the
    // events must be taken as they come, or an idle program would pile them up. The
    // program's event loop watches the connection (readable when events arrive) and
    // drains it; an Escape press taken so counts at the next poll as if the poll had
    // seen it itself.
    int connectionNumber() const;
    void drain();
    // Events that have arrived and wait to be taken.
    int pendingEvents();

private:
    struct State;
    // Takes the next `count` queued events.
    void takeEvents(int count);
    explicit X11KeyPoll(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace platform
