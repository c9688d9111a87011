// Every control that holds the keyboard focus shows it, and only that control: buttons
// and graphical faces the dotted rectangle inside the face, check boxes and option
// buttons around their caption, text boxes their cursor, lists and drop-down lists the
// dotted rectangle around the entry in view.
#include "fixtures.h"
#include "forms/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A picture of 20 x 20 pixels with something in every pixel: stripes of four colours.
forms::Picture stripes() {
    QImage img(20, 20, QImage::Format_RGB32);
    const QRgb colours[] = {0xFFC03030u, 0xFF30C030u, 0xFF3030C0u, 0xFFE0E0E0u};
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            img.setPixel(x, y, colours[(x + 2 * y) / 3 % 4]);
        }
    }
    return forms::Picture(img);
}

class FocusForm : public forms::Form {
public:
    FocusForm() : forms::Form("FrmFocus") {
        setScaleMode(3);
        setClientSizeTwips(9000, 9000);
        setBackColor(0x000000);
    }
};

struct Case {
    const char* kind;
    // Makes the control on the form at the given top, in twips.
    std::function<std::unique_ptr<forms::Control>(forms::Form&, double top)> make;
};

template <class C> std::unique_ptr<C> placed(forms::Form& f, double top, double w, double h) {
    auto c = std::make_unique<C>(f, QStringLiteral("ctl"));
    c->setGeometryTwips(150, top, w, h);
    c->setBackColor(0x000000);
    c->setForeColor(0xFFFFFF);
    return c;
}

// The widget that takes the focus for the control: its own, or the first of its parts
// that takes it (an arrow of the spinner).
QWidget* focusTaker(forms::Control& c) {
    QWidget* w = c.widget();
    if (w->focusPolicy() & Qt::TabFocus) {
        return w;
    }
    const auto parts = w->findChildren<QWidget*>();
    for (QWidget* part : parts) {
        if (part->focusPolicy() & Qt::TabFocus) {
            return part;
        }
    }
    return nullptr;
}

std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRect& inside,
                                      bool wanted) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QPoint at(x, y);
            if (inside.contains(at) == wanted && a.pixel(at) != b.pixel(at)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

TEST(FocusTest, EachKindOfControlShowsTheFocusOnItselfOnly) {
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    QDir(folders.path()).mkdir(QStringLiteral("Brick"));

    const Case cases[] = {
        {"command button",
         [](forms::Form& f, double top) {
             auto b = placed<forms::CommandButton>(f, top, 1200, 375);
             b->setCaption("Apply");
             return b;
         }},
        {"small command button",
         [](forms::Form& f, double top) { return placed<forms::CommandButton>(f, top, 195, 195); }},
        {"graphical button with a picture",
         [](forms::Form& f, double top) {
             auto b = placed<forms::CommandButton>(f, top, 300, 300);
             b->setStyle(1);
             b->setPicture(stripes());
             return b;
         }},
        {"small graphical button with a larger picture",
         [](forms::Form& f, double top) {
             auto b = placed<forms::CommandButton>(f, top, 200, 200);
             b->setStyle(1);
             b->setPicture(stripes());
             return b;
         }},
        {"check box",
         [](forms::Form& f, double top) {
             auto c = placed<forms::CheckBox>(f, top, 1035, 195);
             c->setCaption("Increment");
             return c;
         }},
        {"ticked check box without caption",
         [](forms::Form& f, double top) {
             auto c = placed<forms::CheckBox>(f, top, 390, 285);
             c->setValue(1);
             return c;
         }},
        {"check box too narrow for its caption",
         [](forms::Form& f, double top) {
             auto c = placed<forms::CheckBox>(f, top, 165, 240);
             c->setCaption("Image");
             return c;
         }},
        {"graphical check box with a picture",
         [](forms::Form& f, double top) {
             auto c = placed<forms::CheckBox>(f, top, 300, 300);
             c->setStyle(1);
             c->setPicture(stripes());
             return c;
         }},
        {"small graphical check box",
         [](forms::Form& f, double top) {
             auto c = placed<forms::CheckBox>(f, top, 150, 150);
             c->setStyle(1);
             c->setBackColor(0xFF0000);
             return c;
         }},
        {"option button",
         [](forms::Form& f, double top) {
             auto o = placed<forms::OptionButton>(f, top, 1200, 240);
             o->setCaption("Vertical");
             return o;
         }},
        {"graphical option button",
         [](forms::Form& f, double top) {
             auto o = placed<forms::OptionButton>(f, top, 120, 150);
             o->setStyle(1);
             o->setPicture(stripes());
             return o;
         }},
        {"text box",
         [](forms::Form& f, double top) {
             auto t = placed<forms::TextBox>(f, top, 420, 195);
             t->setText("200");
             return t;
         }},
        {"empty text box",
         [](forms::Form& f, double top) { return placed<forms::TextBox>(f, top, 1200, 285); }},
        {"drop-down combo",
         [](forms::Form& f, double top) {
             auto c = placed<forms::ComboBox>(f, top, 2000, 315);
             c->AddItem("*.jpg");
             c->setText("*.jpg");
             return c;
         }},
        {"drop-down list",
         [](forms::Form& f, double top) {
             auto c = placed<forms::ComboBox>(f, top, 2000, 315);
             c->setStyle(2);
             c->AddItem("Horizontal");
             c->setListIndex(0);
             return c;
         }},
        {"list box",
         [](forms::Form& f, double top) {
             auto l = placed<forms::ListBox>(f, top, 2000, 900);
             l->AddItem("Brick");
             l->AddItem("Stone");
             return l;
         }},
        {"empty list box",
         [](forms::Form& f, double top) { return placed<forms::ListBox>(f, top, 2000, 900); }},
        {"drive list",
         [](forms::Form& f, double top) { return placed<forms::DriveListBox>(f, top, 2000, 315); }},
        {"folder list",
         [&](forms::Form& f, double top) {
             auto d = placed<forms::DirListBox>(f, top, 2000, 900);
             d->setPath(folders.path());
             return d;
         }},
        {"empty file list",
         [&](forms::Form& f, double top) {
             auto l = placed<forms::FileListBox>(f, top, 2000, 900);
             l->setPath(emptyFolder.path());
             return l;
         }},
        {"up-down spinner",
         [](forms::Form& f, double top) { return placed<forms::UpDown>(f, top, 255, 240); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FocusForm form;
        // A neighbour above the control that takes the focus too, and must not change.
        forms::CommandButton neighbour(form, "cmdNeighbour");
        neighbour.setGeometryTwips(150, 150, 1200, 375);
        neighbour.setCaption("Other");
        const std::unique_ptr<forms::Control> control = c.make(form, 750);
        form.Show();
        QWidget* window = form.widget();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
        const QImage without = window->grab().toImage();

        QWidget* taker = focusTaker(*control);
        ASSERT_NE(taker, nullptr) << "takes no focus";
        taker->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(taker->hasFocus());
        const QImage with = window->grab().toImage();

        const QRect place(control->widget()->mapTo(window, QPoint(0, 0)),
                          control->widget()->size());
        EXPECT_TRUE(firstDifference(without, with, place, true).has_value())
            << "nothing shows the focus";
        const auto outside = firstDifference(without, with, place, false);
        EXPECT_FALSE(outside.has_value())
            << "the focus changed the form at " << outside->x() << "," << outside->y();

        // The mark goes with the focus.
        taker->clearFocus();
        QCoreApplication::processEvents();
        const QImage after = window->grab().toImage();
        const auto left = firstDifference(without, after, window->rect(), true);
        EXPECT_FALSE(left.has_value())
            << "the focus left a change at " << left->x() << "," << left->y();
    }
}

// The mark of a button: every other pixel of a rectangle three pixels inside its face
// inverted, so it shows on any colour; nothing else of the face changes.
TEST(FocusTest, AButtonFaceShowsTheDottedRectangleInside) {
    FocusForm form;
    forms::CommandButton button(form, "cmdGradReset");
    button.setGeometryTwips(150, 150, 300, 300); // 20 x 20 pixels
    button.setStyle(1);
    button.setBackColor(0xFF0000); // blue
    form.Show();
    QWidget* widget = button.widget();
    const QImage without = widget->grab().toImage();
    QApplication::setActiveWindow(form.widget());
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage with = widget->grab().toImage();
    ASSERT_EQ(with.size(), QSize(20, 20));
    const QRect mark(3, 3, 14, 14);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const bool onOutline =
                mark.contains(x, y) && !mark.adjusted(1, 1, -1, -1).contains(x, y);
            const QRgb before = without.pixel(x, y) & 0xFFFFFFu;
            const QRgb now = with.pixel(x, y) & 0xFFFFFFu;
            if (onOutline && (x + y) % 2 == 0) {
                EXPECT_EQ(now, before ^ 0xFFFFFFu);
            } else {
                EXPECT_EQ(now, before);
            }
        }
    }
    EXPECT_EQ(without.pixel(10, 3) & 0xFFFFFFu, 0x0000FFu); // the face's own colour there
}

// A check box marks its caption: the dotted rectangle surrounds the caption's text, clear
// of the box, and the box itself does not change.
TEST(FocusTest, ACheckBoxMarksItsCaption) {
    FocusForm form;
    forms::CheckBox check(form, "ckIncrement");
    check.setGeometryTwips(150, 150, 1035, 195); // 69 x 13 pixels
    check.setBackColor(0x000000);
    check.setForeColor(0xFFFFFF);
    check.setCaption("Increment");
    form.Show();
    QWidget* widget = check.widget();
    const QImage without = widget->grab().toImage();
    QApplication::setActiveWindow(form.widget());
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage with = widget->grab().toImage();

    // Where the caption's letters are, and what the focus changed.
    const auto bounds = [&](const QImage& shot, auto take) {
        QRect r;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (take(x, y)) {
                    r |= QRect(x, y, 1, 1);
                }
            }
        }
        return r;
    };
    const QRect letters = bounds(
        without, [&](int x, int y) { return x >= 16 && (without.pixel(x, y) & 0xFFFFFFu) != 0; });
    const QRect changed =
        bounds(with, [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); });
    ASSERT_FALSE(letters.isEmpty());
    ASSERT_FALSE(changed.isEmpty());
    // Clear of the 13-pixel box, around the letters.
    EXPECT_GE(changed.left(), 13);
    EXPECT_LT(changed.left(), letters.left());
    EXPECT_GT(changed.right(), letters.right());
    EXPECT_LT(changed.top(), letters.top());
    EXPECT_GT(changed.bottom(), letters.bottom());
    // The letters themselves are as before: the mark goes round them.
    EXPECT_FALSE(bounds(with, [&](int x, int y) {
                     return letters.adjusted(1, 1, -1, -1).contains(x, y) &&
                            with.pixel(x, y) != without.pixel(x, y);
                 }).isValid());
}

// The Tab key (and Shift+Tab back) passes by a control whose middle cannot be seen: one
// under a frame drawn in front of it, one beyond the edge of the frame that holds it. A
// control of which a frame covers only a side is still a stop.
TEST(FocusTest, TheTabKeyPassesByControlsOutOfSight) {
    FocusForm form;
    forms::CommandButton first(form, "cmdFirst");
    first.setGeometryTwips(150, 150, 600, 375);
    forms::CommandButton covered(form, "cmdCovered");
    covered.setGeometryTwips(150, 750, 600, 375);
    forms::Frame cover(form, "FrameCover");
    cover.setGeometryTwips(100, 700, 1000, 600);
    forms::Frame strip(form, "FrameStrip");
    strip.setGeometryTwips(3000, 150, 750, 3000);
    forms::CommandButton beyond(strip, "cmdBeyond");
    beyond.setGeometryTwips(1065, 315, 195, 195);
    forms::CommandButton half(form, "cmdHalf");
    half.setGeometryTwips(4500, 150, 900, 375);
    forms::Frame edge(form, "FrameEdge");
    edge.setGeometryTwips(5100, 0, 1000, 1000);
    forms::CommandButton last(form, "cmdLast");
    last.setGeometryTwips(150, 3000, 600, 375);
    form.Show();
    QApplication::setActiveWindow(form.widget());
    first.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(first.widget()->hasFocus());

    const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        std::vector<std::string> stops;
        for (int press = 0; press < 4; ++press) {
            QWidget* from = QApplication::focusWidget();
            QKeyEvent down(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(from, &down);
            QKeyEvent up(QEvent::KeyRelease, key, modifiers);
            QApplication::sendEvent(from, &up);
            QCoreApplication::processEvents();
            stops.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return stops;
    };
    EXPECT_EQ(walk(Qt::Key_Tab, Qt::NoModifier),
              (std::vector<std::string>{"cmdHalf", "cmdLast", "cmdFirst", "cmdHalf"}));
    EXPECT_EQ(walk(Qt::Key_Backtab, Qt::ShiftModifier),
              (std::vector<std::string>{"cmdFirst", "cmdLast", "cmdHalf", "cmdFirst"}));
    // Code can still give them the focus; only the Tab key passes them by.
    covered.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(covered.widget()->hasFocus());
}

} // namespace
