#pragma once

// The common dialog control: open-file and colour dialogs through the dialog service.
// With CancelError set, a cancelled dialog raises error 32755 ("Cancel was selected.").

#include "forms/control.h"

namespace forms {

class CommonDialog : public Control {
public:
    CommonDialog(Container& container, QString name, std::int16_t index = -1);

    bool CancelError() const { return m_cancelError; }
    void setCancelError(bool v) { m_cancelError = v; }
    // The last colour chosen in any colour dialog of this control; 0 before the first.
    Color ColorValue() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    std::int32_t Flags() const { return m_flags; }
    void setFlags(std::int32_t f) { m_flags = f; }
    const QString& FileName() const { return m_fileName; }
    void setFileName(const QString& f) { m_fileName = f; }
    // The bare name of FileName.
    QString FileTitle() const;
    const QString& Filter() const { return m_filter; }
    void setFilter(const QString& f) { m_filter = f; }
    std::int16_t FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(std::int16_t i) { m_filterIndex = i; }
    const QString& InitDir() const { return m_initDir; }
    void setInitDir(const QString& d) { m_initDir = d; }
    const QString& DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString& t) { m_dialogTitle = t; }

    // On a choice FileName becomes the chosen path; on cancel nothing changes and, with
    // CancelError, 32755 is raised.
    void ShowOpen();
    // On a choice Color becomes the chosen colour; cancel as ShowOpen.
    void ShowColor();

    void setVisible(bool) override {}

private:
    bool m_cancelError = false;
    Color m_color = 0;
    std::int32_t m_flags = 0;
    QString m_fileName;
    QString m_filter;
    std::int16_t m_filterIndex = 1;
    QString m_initDir;
    QString m_dialogTitle;
};

} // namespace forms
