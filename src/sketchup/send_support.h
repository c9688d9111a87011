#pragma once

// What the window's sends share: the size request read from the tool strip, and the
// error handler of a send.

#include "app/frmvode.h"
#include "forms/app.h"
#include "platform/x11/console_typer.h"
#include "sketchup/console_sends.h"

#include <QString>
#include <optional>
#include <string>

namespace app::sends {

inline const QString consoleNotVisible = QStringLiteral("Make sure the Ruby Console is visible");
inline const QString sendStopped = QStringLiteral(
    "The send to SketchUp stopped: the Ruby Console lost the keyboard focus or was closed, or a "
    "key could not be typed. SketchUp may hold part of the send.");

// A texture size that cannot be sent, named as the user entered it.
inline QString sizeTooLarge(const QString& sizeText) {
    return QStringLiteral("Cannot send: the texture size \"%1\" is too large").arg(sizeText);
}

// The texture size the tool strip asks for: nothing unless Sz is ticked. The request
// points into `sizeText`, which receives the size box's text.
inline std::optional<sketchup::SizeRequest> readSizeRequest(const FrmVodE& w,
                                                            std::string& sizeText) {
    if (w.ckSize.Value() != 1) {
        return std::nullopt;
    }
    sizeText = w.TextMatSize.Text().toStdString();
    return sketchup::SizeRequest{sizeText, w.optUnits(0).Value(), w.optUnits(1).Value(),
                                 w.optUnits(2).Value()};
}

// What a send that failed tells the user. The console not reached (error 5: missing,
// never given the focus, or its unfinished line could not be ended): nothing was typed. A send cut
// short by the console (focus lost, window gone, a key not typed): what was typed before stays
// typed, so SketchUp may hold part of it, a material without its texture for one. A size that
// cannot be sent (error 6, described by the size text): the send builds its size block before it
// activates the console, so nothing of it was typed; the message names the size.
inline void tellSendFailure(const platform::SendError& e) {
    switch (e.number) {
    case platform::sendErr::consoleNotActivated:
        forms::MsgBox(consoleNotVisible);
        break;
    case platform::sendErr::consoleLostFocus:
    case platform::sendErr::notTypeable:
        forms::MsgBox(sendStopped);
        break;
    case platform::sendErr::overflow:
        forms::MsgBox(sizeTooLarge(QString::fromStdString(e.description)));
        break;
    default:
        break;
    }
}

// A send's own error handler: a failure ends the send where it happened and is told as
// tellSendFailure says.
template <class Send> void runSend(Send&& send) {
    try {
        send();
    } catch (const platform::SendError& e) {
        tellSendFailure(e);
    } catch (const forms::Error& e) {
        if (e.number == forms::err::invalidCall) {
            forms::MsgBox(consoleNotVisible);
        }
    }
}

} // namespace app::sends
