/*
 * Test doubles that answer modal prompts from queued scripts and record every request. Each expect
 * call appends an entry to a deque. Each show call compares the front entry with what is asked,
 * pops it and returns its answer. The destructors fail the running test for any entry still
 * queued. The clipboard, clock-less event loop, shell and window fakes keep plain public state
 * that tests set and inspect.
 */
#include "forms/testing/scripted_services.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace forms::testing {

ScriptedMessages::~ScriptedMessages() {
    for (const Expected& e : m_expected) {
        ADD_FAILURE() << "expected " << (e.input ? "input box" : "message box")
                      << " was never shown: " << e.prompt.toStdString();
    }
}

void ScriptedMessages::expectMsgBox(const QString& prompt, int answer) {
    m_expected.push_back({false, prompt, answer, {}});
}

void ScriptedMessages::expectInputBox(const QString& prompt, const QString& answer) {
    m_expected.push_back({true, prompt, mb::ok, answer});
}

int ScriptedMessages::msgBox(const QString& prompt, int buttons, const QString& title) {
    shown.push_back({prompt, buttons, title});
    // A box matches only the front entry: it must be a message box with the same prompt. The
    // buttons and title are recorded but never checked.
    if (m_expected.empty() || m_expected.front().input || m_expected.front().prompt != prompt) {
        ADD_FAILURE() << "unexpected message box: \"" << prompt.toStdString() << "\""
                      << (m_expected.empty()
                              ? std::string(" (none expected)")
                              : " (expected \"" + m_expected.front().prompt.toStdString() + "\")");
        // The box took the expected one's place: report the mismatch once.
        if (!m_expected.empty() && !m_expected.front().input) {
            m_expected.pop_front();
        }
        // The low three bits of buttons are compared with mb::yesNo. A Yes/No box answers No and
        // any other box answers Cancel.
        return (buttons & 0x7) == mb::yesNo ? mb::no : mb::cancel;
    }
    const int answer = m_expected.front().answer;
    m_expected.pop_front();
    return answer;
}

QString ScriptedMessages::inputBox(const QString& prompt, const QString& title, const QString&) {
    shown.push_back({prompt, -1, title});
    // Unlike msgBox, a mismatch here leaves the front entry queued, so the destructor reports it
    // again.
    if (m_expected.empty() || !m_expected.front().input || m_expected.front().prompt != prompt) {
        ADD_FAILURE() << "unexpected input box: \"" << prompt.toStdString() << "\"";
        return QString();
    }
    const QString text = m_expected.front().text;
    m_expected.pop_front();
    return text;
}

ScriptedDialogs::~ScriptedDialogs() {
    // One failure reports the count of leftover open dialogs, not each one.
    if (!m_open.empty()) {
        ADD_FAILURE() << m_open.size() << " scripted open-file dialog(s) never shown";
    }
    if (!m_color.empty()) {
        ADD_FAILURE() << m_color.size() << " scripted colour dialog(s) never shown";
    }
}

void ScriptedDialogs::expectOpen(std::optional<QString> result) {
    m_open.push_back(std::move(result));
}
void ScriptedDialogs::expectColor(std::optional<std::uint32_t> result) {
    m_color.push_back(result);
}

std::optional<QString> ScriptedDialogs::showOpen(const OpenFileRequest& request) {
    openRequests.push_back(request);
    if (m_open.empty()) {
        ADD_FAILURE() << "unexpected open-file dialog";
        return std::nullopt;
    }
    // A scripted nullopt is used up just as a path is, so one expectOpen(std::nullopt) answers
    // exactly one dialog as cancelled.
    const bool chosen = m_open.front().has_value();
    const QString path = chosen ? *m_open.front() : QString();
    m_open.pop_front();
    if (!chosen) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::uint32_t> ScriptedDialogs::showColor(std::uint32_t initial, std::int32_t) {
    // The initial colour is recorded even when no answer is scripted.
    colorRequests.push_back(initial);
    if (m_color.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto r = m_color.front();
    m_color.pop_front();
    return r;
}

bool FakeClipboard::getFormat(int format) {
    // Format 2 asks for a picture and format 1 for text. Any other number reports absent.
    if (format == 2) {
        return !picture.isNothing();
    }
    if (format == 1) {
        return text.has_value();
    }
    return false;
}

void ScriptedEventLoop::doEvents() {
    // The count covers every yield, waiting ones included. Each yield runs at most one step, so a
    // test queues one step per yield it expects.
    ++calls;
    if (!steps.empty()) {
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    if (everyTime) {
        everyTime();
    }
}

void ScriptedEventLoop::waitForEvents(std::chrono::milliseconds atMost) {
    ++waits;
    // Only the largest wait is kept. No call ever sleeps.
    longestWait = std::max(longestWait, atMost);
    doEvents();
}

namespace {
Services all(ScriptedServices& s) {
    Services r;
    r.messages = &s.messages;
    r.dialogs = &s.dialogs;
    r.clipboard = &s.clipboard;
    r.keys = &s.keys;
    r.clock = &s.clock;
    r.shell = &s.shell;
    r.windows = &s.windows;
    r.events = &s.events;
    return r;
}
} // namespace

// m_scope is declared after the fakes. So they exist when all() takes their addresses, and the
// scope ends before they are destroyed.
ScriptedServices::ScriptedServices() : m_scope(all(*this)) {}

} // namespace forms::testing
