// The keyboard focus can be followed with the eyes: every Tab press over the main window
// moves the focus to a control whose place on the window then looks different, while
// nothing changes but that control and the one that lost the focus; and the walk passes
// every control that can be seen whole.
#include "app_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace app {
namespace {

using FocusWalk = WindowTest;

// The control whose widget holds `w` (a combo box's edit field belongs to its box, an
// arrow of the spinner to the spinner).
forms::Control* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (void* c = w->property("formsControl").value<void*>()) {
            return static_cast<forms::Control*>(c);
        }
    }
    return nullptr;
}

QString nameOf(const forms::Control* c) {
    if (!c) {
        return QStringLiteral("(no control)");
    }
    return c->Index() < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index());
}

// The control's widget in the window's client area, cut to what its containers show.
QRect placeOf(const forms::Control* c, const QWidget* client) {
    const QWidget* widget = c->widget();
    QRect r(widget->mapTo(client, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != client; p = p->parentWidget()) {
        r &= QRect(p->mapTo(client, QPoint(0, 0)), p->size());
    }
    return r;
}

bool differsWithin(const QImage& a, const QImage& b, const QRect& area) {
    const QRect r = area & a.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The first pixel that differs outside every one of `allowed`, if any.
std::optional<QPoint> differenceOutside(const QImage& a, const QImage& b,
                                        const std::vector<QRect>& allowed) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QPoint at(x, y);
            if (a.pixel(at) != b.pixel(at) &&
                std::none_of(allowed.begin(), allowed.end(),
                             [&](const QRect& r) { return r.contains(at); })) {
                return at;
            }
        }
    }
    return std::nullopt;
}

// Whether the widget's corners and middle all lie in the window, inside what holds the
// widget, with nothing in front of them.
bool whollyInSight(const QWidget* window, const QWidget* w) {
    const QRect r = w->rect();
    for (const QPoint p :
         {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
        const QWidget* top = window->childAt(w->mapTo(window, p));
        if (top == nullptr || (top != w && !w->isAncestorOf(top))) {
            return false;
        }
    }
    return true;
}

void pressTab(QWidget* focused) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(focused, &release);
    QCoreApplication::processEvents();
}

// The stops of one Tab walk round the window, from the control that has the focus back to
// it, and those whose place on the window did not change when the focus came.
struct Walk {
    std::vector<QString> stops;
    std::vector<QString> showNothing;
};

Walk walkRound(FrmVodE& w) {
    Walk walk;
    QWidget* client = w.widget();
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr || controlOf(first) == nullptr) {
        ADD_FAILURE() << "no control has the focus";
        return walk;
    }
    QImage before = client->grab().toImage();
    for (int press = 0; press < 300; ++press) {
        QWidget* from = QApplication::focusWidget();
        forms::Control* left = controlOf(from);
        pressTab(from);
        QWidget* to = QApplication::focusWidget();
        forms::Control* reached = controlOf(to);
        if (reached == nullptr) {
            ADD_FAILURE() << "Tab from " << nameOf(left).toStdString()
                          << " reached no control's widget";
            return walk;
        }
        walk.stops.push_back(nameOf(reached));
        const QImage after = client->grab().toImage();
        const QRect place = placeOf(reached, client);
        if (!differsWithin(before, after, place)) {
            walk.showNothing.push_back(nameOf(reached));
        }
        const auto elsewhere = differenceOutside(before, after, {placeOf(left, client), place});
        EXPECT_FALSE(elsewhere.has_value())
            << "Tab from " << nameOf(left).toStdString() << " to " << nameOf(reached).toStdString()
            << " changed the window at " << elsewhere->x() << "," << elsewhere->y();
        before = after;
        if (to == first) {
            return walk;
        }
    }
    ADD_FAILURE() << "the walk did not come round to " << nameOf(controlOf(first)).toStdString();
    return walk;
}

// The controls with a widget that the Tab key can give the focus to and that can be seen
// whole.
std::set<QString> wholeTabStops(FrmVodE& w) {
    std::set<QString> names;
    QWidget* window = w.widget();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool tabFocus = (widget->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus;
        if (tabFocus && widget->focusProxy() == nullptr && widget->isVisible() &&
            widget->isEnabled() && whollyInSight(window, widget)) {
            names.insert(nameOf(controlOf(widget)));
        }
    }
    return names;
}

QString joined(const std::vector<QString>& names) {
    return QStringList(names.begin(), names.end()).join(QLatin1Char(' '));
}

struct WindowCase {
    const char* name;
    std::function<void(FrmVodE&)> prepare;
};

TEST_F(FocusWalk, EveryTabStopOfTheWindowShowsTheFocus) {
    const WindowCase cases[] = {
        {"a fresh start", [](FrmVodE&) {}},
        {"the pixel sampler and SuperBatch panels",
         [](FrmVodE& w) {
             w.cmdColorPick_Click();
             w.Command14_Click();
         }},
        {"the Image FX panel", [](FrmVodE& w) { w.cmdColorDialog(2).userClick(); }},
        {"the Gradient FX panel", [](FrmVodE& w) { w.cmdColorDialog(3).userClick(); }},
        {"the maximized window",
         [](FrmVodE& w) { waitForResize(w, [&] { w.setWindowState(2); }); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrmVodE w;
        w.Show();
        c.prepare(w);
        QApplication::setActiveWindow(w.widget()->window());
        QCoreApplication::processEvents();
        const Walk walk = walkRound(w);
        EXPECT_TRUE(walk.showNothing.empty())
            << walk.showNothing.size() << " of " << walk.stops.size()
            << " Tab stops show nothing: " << joined(walk.showNothing).toStdString();

        const std::set<QString> stops(walk.stops.begin(), walk.stops.end());
        std::vector<QString> missed;
        for (const QString& name : wholeTabStops(w)) {
            if (!stops.contains(name)) {
                missed.push_back(name);
            }
        }
        EXPECT_TRUE(missed.empty()) << "the walk passes by " << joined(missed).toStdString();
        // The tool strip's buttons alone are more than ten stops.
        EXPECT_GT(stops.size(), 10u);
    }
}

} // namespace
} // namespace app
