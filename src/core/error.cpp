/*
 * Maps the toolkit's error numbers to their standard texts and builds the Error exception, which
 * carries a number, a description and a source. The constructor fills an empty description from
 * standardDescription and prepares the text that what() returns. raise is the throwing entry point
 * that callers use.
 */
#include "core/error.h"

namespace forms {

QString standardDescription(int number) {
    switch (number) {
    case err::invalidCall:
        return QStringLiteral("Invalid procedure call or argument");
    case err::overflow:
        return QStringLiteral("Overflow");
    case err::outOfMemory:
        return QStringLiteral("Out of memory");
    case err::subscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case err::divisionByZero:
        return QStringLiteral("Division by zero");
    case err::typeMismatch:
        return QStringLiteral("Type mismatch");
    case err::internalError:
        return QStringLiteral("Internal error");
    case err::fileNotFound:
        return QStringLiteral("File not found");
    case err::fileAlreadyOpen:
        return QStringLiteral("File already open");
    case err::deviceUnavailable:
        return QStringLiteral("Device unavailable");
    case err::permissionDenied:
        return QStringLiteral("Permission denied");
    case err::pathNotFound:
        return QStringLiteral("Path not found");
    case err::objectRequired:
        return QStringLiteral("Object required");
    case err::invalidPropertyValue:
        return QStringLiteral("Invalid property value");
    case err::cantCreateImage:
        return QStringLiteral("Can't create AutoRedraw image");
    case err::invalidPicture:
        return QStringLiteral("Invalid picture");
    case err::cancelSelected:
        return QStringLiteral("Cancel was selected.");
    // Numbers outside the table give an empty string, so an Error built from one keeps an empty
    // description.
    default:
        return {};
    }
}

Error::Error(int number, QString description, QString source)
    : number(number),
      description(description.isEmpty() ? standardDescription(number) : std::move(description)),
      source(std::move(source)) {
    // m_what is built once here from the member description, not from the moved-from parameter, so
    // what() returns a pointer that stays valid while the Error lives; Error(6) gives "error 6:
    // Overflow".
    m_what = QStringLiteral("error %1: %2").arg(number).arg(this->description).toStdString();
}

void raise(int number, const QString& source, const QString& description) {
    throw Error(number, description, source);
}

} // namespace forms
