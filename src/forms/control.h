#pragma once

// Controls and containers. A control holds its state here (position in twips, colours,
// visibility, ...) and decides when its events fire; its Qt widget only shows that state
// and reports user input back through the same setters.

#include "forms/events.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <vector>

namespace forms {

class Form;

// Twips per pixel, fixed for the whole program.
inline constexpr double twipsPerPixel = 15.0;

// A fractional number of pixels as whole pixels: the nearest whole number, an exact half
// away from zero (8192.5 takes 8193, 8191.5 takes 8192). Controls are placed and sized on
// the screen with it, a picture box measures its drawing surface with it and PaintPicture
// its rectangles; whoever must know beforehand what size a box will take measures with it
// too (Container::lengthToWholePixelsX), so the two cannot differ.
inline double wholePixels(double pixels) {
    return std::round(pixels);
}

// 0 user-defined, 1 twips, 3 pixels.
enum class ScaleMode : std::int16_t { User = 0, Twips = 1, Pixels = 3 };

// Colours are &H00BBGGRR; values with the top bit set are system colours.
using Color = std::uint32_t;
inline constexpr Color systemWindowBackground = 0x80000005u;
inline constexpr Color systemWindowText = 0x80000008u;
inline constexpr Color systemButtonFace = 0x8000000Fu;
inline constexpr Color systemButtonText = 0x80000012u;
QColor toQColor(Color c);
// Composes &H00BBGGRR. A component above 255 counts as 255. A negative component is not
// a colour: it is kept to its low 8 bits here, so a caller whose components can fall
// below 0 decides before composing what such a component gives.
inline constexpr Color RGB(int r, int g, int b) {
    const auto component = [](int v) { return Color(v > 0xFF ? 0xFF : v & 0xFF); };
    return component(r) | (component(g) << 8) | (component(b) << 16);
}

// "MS Sans Serif" 8.25 pt unless the design says otherwise.
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    QFont toQFont() const;
};

// Mouse pointers: 0 default, 11 hourglass, 15 size all.
enum MousePointer : std::int16_t { vbDefault = 0, vbHourglass = 11, vbSizeAll = 15 };
Qt::CursorShape cursorFor(std::int16_t pointer);

class Control;

// What a widget reports of the user's mouse to the control or form that it shows. X and Y
// are widget pixels; the target raises its events with them in its own units.
class UserInput {
public:
    virtual void userMouseDown(std::int16_t button, std::int16_t shift, QPointF pixel) = 0;
    virtual void userMouseMove(std::int16_t button, std::int16_t shift, QPointF pixel) = 0;
    virtual void userMouseUp(std::int16_t button, std::int16_t shift, QPointF pixel) = 0;
    virtual void userClick() = 0;
    virtual void userDblClick() = 0;
    // Whether the second press of a double click is a DblClick here: MouseDown, MouseUp,
    // Click, DblClick, MouseUp. Where it is not (command buttons, check boxes, scroll bars,
    // drive and folder lists) it is a press and a click of its own.
    virtual bool raisesDblClick() const { return true; }
    // Makes the widget show the state held here. Controls that update their widget lazily
    // (the lists) override it; it runs when the widget is shown or asked for.
    virtual void updateWidget() const {}

protected:
    ~UserInput() = default;
};

// Something that holds controls: a form, a frame or a picture box. Each has its scale;
// positions of the controls inside are given in those units.
class Container {
public:
    // Children that outlive their container are detached from it.
    virtual ~Container();

    // The widget into which child widgets are placed.
    virtual QWidget* clientWidget() const = 0;
    // The container as a control (nullptr for a form).
    virtual Control* asControl() { return nullptr; }
    virtual Form& parentForm() = 0;

    // Unit size of this container's scale, in twips, and the scale's origin.
    virtual double twipsPerUnitX() const { return m_twipsPerUnitX; }
    virtual double twipsPerUnitY() const { return m_twipsPerUnitY; }
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }

    double toTwipsX(double units) const { return (units - m_scaleLeft) * twipsPerUnitX(); }
    double toTwipsY(double units) const { return (units - m_scaleTop) * twipsPerUnitY(); }
    double fromTwipsX(double twips) const { return twips / twipsPerUnitX() + m_scaleLeft; }
    double fromTwipsY(double twips) const { return twips / twipsPerUnitY() + m_scaleTop; }
    // Extent lengths (no origin).
    double lengthToTwipsX(double units) const { return units * twipsPerUnitX(); }
    double lengthToTwipsY(double units) const { return units * twipsPerUnitY(); }
    double lengthFromTwipsX(double twips) const { return twips / twipsPerUnitX(); }
    double lengthFromTwipsY(double twips) const { return twips / twipsPerUnitY(); }
    // A length in this container's units as the whole pixels that a control given it as
    // its width (X) or height (Y) takes.
    double lengthToWholePixelsX(double units) const {
        return wholePixels(lengthToTwipsX(units) / twipsPerPixel);
    }
    double lengthToWholePixelsY(double units) const {
        return wholePixels(lengthToTwipsY(units) / twipsPerPixel);
    }

    const std::vector<Control*>& children() const { return m_children; }

protected:
    void setUnitTwips(double x, double y) {
        m_twipsPerUnitX = x;
        m_twipsPerUnitY = y;
    }
    void setScaleOrigin(double left, double top) {
        m_scaleLeft = left;
        m_scaleTop = top;
    }

private:
    friend class Control;
    double m_twipsPerUnitX = 1.0;
    double m_twipsPerUnitY = 1.0;
    double m_scaleLeft = 0.0;
    double m_scaleTop = 0.0;
    std::vector<Control*> m_children;
};

// The common part of every control. Position and size are kept in twips relative to the
// container's top-left corner and read and written in the container's units.
class Control : public UserInput {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const QString& Name() const { return m_name; }
    // Index within its control array, -1 for a single control.
    std::int16_t Index() const { return m_index; }
    Container& container() const { return *m_container; }
    Form& parentForm() const { return m_container->parentForm(); }
    // Moves the control into another container, keeping its numbers in twips.
    void setContainer(Container& container);

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    // Any argument left out keeps its value.
    void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN());

    double leftTwips() const { return m_left; }
    double topTwips() const { return m_top; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    void setGeometryTwips(double left, double top, double width, double height);

    bool Visible() const { return m_visible; }
    virtual void setVisible(bool v);
    bool Enabled() const { return m_enabled; }
    virtual void setEnabled(bool v);
    const QString& ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);
    Color BackColor() const { return m_backColor; }
    virtual void setBackColor(Color c);
    Color ForeColor() const { return m_foreColor; }
    virtual void setForeColor(Color c);
    const forms::Font& Font() const { return m_font; }
    void setFont(const forms::Font& f);
    std::int16_t MousePointer() const { return m_mousePointer; }
    void setMousePointer(std::int16_t p);
    void ZOrder(std::int16_t position = 0);
    void SetFocus();

    // Manual drag: 1 begins, 2 ends (dropping where the pointer is), 0 cancels.
    void Drag(std::int16_t action = 1);

    // Events common to most controls.
    Event Click;
    Event DblClick;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    DragDropEvent DragDrop;
    DragOverEvent DragOver;

    // User input, reported by the widget; also the way tests act as the user. X and Y
    // are widget pixels; the handlers get them in the control's units.
    void userMouseDown(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userMouseMove(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userMouseUp(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userClick() override;
    void userDblClick() override;

    // Mouse coordinates of this control's events, from widget pixels.
    virtual QPointF eventUnits(QPointF pixel) const;

    // The widget, brought up to date first when the control shows its state lazily.
    QWidget* widget() const;

protected:
    // The widget is made by the derived control and owned by this object.
    Control(Container& container, QString name, std::int16_t index, QWidget* widget);

    // Called after the size changed (in twips); picture boxes resize their image.
    virtual void sizeChanged() {}
    // Whether a size in twips is acceptable; a refusal raises before anything changes.
    virtual void checkSize(double widthTwips, double heightTwips) const;
    virtual void applyColors();
    void applyGeometry();

    QPointer<QWidget> m_widget;

private:
    friend class Container;
    QString m_name;
    std::int16_t m_index = -1;
    Container* m_container = nullptr;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    Color m_backColor = systemButtonFace;
    Color m_foreColor = systemButtonText;
    forms::Font m_font;
    std::int16_t m_mousePointer = 0;
};

} // namespace forms
