#pragma once

// List box and combo box. Assigning ListIndex or Selected(i) = true raises Click at once
// (also when the entry was already selected); a combo box's Text raises Change when it
// changes.

#include "forms/control.h"

#include <QStringList>

namespace forms {

// Entries shared by the list-like controls: texts with a 32-bit item value each.
class ListControl : public Control {
public:
    std::int32_t ListCount() const { return static_cast<std::int32_t>(m_items.size()); }
    // The text of entry i; "" beyond the end; below -1 raises 381.
    virtual QString List(std::int32_t i) const;
    void setList(std::int32_t i, const QString& text);
    std::int32_t ListIndex() const { return m_listIndex; }
    // -1..ListCount-1, else 380. Raises Click.
    virtual void setListIndex(std::int32_t i);
    std::int32_t ItemData(std::int32_t i) const;
    void setItemData(std::int32_t i, std::int32_t v);
    std::int32_t NewIndex() const { return m_newIndex; }
    std::int32_t TopIndex() const { return m_topIndex; }
    void setTopIndex(std::int32_t i);
    bool Sorted() const { return m_sorted; }
    void setSorted(bool s) { m_sorted = s; }

    // Adds at the end (or in order when Sorted), or before entry index.
    void AddItem(const QString& text, std::int32_t index = -1);
    // Out of range raises 5.
    void RemoveItem(std::int32_t index);
    void Clear();

    void updateWidget() const override;

    // The user picked row i (ignored outside the entries): as assigning ListIndex.
    void userSelected(std::int32_t i);

protected:
    ListControl(Container& container, QString name, std::int16_t index, QWidget* widget);
    // Replaces all entries without events; the selection becomes -1.
    void setItems(const QStringList& items);
    // Records that the widget no longer shows the entries or the selection. The entries
    // here stay the truth; the widget follows once per event-loop turn while it is
    // visible, when it is shown, or when it is asked for, so filling a list entry by
    // entry costs one widget update, and a hidden list none.
    void widgetChanged();
    // Makes the widget show the entries and the selection (whatever it showed before).
    virtual void syncWidget() const = 0;
    const QStringList& items() const { return m_items; }
    void setListIndexSilently(std::int32_t i) { m_listIndex = i; }
    void checkIndex(std::int32_t i) const;
    // Selection of entry i for the lists that offer it (single selection: true selects
    // it and raises Click, false clears the selection when it is i). Out of range
    // raises 381.
    bool Selected(std::int32_t i) const;
    void setSelected(std::int32_t i, bool v);

    QStringList m_items;
    std::vector<std::int32_t> m_itemData;
    std::int32_t m_listIndex = -1;
    std::int32_t m_newIndex = -1;
    std::int32_t m_topIndex = 0;
    bool m_sorted = false;

private:
    mutable bool m_widgetStale = false;
    bool m_updateQueued = false;
};

class ListBox : public ListControl {
public:
    ListBox(Container& container, QString name, std::int16_t index = -1);
    using ListControl::Selected;
    using ListControl::setSelected;
    // The selected entry's text; setting a text that equals an entry selects it (Click).
    QString Text() const;
    void setText(const QString& text);

protected:
    void syncWidget() const override;
};

// The editable text holds one line: a line break in a text that code sets or the user
// pastes becomes a blank.
class ComboBox : public ListControl {
public:
    // Style 0 drop-down combo (editable), 2 drop-down list.
    ComboBox(Container& container, QString name, std::int16_t index = -1);
    std::int16_t Style() const { return m_style; }
    void setStyle(std::int16_t s);
    const QString& Text() const { return m_text; }
    // Raises Change when the text changes; an entry equal to the text becomes selected.
    void setText(const QString& text);
    // Raises Click; the text becomes the entry's.
    void setListIndex(std::int32_t i) override;
    // True while Change runs for a keystroke of the user's, whose entry the user has not
    // taken yet; false while it runs for a text that code set.
    bool typing() const { return m_typing; }

    // Every change of the text, the user's keystrokes included.
    Event Change;
    // The user took the typed text: Enter in the box, or the keyboard focus left the box
    // for another control (its own list opening and another window taking the focus
    // leave the entry open).
    Event EditDone;

    // The user typed: the text as the widget holds it now.
    void userEdited(const QString& text);
    // The user pressed Enter in the box or moved the focus to another control.
    void userEditDone();

protected:
    void syncWidget() const override;

private:
    void changeText(const QString& text, bool typed);
    QString m_text;
    std::int16_t m_style = 0;
    bool m_typing = false;
};

} // namespace forms
