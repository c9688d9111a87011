#include "forms/app.h"

#include "forms/user_input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {
EndHook g_endHook;
} // namespace

AppInfo& App() {
    static AppInfo info = [] {
        AppInfo a;
        if (QCoreApplication::instance()) {
            a.Path = QCoreApplication::applicationDirPath();
        }
        return a;
    }();
    return info;
}

namespace Screen {
double Width() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().width() : 1024) * TwipsPerPixelX;
}
double Height() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * TwipsPerPixelY;
}
} // namespace Screen

namespace Clipboard {
bool GetFormat(int format) {
    return services().clipboard->getFormat(format);
}
Picture GetData() {
    return services().clipboard->getData();
}
void SetData(const Picture& picture) {
    services().clipboard->setData(picture);
}
QString GetText() {
    return services().clipboard->getText();
}
void SetText(const QString& text) {
    services().clipboard->setText(text);
}
void Clear() {
    services().clipboard->clear();
}
} // namespace Clipboard

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    return services().messages->msgBox(prompt, buttons, title.isEmpty() ? App().Title : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return services().messages->inputBox(prompt, title.isEmpty() ? App().Title : title,
                                         defaultText);
}

namespace {
// A handler that yields, and during whose yield the program was ended, goes no further:
// the end stopped only the event that ended it, where Qt called in.
void endedDuringTheYield() {
    if (eventsStopped()) {
        throw EndOfProgram{};
    }
}

// How many HoldUserInput live now.
int g_userInputHolders = 0;
} // namespace

HoldUserInput::HoldUserInput() {
    ++g_userInputHolders;
}
HoldUserInput::~HoldUserInput() {
    --g_userInputHolders;
}
bool HoldUserInput::active() {
    return g_userInputHolders > 0;
}

void DoEvents() {
    services().events->doEvents();
    endedDuringTheYield();
}

void DoEvents(std::chrono::milliseconds atMost) {
    services().events->waitForEvents(atMost);
    endedDuringTheYield();
}

float Timer() {
    return static_cast<float>(services().clock->secondsSinceMidnight());
}

QDateTime Now() {
    return services().clock->now();
}

QString dateTimeText(const QDateTime& t) {
    // The short date and the time with seconds, as the system writes them; without a
    // time zone name.
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(t.time(), timeFormat.trimmed());
}

std::int16_t GetAsyncKeyState(int virtualKey) {
    return services().keys->asyncKeyState(virtualKey);
}

bool ShellOpen(const QString& fileOrUrl) {
    return services().shell->openExternal(fileOrUrl);
}

void SetTopMost(Form& form, bool topMost) {
    services().windows->setTopMost(form, topMost);
}

void Load(Form& form) {
    form.ensureLoaded();
}

void Unload(Form& form) {
    if (!form.unloadForm(1)) {
        return;
    }
}

void setEndHook(EndHook hook) {
    g_endHook = std::move(hook);
}

void End() {
    stopAllEvents();
    if (g_endHook) {
        g_endHook();
        throw EndOfProgram{};
    }
    if (QCoreApplication::instance()) {
        // Every event loop ends and the handlers on the stack unwind; the application
        // object is then destroyed, which hands the clipboard the program owns to the
        // desktop's clipboard manager (a copied picture outlives the program).
        QCoreApplication::exit(0);
        throw EndOfProgram{};
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace forms
