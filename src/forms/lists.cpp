/*
 * Keeps each list's entries, item values and selection in the control as the truth and pushes them
 * to the Qt widget later. Every mutator ends in widgetChanged, which queues at most one update per
 * event-loop turn; updateWidget then runs the subclass's syncWidget with the widget's signals
 * blocked, so that push never comes back as a user pick. Real picks arrive from widget signals
 * through userSelected, which goes through setListIndex and raises Click. The combo box also holds
 * its own text: typing goes through changeText and raises Change, while Enter or the focus leaving
 * raises EditDone.
 */
#include "forms/lists.h"

#include "forms/bridge_p.h"
#include "forms/lists_p.h"
#include "forms/single_line_p.h"
#include "forms/sunken_edge_p.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

namespace forms {

namespace err {
inline constexpr int invalidArrayIndex = 381;
}

namespace detail {

// Keeps the longest run of leading rows that already match, removes the rows after it and appends
// the rest. For example, shown a,b,c and wanted a,b,d,e gives same=2, removes one row at 2 and
// appends d,e. When not even the first row matches, the whole list is cleared instead.
void showRows(QListWidget* list, const QStringList& rows) {
    const int shown = list->count();
    const int common = static_cast<int>(std::min<qsizetype>(shown, rows.size()));
    int same = 0;
    while (same < common && list->item(same)->text() == rows[same]) {
        ++same;
    }
    if (same == 0 && shown > 0) {
        list->clear();
    } else if (shown > same) {
        list->model()->removeRows(same, shown - same);
    }
    if (same < rows.size()) {
        list->addItems(same == 0 ? rows : rows.mid(same));
    }
}

// The connections use the list as their context, so they end with the widget. The control is
// captured by reference and must outlive the widget.
void followUserPicks(ListControl& control, QListWidget* list) {
    // The mouse makes its row current before it selects it: a current row that is not
    // selected yet is the view's own move, or a mouse pick that itemClicked reports.
    QObject::connect(list, &QListWidget::currentRowChanged, list, qtSlot([&control, list](int row) {
                         const QListWidgetItem* item = list->item(row);
                         if (row != control.ListIndex() && item && item->isSelected()) {
                             control.userSelected(row);
                         }
                     }));
    // A click reports every pick, including one on the row that is already current; through
    // setListIndex that raises Click again.
    QObject::connect(
        list, &QListWidget::itemClicked, list,
        qtSlot([&control, list](QListWidgetItem* item) { control.userSelected(list->row(item)); }));
}

// The view's selection is cleared as well when nothing is selected, so no row stays highlighted.
void showRowsAndSelection(QListWidget* list, const QStringList& rows, int selected) {
    showRows(list, rows);
    list->setCurrentRow(selected);
    if (selected < 0) {
        list->clearSelection();
    }
}

} // namespace detail

ListControl::ListControl(Container& container, QString name, std::int16_t index, QWidget* widget)
    : Control(container, std::move(name), index, widget) {}

void ListControl::widgetChanged() {
    m_widgetStale = true;
    // While a call is queued, more changes only mark the widget stale, so filling a list entry by
    // entry costs one update. Without a widget, nothing is queued.
    if (m_updateQueued || !m_widget) {
        return;
    }
    m_updateQueued = true;
    // The widget is the context: a widget deleted with its control drops the call.
    QMetaObject::invokeMethod(m_widget.data(), qtSlot([this] {
                                  m_updateQueued = false;
                                  // A hidden widget waits until it is shown: nobody sees it
                                  // meanwhile.
                                  if (m_widget && m_widget->isVisible()) {
                                      updateWidget();
                                  }
                              }),
                              Qt::QueuedConnection);
}

// m_widgetStale is mutable so this const method can clear it. It is cleared before syncing, so a
// second call does nothing.
void ListControl::updateWidget() const {
    if (!m_widgetStale || !m_widget) {
        return;
    }
    m_widgetStale = false;
    syncWidget();
}

void ListControl::checkIndex(std::int32_t i) const {
    if (i < 0 || i >= ListCount()) {
        raise(err::invalidArrayIndex, Name(), QStringLiteral("Invalid property array index"));
    }
}

QString ListControl::List(std::int32_t i) const {
    // -1 (no selection) is allowed and gives an empty text, like any index past the end.
    if (i < -1) {
        raise(err::invalidArrayIndex, Name(), QStringLiteral("Invalid property array index"));
    }
    if (i < 0 || i >= ListCount()) {
        return QString();
    }
    return m_items[i];
}

void ListControl::setList(std::int32_t i, const QString& text) {
    checkIndex(i);
    m_items[i] = text;
    widgetChanged();
}

void ListControl::setListIndex(std::int32_t i) {
    if (i < -1 || i >= ListCount()) {
        raise(err::invalidPropertyValue, Name());
    }
    const bool changed = i != m_listIndex;
    m_listIndex = i;
    widgetChanged();
    // Selecting an entry raises Click even when it was already selected; -1 raises Click only when
    // it cleared a selection. For example, 2→2 fires, -1→-1 does not.
    if (i >= 0 || changed) {
        fire(Click);
    }
}

std::int32_t ListControl::ItemData(std::int32_t i) const {
    checkIndex(i);
    return m_itemData[i];
}

void ListControl::setItemData(std::int32_t i, std::int32_t v) {
    checkIndex(i);
    m_itemData[i] = v;
}

void ListControl::setTopIndex(std::int32_t i) {
    // On an empty list 0 is still accepted; otherwise the index must name an entry.
    if (i < 0 || (i >= ListCount() && ListCount() > 0)) {
        raise(err::invalidPropertyValue, Name());
    }
    m_topIndex = i;
    widgetChanged();
}

void ListControl::AddItem(const QString& text, std::int32_t index) {
    // index may equal ListCount, which appends.
    if (index < -1 || index > ListCount()) {
        raise(err::invalidCall, Name());
    }
    std::int32_t at = index;
    if (at == -1) {
        at = ListCount();
        // Sorted insertion applies only with index -1. It goes after the last entry not greater
        // than the text, ignoring case, so equal texts keep their order: "apple","Cherry" plus
        // "banana" gives at=1.
        if (m_sorted) {
            at = 0;
            while (at < ListCount() &&
                   QString::compare(m_items[at], text, Qt::CaseInsensitive) <= 0) {
                ++at;
            }
        }
    }
    m_items.insert(at, text);
    m_itemData.insert(m_itemData.begin() + at, 0);
    // Shifting the selection keeps the same entry selected; -1 stays -1 because at is never
    // negative.
    if (m_listIndex >= at) {
        ++m_listIndex;
    }
    m_newIndex = at;
    widgetChanged();
}

void ListControl::RemoveItem(std::int32_t index) {
    if (index < 0 || index >= ListCount()) {
        raise(err::invalidCall, Name());
    }
    m_items.removeAt(index);
    m_itemData.erase(m_itemData.begin() + index);
    // Removing the selected entry clears the selection without raising Click.
    if (m_listIndex == index) {
        m_listIndex = -1;
    } else if (m_listIndex > index) {
        --m_listIndex;
    }
    widgetChanged();
}

// Resets without raising any event, even when an entry was selected.
void ListControl::Clear() {
    m_items.clear();
    m_itemData.clear();
    m_listIndex = -1;
    m_newIndex = -1;
    m_topIndex = 0;
    widgetChanged();
}

void ListControl::setItems(const QStringList& items) {
    m_items = items;
    m_itemData.assign(static_cast<size_t>(items.size()), 0);
    m_listIndex = -1;
    m_newIndex = -1;
    m_topIndex = 0;
    widgetChanged();
}

// ---- list box --------------------------------------------------------------

ListBox::ListBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new detail::ListWidget(this)) {
    // Single selection matches Selected and ListIndex, which know one selected entry at most.
    auto* list = static_cast<QListWidget*>(m_widget.data());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    detail::followUserPicks(*this, list);
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
}

bool ListControl::Selected(std::int32_t i) const {
    checkIndex(i);
    return i == m_listIndex;
}

void ListControl::setSelected(std::int32_t i, bool v) {
    checkIndex(i);
    if (v) {
        setListIndex(i);
    } else if (m_listIndex == i) {
        m_listIndex = -1;
        widgetChanged();
    }
}

QString ListBox::Text() const {
    return m_listIndex >= 0 ? m_items[m_listIndex] : QString();
}

void ListBox::setText(const QString& text) {
    // The first entry that matches, ignoring case, is selected. A text that matches nothing leaves
    // the selection unchanged and raises no error.
    for (std::int32_t i = 0; i < ListCount(); ++i) {
        if (QString::compare(m_items[i], text, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    }
}

void ListControl::userSelected(std::int32_t i) {
    // Rows outside the entries, such as -1 from the widget, are dropped.
    if (i >= 0 && i < ListCount()) {
        setListIndex(i);
    }
}

void ListBox::syncWidget() const {
    auto* list = static_cast<QListWidget*>(m_widget.data());
    if (!list) {
        return;
    }
    // Blocking keeps setCurrentRow's signals from calling userSelected for a change the control
    // made itself.
    QSignalBlocker block(list);
    detail::showRowsAndSelection(list, m_items, m_listIndex);
}

// ---- combo box -------------------------------------------------------------

namespace {

// The combo box's widget. The keyboard focus leaving it for another control takes the
// typed text.
class ComboWidget final : public detail::SunkenEdge<detail::Bridge<QComboBox>> {
public:
    explicit ComboWidget(ComboBox* combo) : SunkenEdge(combo) {}

protected:
    void focusOutEvent(QFocusEvent* e) override {
        SunkenEdge::focusOutEvent(e);
        // A popup (the box's own list above all) only borrows the focus, and another
        // window taking it leaves the box as it is in this one.
        if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason ||
            QApplication::activePopupWidget()) {
            return;
        }
        // m_target is checked because the widget may outlive its control.
        fromQt([&] {
            if (m_target) {
                static_cast<ComboBox*>(m_target)->userEditDone();
            }
        });
    }
};

// The edit field of an editable combo box reports the user's typing and Enter, and keeps
// one line.
void followEdits(ComboBox& control, QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    // A drop-down list (style 2) is not editable and has no edit field.
    if (!edit) {
        return;
    }
    detail::keepOneLine(edit);
    QObject::connect(edit, &QLineEdit::textEdited, combo,
                     qtSlot([&control](const QString& t) { control.userEdited(t); }));
    QObject::connect(edit, &QLineEdit::returnPressed, combo,
                     qtSlot([&control] { control.userEditDone(); }));
}

} // namespace

ComboBox::ComboBox(Container& container, QString name, std::int16_t index)
    : ListControl(container, std::move(name), index, new ComboWidget(this)) {
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    combo->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the widget's entries, which must match
    // m_items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // activated reports picks made in the widget, so changes the control makes are not sent back.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                     qtSlot([this](int row) { userSelected(row); }));
    followEdits(*this, combo);
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
}

void ComboBox::setStyle(std::int16_t s) {
    m_style = s;
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    if (combo) {
        QSignalBlocker block(combo);
        const QLineEdit* before = combo->lineEdit();
        // Making the box editable again gives it a new edit field, which needs its connections and
        // its one-line rule again.
        combo->setEditable(s != 2);
        // A new edit field is followed once; the one it had already is.
        if (combo->lineEdit() != before) {
            followEdits(*this, combo);
        }
    }
    widgetChanged();
}

void ComboBox::setText(const QString& text) {
    if (m_style == 2) {
        // A drop-down list only takes the text of one of its entries.
        for (std::int32_t i = 0; i < ListCount(); ++i) {
            if (QString::compare(m_items[i], text, Qt::CaseInsensitive) == 0) {
                setListIndex(i);
                return;
            }
        }
        raise(err::invalidPropertyValue, Name(), QStringLiteral("'Text' property is read-only"));
    }
    // Line breaks become blanks before the text is compared and stored.
    changeText(detail::oneLine(text), false);
}

void ComboBox::changeText(const QString& text, bool typed) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // Selection follows an exact, case-sensitive match, or becomes -1, and raises no Click. Change
    // is raised only when the text really differs.
    m_listIndex = static_cast<std::int32_t>(m_items.indexOf(text));
    widgetChanged();
    // Only this Change is the keystroke's: a text that its handler sets is code's.
    const QScopedValueRollback typing(m_typing, typed);
    fire(Change);
}

void ComboBox::setListIndex(std::int32_t i) {
    if (i < -1 || i >= ListCount()) {
        raise(err::invalidPropertyValue, Name());
    }
    const bool changed = i != m_listIndex;
    m_listIndex = i;
    if (i >= 0) {
        m_text = m_items[i];
    } else if (m_style == 2) {
        m_text.clear();
    }
    widgetChanged();
    if (i >= 0 || changed) {
        fire(Click);
    }
}

void ComboBox::userEdited(const QString& text) {
    changeText(detail::oneLine(text), true);
}

void ComboBox::userEditDone() {
    fire(EditDone);
}

void ComboBox::syncWidget() const {
    auto* combo = static_cast<QComboBox*>(m_widget.data());
    if (!combo) {
        return;
    }
    QSignalBlocker block(combo);
    // The widget's entries are rebuilt only when any text or the count differs.
    bool same = combo->count() == ListCount();
    for (int i = 0; same && i < combo->count(); ++i) {
        same = combo->itemText(i) == m_items[i];
    }
    if (!same) {
        combo->clear();
        combo->addItems(m_items);
    }
    // Selecting no entry empties the edit field, and setting a text moves the cursor to its
    // end: the text is set only when it differs, and the user's cursor comes back when the
    // field shows again the text it held.
    QLineEdit* edit = combo->lineEdit();
    const QString shown = edit ? edit->text() : QString();
    const int cursor = edit ? edit->cursorPosition() : 0;
    combo->setCurrentIndex(m_listIndex);
    if (edit && edit->text() != m_text) {
        QSignalBlocker blockEdit(edit);
        combo->setEditText(m_text);
        if (m_text == shown) {
            edit->setCursorPosition(cursor);
        }
    }
}

} // namespace forms
