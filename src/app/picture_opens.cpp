// Opening a picture file for the user (an entry of the library's file list, Open
// Picture): the file is decoded once before anything changes, and a file whose picture
// cannot be shown is told, at once or at the end of the action whose opens are held.

#include "app/frmvode.h"
#include "forms/app.h"

#include <utility>

namespace app {

std::optional<forms::Picture> FrmVodE::pictureToOpen(const QString& path) {
    try {
        forms::Picture picture = forms::LoadPicture(path);
        if (m_holdingOpens != nullptr) {
            m_holdingOpens->m_failure.reset();
        }
        return picture;
    } catch (const forms::Error& e) {
        QString message = QStringLiteral("Cannot open \"%1\": %2").arg(path, e.description);
        if (m_holdingOpens != nullptr) {
            m_holdingOpens->m_failure = std::move(message);
        } else {
            forms::MsgBox(message);
        }
        return std::nullopt;
    }
}

FrmVodE::HeldOpens::HeldOpens(FrmVodE& window) : m_window(window) {}

void FrmVodE::HeldOpens::run(const std::function<void()>& opens) {
    // This hold takes the opens until `opens` returns or throws; then the hold it stood
    // in for (if any) takes them again.
    struct Holding {
        FrmVodE& window;
        HeldOpens* outer;
        ~Holding() { window.m_holdingOpens = outer; }
    } holding{m_window, std::exchange(m_window.m_holdingOpens, this)};
    opens();
}

void FrmVodE::HeldOpens::tell() {
    if (!m_failure) {
        return;
    }
    const QString message = *std::exchange(m_failure, std::nullopt);
    forms::MsgBox(message);
}

} // namespace app
