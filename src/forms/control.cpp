/*
 * Maps the design's colours, fonts, cursors, mouse buttons and modifier keys to Qt, and implements
 * the common Control behaviour over its widget. Geometry is held in twips, read and written
 * through the container's scale, and pushed to the widget as whole pixels. Each setter stores its
 * value first and then updates the widget if one exists, so a control without a widget keeps its
 * state. A control registers itself in its container's child list on construction and leaves it on
 * destruction. Widget input comes back through the user* methods, which convert positions and fire
 * the events.
 */
#include "forms/control.h"

#include "forms/bridge_p.h"
#include "forms/form.h"
#include "forms/user_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QVariant>
#include <cmath>

namespace forms {

// A system colour is chosen by its low byte: 0x05 Base, 0x08 Text, 0x0F Button, 0x12 ButtonText,
// and any other Window. A plain colour is unpacked from &H00BBGGRR, so 0x00FF8000 gives red 0,
// green 0x80 and blue 0xFF.
QColor toQColor(Color c) {
    if (c & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (c & 0xFFu) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x0F:
            return pal.color(QPalette::Button);
        case 0x12:
            return pal.color(QPalette::ButtonText);
        default:
            return pal.color(QPalette::Window);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont Font::toQFont() const {
    QFont f;
    // The classic dialog font is narrower than Arial at the same size, and the design's
    // captions just fit their controls in it. Liberation Sans Narrow (Arial Narrow's
    // widths) is the face that lets them fit. It is the only family asked for: a missing
    // face would be replaced without a word by whatever fontconfig finds.
    if (name.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        f.setFamilies({QStringLiteral("Liberation Sans Narrow")});
    } else {
        f.setFamilies({name});
    }
    // Controls are placed in pixels, 15 twips each, whatever the screen's resolution, so
    // the text is sized in the same pixels: a point is 20 twips (8.25 points: 11 pixels).
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * 20.0 / twipsPerPixel))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Unknown values fall back to the arrow. setMousePointer never passes 0 here; it clears the cursor
// instead.
Qt::CursorShape cursorFor(std::int16_t pointer) {
    switch (pointer) {
    case vbHourglass:
        return Qt::WaitCursor;
    case vbSizeAll:
        return Qt::SizeAllCursor;
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    default:
        return Qt::ArrowCursor;
    }
}

namespace detail {

// A button that is not left, right or middle gives 0.
std::int16_t buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Combines the same bits as buttonOf, so left plus middle held gives 5.
std::int16_t buttonsOf(Qt::MouseButtons b) {
    std::int16_t r = 0;
    if (b & Qt::LeftButton) {
        r |= 1;
    }
    if (b & Qt::RightButton) {
        r |= 2;
    }
    if (b & Qt::MiddleButton) {
        r |= 4;
    }
    return r;
}

// Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
std::int16_t shiftOf(Qt::KeyboardModifiers m) {
    std::int16_t r = 0;
    if (m & Qt::ShiftModifier) {
        r |= 1;
    }
    if (m & Qt::ControlModifier) {
        r |= 2;
    }
    if (m & Qt::AltModifier) {
        r |= 4;
    }
    return r;
}

} // namespace detail

Control::Control(Container& container, QString name, std::int16_t index, QWidget* widget)
    : m_widget(widget), m_name(std::move(name)), m_index(index), m_container(&container) {
    // The control joins its container's list even when it has no widget, as the common dialog
    // does.
    container.m_children.push_back(this);
    if (m_widget) {
        m_widget->setParent(container.clientWidget());
        // Element 2 of array "List1" is named "List1(2)".
        m_widget->setObjectName(m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index)
                                             : m_name);
        // The widget stores a pointer back to this control for widget-side code that has only the
        // QWidget.
        m_widget->setProperty("formsControl", QVariant::fromValue<void*>(this));
        // Every control has its own font from the start, the design's default unless it
        // names another; none takes the desktop's font or its container's.
        m_widget->setFont(m_font.toQFont());
        // The control under the pointer alone gets the mouse: what its widgets leave is
        // not passed on to the container, as Qt would pass it.
        m_widget->setAttribute(Qt::WA_NoMousePropagation);
        // Shown explicitly to match m_visible, which starts true.
        m_widget->show();
    }
}

Container::~Container() {
    for (Control* child : m_children) {
        // Clears each child's back pointer so the child's destructor does not erase itself from
        // this vector after it is gone.
        child->m_container = nullptr;
    }
}

Control::~Control() {
    if (detail::dragActive()) {
        // A drag that is still active is cancelled before the control goes away.
        Drag(0);
    }
    if (m_container) {
        std::erase(m_container->m_children, this);
    }
    // QPointer is null if Qt has already deleted the widget with its parent, and deleting null
    // does nothing.
    delete m_widget.data();
}

QWidget* Control::widget() const {
    // Controls that show their state lazily bring the widget up to date before handing it out.
    updateWidget();
    return m_widget;
}

void Control::setContainer(Container& container) {
    if (&container == m_container) {
        return;
    }
    std::erase(m_container->m_children, this);
    m_container = &container;
    container.m_children.push_back(this);
    if (m_widget) {
        // QWidget::setParent hides the widget, so its visibility is set again from m_visible.
        m_widget->setParent(container.clientWidget());
        m_widget->setVisible(m_visible);
    }
    // The twips are unchanged, but the new client widget needs the geometry applied again.
    applyGeometry();
}

double Control::Left() const {
    // Converted by the container's scale: with 15 twips per unit and origin 0, m_left 300 reads as
    // 20.
    return m_container->fromTwipsX(m_left);
}
double Control::Top() const {
    return m_container->fromTwipsY(m_top);
}
double Control::Width() const {
    return m_container->lengthFromTwipsX(m_width);
}
double Control::Height() const {
    return m_container->lengthFromTwipsY(m_height);
}

void Control::setLeft(double v) {
    setGeometryTwips(m_container->toTwipsX(v), m_top, m_width, m_height);
}
void Control::setTop(double v) {
    setGeometryTwips(m_left, m_container->toTwipsY(v), m_width, m_height);
}
void Control::setWidth(double v) {
    setGeometryTwips(m_left, m_top, m_container->lengthToTwipsX(v), m_height);
}
void Control::setHeight(double v) {
    setGeometryTwips(m_left, m_top, m_width, m_container->lengthToTwipsY(v));
}

void Control::Move(double left, double top, double width, double height) {
    // Left has no default. A NaN left reaches setGeometryTwips, which raises.
    setGeometryTwips(m_container->toTwipsX(left),
                     std::isnan(top) ? m_top : m_container->toTwipsY(top),
                     std::isnan(width) ? m_width : m_container->lengthToTwipsX(width),
                     std::isnan(height) ? m_height : m_container->lengthToTwipsY(height));
}

void Control::checkSize(double widthTwips, double heightTwips) const {
    if (!std::isfinite(widthTwips) || !std::isfinite(heightTwips) || widthTwips < 0 ||
        heightTwips < 0) {
        raise(err::invalidPropertyValue, m_name);
    }
}

void Control::setGeometryTwips(double left, double top, double width, double height) {
    // The position is checked on every call, so a NaN or a value past ±1e9 twips raises before any
    // field changes.
    if (std::isnan(left) || std::isnan(top) || std::abs(left) > 1e9 || std::abs(top) > 1e9) {
        raise(err::invalidPropertyValue, m_name);
    }
    // The size is validated only when it changes, so moving a control never rechecks its present
    // size.
    const bool resized = width != m_width || height != m_height;
    if (resized) {
        checkSize(width, height);
    }
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
    // Runs after the fields and widget are updated, so overrides see the new size.
    if (resized) {
        sizeChanged();
    }
}

void Control::applyGeometry() {
    if (!m_widget) {
        return;
    }
    // Converts twips to whole pixels, so 1207.5 twips is 80.5 px and becomes 81. The clamp keeps
    // the int cast in range.
    const auto px = [](double twips) {
        const double v = wholePixels(twips / twipsPerPixel);
        return static_cast<int>(std::clamp(v, -1e7, 1e7));
    };
    // Qt rejects sizes above QWIDGETSIZE_MAX, so width and height are capped there.
    m_widget->setGeometry(px(m_left), px(m_top), std::min(px(m_width), QWIDGETSIZE_MAX),
                          std::min(px(m_height), QWIDGETSIZE_MAX));
}

void Control::setVisible(bool v) {
    m_visible = v;
    if (m_widget) {
        m_widget->setVisible(v);
    }
}

void Control::setEnabled(bool v) {
    m_enabled = v;
    if (m_widget) {
        m_widget->setEnabled(v);
    }
}

void Control::setToolTipText(const QString& text) {
    m_toolTip = text;
    if (m_widget) {
        m_widget->setToolTip(text);
    }
}

void Control::setBackColor(Color c) {
    m_backColor = c;
    applyColors();
}

void Control::setForeColor(Color c) {
    m_foreColor = c;
    applyColors();
}

void Control::applyColors() {
    if (!m_widget) {
        return;
    }
    QPalette pal = m_widget->palette();
    // The back colour fills the Window, Base and Button roles, so plain widgets, text fields and
    // buttons all take it; the fore colour fills the matching text roles.
    pal.setColor(QPalette::Window, toQColor(m_backColor));
    pal.setColor(QPalette::Base, toQColor(m_backColor));
    pal.setColor(QPalette::Button, toQColor(m_backColor));
    pal.setColor(QPalette::WindowText, toQColor(m_foreColor));
    pal.setColor(QPalette::Text, toQColor(m_foreColor));
    pal.setColor(QPalette::ButtonText, toQColor(m_foreColor));
    m_widget->setPalette(pal);
    // Without auto-fill, a widget would not paint the Window colour behind itself.
    m_widget->setAutoFillBackground(true);
    m_widget->update();
}

void Control::setFont(const forms::Font& f) {
    m_font = f;
    if (m_widget) {
        m_widget->setFont(f.toQFont());
    }
}

void Control::setMousePointer(std::int16_t p) {
    m_mousePointer = p;
    if (m_widget) {
        if (p == 0) {
            // Pointer 0 removes the widget's own cursor, so the parent's cursor shows through.
            m_widget->unsetCursor();
        } else {
            m_widget->setCursor(cursorFor(p));
        }
    }
}

void Control::ZOrder(std::int16_t position) {
    if (!m_widget) {
        return;
    }
    // Position 0 brings the widget to the front of its siblings; any other value sends it to the
    // back.
    if (position == 0) {
        m_widget->raise();
    } else {
        m_widget->lower();
    }
}

void Control::SetFocus() {
    // Raises when the control is hidden or disabled, even if it has no widget to focus.
    if (!m_visible || !m_enabled) {
        raise(err::invalidCall, m_name);
    }
    if (m_widget) {
        m_widget->setFocus();
    }
}

// Scales only lengths, with no origin. In a twips container, pixel (10,4) gives (150,60).
QPointF Control::eventUnits(QPointF pixel) const {
    // Events of a plain control report positions inside it in its container's units.
    return QPointF(m_container->lengthFromTwipsX(pixel.x() * twipsPerPixel),
                   m_container->lengthFromTwipsY(pixel.y() * twipsPerPixel));
}

void Control::userMouseDown(std::int16_t button, std::int16_t shift, QPointF pixel) {
    const QPointF u = eventUnits(pixel);
    // Event arguments are single precision, so the units are narrowed to float.
    fire(MouseDown, button, shift, float(u.x()), float(u.y()));
}

void Control::userMouseMove(std::int16_t button, std::int16_t shift, QPointF pixel) {
    // The user's further input waits while the handler yields (user_input.h).
    const HoldUserInput inOrder;
    const QPointF u = eventUnits(pixel);
    fire(MouseMove, button, shift, float(u.x()), float(u.y()));
}

void Control::userMouseUp(std::int16_t button, std::int16_t shift, QPointF pixel) {
    const QPointF u = eventUnits(pixel);
    fire(MouseUp, button, shift, float(u.x()), float(u.y()));
}

void Control::userClick() {
    fire(Click);
}
void Control::userDblClick() {
    fire(DblClick);
}

} // namespace forms
