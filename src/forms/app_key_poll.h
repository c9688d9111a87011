#pragma once

// The key poll over the program's own windows: it watches key presses and releases that
// reach the application and answers asyncKeyState for them.

#include "forms/key_poll.h"

#include <QObject>
#include <array>

namespace forms {

class AppKeyPoll : public KeyPoll, public QObject {
public:
    AppKeyPoll();
    ~AppKeyPoll() override;

    // -32767 when the key is down and was pressed since the previous poll of any caller,
    // -32768 when it is down and already reported, 0 when it is up.
    std::int16_t asyncKeyState(int virtualKey) override;

    // What the event filter reports (also how tests press keys).
    void keyDown(int virtualKey);
    void keyUp(int virtualKey);
    // Starts watching the application's key events (done once by services()).
    void install();

    static int virtualKeyOf(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyState {
        bool down = false;
        bool pressedSincePoll = false;
    };
    std::array<KeyState, 256> m_keys{};
    bool m_installed = false;
};

} // namespace forms
