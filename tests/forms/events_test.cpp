/*
 * Checks which assignments and user actions raise which events, and in what order. Fixture builds
 * one form holding one control of each kind. Every handler is bound to append its own name to
 * `log`, and the design values are set inside a ConstructionGuard. EventsTest gives each test a
 * fresh temporary folder holding a subfolder and an empty file, so the folder and file lists have
 * entries. Table-driven tests build a new Fixture for every row, so each row starts from the
 * design state with an empty log.
 */
#include "forms/forms.h"
#include "user_mouse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// One form with one control of each kind whose assignments raise events; every
// handler writes its name into the log.
struct Fixture : forms::Form {
    // Items, the scroll maximum of 100 and the two paths are set before binding, so those steps
    // have no handler to reach. The design values after `bind` do have handlers, and only the
    // guard keeps them silent.
    explicit Fixture(const QString& folder) : forms::Form("FrmTest") {
        // Outside this guard, check.setValue, text.setText and opt1.setValue(true) each raise an
        // event, as FiringRules shows. NothingFiresWhileTheFormIsBuilt relies on the guard alone.
        forms::ConstructionGuard building;
        setScaleMode(3);
        list.AddItem("a");
        list.AddItem("b");
        combo.AddItem("*.jpg");
        combo.AddItem("*.gif");
        scroll.setMax(100);
        dir.setPath(folder);
        file.setPath(folder);
        bind();
        // Design values assigned after binding still raise nothing.
        check.setValue(1);
        text.setText("design");
        opt1.setValue(true);
    }
    void bind() {
        // The name is taken by value and copied into the inner lambda, so each handler keeps its
        // own string. `this` lets each handler reach this Fixture's log.
        auto logTo = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        check.Click = logTo("check.Click");
        opt1.Click = logTo("opt1.Click");
        opt2.Click = logTo("opt2.Click");
        button.Click = logTo("button.Click");
        list.Click = logTo("list.Click");
        combo.Click = logTo("combo.Click");
        combo.Change = logTo("combo.Change");
        text.Change = logTo("text.Change");
        pic.Change = logTo("pic.Change");
        scroll.Change = logTo("scroll.Change");
        dir.Change = logTo("dir.Change");
        dir.Click = logTo("dir.Click");
        file.Click = logTo("file.Click");
        file.PathChange = logTo("file.PathChange");
        file.PatternChange = logTo("file.PatternChange");
        drive.Change = logTo("drive.Change");
    }
    forms::CheckBox check{*this, "check"};
    forms::OptionButton opt1{*this, "opt1"};
    forms::OptionButton opt2{*this, "opt2"};
    forms::CommandButton button{*this, "button"};
    forms::ListBox list{*this, "list"};
    forms::ComboBox combo{*this, "combo"};
    forms::TextBox text{*this, "text"};
    forms::PictureBox pic{*this, "pic"};
    forms::HScrollBar scroll{*this, "scroll"};
    forms::DirListBox dir{*this, "dir"};
    forms::FileListBox file{*this, "file"};
    forms::DriveListBox drive{*this, "drive"};
    // Handlers append in firing order, and tests compare the whole vector, so extra, missing or
    // reordered events all fail.
    Log log;
};

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The subfolder gives the folder list an entry to click and the paths a place to change
        // to. The empty a.jpg gives the file list an entry at index 0.
        QDir(tmp.path()).mkdir("sub");
        QFile f(tmp.path() + "/a.jpg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Each test gets its own folder, which QTemporaryDir removes when the fixture is destroyed.
    QTemporaryDir tmp;
};

TEST_F(EventsTest, NothingFiresWhileTheFormIsBuilt) {
    Fixture f(tmp.path());
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.check.Value(), 1);
    EXPECT_EQ(f.text.Text(), "design");
    EXPECT_TRUE(f.opt1.Value());
}

TEST_F(EventsTest, FiringRules) {
    const forms::Picture red(QImage(2, 2, QImage::Format_RGB32));
    struct Row {
        const char* what;
        std::function<void(Fixture&)> act;
        Log expected;
    };
    // Each row names an action and the exact log it must produce on a fresh Fixture. Rows come in
    // pairs that differ only in whether the value actually changes. Options and list indices are
    // the exceptions: they raise Click even when set to the value they already hold.
    const std::vector<Row> rows = {
        {"check box changed", [](Fixture& f) { f.check.setValue(0); }, {"check.Click"}},
        {"check box unchanged", [](Fixture& f) { f.check.setValue(1); }, {}},
        {"check box greyed", [](Fixture& f) { f.check.setValue(2); }, {"check.Click"}},
        {"option set true again", [](Fixture& f) { f.opt1.setValue(true); }, {"opt1.Click"}},
        {"other option set true", [](Fixture& f) { f.opt2.setValue(true); }, {"opt2.Click"}},
        {"option set false", [](Fixture& f) { f.opt1.setValue(false); }, {}},
        {"button value true", [](Fixture& f) { f.button.setValue(true); }, {"button.Click"}},
        {"list index", [](Fixture& f) { f.list.setListIndex(1); }, {"list.Click"}},
        {"list index twice",
         [](Fixture& f) {
             // The second assignment of the same index raises Click again, so two entries are
             // expected.
             f.list.setListIndex(1);
             f.list.setListIndex(1);
         },
         {"list.Click", "list.Click"}},
        {"list selected true", [](Fixture& f) { f.list.setSelected(0, true); }, {"list.Click"}},
        {"list selected false",
         [](Fixture& f) {
             // Only setting the selection raises Click; clearing it raises nothing.
             f.list.setSelected(0, true);
             f.list.setSelected(0, false);
         },
         {"list.Click"}},
        {"list text of an entry", [](Fixture& f) { f.list.setText("B"); }, {"list.Click"}},
        {"combo index", [](Fixture& f) { f.combo.setListIndex(1); }, {"combo.Click"}},
        {"combo text changed", [](Fixture& f) { f.combo.setText("jpg"); }, {"combo.Change"}},
        {"combo text unchanged",
         [](Fixture& f) {
             // Unlike a list index, a combo text equal to the current one raises nothing the
             // second time.
             f.combo.setText("x");
             f.combo.setText("x");
         },
         {"combo.Change"}},
        {"text changed", [](Fixture& f) { f.text.setText("other"); }, {"text.Change"}},
        {"text unchanged", [](Fixture& f) { f.text.setText("design"); }, {}},
        {"picture set twice",
         [&](Fixture& f) {
             // The same picture assigned twice raises Change both times.
             f.pic.setPicture(red);
             f.pic.setPicture(red);
         },
         {"pic.Change", "pic.Change"}},
        {"picture cleared", [](Fixture& f) { f.pic.setPicture(forms::Picture()); }, {"pic.Change"}},
        {"scroll changed", [](Fixture& f) { f.scroll.setValue(5); }, {"scroll.Change"}},
        {"scroll unchanged", [](Fixture& f) { f.scroll.setValue(0); }, {}},
        {"folder changed",
         [](Fixture& f) { f.dir.setPath(f.dir.Path() + "/sub"); },
         {"dir.Change"}},
        {"folder unchanged", [](Fixture& f) { f.dir.setPath(f.dir.Path()); }, {}},
        {"folder entry highlighted", [](Fixture& f) { f.dir.userClicked(0); }, {"dir.Click"}},
        {"file path changed",
         [](Fixture& f) { f.file.setPath(f.file.Path() + "/sub"); },
         {"file.PathChange"}},
        {"file pattern changed",
         [](Fixture& f) { f.file.setPattern("*.gif"); },
         {"file.PatternChange"}},
        {"file entry selected", [](Fixture& f) { f.file.setListIndex(0); }, {"file.Click"}},
        {"drive unchanged", [](Fixture& f) { f.drive.setDrive("/"); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fixture f(tmp.path());
        // The row's action runs on a Fixture built for that row alone.
        row.act(f);
        EXPECT_EQ(f.log, row.expected);
    }
}

TEST_F(EventsTest, ANewScrollRangeMovesTheValueIntoItAndRaisesChange) {
    struct Case {
        const char* what;
        std::int16_t value;
        std::function<void(forms::ScrollBar&)> act;
        std::int16_t expected;
    };
    // The value is moved into the new range, and Change is raised only if it moved. When min and
    // max cross, the value lands on the bound that was not set. With max 100, setMin(120) leaves
    // the value at 100, and with min 0, setMax(-10) leaves it at 0.
    const Case cases[] = {
        {"max below the value", 50, [](forms::ScrollBar& s) { s.setMax(30); }, 30},
        {"max above the value", 50, [](forms::ScrollBar& s) { s.setMax(60); }, 50},
        {"max at the value", 50, [](forms::ScrollBar& s) { s.setMax(50); }, 50},
        {"min above the value", 10, [](forms::ScrollBar& s) { s.setMin(20); }, 20},
        {"min beyond max", 50, [](forms::ScrollBar& s) { s.setMin(120); }, 100},
        {"max below min", 50, [](forms::ScrollBar& s) { s.setMax(-10); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(tmp.path());
        f.scroll.setValue(c.value);
        // setValue(c.value) above already logged a Change through the bound handler, so the log is
        // cleared before the case's own action.
        f.log.clear();
        // The replacement handler records the value it sees, so the log shows where the value
        // landed when Change ran.
        f.scroll.Change = [&] { f.log.push_back("Change " + std::to_string(f.scroll.Value())); };
        c.act(f.scroll);
        EXPECT_EQ(f.scroll.Value(), c.expected);
        EXPECT_EQ(f.log,
                  c.expected == c.value ? Log{} : Log{"Change " + std::to_string(c.expected)});
        // The underlying Qt scroll bar must hold the same value as the control.
        EXPECT_EQ(qobject_cast<QScrollBar*>(f.scroll.widget())->value(), c.expected);
    }
}

TEST_F(EventsTest, OptionButtonsOfOneContainerExcludeEachOther) {
    Fixture f(tmp.path());
    // Both options belong to the form itself, so setting opt2 clears opt1.
    f.opt2.setValue(true);
    EXPECT_TRUE(f.opt2.Value());
    EXPECT_FALSE(f.opt1.Value());
}

// A refused assignment leaves the old value and raises no event: the log stays empty after all
// five failures.
TEST_F(EventsTest, InvalidValuesFailAndChangeNothing) {
    Fixture f(tmp.path());
    EXPECT_THROW(f.check.setValue(3), forms::Error);
    // The list has two entries, "a" and "b", so 2 is out of range; likewise 101 exceeds the scroll
    // maximum of 100.
    EXPECT_THROW(f.list.setListIndex(2), forms::Error);
    EXPECT_THROW(f.list.setSelected(5, true), forms::Error);
    EXPECT_THROW(f.scroll.setValue(101), forms::Error);
    EXPECT_THROW(f.dir.setPath(tmp.path() + "/missing"), forms::Error);
    EXPECT_EQ(f.check.Value(), 1);
    EXPECT_EQ(f.list.ListIndex(), -1);
    EXPECT_EQ(f.scroll.Value(), 0);
    // Path reports the folder in cleaned form, so it is compared with QDir::cleanPath of what was
    // set.
    EXPECT_EQ(f.dir.Path(), QDir::cleanPath(tmp.path()));
    EXPECT_TRUE(f.log.empty());
}

// Each handler runs to completion inside the setter that raised it, so the nested events finish
// before the outer handler continues.
TEST_F(EventsTest, NestedHandlersRunBeforeTheAssignmentReturns) {
    Fixture f(tmp.path());
    Log order;
    f.check.Click = [&] {
        order.push_back("check begin");
        f.text.setText("from check");
        order.push_back("check end");
    };
    f.text.Change = [&] {
        order.push_back("text begin");
        f.list.setListIndex(0);
        order.push_back("text end");
    };
    // The list handler reads Text while the index is already 0, so it logs "a".
    f.list.Click = [&] { order.push_back("list " + f.list.Text().toStdString()); };
    f.check.setValue(0);
    order.push_back("after assignment");
    const Log expected = {"check begin", "text begin", "list a",
                          "text end",    "check end",  "after assignment"};
    EXPECT_EQ(order, expected);
}

// An error escaping a handler goes to the unhandled-error hook instead of out of the setter. The
// assignment that raised the event still takes effect.
TEST_F(EventsTest, AnErrorLeavingAHandlerStopsAtTheEventBoundary) {
    Fixture f(tmp.path());
    std::vector<int> unhandled;
    forms::setUnhandledErrorHook([&](const forms::Error& e) { unhandled.push_back(e.number); });
    f.check.Click = [] { forms::raise(forms::err::typeMismatch); };
    EXPECT_NO_THROW(f.check.setValue(0));
    // The hook is removed before `unhandled`, which it captures, goes out of scope.
    forms::setUnhandledErrorHook(nullptr);
    EXPECT_EQ(f.check.Value(), 0);
    // Type mismatch is reported as number 13, as in the boundary test's table.
    EXPECT_EQ(unhandled, std::vector<int>{13});
}

TEST_F(EventsTest, UserClickRaisesMouseDownMouseUpThenClick) {
    Fixture f(tmp.path());
    f.check.setGeometryTwips(0, 0, 1500, 300);
    Log order;
    f.check.MouseDown = [&](std::int16_t b, std::int16_t, float, float) {
        order.push_back("down " + std::to_string(b));
    };
    f.check.MouseUp = [&](std::int16_t b, std::int16_t, float, float) {
        order.push_back("up " + std::to_string(b));
    };
    f.check.Click = [&] { order.push_back("click " + std::to_string(f.check.Value())); };
    const QPointF at(10, 5);
    // The press carries the left button in both fields. The release carries it as the changed
    // button but with no buttons still held.
    QMouseEvent press(QEvent::MouseButtonPress, at, f.check.widget()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, f.check.widget()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so every handler has run by the time the log is checked.
    QApplication::sendEvent(f.check.widget(), &press);
    QApplication::sendEvent(f.check.widget(), &release);
    // The user's click goes through the same setter: 1 -> 0 raises Click.
    EXPECT_EQ(order, (Log{"down 1", "up 1", "click 0"}));
    EXPECT_EQ(f.check.Value(), 0);
}

TEST_F(EventsTest, DraggingTheScrollThumbScrollsThenChangesOnce) {
    Fixture f(tmp.path());
    // This handler is added beside Fixture's Change handler, which still logs plain
    // "scroll.Change".
    f.scroll.Scroll = [&] { f.log.push_back("scroll.Scroll " + std::to_string(f.scroll.Value())); };
    auto* bar = qobject_cast<QScrollBar*>(f.scroll.widget());
    ASSERT_NE(bar, nullptr);
    // While the slider is down, each value change raises only Scroll. Releasing it raises one
    // Change, and a later value change with the slider up raises Change directly.
    bar->setSliderDown(true);
    bar->setValue(10);
    bar->setValue(20);
    bar->setSliderDown(false);
    bar->setValue(21); // an arrow click
    EXPECT_EQ(f.log,
              (Log{"scroll.Scroll 10", "scroll.Scroll 20", "scroll.Change", "scroll.Change"}));
    EXPECT_EQ(f.scroll.Value(), 21);
}

// The user's mouse on the thumb: Change only when the value at the release differs from
// the value at the press, once, after the Scroll events of the drag.
TEST_F(EventsTest, ReleasingTheThumbChangesOnlyWhenTheValueDiffersFromThePress) {
    // In each case the thumb is pressed, moved along the given offsets and released at the last
    // point.
    struct Case {
        const char* what;
        // "drag away and back" ends at the press point, so the value returns to 30 and no Change
        // follows despite the Scroll events.
        std::vector<double> moves; // pixels along the bar from the press, then the release
        bool scrolls;
        bool changes;
    };
    const Case cases[] = {
        {"bare click", {}, false, false},
        {"drag away and back", {40, 0}, true, false},
        {"drag away", {40}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(tmp.path());
        // 4500 × 255 twips is 300 × 17 pixels, long enough for a 40 pixel drag to move the value.
        f.scroll.setGeometryTwips(0, 0, 4500, 255);
        f.scroll.setValue(30);
        f.log.clear();
        f.scroll.Scroll = [&] { f.log.push_back("scroll.Scroll"); };
        auto* bar = qobject_cast<QScrollBar*>(f.scroll.widget());
        ASSERT_NE(bar, nullptr);
        // The press lands on the thumb's centre, so every path starts by grabbing the thumb.
        const QPointF press = formsTest::thumbCentre(bar);
        std::vector<QPointF> path{press};
        for (double dx : c.moves) {
            path.push_back(press + QPointF(dx, 0));
        }
        formsTest::drag(bar, path);

        // The value differs from the 30 it had at the press exactly when a Change is expected.
        EXPECT_EQ(f.scroll.Value() != 30, c.changes) << "value " << f.scroll.Value();
        const auto scrolls =
            static_cast<std::size_t>(std::count(f.log.begin(), f.log.end(), "scroll.Scroll"));
        EXPECT_EQ(scrolls > 0, c.scrolls);
        // Apart from Scroll entries, the log may hold at most one entry, and only when the value
        // changed.
        EXPECT_EQ(f.log.size() - scrolls, c.changes ? 1u : 0u);
        if (c.changes) {
            EXPECT_EQ(f.log.back(), "scroll.Change");
        }
    }
}

// skipStep returns false when its step raises a toolkit error, and the code after it still runs.
// As the boundary test shows, a bad_alloc passes through instead.
TEST(SkipStepTest, SkipsOnlyTheFailingStep) {
    std::vector<int> done;
    forms::skipStep([&] { done.push_back(1); });
    const bool ok = forms::skipStep([&] {
        forms::raise(forms::err::invalidCall);
        done.push_back(2);
    });
    forms::skipStep([&] { done.push_back(3); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
}

} // namespace
