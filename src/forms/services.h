#pragma once

// Every effect outside the program goes through one of these small interfaces. The
// program uses the Qt implementations; tests install scripted fakes
// (forms/testing/scripted_services.h) through ServicesScope.

#include "forms/key_poll.h"
#include "forms/picture.h"

#include <QDateTime>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace forms {

class Form;

// Buttons and answers of MsgBox, as the toolkit numbers them.
namespace mb {
inline constexpr int okOnly = 0;
inline constexpr int okCancel = 1;
inline constexpr int yesNoCancel = 3;
inline constexpr int yesNo = 4;
inline constexpr int critical = 16;
inline constexpr int question = 32;
inline constexpr int exclamation = 48;
inline constexpr int information = 64;
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int yes = 6;
inline constexpr int no = 7;
} // namespace mb

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal message; returns the button pressed (mb::ok, mb::yes, ...).
    virtual int msgBox(const QString& prompt, int buttons, const QString& title) = 0;
    // Returns the text entered, or "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
};

// What the open-file dialog is asked for.
struct OpenFileRequest {
    QString title;
    QString filter; // "Text|*.txt|Pictures|*.jpg;*.gif"
    std::int16_t filterIndex = 1;
    QString initDir;
    QString fileName;
    std::int32_t flags = 0;
};

class CommonDialogService {
public:
    virtual ~CommonDialogService() = default;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<QString> showOpen(const OpenFileRequest& request) = 0;
    // The chosen colour &H00BBGGRR, or nothing when cancelled.
    virtual std::optional<std::uint32_t> showColor(std::uint32_t initial, std::int32_t flags) = 0;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Format 1 text, 2 bitmap.
    virtual bool getFormat(int format) = 0;
    // The bitmap on the clipboard, or no picture. A picture larger than the program takes
    // raises 7, with a description that names its size and the limits; one that cannot be
    // decoded raises 481, with a description that names what was offered and why.
    virtual Picture getData() = 0;
    virtual void setData(const Picture& picture) = 0;
    virtual QString getText() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    // Seconds since midnight, local time, with fractions.
    virtual double secondsSinceMidnight() = 0;
    virtual QDateTime now() = 0;
};

// Opens a file or address with the desktop's default program (ShellExecute "open").
class ShellService {
public:
    virtual ~ShellService() = default;
    // Returns whether a program was started.
    virtual bool openExternal(const QString& fileOrUrl) = 0;
};

class WindowService {
public:
    virtual ~WindowService() = default;
    // Places a form's window in or out of the topmost band.
    virtual void setTopMost(Form& form, bool topMost) = 0;
    // The frame that the window system draws around a form's window (title bar and
    // borders), known before the window is made where the window system tells it; empty
    // when nothing frames the window or nothing tells. In logical pixels, the unit of the
    // widgets' places and sizes (at a scale factor of 2, a title bar of 20 screen pixels
    // is 10), each width rounded up where it is not a whole number of them.
    virtual QMargins frameMargins(Form& form) = 0;
};

// Pending events to run at DoEvents (the Qt event loop; tests script it).
class EventLoopService {
public:
    virtual ~EventLoopService() = default;
    virtual void doEvents() = 0;
    // As doEvents, but when no event is pending it sleeps until one arrives or
    // `atMost` has passed, so a loop that waits for the clock does not spin a core.
    virtual void waitForEvents(std::chrono::milliseconds atMost) = 0;
};

struct Services {
    MessageService* messages = nullptr;
    CommonDialogService* dialogs = nullptr;
    ClipboardService* clipboard = nullptr;
    KeyPoll* keys = nullptr;
    ClockService* clock = nullptr;
    ShellService* shell = nullptr;
    WindowService* windows = nullptr;
    EventLoopService* events = nullptr;
};

// The services in use; each starts as the Qt implementation.
Services& services();

// Installs services for a scope (non-null members replace), restoring the previous ones
// at its end.
class ServicesScope {
public:
    explicit ServicesScope(const Services& replacement);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services m_previous;
};

// The Qt implementations (also reachable for wrapping).
MessageService& qtMessages();
CommonDialogService& qtDialogs();
ClipboardService& qtClipboard();
ClockService& systemClock();
ShellService& desktopShell();
WindowService& qtWindows();
EventLoopService& qtEventLoop();

} // namespace forms
