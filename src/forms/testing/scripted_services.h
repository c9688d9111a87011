#pragma once

// Scripted stand-ins for the service seams, for tests. A message box, input box or
// dialog that the test did not script fails the running test (and answers as if
// cancelled), so no test ever blocks on a modal window.
//
//   forms::testing::ScriptedServices fake;         // installed for this scope
//   fake.messages.expectMsgBox("Exiting Crop");     // answers mb::ok
//   fake.clock.seconds = 45296.6;
//   ... act ...
//   // unmet expectations fail the test when `fake` goes out of scope

#include "forms/app_key_poll.h"
#include "forms/services.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace forms::testing {

class ScriptedMessages : public MessageService {
public:
    ~ScriptedMessages() override;
    // The next box must show exactly this prompt; it is answered with `answer`.
    void expectMsgBox(const QString& prompt, int answer = mb::ok);
    void expectInputBox(const QString& prompt, const QString& answer);

    int msgBox(const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;

    struct Shown {
        QString prompt;
        int buttons = 0;
        QString title;
    };
    // Every box shown, in order.
    std::vector<Shown> shown;
    bool allShown() const { return m_expected.empty(); }

private:
    struct Expected {
        bool input = false;
        QString prompt;
        int answer = mb::ok;
        QString text;
    };
    std::deque<Expected> m_expected;
};

class ScriptedDialogs : public CommonDialogService {
public:
    ~ScriptedDialogs() override;
    // Next open dialog: choose this path, or cancel with std::nullopt.
    void expectOpen(std::optional<QString> result);
    void expectColor(std::optional<std::uint32_t> result);

    std::optional<QString> showOpen(const OpenFileRequest& request) override;
    std::optional<std::uint32_t> showColor(std::uint32_t initial, std::int32_t flags) override;

    std::vector<OpenFileRequest> openRequests;
    std::vector<std::uint32_t> colorRequests;

private:
    std::deque<std::optional<QString>> m_open;
    std::deque<std::optional<std::uint32_t>> m_color;
};

class FakeClipboard : public ClipboardService {
public:
    bool getFormat(int format) override;
    Picture getData() override { return picture; }
    void setData(const Picture& p) override {
        picture = p;
        text.reset();
    }
    QString getText() override { return text.value_or(QString()); }
    void setText(const QString& t) override {
        text = t;
        picture = Picture();
    }
    void clear() override {
        picture = Picture();
        text.reset();
    }

    Picture picture;
    std::optional<QString> text;
};

class FakeClock : public ClockService {
public:
    double secondsSinceMidnight() override {
        const double s = seconds;
        seconds += advancePerRead;
        return s;
    }
    QDateTime now() override { return dateTime; }

    double seconds = 0.0;
    // Added after every read, so loops waiting for the time end.
    double advancePerRead = 0.0;
    QDateTime dateTime = QDateTime(QDate(2026, 1, 2), QTime(12, 34, 56));
};

class RecordingShell : public ShellService {
public:
    bool openExternal(const QString& target) override {
        opened.push_back(target);
        return succeed;
    }
    std::vector<QString> opened;
    bool succeed = true;
};

class RecordingWindows : public WindowService {
public:
    void setTopMost(Form& form, bool topMost) override { calls.push_back({&form, topMost}); }
    QMargins frameMargins(Form& /*form*/) override { return frame; }
    struct Call {
        Form* form;
        bool topMost;
    };
    std::vector<Call> calls;
    // The frame a window system would draw around every window.
    QMargins frame;
};

// DoEvents runs the next scripted step (if any), then whatever was queued to run on
// every yield. A waiting DoEvents does the same without sleeping, and records how long
// it was allowed to wait.
class ScriptedEventLoop : public EventLoopService {
public:
    void doEvents() override;
    void waitForEvents(std::chrono::milliseconds atMost) override;
    std::deque<std::function<void()>> steps;
    std::function<void()> everyTime;
    int calls = 0;
    // Waiting calls among `calls`, and the longest wait any of them allowed.
    int waits = 0;
    std::chrono::milliseconds longestWait{0};
};

// All fakes, installed for the object's lifetime.
class ScriptedServices {
public:
    ScriptedServices();

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    AppKeyPoll keys;
    FakeClock clock;
    RecordingShell shell;
    RecordingWindows windows;
    ScriptedEventLoop events;

private:
    ServicesScope m_scope;
};

} // namespace forms::testing
