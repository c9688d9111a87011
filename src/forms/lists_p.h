#pragma once

// Widget updates and user picks shared by the list controls.

#include <QStringList>

class QListWidget;

namespace forms {
class ListControl;
}

namespace forms::detail {

// A row the user picks, with the keys or the mouse, selects that entry (Click); clicking
// the selected row again clicks again. The view's own cursor move (to the first row when
// it gets the focus) selects nothing.
void followUserPicks(ListControl& control, QListWidget* list);

// Makes the rows of a list widget read `rows`. Rows that already match from the top are
// kept, so entries added at the end only add their own rows.
void showRows(QListWidget* list, const QStringList& rows);

// showRows, then the current row: `selected`, or none when it is -1.
void showRowsAndSelection(QListWidget* list, const QStringList& rows, int selected);

} // namespace forms::detail
