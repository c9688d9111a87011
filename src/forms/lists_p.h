#pragma once

// Widget updates shared by the list controls.

#include <QStringList>

class QListWidget;

namespace forms::detail {

// Makes the rows of a list widget read `rows`. Rows that already match from the top are
// kept, so entries added at the end only add their own rows.
void showRows(QListWidget* list, const QStringList& rows);

// showRows, then the current row: `selected`, or none when it is -1.
void showRowsAndSelection(QListWidget* list, const QStringList& rows, int selected);

} // namespace forms::detail
