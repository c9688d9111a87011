#pragma once

// The intrinsic controls. Every setter that the toolkit ties to an event fires it
// synchronously, nested, before returning:
//   CheckBox::setValue       -> Click  when the value changes
//   OptionButton::setValue   -> Click  whenever set true (siblings in the container go false)
//   CommandButton::setValue  -> Click  when set true (the value is true during the click)
//   TextBox::setText         -> Change when the text changes
//   ScrollBar::setValue      -> Change when the value changes
//   ScrollBar::setMin/setMax -> Change when the value moves into the new range
//   PictureBox::setPicture   -> Change every time (picturebox.h)
// The list controls are in lists.h and filelists.h.

#include "forms/canvas.h"
#include "forms/control.h"
#include "forms/picture.h"

#include <QTimer>
#include <optional>

namespace forms {

// A button-like control whose face can be standard or graphical (Style 1: its back colour
// and picture instead of the standard face).
class ButtonControl : public Control {
public:
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& c);
    std::int16_t Style() const { return m_style; }
    void setStyle(std::int16_t style);
    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& p);
    void setBackColor(Color c) override;
    // Where the face writes its caption, in widget pixels: after a check box's box, where
    // the style puts an option button's or a standard button's, across a graphical face.
    QRect captionRect() const;

protected:
    ButtonControl(Container& container, QString name, std::int16_t index, QWidget* widget);
    void refreshFace();
    virtual bool checkedLook() const { return false; }

    QString m_caption;
    std::int16_t m_style = 0;
    forms::Picture m_picture;
};

class CommandButton : public ButtonControl {
public:
    CommandButton(Container& container, QString name, std::int16_t index = -1);
    // True only while its Click runs.
    bool Value() const { return m_value; }
    void setValue(bool v);
    void userClick() override;
    bool raisesDblClick() const override { return false; }

private:
    bool m_value = false;
};

class CheckBox : public ButtonControl {
public:
    CheckBox(Container& container, QString name, std::int16_t index = -1);
    // 0 unticked, 1 ticked, 2 greyed. Other values raise 380.
    std::int16_t Value() const { return m_value; }
    void setValue(std::int16_t v);
    // A user click: 0 -> 1, 1 or 2 -> 0.
    void userClick() override;
    bool raisesDblClick() const override { return false; }

protected:
    bool checkedLook() const override { return m_value == 1; }

private:
    void sync();
    std::int16_t m_value = 0;
};

class OptionButton : public ButtonControl {
public:
    OptionButton(Container& container, QString name, std::int16_t index = -1);
    bool Value() const { return m_value; }
    void setValue(bool v);
    void userClick() override;

protected:
    bool checkedLook() const override { return m_value; }

private:
    void sync();
    bool m_value = false;
};

class Label : public Control {
public:
    Label(Container& container, QString name, std::int16_t index = -1);
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // 0 left, 1 right, 2 centre.
    std::int16_t Alignment() const { return m_alignment; }
    void setAlignment(std::int16_t a);
    // 0 transparent, 1 opaque.
    void setBackStyle(std::int16_t s);
    void setWordWrap(bool w);

private:
    QString m_caption;
    std::int16_t m_alignment = 0;
};

// A single-line box (not MultiLine) holds one line: a line break in a text that code sets
// or the user pastes becomes a blank.
class TextBox : public Control {
public:
    TextBox(Container& container, QString name, std::int16_t index = -1);
    const QString& Text() const { return m_text; }
    void setText(const QString& t);
    bool Locked() const { return m_locked; }
    void setLocked(bool l);
    void setMultiLine(bool m);
    std::int16_t Alignment() const { return m_alignment; }
    void setAlignment(std::int16_t a);
    std::int32_t SelStart() const;
    void setSelStart(std::int32_t s);
    std::int32_t SelLength() const;
    void setSelLength(std::int32_t l);

    Event Change;

    // The user typed: the text as the widget holds it now.
    void userEdited(const QString& text);

private:
    void sync();
    QString m_text;
    bool m_locked = false;
    bool m_multiLine = false;
    std::int16_t m_alignment = 0;
};

// A frame holds controls positioned in twips.
class Frame : public Control, public Container {
public:
    Frame(Container& container, QString name, std::int16_t index = -1);
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // 0 none, 1 fixed single.
    void setBorderStyle(std::int16_t s);
    // Where the caption is written, in widget pixels: from a little way along the top
    // border to the right border line.
    QRect captionRect() const;

    QWidget* clientWidget() const override { return m_widget; }
    Control* asControl() override { return this; }
    Form& parentForm() override { return Control::parentForm(); }
    QPointF eventUnits(QPointF pixel) const override;

private:
    QString m_caption;
};

class ScrollBar : public Control {
public:
    enum class Orientation { Horizontal, Vertical };
    ScrollBar(Container& container, QString name, Orientation orientation, std::int16_t index = -1);
    std::int16_t Value() const { return m_value; }
    // Outside Min..Max raises 380.
    void setValue(std::int16_t v);
    std::int16_t Min() const { return m_min; }
    std::int16_t Max() const { return m_max; }
    // A value outside the new range moves to its nearer end and raises Change.
    void setMin(std::int16_t v);
    void setMax(std::int16_t v);
    std::int16_t SmallChange() const { return m_small; }
    std::int16_t LargeChange() const { return m_large; }
    void setSmallChange(std::int16_t v);
    void setLargeChange(std::int16_t v);

    Event Change;
    Event Scroll;

    // The user's thumb: pressed, then moved (tracking) and let go (not tracking). Arrows,
    // trough and keys scroll without tracking. Change when the value differs from the one
    // before the user's action.
    void userPressedThumb();
    void userScrolled(int value, bool tracking);
    bool raisesDblClick() const override { return false; }

private:
    void sync();
    // A new Min or Max moves a value outside the range to its nearer end (Change).
    void keepValueInRange();
    std::int16_t m_value = 0, m_min = 0, m_max = 32767, m_small = 1, m_large = 1;
    // The value when the user pressed the thumb, until it is let go.
    std::optional<std::int16_t> m_valueAtPress;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Container& c, QString name, std::int16_t index = -1)
        : ScrollBar(c, std::move(name), Orientation::Horizontal, index) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Container& c, QString name, std::int16_t index = -1)
        : ScrollBar(c, std::move(name), Orientation::Vertical, index) {}
};

// Shapes and lines draw only; the mouse goes through them to their container.
class Shape : public Control {
public:
    Shape(Container& container, QString name, std::int16_t index = -1);
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    std::int16_t ShapeKind() const { return m_shape; }
    void setShape(std::int16_t s);
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    std::int16_t BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(std::int16_t w);
    // 0 transparent, 1 solid, 2 dash, 3 dot, ...
    std::int16_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(std::int16_t s);
    // 0 solid, 1 transparent.
    std::int16_t FillStyle() const { return m_fillStyle; }
    void setFillStyle(std::int16_t s);
    Color FillColor() const { return m_fillColor; }
    void setFillColor(Color c);
    // 0 transparent, 1 opaque (filled with the back colour).
    std::int16_t BackStyle() const { return m_backStyle; }
    void setBackStyle(std::int16_t s);

    void paint(QPainter& p, QSize size) const;

private:
    std::int16_t m_shape = 0;
    Color m_borderColor = systemWindowText;
    std::int16_t m_borderWidth = 1;
    std::int16_t m_borderStyle = 1;
    std::int16_t m_fillStyle = 1;
    Color m_fillColor = 0;
    std::int16_t m_backStyle = 0;
};

class Line : public Control {
public:
    Line(Container& container, QString name, std::int16_t index = -1);
    // End points in the container's units.
    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    std::int16_t BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(std::int16_t w);

    void paint(QPainter& p) const;

private:
    void place();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0; // twips
    Color m_borderColor = systemWindowText;
    std::int16_t m_borderWidth = 1;
};

// The timer control: raises Timer every Interval milliseconds while enabled and its
// form's events run. An interval of 0 stops it.
class TimerControl : public Control {
public:
    TimerControl(Container& container, QString name, std::int16_t index = -1);
    std::int32_t Interval() const { return m_interval; }
    void setInterval(std::int32_t ms);
    void setEnabled(bool v) override;
    void setVisible(bool) override {}

    Event Timer;

    // One tick, as the timer delivers it (tests call it directly).
    void tick();

private:
    void restart();
    QTimer m_timer;
    std::int32_t m_interval = 0;
    bool m_inTick = false;
};

// The up-down spinner: its arrows raise UpClick and DownClick; Value steps by Increment
// within Min..Max and raises Change when it changes.
class UpDown : public Control {
public:
    UpDown(Container& container, QString name, std::int16_t index = -1);
    std::int32_t Value() const { return m_value; }
    void setValue(std::int32_t v);
    std::int32_t Min() const { return m_min; }
    std::int32_t Max() const { return m_max; }
    void setMin(std::int32_t v) { m_min = v; }
    void setMax(std::int32_t v) { m_max = v; }
    std::int32_t Increment() const { return m_increment; }
    void setIncrement(std::int32_t v) { m_increment = v; }

    Event UpClick;
    Event DownClick;
    Event Change;

    void userUp();
    void userDown();

private:
    std::int32_t m_value = 0, m_min = 0, m_max = 10, m_increment = 1;
};

// The image control: shows a picture, stretched to its size when Stretch is on; without
// Stretch it takes the picture's size.
class Image : public Control {
public:
    Image(Container& container, QString name, std::int16_t index = -1);
    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& p);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool s);

    void paint(QPainter& p, QSize size) const;

private:
    forms::Picture m_picture;
    bool m_stretch = false;
};

} // namespace forms
