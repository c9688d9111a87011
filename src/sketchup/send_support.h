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

// A send's own error handler: the console missing (error 5) is told to the user; any
// other failure ends the send where it happened, silently.
template <class Send> void runSend(Send&& send) {
    try {
        send();
    } catch (const platform::SendError& e) {
        if (e.number == platform::sendErr::consoleNotActivated) {
            forms::MsgBox(consoleNotVisible);
        }
    } catch (const forms::Error& e) {
        if (e.number == forms::err::invalidCall) {
            forms::MsgBox(consoleNotVisible);
        }
    }
}

} // namespace app::sends
