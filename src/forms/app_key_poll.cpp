#include "forms/app_key_poll.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace forms {

AppKeyPoll::AppKeyPoll() = default;

AppKeyPoll::~AppKeyPoll() {
    if (m_installed && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void AppKeyPoll::install() {
    if (!m_installed && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_installed = true;
    }
}

std::int16_t AppKeyPoll::asyncKeyState(int virtualKey) {
    // The poll may have been made before the application object existed.
    install();
    if (virtualKey < 0 || virtualKey >= static_cast<int>(m_keys.size())) {
        return 0;
    }
    KeyState& k = m_keys[static_cast<size_t>(virtualKey)];
    if (!k.down) {
        return 0;
    }
    if (k.pressedSincePoll) {
        // Only the first caller after a press sees it.
        k.pressedSincePoll = false;
        return keyPressedSinceLastPoll;
    }
    return static_cast<std::int16_t>(-32768);
}

void AppKeyPoll::keyDown(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= static_cast<int>(m_keys.size())) {
        return;
    }
    KeyState& k = m_keys[static_cast<size_t>(virtualKey)];
    if (!k.down) {
        k.pressedSincePoll = true;
    }
    k.down = true;
}

void AppKeyPoll::keyUp(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= static_cast<int>(m_keys.size())) {
        return;
    }
    // A press that nobody polled while the key was down is not reported later.
    m_keys[static_cast<size_t>(virtualKey)] = KeyState{};
}

int AppKeyPoll::virtualKeyOf(int qtKey) {
    if (qtKey == Qt::Key_Escape) {
        return vkEscape;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return '0' + (qtKey - Qt::Key_0);
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    default:
        return -1;
    }
}

bool AppKeyPoll::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Each key event reaches the filter once per receiver in its propagation; the
        // press is only counted for the widget that gets it first (auto-repeat ignored).
        if (watched->isWidgetType() && !key->isAutoRepeat()) {
            const int vk = virtualKeyOf(key->key());
            if (event->type() == QEvent::KeyPress) {
                keyDown(vk);
            } else {
                keyUp(vk);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace forms
