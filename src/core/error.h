#pragma once

#include <QString>
#include <exception>
#include <string>

namespace forms {

// The toolkit's run-time error numbers that the program relies on.
namespace err {
inline constexpr int invalidCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int subscriptOutOfRange = 9;
inline constexpr int divisionByZero = 11;
inline constexpr int typeMismatch = 13;
inline constexpr int internalError = 51;
inline constexpr int fileNotFound = 53;
inline constexpr int fileAlreadyOpen = 55;
inline constexpr int deviceUnavailable = 68;
inline constexpr int permissionDenied = 70;
inline constexpr int pathNotFound = 76;
inline constexpr int objectRequired = 424;
inline constexpr int invalidPropertyValue = 380;
inline constexpr int invalidPicture = 481;
inline constexpr int cantCreateImage = 480;
inline constexpr int cancelSelected = 32755;
} // namespace err

// The standard text of an error number ("Overflow" for 6, ...); empty for numbers
// the layer does not know.
QString standardDescription(int number);

// A failed toolkit operation. Handlers either skip the failing step (skipStep) or
// catch it once around their body; it never crosses into Qt (see fire in forms/events.h).
class Error : public std::exception {
public:
    Error(int number, QString description = {}, QString source = {});

    int number;
    QString description;
    QString source;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};

[[noreturn]] void raise(int number, const QString& source = {}, const QString& description = {});

// Runs one step of a handler that skips its failing steps: a forms::Error thrown by the
// step is swallowed and the caller goes on with its next step. Returns whether the step
// completed. Nothing else is skipped: an allocation failure or another exception ends the
// handler at its event boundary, which tells the user.
template <class F> bool skipStep(F&& step) {
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace forms
