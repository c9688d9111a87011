// What the user types into a text box and into a combo box's edit field, sent to their
// widgets as the window system's key events.

#include "forms/forms.h"
#include "user_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A form with a text box, a combo box whose list holds "*.jpg" and "*.gif", and a button that a
// test gives the focus to when it moves the focus off the combo.
struct TypingForm : forms::Form {
    TypingForm() : forms::Form("FrmTyping") {
        setScaleMode(3);
        setClientSizeTwips(6000, 3000);
        text.setGeometryTwips(0, 0, 3000, 300);
        combo.setGeometryTwips(0, 450, 3000, 300);
        button.setGeometryTwips(0, 900, 1500, 400);
        combo.AddItem("*.jpg");
        combo.AddItem("*.gif");
    }
    forms::TextBox text{*this, "Text1"};
    forms::ComboBox combo{*this, "Combo1"};
    forms::CommandButton button{*this, "Command1"};
};

// A single-line box of either kind: where its keys go, its edit field and its text.
struct Box {
    const char* kind;
    // For the text box this and edit are the same QLineEdit. For the combo, keys go to the
    // QComboBox and edit is its inner field, so the tests check both the widget text the user sees
    // and the form's own value.
    QWidget* keys;
    QLineEdit* edit;
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
};

// The lambdas capture f by reference, so the returned boxes are usable only while that form lives.
std::vector<Box> boxesOf(TypingForm& f) {
    auto* combo = qobject_cast<QComboBox*>(f.combo.widget());
    auto* edit = qobject_cast<QLineEdit*>(f.text.widget());
    return {
        {"text box", edit, edit, [&f] { return f.text.Text(); },
         [&f](const QString& t) { f.text.setText(t); }},
        {"combo box", combo, combo->lineEdit(), [&f] { return f.combo.Text(); },
         [&f](const QString& t) { f.combo.setText(t); }},
    };
}

// Used with none_of so that no Change handler run during a paste sees a line break, not even part
// way through.
bool holdsLineBreak(const QString& s) {
    return s.contains(u'\n') || s.contains(u'\r');
}

TEST(TypingTest, APastedLineBreakBecomesTheBlankTheBoxShows) {
    // Pasted text and what the box shows for it. A CR LF pair becomes one blank ("a\r\nb" gives "a
    // b"), two LFs give two blanks, and the Unicode line and paragraph separators become blanks
    // too. A tab stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"line1\nline2", "line1 line2"},
        {"a\r\nb", "a b"},
        {"a\rb", "a b"},
        {"a\n\nb", "a  b"},
        {"end\r\n", "end "},
        {QStringLiteral("x\u2028y\u2029z"), "x y z"},
        {"a\tb", "a\tb"},
    };
    TypingForm f;
    f.Show();
    std::vector<QString> changes;
    f.text.Change = [&] { changes.push_back(f.text.Text()); };
    f.combo.Change = [&] { changes.push_back(f.combo.Text()); };
    for (const Box& box : boxesOf(f)) {
        for (const auto& [pasted, shown] : cases) {
            SCOPED_TRACE(std::string(box.kind) + ": " + shown.toStdString());
            // The cursor goes between the brackets, so "line1\nline2" must give "[line1 line2]"
            // with the cursor at 1 + 11 = 12.
            box.setText("[]");
            // Lets the widget take up the new text before the cursor is placed in it.
            QCoreApplication::processEvents();
            box.edit->setCursorPosition(1);
            // Cleared after setText, so only the Change runs caused by the paste are checked.
            changes.clear();
            formsTest::paste(box.keys, pasted);
            const QString expected = "[" + shown + "]";
            EXPECT_EQ(box.text().toStdString(), expected.toStdString());
            EXPECT_EQ(box.edit->text().toStdString(), expected.toStdString());
            // The cursor stays after what was pasted, so the user types on there.
            EXPECT_EQ(box.edit->cursorPosition(), 1 + shown.size());
            ASSERT_FALSE(changes.empty());
            EXPECT_TRUE(std::none_of(changes.begin(), changes.end(), holdsLineBreak));
        }
    }
}

TEST(TypingTest, KeysTypedInsideTheTextGoWhereTheUserPutTheCursor) {
    TypingForm f;
    f.Show();
    // "*.jpg" is an entry of the combo box's list, "*.jpgs" none.
    for (const char* start : {"*.jpg", "*.jpgs"}) {
        // Both starting texts are tried, so a match with a list entry must not move where the
        // typed keys land.
        for (const Box& box : boxesOf(f)) {
            SCOPED_TRACE(std::string(box.kind) + ": " + start);
            box.setText(start);
            QCoreApplication::processEvents();
            box.edit->setCursorPosition(2);
            formsTest::typeText(box.keys, "xy");
            // Example: start "*.jpgs" with the cursor after "*." gives "*.xyjpgs", with the cursor
            // at 4.
            EXPECT_EQ(box.text().toStdString(), "*.xy" + std::string(start + 2));
            EXPECT_EQ(box.edit->text(), box.text());
            EXPECT_EQ(box.edit->cursorPosition(), 4);
        }
    }
}

TEST(TypingTest, ATextSetByCodeKeepsOneLineUnlessTheBoxIsMultiLine) {
    TypingForm f;
    f.Show();
    for (const Box& box : boxesOf(f)) {
        SCOPED_TRACE(box.kind);
        // Set by code in a one-line box, "a\r\nb\nc" turns into "a b c", both in the form's value
        // and in the widget once the events are processed.
        box.setText("a\r\nb\nc");
        EXPECT_EQ(box.text().toStdString(), "a b c");
        QCoreApplication::processEvents();
        EXPECT_EQ(box.edit->text().toStdString(), "a b c");
    }
    // A multi-line box keeps the CR LF. Once it is single-line again, pasting over the text
    // flattens it again.
    f.text.setMultiLine(true);
    f.text.setText("a\r\nb");
    EXPECT_EQ(f.text.Text().toStdString(), "a\r\nb");
    f.text.setMultiLine(false);
    formsTest::pasteOver(f.text.widget(), "c\nd");
    EXPECT_EQ(f.text.Text().toStdString(), "c d");
}

TEST(TypingTest, AComboTellsItsChangeHandlerWhichChangesAreKeystrokes) {
    TypingForm f;
    std::vector<std::pair<std::string, bool>> changes;
    // Records each Change together with typing(). The setText made inside the handler for "ab"
    // shows that a change made by code during a keystroke is reported as not typing.
    f.combo.Change = [&] {
        changes.emplace_back(f.combo.Text().toStdString(), f.combo.typing());
        if (f.combo.Text() == "ab") {
            f.combo.setText("ab!");
        }
    };
    auto* combo = qobject_cast<QComboBox*>(f.combo.widget());
    formsTest::typeText(combo, "ab");
    f.combo.setText("x");
    const std::vector<std::pair<std::string, bool>> expected = {
        {"a", true}, {"ab", true}, {"ab!", false}, {"x", false}};
    EXPECT_EQ(changes, expected);
    EXPECT_FALSE(f.combo.typing());
}

TEST(TypingTest, EnterOrTheFocusLeavingTheComboTakesTheTypedText) {
    TypingForm f;
    f.Show();
    // The window is made active so that setFocus gives the combo real focus, which the ASSERT
    // below checks.
    QApplication::setActiveWindow(f.widget());
    int done = 0;
    f.combo.EditDone = [&] { ++done; };
    auto* combo = qobject_cast<QComboBox*>(f.combo.widget());
    combo->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(combo->hasFocus());

    // Typing alone does not run EditDone. Return and Enter each run it once, and a Tab move of the
    // focus to the button runs it a third time.
    formsTest::typeText(combo, "a");
    EXPECT_EQ(done, 0);
    formsTest::pressKey(combo, Qt::Key_Return);
    EXPECT_EQ(done, 1);
    formsTest::pressKey(combo, Qt::Key_Enter);
    EXPECT_EQ(done, 2);
    f.button.widget()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(done, 3);

    // The box's own list and another window take the focus without taking the text.
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    QCoreApplication::processEvents();
    // Opening the popup moves the focus into the combo's own list, and EditDone must stay at 3
    // through this and through another window becoming active.
    ASSERT_NE(QApplication::focusWidget(), combo);
    combo->hidePopup();
    QCoreApplication::processEvents();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->hasFocus());
    EXPECT_EQ(done, 3);
}

} // namespace
