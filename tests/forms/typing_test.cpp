// What the user types into a text box and into a combo box's edit field, sent to their
// widgets as the window system's key events.

#include "forms/forms.h"
#include "user_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TypingForm : forms::Form {
    TypingForm() : forms::Form("FrmTyping") {
        setScaleMode(3);
        setClientSizeTwips(6000, 3000);
        text.setGeometryTwips(0, 0, 3000, 300);
        combo.setGeometryTwips(0, 450, 3000, 300);
        combo.AddItem("*.jpg");
        combo.AddItem("*.gif");
    }
    forms::TextBox text{*this, "Text1"};
    forms::ComboBox combo{*this, "Combo1"};
};

// A single-line box of either kind: where its keys go, its edit field and its text.
struct Box {
    const char* kind;
    QWidget* keys;
    QLineEdit* edit;
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
};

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

TEST(TypingTest, KeysTypedInsideTheTextGoWhereTheUserPutTheCursor) {
    TypingForm f;
    f.Show();
    // "*.jpg" is an entry of the combo box's list, "*.jpgs" none.
    for (const char* start : {"*.jpg", "*.jpgs"}) {
        for (const Box& box : boxesOf(f)) {
            SCOPED_TRACE(std::string(box.kind) + ": " + start);
            box.setText(start);
            QCoreApplication::processEvents();
            box.edit->setCursorPosition(2);
            formsTest::typeText(box.keys, "xy");
            EXPECT_EQ(box.text().toStdString(), "*.xy" + std::string(start + 2));
            EXPECT_EQ(box.edit->text(), box.text());
            EXPECT_EQ(box.edit->cursorPosition(), 4);
        }
    }
}

} // namespace
