#pragma once

// The program-wide services of the toolkit: the application object, the screen, the
// clipboard, message and input boxes, the timer and clock, yielding, and ending.

#include "forms/form.h"
#include "forms/picture.h"
#include "forms/services.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>

namespace forms {

struct AppInfo {
    // The program folder, without a final "/".
    QString Path;
    QString Title = QStringLiteral("Rarevo");
    std::int16_t Major = 1;
    std::int16_t Minor = 0;
    std::int16_t Revision = 0;
};
// The application object. Path starts as the executable's folder; tests may point it
// elsewhere.
AppInfo& App();

namespace Screen {
// The screen size in twips.
double Width();
double Height();
inline constexpr double TwipsPerPixelX = 15.0;
inline constexpr double TwipsPerPixelY = 15.0;
} // namespace Screen

namespace Clipboard {
// 1 text, 2 bitmap.
bool GetFormat(int format);
Picture GetData();
void SetData(const Picture& picture);
QString GetText();
void SetText(const QString& text);
void Clear();
} // namespace Clipboard

// A modal message; returns the button pressed (mb::ok, mb::yes, ...). The title defaults
// to the application's title.
int MsgBox(const QString& prompt, int buttons = mb::okOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// Runs pending events, other handlers included. Hold no reference, iterator or pixel
// pointer across it. When one of those events ended the program, it throws EndOfProgram
// so that the yielding handler ends too.
void DoEvents();
// DoEvents for a loop that waits for the clock: when no event is pending it sleeps until
// one arrives or `atMost` has passed, instead of spinning a core.
void DoEvents(std::chrono::milliseconds atMost);
// Seconds since midnight, single precision.
float Timer();
QDateTime Now();
// The default text of a date and time ("14.12.2026 14:05:09" style of the system locale).
QString dateTimeText(const QDateTime& t);

// GetAsyncKeyState through the key poll in use.
std::int16_t GetAsyncKeyState(int virtualKey);

// Opens a file or address with the desktop's default program; whether one started.
bool ShellOpen(const QString& fileOrUrl);
// Places a form's window in or out of the topmost band.
void SetTopMost(Form& form, bool topMost);

// Loads a form (raises its Load once).
void Load(Form& form);
// Unloads a form: QueryUnload, Unload; the form's window closes. When no form is left
// loaded, the program ends.
void Unload(Form& form);

// Ends the program at once: no further event runs and nothing is saved. Every event loop
// ends and End throws EndOfProgram, so the rest of the handler does not run either (the
// boundary where Qt called in catches it); the program's start then returns, and the
// application object's end hands the clipboard over to the desktop. The hook (for tests)
// is called instead of ending the event loops.
using EndHook = std::function<void()>;
void setEndHook(EndHook hook);
[[noreturn]] void End();

} // namespace forms
