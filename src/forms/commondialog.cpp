/*
 * Shows the open-file and colour dialogs through the dialog service and keeps what the user chose
 * in this control's properties. Both dialogs follow one pattern: on cancel nothing changes, and an
 * error is raised only when CancelError is set.
 */
#include "forms/commondialog.h"

#include "forms/services.h"

#include <QFileInfo>

namespace forms {

CommonDialog::CommonDialog(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, nullptr) {}

// Only the last path component is kept, so "dir/sub/a.txt" gives "a.txt" and an empty FileName
// gives an empty title.
QString CommonDialog::FileTitle() const {
    return QFileInfo(m_fileName).fileName();
}

void CommonDialog::ShowOpen() {
    OpenFileRequest request;
    request.title = m_dialogTitle;
    request.filter = m_filter;
    request.filterIndex = m_filterIndex;
    request.initDir = m_initDir;
    request.fileName = m_fileName;
    request.flags = m_flags;
    const std::optional<QString> chosen = services().dialogs->showOpen(request);
    if (!chosen) {
        if (m_cancelError) {
            raise(err::cancelSelected, Name());
        }
        return;
    }
    m_fileName = *chosen;
}

void CommonDialog::ShowColor() {
    const std::optional<std::uint32_t> chosen = services().dialogs->showColor(m_color, m_flags);
    if (!chosen) {
        if (m_cancelError) {
            raise(err::cancelSelected, Name());
        }
        return;
    }
    m_color = *chosen;
}

} // namespace forms
