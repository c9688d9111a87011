#pragma once

// What a user can see of the main window's controls: for each visible control, the part
// of it that the widgets holding it let show; whether that part lies inside the client
// area, and which controls drawn in front of it (siblings of the control or of a
// container that holds it: frames, buttons, boxes, labels) cover some of it. What the
// design itself hides is listed here, with the reason.

#include "app/frmvode.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// A part of a control that another control covers, or that lies outside the client area
// (`over` null).
struct HiddenPart {
    forms::Control* control;
    forms::Control* over;
    QRect part; // client pixels
};

// The name with its index: "Label8(46)".
inline QString controlName(const forms::Control& c) {
    return c.Index() < 0 ? c.Name() : QStringLiteral("%1(%2)").arg(c.Name()).arg(c.Index());
}

inline std::ostream& operator<<(std::ostream& out, const HiddenPart& h) {
    const QRect& r = h.part;
    return out << controlName(*h.control).toStdString()
               << (h.over ? " under " + controlName(*h.over).toStdString()
                          : std::string(" outside the client area"))
               << " at " << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace shown_detail {

inline bool shownWithItsContainers(const forms::Control& c) {
    for (const forms::Control* a = &c; a; a = a->container().asControl()) {
        if (!a->Visible()) {
            return false;
        }
    }
    return true;
}

// The widget's rectangle in the client area, cut to every widget that holds it: a
// container clips what outgrows it.
inline QRect shownRect(const QWidget* widget, const QWidget* client) {
    QRect r(widget->mapTo(client, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != client; p = p->parentWidget()) {
        r &= QRect(p->mapTo(client, QPoint(0, 0)), p->size());
    }
    return r;
}

// What the control shows of its own. A container with a control in sight shows its
// caption line (the rest of it is their background); lines and shapes are drawn onto their
// container and run, by design, under whatever stands there.
inline bool drawnOntoItsContainer(const forms::Control& c) {
    return dynamic_cast<const forms::Line*>(&c) || dynamic_cast<const forms::Shape*>(&c) ||
           dynamic_cast<const forms::CommonDialog*>(&c);
}

inline QRect ownPart(forms::Control& c, const QWidget* client) {
    if (drawnOntoItsContainer(c)) {
        return {};
    }
    const QRect whole = shownRect(c.widget(), client);
    auto* container = dynamic_cast<forms::Container*>(&c);
    if (!container) {
        return whole;
    }
    for (const forms::Control* child : container->children()) {
        if (child->Visible()) {
            auto* frame = dynamic_cast<forms::Frame*>(&c);
            if (!frame || frame->Caption().isEmpty()) {
                return {};
            }
            QRect caption = frame->captionRect();
            caption.setHeight(QFontMetrics(c.widget()->font()).height());
            return whole & caption.translated(c.widget()->mapTo(client, QPoint(0, 0)));
        }
    }
    return whole;
}

// Whether `front` is drawn in front of `behind`, two widgets of one parent.
inline bool drawnInFront(const QWidget* front, const QWidget* behind) {
    const QObjectList& order = behind->parentWidget()->children();
    return order.indexOf(front) > order.indexOf(behind);
}

inline bool isWithin(const forms::Control& c, const QString& name) {
    for (const forms::Control* a = &c; a; a = a->container().asControl()) {
        if (controlName(*a) == name) {
            return true;
        }
    }
    return false;
}

} // namespace shown_detail

inline std::vector<HiddenPart> hiddenParts(FrmVodE& w) {
    using namespace shown_detail;
    const QWidget* client = w.widget();
    const QRect clientArea(QPoint(0, 0), client->size());
    std::vector<HiddenPart> hidden;
    for (forms::Control* c : w.design().all()) {
        if (!shownWithItsContainers(*c)) {
            continue;
        }
        const QRect part = ownPart(*c, client);
        if (part.isEmpty()) {
            continue;
        }
        if (!clientArea.contains(part)) {
            hidden.push_back({c, nullptr, part});
        }
        for (forms::Control* a = c; a; a = a->container().asControl()) {
            for (forms::Control* sibling : a->container().children()) {
                if (sibling == a || !sibling->Visible() || drawnOntoItsContainer(*sibling) ||
                    !drawnInFront(sibling->widget(), a->widget())) {
                    continue;
                }
                const QRect covered = part & shownRect(sibling->widget(), client);
                if (!covered.isEmpty()) {
                    hidden.push_back({c, sibling, covered});
                }
            }
        }
    }
    return hidden;
}

// What the design hides itself: a control (or every control inside a container) under a
// frame, or reaching out of the client area (`over` empty); in every layout, or in the
// normal window only.
struct DesignedHiding {
    const char* control;
    const char* over;
    bool normalWindowOnly;
    const char* reason;
};

// clang-format off
inline constexpr DesignedHiding designedHidings[] = {
    {"Frame1(0)", "", false, "a strip that the design puts left of the client area"},
    {"Frame3", "FrameMatCanvas", false, "an empty frame that the design buries under the material box and the file browser"},
    {"Frame3", "Frame7", false, "an empty frame that the design buries under the material box and the file browser"},
    {"Frame3", "Frame6", false, "an empty frame that the design buries under the material box and the file browser"},
    {"Frame3", "", false, "an empty frame that the design buries under the material box and the file browser; it reaches below a short client area"},
    {"Frame4", "Frame8", false, "the SuperBatch panel, while shown, stands in the material panel's place"},
    {"Label2(0)", "FramePics", false, "the pixel sampler, while shown, stands in the file browser's place, caption and all"},
    {"Dir5", "FramePics", true, "the normal window leaves the file browser's lists under the pixel sampler"},
    {"File5", "FramePics", true, "the normal window leaves the file browser's lists under the pixel sampler"},
    {"Drive5", "FramePics", true, "the normal window leaves the file browser's lists under the pixel sampler"},
    {"Combo5", "FramePics", true, "the normal window leaves the file browser's lists under the pixel sampler"},
    {"Label8(46)", "FramePics", true, "the normal window leaves the file browser's lists under the pixel sampler"},
    {"ckSize", "", true, "the normal tool strip reaches 11 pixels past the client area, the size box 3"},
    {"ckNoOpen", "Frame6", true, "the normal tool strip stands 270 pixels into the material panel, whose check box reaches 272"},
    {"HSImage", "Frame10", true, "the scroll bars' corner box stands on the last pixel of the normal horizontal bar"},
    {"Label1", "Frame4", true, "the bottom bar's labels reach under the normal material panel"},
    {"lblPubPath", "Frame4", true, "the bottom bar's labels reach under the normal material panel"},
    {"picSmall", "HSImage", false, "the material picture is taller than the box that shows it: its scroll bar stands over its edge and scrolls it"},
    {"cmdColor(8)", "cmdRefreshFile", true, "the normal refresh button stands on the right edge of the sampler's last send button"},
    {"textProfileNamebk", "textProfileName", false, "the name's backing text box lies under the name box"},
    {"Label2(0)", "ckOnly", false, "the file browser's caption label reaches under the Only and Keep boxes, its text ends before them"},
    {"Label2(0)", "ckKeep", false, "the file browser's caption label reaches under the Only and Keep boxes, its text ends before them"},
    {"Label2(1)", "cmdGetTovik(0)", false, "the material panel's caption label reaches under the manual button, its text ends before it"},
    {"Label2(3)", "ckIncrement", false, "the material image's caption label reaches under the Increment box, its text ends before it"},
    {"Label8(46)", "cmdRefreshFile", false, "the file count's label reaches under the refresh button, its text ends before it"},
    {"Label3", "TextCrop(0)", false, "the canvas caption label reaches under the crop boxes and a colour button, its text ends before them"},
    {"Label3", "TextCrop(1)", false, "the canvas caption label reaches under the crop boxes and a colour button, its text ends before them"},
    {"Label3", "cmdColorDialog(0)", false, "the canvas caption label reaches under the crop boxes and a colour button, its text ends before them"},
    {"Label1", "lblPubPath", false, "the path label's last pixels lie over the mouse label's top, above its text"},
    {"ckUseFormCanvas", "cmdHideFrame(0)", false, "the Form as Canvas box reaches under the frame button, its caption ends before it"},
    {"File5", "Drive5", false, "the maximized file list reaches behind the row under it; its last pixels scroll"},
    {"File5", "Combo5", false, "the maximized file list reaches behind the row under it; its last pixels scroll"},
    {"File5", "Label8(46)", false, "the maximized file list reaches behind the row under it; its last pixels scroll"},
    {"File5", "cmdRefreshFile", false, "the maximized file list reaches behind the row under it; its last pixels scroll"},
};
// clang-format on

inline bool designHides(const HiddenPart& h, bool normalWindow) {
    for (const DesignedHiding& d : designedHidings) {
        if ((normalWindow || !d.normalWindowOnly) &&
            shown_detail::isWithin(*h.control, QLatin1String(d.control)) &&
            (h.over ? controlName(*h.over) == QLatin1String(d.over) : *d.over == '\0')) {
            return true;
        }
    }
    return false;
}

// Every hidden part that the design does not hide itself.
inline std::vector<HiddenPart> wronglyHiddenParts(FrmVodE& w) {
    std::vector<HiddenPart> wrong;
    for (const HiddenPart& h : hiddenParts(w)) {
        if (!designHides(h, w.WindowState() == 0)) {
            wrong.push_back(h);
        }
    }
    return wrong;
}

} // namespace app
