// The mouse as the toolkit reports it: one control gets each action, and a double click
// raises MouseDown, MouseUp, Click, DblClick, MouseUp.

#include "forms/forms.h"
#include "forms/testing/scripted_services.h"
#include "user_mouse.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A form with one control of each kind that takes the mouse, side by side, every mouse
// event of each written into one log with the control's name.
struct MouseForm : forms::Form {
    explicit MouseForm(const QString& folder) : forms::Form("FrmMouse") {
        setScaleMode(3);
        setClientSizeTwips(12000, 9000);
        int left = 0;
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &pic, &label, &frame, &image, &list, &file, &text, &option, &button, &check}) {
            c->setGeometryTwips(left, 0, 1050, 1500);
            left += 1200;
            watch(*c);
        }
        inner.setGeometryTwips(150, 300, 600, 600);
        watch(inner);
        list.AddItem("a");
        list.AddItem("b");
        file.setPath(folder);
        watch(*this);
    }
    template <class Target> void watch(Target& t) {
        const std::string name = [&] {
            if constexpr (std::is_same_v<Target, MouseForm>) {
                return std::string("form");
            } else {
                return t.Name().toStdString();
            }
        }();
        t.MouseDown = [this, name](std::int16_t, std::int16_t, float, float) {
            log.push_back(name + " down");
        };
        t.MouseMove = [this, name](std::int16_t, std::int16_t, float, float) {
            log.push_back(name + " move");
        };
        t.MouseUp = [this, name](std::int16_t, std::int16_t, float, float) {
            log.push_back(name + " up");
        };
        t.Click = [this, name] { log.push_back(name + " click"); };
        t.DblClick = [this, name] { log.push_back(name + " dbl"); };
    }

    forms::PictureBox pic{*this, "pic"};
    forms::Label label{*this, "label"};
    forms::Frame frame{*this, "frame"};
    forms::Label inner{frame, "inner"};
    forms::Image image{*this, "image"};
    forms::ListBox list{*this, "list"};
    forms::FileListBox file{*this, "file"};
    forms::TextBox text{*this, "text"};
    forms::OptionButton option{*this, "option"};
    forms::CommandButton button{*this, "button"};
    forms::CheckBox check{*this, "check"};
    Log log;
};

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        QFile f(m_folder.filePath("a.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// The widget that the user's pointer is over when it is over the control.
QWidget* under(forms::Control& c) {
    if (auto* box = dynamic_cast<forms::PictureBox*>(&c)) {
        return box->clientWidget();
    }
    if (auto* list = qobject_cast<QAbstractScrollArea*>(c.widget())) {
        return list->viewport();
    }
    return c.widget();
}

TEST_F(MouseTest, ADoubleClickRaisesDownUpClickDblClickUp) {
    struct Case {
        const char* name;
        std::function<forms::Control&(MouseForm&)> control;
    };
    const Case cases[] = {
        {"pic", [](MouseForm& f) -> forms::Control& { return f.pic; }},
        {"label", [](MouseForm& f) -> forms::Control& { return f.label; }},
        {"frame", [](MouseForm& f) -> forms::Control& { return f.frame; }},
        {"image", [](MouseForm& f) -> forms::Control& { return f.image; }},
        {"text", [](MouseForm& f) -> forms::Control& { return f.text; }},
        {"option", [](MouseForm& f) -> forms::Control& { return f.option; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseForm f(folder());
        f.Show();
        formsTest::doubleClick(under(c.control(f)), QPointF(4, 4));
        const std::string n = c.name;
        EXPECT_EQ(f.log, (Log{n + " down", n + " up", n + " click", n + " dbl", n + " up"}));
    }
}

// The user's input is handled in the order it came: a yield in a handler of the user's
// mouse move, on the form or on a control, leaves the rest of the user's input waiting
// (Qt's own move ahead of a press would otherwise let the release run first); a click's
// handler yields with the user's input running.
TEST_F(MouseTest, AYieldInAMoveHandlerHoldsTheUsersInput) {
    forms::testing::ScriptedServices fake;
    std::vector<bool> held;
    fake.events.everyTime = [&] { held.push_back(forms::HoldUserInput::active()); };
    MouseForm f(folder());
    f.Show();
    const auto yield = [](std::int16_t, std::int16_t, float, float) { forms::DoEvents(); };
    f.MouseMove = yield;
    f.pic.MouseMove = yield;
    f.button.Click = [] { forms::DoEvents(); };

    formsTest::sendMouse(f.widget(), QEvent::MouseMove, QPointF(300, 400), Qt::NoButton);
    formsTest::sendMouse(under(f.pic), QEvent::MouseMove, QPointF(4, 4), Qt::NoButton);
    formsTest::click(under(f.button), QPointF(4, 4));

    EXPECT_EQ(held, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(forms::HoldUserInput::active());
}

TEST_F(MouseTest, ADoubleClickOnTheFormRaisesDownUpClickDblClickUp) {
    MouseForm f(folder());
    f.Show();
    formsTest::doubleClick(f.widget(), QPointF(300, 400));
    EXPECT_EQ(f.log, (Log{"form down", "form up", "form click", "form dbl", "form up"}));
}

TEST_F(MouseTest, ADoubleClickOnAListEntryClicksItOnce) {
    MouseForm f(folder());
    f.Show();
    for (forms::ListControl* l : std::initializer_list<forms::ListControl*>{&f.list, &f.file}) {
        SCOPED_TRACE(l->Name().toStdString());
        f.log.clear();
        auto* view = qobject_cast<QListWidget*>(l->widget());
        ASSERT_NE(view, nullptr);
        const QPointF onFirstRow = view->visualItemRect(view->item(0)).center();
        formsTest::doubleClick(view->viewport(), onFirstRow);
        const std::string n = l->Name().toStdString();
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), n + " click"), 1);
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), n + " down"), 1);
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), n + " dbl"), 1);
        EXPECT_EQ(f.log.back(), n + " up");
        EXPECT_EQ(l->ListIndex(), 0);
    }
}

TEST_F(MouseTest, ButtonsWithoutDblClickTakeTheSecondPressAsAClick) {
    MouseForm f(folder());
    f.Show();
    formsTest::doubleClick(f.button.widget(), QPointF(4, 4));
    formsTest::doubleClick(f.check.widget(), QPointF(4, 4));
    EXPECT_EQ(f.log, (Log{"button down", "button up", "button click", "button down", "button up",
                          "button click", "check down", "check up", "check click", "check down",
                          "check up", "check click"}));
    EXPECT_EQ(f.check.Value(), 0); // ticked and unticked again
}

TEST_F(MouseTest, OnlyTheControlUnderThePointerGetsTheMouse) {
    // Nothing passes on to the container: not to the frame around a label, not to the
    // form around a picture box (a click on the sampler must not start a crop).
    MouseForm f(folder());
    f.Show();
    formsTest::click(f.inner.widget(), QPointF(3, 3));
    formsTest::click(f.pic.clientWidget(), QPointF(3, 3), Qt::RightButton);
    formsTest::sendMouse(f.label.widget(), QEvent::MouseMove, QPointF(6, 6), Qt::NoButton);
    EXPECT_EQ(f.log,
              (Log{"inner down", "inner up", "inner click", "pic down", "pic up", "label move"}));
}

} // namespace
