// The list widgets follow the entries held by their controls: once the event loop has
// run for a shown list, as soon as a hidden one is shown, and whenever the widget is
// asked for.

#include "forms/forms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The list covers 3000 x 4500 twips at the form's left, and the combo sits to its right at the
// same top.
struct ListForm : forms::Form {
    ListForm() : forms::Form("FrmLists") {
        setScaleMode(3);
        setClientSizeTwips(6000, 6000);
        list.setGeometryTwips(0, 0, 3000, 4500);
        combo.setGeometryTwips(3000, 0, 2000, 300);
    }
    // Found by name, not through the control, which would bring it up to date first.
    QListWidget* shownList() { return widget()->findChild<QListWidget*>("List1"); }
    QComboBox* shownCombo() { return widget()->findChild<QComboBox*>("Combo1"); }

    forms::ListBox list{*this, "List1"};
    forms::ComboBox combo{*this, "Combo1"};
};

// Reads the entries as the control holds them, for comparison with what the widget shows.
QStringList entries(const forms::ListControl& list) {
    QStringList r;
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        r << list.List(i);
    }
    return r;
}

// Reads the rows the widget shows, which can lag behind the control until it syncs.
QStringList rows(const QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i) {
        r << list->item(i)->text();
    }
    return r;
}

// The row shown selected, -1 for none.
int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // More than one selected row gives -2, which fails any comparison with -1 or a valid index.
    return selected.size() == 1 ? list->row(selected.front()) : selected.isEmpty() ? -1 : -2;
}

// One pass of the event loop is enough for a shown list to take on pending changes.
void runEventLoop() {
    QCoreApplication::processEvents();
}

// 3000 single additions before the loop runs all appear in order, with nothing selected. Adding
// after the last entry is selected keeps that selection at row 2999.
TEST(ListWidgetTest, AListFilledEntryByEntryShowsEveryEntryInOrder) {
    ListForm f;
    f.Show();
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        expected << QStringLiteral("entry %1").arg(i);
        f.list.AddItem(expected.back());
    }
    runEventLoop();
    QListWidget* shown = f.shownList();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(rows(shown), expected);
    EXPECT_EQ(selectedRow(shown), -1);
    EXPECT_EQ(f.list.ListIndex(), -1);

    f.list.setListIndex(2999);
    f.list.AddItem(QStringLiteral("last"));
    runEventLoop();
    expected << QStringLiteral("last");
    EXPECT_EQ(rows(shown), expected);
    EXPECT_EQ(selectedRow(shown), 2999);
}

TEST(ListWidgetTest, EditsShowInTheWidgetAsTheEntriesAre) {
    struct Case {
        const char* what;
        std::function<void(forms::ListBox&)> edit;
        QStringList entries;
        int listIndex;
    };
    // Every case starts from entries a..e with nothing selected. Inserting at 0 moves the
    // selection from 2 to 3. Removing the selected entry leaves ListIndex at -1.
    const Case cases[] = {
        {"added at the end",
         [](forms::ListBox& l) {
             l.AddItem("f");
             l.AddItem("g");
         },
         {"a", "b", "c", "d", "e", "f", "g"},
         -1},
        {"added at the top",
         [](forms::ListBox& l) { l.AddItem("z", 0); },
         {"z", "a", "b", "c", "d", "e"},
         -1},
        {"removed in the middle",
         [](forms::ListBox& l) { l.RemoveItem(2); },
         {"a", "b", "d", "e"},
         -1},
        {"removed at the end",
         [](forms::ListBox& l) { l.RemoveItem(4); },
         {"a", "b", "c", "d"},
         -1},
        {"renamed", [](forms::ListBox& l) { l.setList(3, "D"); }, {"a", "b", "c", "D", "e"}, -1},
        {"cleared and filled again",
         [](forms::ListBox& l) {
             l.Clear();
             l.AddItem("a");
             l.AddItem("x");
         },
         {"a", "x"},
         -1},
        {"selected, then added above",
         [](forms::ListBox& l) {
             l.setListIndex(2);
             l.AddItem("y", 0);
         },
         {"y", "a", "b", "c", "d", "e"},
         3},
        {"selected, then removed",
         [](forms::ListBox& l) {
             l.setListIndex(4);
             l.RemoveItem(4);
         },
         {"a", "b", "c", "d"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh form for each case keeps the edits of one case out of the next.
        ListForm f;
        f.Show();
        for (const char* e : {"a", "b", "c", "d", "e"}) {
            f.list.AddItem(e);
        }
        runEventLoop();
        // Checks the starting rows first, so a later mismatch points at the edit.
        ASSERT_EQ(rows(f.shownList()), (QStringList{"a", "b", "c", "d", "e"}));
        c.edit(f.list);
        runEventLoop();
        EXPECT_EQ(entries(f.list), c.entries);
        EXPECT_EQ(f.list.ListIndex(), c.listIndex);
        EXPECT_EQ(rows(f.shownList()), c.entries);
        EXPECT_EQ(selectedRow(f.shownList()), c.listIndex);
    }
}

TEST(ListWidgetTest, AHiddenListIsShownRightWhenItAppears) {
    ListForm f;
    for (const char* e : {"one", "two", "three"}) {
        f.list.AddItem(e);
    }
    f.list.setListIndex(1);
    runEventLoop();
    // Nobody sees it yet, so nothing is put into the widget.
    EXPECT_EQ(f.shownList()->count(), 0);
    f.Show();
    // Show fills the widget at once, with its selection, without the event loop.
    EXPECT_EQ(rows(f.shownList()), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(selectedRow(f.shownList()), 1);

    // Hidden again: asking for the widget brings it up to date.
    f.list.setVisible(false);
    f.list.AddItem("four");
    runEventLoop();
    // Calling the control's widget() brings a hidden list up to date before returning it.
    auto* asked = qobject_cast<QListWidget*>(f.list.widget());
    ASSERT_EQ(asked, f.shownList());
    EXPECT_EQ(rows(asked), (QStringList{"one", "two", "three", "four"}));
    f.list.RemoveItem(0);
    // Making the list visible again syncs it at once, which takes in the removal made while it was
    // hidden.
    f.list.setVisible(true);
    EXPECT_EQ(rows(f.shownList()), (QStringList{"two", "three", "four"}));
}

// Click reads Text, the selected entry's text. Moving the current row selects and clicks; clicking
// the row that is already selected clicks again, hence "7" twice.
TEST(ListWidgetTest, OnlyTheUsersPickSelectsAnEntry) {
    ListForm f;
    f.Show();
    for (int i = 0; i < 10; ++i) {
        f.list.AddItem(QString::number(i));
    }
    std::vector<QString> clicked;
    f.list.Click = [&] { clicked.push_back(f.list.Text()); };
    runEventLoop();
    QListWidget* shown = f.shownList();
    // The view moves its cursor to the first row when it gets the focus; that selects
    // nothing.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(shown, &focus);
    // Focus can move the view's current row, but ListIndex stays -1 and no Click is raised.
    EXPECT_EQ(f.list.ListIndex(), -1);
    EXPECT_TRUE(clicked.empty());
    // Picking a row (keys or mouse) selects it; clicking the selected row again clicks.
    shown->setCurrentRow(7);
    emit shown->itemClicked(shown->item(7));
    shown->setCurrentRow(3);
    EXPECT_EQ(clicked, (std::vector<QString>{"7", "7", "3"}));
    EXPECT_EQ(f.list.ListIndex(), 3);
}

TEST(ListWidgetTest, AComboShowsItsEntriesAndText) {
    ListForm f;
    f.Show();
    for (const char* e : {"*.jpg", "*.gif", "*.bmp"}) {
        f.combo.AddItem(e);
    }
    // The combo's text can be a value that is in none of its entries.
    f.combo.setText("*.png");
    runEventLoop();
    QComboBox* shown = f.shownCombo();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->count(), 3);
    EXPECT_EQ(shown->itemText(2), "*.bmp");
    EXPECT_EQ(shown->currentText(), "*.png");
    f.combo.setListIndex(1);
    runEventLoop();
    EXPECT_EQ(shown->currentText(), "*.gif");
    EXPECT_EQ(shown->currentIndex(), 1);

    // The user's typing keeps the cursor where the user put it.
    shown->lineEdit()->setCursorPosition(2);
    // Reports the user's edit with the text that is already shown, then checks that the update
    // from the event loop leaves the cursor at 2.
    f.combo.userEdited(shown->currentText());
    runEventLoop();
    EXPECT_EQ(shown->lineEdit()->cursorPosition(), 2);
}

} // namespace
