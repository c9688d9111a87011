/*
 * Gives the form controls their behaviour on top of Qt widgets. Each control keeps its property
 * values in its own members and pushes them into its widget through a refresh or sync step. User
 * actions arrive as Qt signals, wrapped by qtSlot, and go to the control's user* methods, which
 * update the value and fire the control's events. Setters follow one order: check the range,
 * return early on an unchanged value, store, sync the widget, then fire, so handlers already see
 * the widget updated. The widget classes in the anonymous namespaces do the painting, either
 * reading fields the control writes into them or calling back into the control's paint.
 */
#include "forms/controls.h"

#include "forms/bridge_p.h"
#include "forms/classic_colours_p.h"
#include "forms/focus_rect_p.h"
#include "forms/scroll_parts_p.h"
#include "forms/single_line_p.h"
#include "forms/sunken_edge_p.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace forms {

namespace {

// One widget for buttons, check boxes and option buttons, standard or graphical. It
// paints the control's state and reports clicks; it keeps no checked state of its own.
// Holding the keyboard focus, it shows the classic dotted rectangle: inside the face of a
// button or of any graphical control, around the caption of a check box or option button
// (around its box when it has no caption to show).
class FaceButton : public QAbstractButton {
public:
    // Picks the standard look: Push for command buttons, Check for check boxes, Radio for option
    // buttons; while graphical is set, the kind has no effect on painting or on the caption's
    // place.
    enum Kind { Push, Check, Radio };
    FaceButton(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    // Written by ButtonControl::refreshFace, true when the control's Style is 1; the face then
    // becomes a flat filled panel with a centred picture and caption instead of the style's
    // drawing.
    bool graphical = false;
    // Pressed-in edge and shifted picture on a graphical face, filled circle on a standard option
    // button; copied from the control on each refresh.
    bool checkedLook = false;
    // The check box value 0, 1 or 2 copied in by CheckBox::sync; 0 draws no tick, and 2 draws a
    // grey tick on a grey box.
    int tristate = 0;
    QImage picture;
    // Filled over the whole face before the style, the picture or the box paints, so every kind
    // shows the control's BackColor.
    QColor back;

    // Where the caption goes: a graphical face centres it on the whole face, a check box
    // writes it after its box, option and standard buttons where the style lays them out.
    QRect captionRect() const {
        if (graphical) {
            return rect();
        }
        const QStyleOptionButton opt = styleOption();
        switch (m_kind) {
        case Check:
            // The caption starts past the 13-pixel box and the 4-pixel gap, 17 pixels from the
            // left edge.
            return rect().adjusted(checkBoxSide + checkBoxGap, 0, 0, 0);
        case Radio:
            return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        case Push:
            break;
        }
        return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        fromQtPaint([&] { paint(); });
    }

private:
    static constexpr int checkBoxSide = 13;
    static constexpr int checkBoxGap = 4;

    // Rebuilt on every paint and caption query, so it always reflects the present text, enabled
    // state and press.
    QStyleOptionButton styleOption() const {
        QStyleOptionButton opt;
        opt.initFrom(this);
        // The focus is drawn here, the same way on every face, not as the style would.
        opt.state &= ~QStyle::State_HasFocus;
        opt.text = text();
        if (isDown()) {
            opt.state |= QStyle::State_Sunken;
        }
        // Only option buttons take On/Off from checkedLook; a check box paints its own box, so its
        // state never goes through the style.
        if (m_kind == Radio) {
            opt.state |= checkedLook ? QStyle::State_On : QStyle::State_Off;
        }
        return opt;
    }

    void paint() {
        QPainter p(this);
        if (graphical) {
            p.fillRect(rect(), back);
            if (!picture.isNull()) {
                // The boolean adds one pixel when the face is down or checked. Example: a 40-pixel
                // face with a 32-pixel picture puts it at x 4, or at 5 when pressed, so the
                // picture moves right and down with the edge.
                const QPoint at((width() - picture.width()) / 2 + (isDown() || checkedLook),
                                (height() - picture.height()) / 2 + (isDown() || checkedLook));
                p.drawImage(at, picture);
            }
            if (!text().isEmpty()) {
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(captionRect(), Qt::AlignCenter, text());
            }
            // Drawn after the picture and caption so the edge stays on top; it is sunken while the
            // face is down or checkedLook is set, with a line width of 1.
            qDrawShadePanel(&p, rect(), palette(), isDown() || checkedLook, 1);
            if (hasFocus()) {
                detail::drawFocusRect(p, detail::faceFocusRect(rect()));
            }
            return;
        }
        const QStyleOptionButton opt = styleOption();
        switch (m_kind) {
        case Push:
            p.fillRect(rect(), back);
            style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
            if (hasFocus()) {
                detail::drawFocusRect(p, detail::faceFocusRect(rect()));
            }
            break;
        case Check:
            p.fillRect(rect(), back);
            paintCheckBox(p);
            if (hasFocus()) {
                detail::drawFocusRect(p, captionFocusRect(checkBoxRect()));
            }
            break;
        case Radio:
            p.fillRect(rect(), back);
            style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
            if (hasFocus()) {
                detail::drawFocusRect(p, captionFocusRect(style()->subElementRect(
                                             QStyle::SE_RadioButtonIndicator, &opt, this)));
            }
            break;
        }
    }

    // Around the caption's text as it is written, a pixel wider on either side; around
    // the box or circle when no caption shows.
    QRect captionFocusRect(const QRect& indicator) const {
        // Clipping to the widget makes the room empty when the caption area falls outside it,
        // which sends the focus rectangle to the indicator instead.
        const QRect room = captionRect() & rect();
        if (!text().isEmpty() && !room.isEmpty()) {
            const QRect written =
                fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, text());
            // The text's bounding box is widened by one pixel on each side and clipped again, so
            // the dotted line never falls outside the widget.
            const QRect around = written.adjusted(-1, 0, 1, 0) & rect();
            if (!around.isEmpty()) {
                return around;
            }
        }
        // Used when there is no caption or no room to write it: one pixel around the box or
        // circle, clipped to the widget.
        return indicator.adjusted(-1, -1, 1, 1) & rect();
    }

    QRect checkBoxRect() const {
        // The box is centred vertically at the left edge. Example: a height of 20 puts it at y 3,
        // from row 3 to row 15.
        return QRect(0, (height() - checkBoxSide) / 2, checkBoxSide, checkBoxSide);
    }

    // The toolkit's check box, whatever the back colour: a square of 13 pixels with a
    // sunken edge (dark above and to the left, light below and to the right), white
    // inside, the tick in black; greyed (value 2), disabled or held down it is grey
    // inside with a grey tick. The caption follows on its right.
    void paintCheckBox(QPainter& p) {
        const QRect box = checkBoxRect();
        // The inside turns grey for the greyed value, while disabled, or while the mouse holds the
        // control down.
        const bool grey = tristate == 2 || !isEnabled() || isDown();
        detail::drawSunkenEdge(p, box);
        // Keeps the 2-pixel sunken edge, so the 13-pixel box has a white or grey inside of 9 by 9.
        p.fillRect(box.adjusted(2, 2, -2, -2),
                   QColor::fromRgb(grey ? detail::buttonFace : detail::buttonHighlight));
        if (tristate != 0) {
            // Seven columns of three pixels, down to the corner and up again.
            static constexpr int firstRow[7] = {2, 3, 4, 3, 2, 1, 0};
            // Held down alone greys the inside but keeps a black tick; greyed or disabled also
            // greys the tick.
            const QColor tick = QColor::fromRgb(tristate == 2 || !isEnabled() ? detail::buttonShadow
                                                                              : detail::buttonText);
            for (int column = 0; column < 7; ++column) {
                p.fillRect(box.x() + 3 + column, box.y() + 3 + firstRow[column], 1, 3, tick);
            }
        }
        // Disabled captions use the shadow colour instead of the palette's button text.
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                             : QColor::fromRgb(detail::buttonShadow));
        p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

using BridgedButton = detail::Bridge<FaceButton>;

// A plain cast that relies on the widget having been created as a BridgedButton, which the three
// button constructors below do.
FaceButton* face(QWidget* w) {
    return static_cast<FaceButton*>(w);
}

// A bare widget for controls that draw themselves. It hands each paint event to its owner: a Line
// paints from its own stored coordinates, while other owners also get the widget's size.
template <class W> class Painted : public QWidget {
public:
    explicit Painted(W* owner) : m_owner(owner) {}
    W* m_owner;

protected:
    void paintEvent(QPaintEvent*) override {
        fromQtPaint([&] {
            QPainter p(this);
            if constexpr (std::is_same_v<W, Line>) {
                m_owner->paint(p);
            } else {
                m_owner->paint(p, size());
            }
        });
    }
};

} // namespace

// ---- buttons ---------------------------------------------------------------

ButtonControl::ButtonControl(Container& container, QString name, std::int16_t index,
                             QWidget* widget)
    : Control(container, std::move(name), index, widget) {
    // Every Qt click goes to the virtual userClick, so each button kind decides for itself what a
    // click changes and which events it fires.
    QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                     qtSlot([this] { userClick(); }));
    // Pushes the initial caption, style, picture and back colour into the new face.
    refreshFace();
}

void ButtonControl::setCaption(const QString& c) {
    m_caption = c;
    refreshFace();
}

void ButtonControl::setStyle(std::int16_t style) {
    m_style = style;
    refreshFace();
}

void ButtonControl::setPicture(const forms::Picture& p) {
    m_picture = p;
    refreshFace();
}

void ButtonControl::setBackColor(Color c) {
    Control::setBackColor(c);
    refreshFace();
}

QRect ButtonControl::captionRect() const {
    return m_widget ? face(m_widget)->captionRect() : QRect();
}

// Copies every piece of face state at once, so each setter only has to store its value and call
// this; without a widget there is nothing to refresh.
void ButtonControl::refreshFace() {
    if (!m_widget) {
        return;
    }
    FaceButton* f = face(m_widget);
    f->graphical = m_style == 1;
    f->checkedLook = checkedLook();
    f->picture = m_picture.image();
    f->back = toQColor(BackColor());
    QString text = m_caption;
    // Turns access-key markup into plain text: "&&" is parked as \x01, lone ampersands are
    // dropped, and the parked ones come back as "&". Example: "Save && &Quit" becomes "Save \x01
    // &Quit", then "Save \x01 Quit", and finally "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    f->setText(text);
    f->update();
}

CommandButton::CommandButton(Container& container, QString name, std::int16_t index)
    : ButtonControl(container, std::move(name), index, new BridgedButton(this, FaceButton::Push)) {}

// Setting True from code acts as a click; setting False does nothing, since the value only reads
// True during Click.
void CommandButton::setValue(bool v) {
    if (v) {
        userClick();
    }
}

// Value is True only while the Click handlers run and drops back to False afterwards.
void CommandButton::userClick() {
    m_value = true;
    fire(Click);
    m_value = false;
}

CheckBox::CheckBox(Container& container, QString name, std::int16_t index)
    : ButtonControl(container, std::move(name), index, new BridgedButton(this, FaceButton::Check)) {
}

// Values outside 0 to 2 raise an invalid property value. An unchanged value fires nothing; a
// change, from code or from the user, fires Click after the face shows it.
void CheckBox::setValue(std::int16_t v) {
    if (v < 0 || v > 2) {
        raise(err::invalidPropertyValue, Name());
    }
    if (v == m_value) {
        return;
    }
    m_value = v;
    sync();
    fire(Click);
}

void CheckBox::sync() {
    if (m_widget) {
        face(m_widget)->tristate = m_value;
    }
    refreshFace();
}

void CheckBox::userClick() {
    if (!Enabled()) {
        return;
    }
    // A click toggles between 0 and 1, and a greyed box (2) goes to 0.
    setValue(m_value == 0 ? 1 : 0);
}

OptionButton::OptionButton(Container& container, QString name, std::int16_t index)
    : ButtonControl(container, std::move(name), index, new BridgedButton(this, FaceButton::Radio)) {
}

void OptionButton::setValue(bool v) {
    if (v) {
        // Option buttons in one container form a group: one is set at a time.
        for (Control* sibling : container().children()) {
            if (auto* other = dynamic_cast<OptionButton*>(sibling); other && other != this) {
                if (other->m_value) {
                    other->m_value = false;
                    other->sync();
                }
            }
        }
        // Setting True also fires Click when the button was already set.
        m_value = true;
        sync();
        fire(Click);
    } else if (m_value) {
        m_value = false;
        sync();
    }
}

void OptionButton::sync() {
    refreshFace();
}

void OptionButton::userClick() {
    if (Enabled()) {
        setValue(true);
    }
}

// ---- label -----------------------------------------------------------------

namespace {
// A label writes its caption from its top, wrapped between words when it has room for
// more than one line. A label of one line's height keeps the caption on that line, since
// a second line would not show: what does not fit is cut at the right and the cut marked
// with an ellipsis. The widget's text is what it shows.
class ClickLabel : public detail::ClickBridge<QLabel> {
public:
    using ClickBridge::ClickBridge;

    // Keeps the full caption, because the text the widget shows may be an elided copy made by fit.
    void setCaption(const QString& caption) {
        m_caption = caption;
        fit();
    }
    void setWrap(bool wrap) {
        m_wrap = wrap;
        fit();
    }

protected:
    // The space available changes, so the one-line test and the elision are redone.
    void resizeEvent(QResizeEvent* e) override {
        ClickBridge::resizeEvent(e);
        fromQt([&] { fit(); });
    }
    void changeEvent(QEvent* e) override {
        ClickBridge::changeEvent(e);
        if (e->type() == QEvent::FontChange) {
            fromQt([&] { fit(); });
        }
    }

private:
    // A label shorter than two line spacings counts as one line. Example: with a line spacing of
    // 16, a content height of 31 elides the caption to the width, while 32 shows it in full,
    // wrapped or not as m_wrap says.
    void fit() {
        const QFontMetrics fm(font());
        const QRect room = contentsRect();
        const bool oneLine = room.height() < 2 * fm.lineSpacing();
        setWordWrap(m_wrap && !oneLine);
        setText(oneLine ? fm.elidedText(m_caption, Qt::ElideRight, room.width()) : m_caption);
    }

    QString m_caption;
    bool m_wrap = true;
};

ClickLabel* clickLabel(QWidget* w) {
    return static_cast<ClickLabel*>(w);
}
} // namespace

Label::Label(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new ClickLabel(this)) {
    // Plain text, so the caption's ampersands and markup-like text appear as written.
    static_cast<QLabel*>(m_widget.data())->setTextFormat(Qt::PlainText);
    static_cast<QLabel*>(m_widget.data())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Also runs the first fit, so the widget's word-wrap setting agrees with its height from the
    // start.
    clickLabel(m_widget)->setWrap(true);
    applyColors();
}

void Label::setCaption(const QString& c) {
    m_caption = c;
    if (m_widget) {
        clickLabel(m_widget)->setCaption(c);
    }
}

void Label::setAlignment(std::int16_t a) {
    m_alignment = a;
    if (m_widget) {
        // 1 aligns right, 2 centres and any other value aligns left; the text always starts at the
        // top.
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        static_cast<QLabel*>(m_widget.data())->setAlignment(h | Qt::AlignTop);
    }
}

void Label::setBackStyle(std::int16_t s) {
    if (m_widget) {
        // BackStyle 0 turns off background filling, so whatever lies under the label shows
        // through.
        m_widget->setAutoFillBackground(s != 0);
    }
}

void Label::setWordWrap(bool w) {
    if (m_widget) {
        clickLabel(m_widget)->setWrap(w);
    }
}

// ---- text box --------------------------------------------------------------

TextBox::TextBox(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index,
              new detail::SunkenEdge<detail::ClickBridge<QLineEdit>>(this)) {
    auto* edit = static_cast<QLineEdit*>(m_widget.data());
    detail::keepOneLine(edit);
    // Qt emits textEdited only for the user's edits, not for setText, so changes made from code
    // come back through setText alone.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     qtSlot([this](const QString& t) { userEdited(t); }));
    setBackColor(systemWindowBackground);
    setForeColor(systemWindowText);
}

// A single-line box flattens line breaks before comparing, so text that is equal once flattened
// fires no Change. A real change is stored, shown in the edit and then reported through Change.
void TextBox::setText(const QString& t) {
    const QString text = m_multiLine ? t : detail::oneLine(t);
    if (text == m_text) {
        return;
    }
    m_text = text;
    sync();
    fire(Change);
}

// Routing the user's edit through setText gives typed text the same flattening and Change event as
// text set from code.
void TextBox::userEdited(const QString& text) {
    setText(text);
}

void TextBox::sync() {
    if (!m_widget) {
        return;
    }
    auto* edit = static_cast<QLineEdit*>(m_widget.data());
    // During the user's own typing the edit already holds the text, so the write is skipped and
    // the caret stays where it is; signals are blocked while writing from code.
    if (edit->text() != m_text) {
        QSignalBlocker block(edit);
        edit->setText(m_text);
    }
}

void TextBox::setLocked(bool l) {
    m_locked = l;
    if (m_widget) {
        static_cast<QLineEdit*>(m_widget.data())->setReadOnly(l);
    }
}

// The flag is stored even without a widget, since setText reads it.
void TextBox::setMultiLine(bool m) {
    m_multiLine = m;
    auto* edit = static_cast<QLineEdit*>(m_widget.data());
    if (!edit) {
        return;
    }
    // Only a single-line box makes the line breaks the user pastes blanks.
    if (m) {
        // Removing the validator here is what lets the check below find none and install a fresh
        // one when the box goes back to a single line.
        delete edit->validator();
    } else if (!edit->validator()) {
        detail::keepOneLine(edit);
    }
}

void TextBox::setAlignment(std::int16_t a) {
    m_alignment = a;
    if (m_widget) {
        static_cast<QLineEdit*>(m_widget.data())
            ->setAlignment(a == 1   ? Qt::AlignRight
                           : a == 2 ? Qt::AlignHCenter
                                    : Qt::AlignLeft);
    }
}

// The caret position stands in for the selection start; it is 0 when there is no widget.
std::int32_t TextBox::SelStart() const {
    return m_widget ? static_cast<QLineEdit*>(m_widget.data())->cursorPosition() : 0;
}

void TextBox::setSelStart(std::int32_t s) {
    if (m_widget) {
        static_cast<QLineEdit*>(m_widget.data())->setCursorPosition(s);
    }
}

std::int32_t TextBox::SelLength() const {
    return m_widget ? static_cast<QLineEdit*>(m_widget.data())->selectedText().size() : 0;
}

// The selection is laid from the present caret position over l characters.
void TextBox::setSelLength(std::int32_t l) {
    if (m_widget) {
        auto* edit = static_cast<QLineEdit*>(m_widget.data());
        edit->setSelection(edit->cursorPosition(), l);
    }
}

// ---- frame -----------------------------------------------------------------

namespace {
class FrameWidget : public detail::ClickBridge<QWidget> {
public:
    using ClickBridge::ClickBridge;
    // Written by Frame's setters, which then request a repaint.
    QString caption;
    bool border = true;

    // The caption starts 8 pixels in, on a strip cleared 2 pixels either side of it over
    // the top border line, and must end before the right border line.
    QRect captionRect() const { return rect().adjusted(captionIndent, 0, -1, 0); }

protected:
    void paintEvent(QPaintEvent*) override {
        fromQtPaint([&] { paint(); });
    }

private:
    static constexpr int captionIndent = 8;

    void paint() {
        QPainter p(this);
        // The frame fills its whole area with the window colour before drawing the border and
        // caption.
        p.fillRect(rect(), palette().color(QPalette::Window));
        const QFontMetrics fm(font());
        // With a caption, the top border line runs through the middle of the caption's height: a
        // font height of 14 puts it at y 7.
        const int top = caption.isEmpty() ? 0 : fm.height() / 2;
        if (border) {
            p.setPen(palette().color(QPalette::Mid));
            // Shrinking the right and bottom by one keeps QPainter's outline inside the widget.
            p.drawRect(rect().adjusted(0, top, -1, -1));
        }
        if (!caption.isEmpty()) {
            // The cleared strip starts at x 6 and is the text's advance plus 4 wide. Example: a
            // caption 50 pixels wide clears x 6 to 59, breaking the border line under the text.
            const QRect textRect(captionRect().left() - 2, 0, fm.horizontalAdvance(caption) + 4,
                                 fm.height());
            p.fillRect(textRect, palette().color(QPalette::Window));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(textRect, Qt::AlignCenter, caption);
        }
    }
};
} // namespace

Frame::Frame(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new FrameWidget(this)) {
    // Controls inside a frame are placed in twips.
    setUnitTwips(1.0, 1.0);
    applyColors();
}

void Frame::setCaption(const QString& c) {
    m_caption = c;
    if (m_widget) {
        static_cast<FrameWidget*>(m_widget.data())->caption = c;
        m_widget->update();
    }
}

QRect Frame::captionRect() const {
    return m_widget ? static_cast<FrameWidget*>(m_widget.data())->captionRect() : QRect();
}

// BorderStyle 0 hides the border; any other value shows it.
void Frame::setBorderStyle(std::int16_t s) {
    if (m_widget) {
        static_cast<FrameWidget*>(m_widget.data())->border = s != 0;
        m_widget->update();
    }
}

// Mouse positions are reported in twips, the same unit the frame uses to place its controls.
QPointF Frame::eventUnits(QPointF pixel) const {
    return QPointF(pixel.x() * twipsPerPixel, pixel.y() * twipsPerPixel);
}

// ---- scroll bar ------------------------------------------------------------

ScrollBar::ScrollBar(Container& container, QString name, Orientation orientation,
                     std::int16_t index)
    : Control(container, std::move(name), index,
              new detail::Bridge<QScrollBar>(
                  this, orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical)) {
    auto* bar = static_cast<QScrollBar*>(m_widget.data());
    detail::makeClassic(*bar);
    // During a thumb drag the slider is down, so each move fires Scroll. Arrow and track clicks
    // come with the slider up and go through the Change path at once.
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     qtSlot([this, bar](int v) { userScrolled(v, bar->isSliderDown()); }));
    // Dragging the thumb raises Scroll as it moves and, once it is let go, Change when the
    // value is not the one it had at the press.
    QObject::connect(bar, &QScrollBar::sliderPressed, bar, qtSlot([this] { userPressedThumb(); }));
    // Release reports the final value with tracking off, so userScrolled compares it with the
    // value at the press.
    QObject::connect(bar, &QScrollBar::sliderReleased, bar,
                     qtSlot([this, bar] { userScrolled(bar->value(), false); }));
    sync();
}

// Signals are blocked so that values written from code do not come back as user scrolls. Min may
// exceed Max: Min 100 and Max 0 give the range 0 to 100, drawn inverted so that 100 is at the top
// or left.
void ScrollBar::sync() {
    if (!m_widget) {
        return;
    }
    auto* bar = static_cast<QScrollBar*>(m_widget.data());
    QSignalBlocker block(bar);
    bar->setRange(std::min(m_min, m_max), std::max(m_min, m_max));
    bar->setInvertedAppearance(m_min > m_max);
    bar->setSingleStep(m_small);
    bar->setPageStep(m_large);
    bar->setValue(m_value);
}

// The bounds hold whichever of Min and Max is larger, and a value outside them raises.
void ScrollBar::setValue(std::int16_t v) {
    if (v < std::min(m_min, m_max) || v > std::max(m_min, m_max)) {
        raise(err::invalidPropertyValue, Name());
    }
    if (v == m_value) {
        return;
    }
    m_value = v;
    sync();
    fire(Change);
}

void ScrollBar::userPressedThumb() {
    // Records the starting value so that release can tell whether the drag ended where it began.
    m_valueAtPress = m_value;
}

void ScrollBar::userScrolled(int value, bool tracking) {
    const std::int16_t v = static_cast<std::int16_t>(value);
    if (tracking) {
        if (v != m_value) {
            m_value = v;
            fire(Scroll);
        }
        return;
    }
    // The value the user started from: that at the press of a thumb now let go (the drag
    // has already moved m_value along), else the present one.
    const std::int16_t before = m_valueAtPress.value_or(m_value);
    m_valueAtPress.reset();
    // After a drag, m_value already matches v, so no sync is needed. Example: press at 10 and drag
    // to 30; the Scroll events move m_value to 30, and release fires one Change because 30 differs
    // from 10. Dragging back to 10 fires none.
    if (v != m_value) {
        m_value = v;
        sync();
    }
    if (v != before) {
        fire(Change);
    }
}

void ScrollBar::setMin(std::int16_t v) {
    m_min = v;
    keepValueInRange();
}

void ScrollBar::setMax(std::int16_t v) {
    m_max = v;
    keepValueInRange();
}

// The widget is always resynced to take the new range, but Change fires only when clamping moved
// the value. Example: with Min 0, Max 100 and a value of 80, setting Max to 50 sets the value to
// 50 and fires Change.
void ScrollBar::keepValueInRange() {
    const std::int16_t v = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    const bool moved = v != m_value;
    m_value = v;
    sync();
    if (moved) {
        fire(Change);
    }
}

void ScrollBar::setSmallChange(std::int16_t v) {
    m_small = v;
    sync();
}

void ScrollBar::setLargeChange(std::int16_t v) {
    m_large = v;
    sync();
}

// ---- shape and line ----------------------------------------------------------

Shape::Shape(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new Painted<Shape>(this)) {
    // Clicks pass through the shape to whatever lies below it.
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each shape setter only stores its value and repaints, since paint reads every member fresh.
#define FORMS_SHAPE_SETTER(fn, member, type)                                                       \
    void Shape::fn(type v) {                                                                       \
        member = v;                                                                                \
        if (m_widget) {                                                                            \
            m_widget->update();                                                                    \
        }                                                                                          \
    }
FORMS_SHAPE_SETTER(setShape, m_shape, std::int16_t)
FORMS_SHAPE_SETTER(setBorderColor, m_borderColor, Color)
FORMS_SHAPE_SETTER(setBorderWidth, m_borderWidth, std::int16_t)
FORMS_SHAPE_SETTER(setBorderStyle, m_borderStyle, std::int16_t)
FORMS_SHAPE_SETTER(setFillStyle, m_fillStyle, std::int16_t)
FORMS_SHAPE_SETTER(setFillColor, m_fillColor, Color)
FORMS_SHAPE_SETTER(setBackStyle, m_backStyle, std::int16_t)
#undef FORMS_SHAPE_SETTER

void Shape::paint(QPainter& p, QSize size) const {
    QRect r(QPoint(0, 0), size);
    // Shapes 1, 3 and 5 use a square of the shorter side, centred in the widget. Example: 100 by
    // 60 gives a side of 60 at x 20, y 0.
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const int side = std::min(size.width(), size.height());
        r = QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    }
    if (m_backStyle == 1) {
        p.fillRect(r, toQColor(BackColor()));
    }
    QPen pen(toQColor(m_borderColor));
    pen.setWidth(m_borderWidth);
    // BorderStyle 0 draws no outline, 2 draws dashes, 3 draws dots and any other value draws a
    // solid line.
    pen.setStyle(m_borderStyle == 0   ? Qt::NoPen
                 : m_borderStyle == 2 ? Qt::DashLine
                 : m_borderStyle == 3 ? Qt::DotLine
                                      : Qt::SolidLine);
    p.setPen(pen);
    // FillStyle 0 fills with FillColor; any other value leaves the inside unfilled, showing the
    // back fill or what lies below.
    p.setBrush(m_fillStyle == 0 ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    const int inset = m_borderWidth / 2;
    // Half the pen width goes inside on every side, plus one pixel at the right and bottom for
    // QPainter's outline. Example: width 4 on 100 by 60 draws within a 95 by 55 rectangle at (2,
    // 2).
    const QRect inner = r.adjusted(inset, inset, -inset - 1, -inset - 1);
    // 2 and 3 draw an ellipse, 4 and 5 a rectangle with 8-pixel corner radii, and any other value
    // a plain rectangle.
    switch (m_shape) {
    case 2:
    case 3:
        p.drawEllipse(inner);
        break;
    case 4:
    case 5:
        p.drawRoundedRect(inner, 8, 8);
        break;
    default:
        p.drawRect(inner);
        break;
    }
}

Line::Line(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new Painted<Line>(this)) {
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Endpoints are kept in twips and converted to the container's scale on every read, so a change of
// scale does not move the line.
double Line::X1() const {
    return container().fromTwipsX(m_x1);
}
double Line::Y1() const {
    return container().fromTwipsY(m_y1);
}
double Line::X2() const {
    return container().fromTwipsX(m_x2);
}
double Line::Y2() const {
    return container().fromTwipsY(m_y2);
}
void Line::setX1(double v) {
    // Each endpoint change resizes the widget, since the widget covers only the line's bounding
    // box.
    m_x1 = container().toTwipsX(v);
    place();
}
void Line::setY1(double v) {
    m_y1 = container().toTwipsY(v);
    place();
}
void Line::setX2(double v) {
    m_x2 = container().toTwipsX(v);
    place();
}
void Line::setY2(double v) {
    m_y2 = container().toTwipsY(v);
    place();
}

void Line::setBorderColor(Color c) {
    m_borderColor = c;
    if (m_widget) {
        m_widget->update();
    }
}

// A wider pen needs a larger widget, so the width goes through place and not only a repaint.
void Line::setBorderWidth(std::int16_t w) {
    m_borderWidth = w;
    place();
}

void Line::place() {
    // The widget covers the line's bounding box plus the pen.
    const double pen = m_borderWidth * twipsPerPixel;
    // The pen width is converted to twips and added to both sides of the box, so that a horizontal
    // line still gets a widget of one pen in height.
    setGeometryTwips(std::min(m_x1, m_x2), std::min(m_y1, m_y2), std::abs(m_x2 - m_x1) + pen,
                     std::abs(m_y2 - m_y1) + pen);
    if (m_widget) {
        m_widget->update();
    }
}

void Line::paint(QPainter& p) const {
    const double ox = std::min(m_x1, m_x2);
    const double oy = std::min(m_y1, m_y2);
    QPen pen(toQColor(m_borderColor));
    pen.setWidth(m_borderWidth);
    p.setPen(pen);
    // The endpoints are taken relative to the box's top-left corner and turned into pixels for the
    // widget's own coordinates.
    p.drawLine(QPointF((m_x1 - ox) / twipsPerPixel, (m_y1 - oy) / twipsPerPixel),
               QPointF((m_x2 - ox) / twipsPerPixel, (m_y2 - oy) / twipsPerPixel));
}

// ---- timer -----------------------------------------------------------------

TimerControl::TimerControl(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, nullptr) {
    // The timer has no widget; the Qt timer's timeouts go to tick.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, qtSlot([this] { tick(); }));
}

void TimerControl::setInterval(std::int32_t ms) {
    // The interval must be between 0 and 65535 milliseconds; 0 keeps the timer stopped.
    if (ms < 0 || ms > 65535) {
        raise(err::invalidPropertyValue, Name());
    }
    m_interval = ms;
    restart();
}

void TimerControl::setEnabled(bool v) {
    Control::setEnabled(v);
    restart();
}

// Stopping first makes a new interval or re-enabling count from now, and nothing runs while the
// timer is disabled or has an interval of 0.
void TimerControl::restart() {
    m_timer.stop();
    if (Enabled() && m_interval > 0) {
        m_timer.start(m_interval);
    }
}

void TimerControl::tick() {
    // A tick that arrives after the timer was disabled or set to 0 stops the timer and fires
    // nothing.
    if (!Enabled() || m_interval == 0) {
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive()) {
        m_timer.start(m_interval);
    }
    // A handler that yields (DoEvents) does not get its own timer's next tick nested
    // inside it.
    if (m_inTick) {
        return;
    }
    m_inTick = true;
    // The destructor clears the flag on every exit from tick, including an exception thrown from a
    // handler, so later ticks fire again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_inTick};
    fire(Timer);
}

// ---- up-down ---------------------------------------------------------------

namespace {
class UpDownWidget : public detail::Bridge<QWidget> {
public:
    UpDownWidget(UpDown* owner) : Bridge(owner) {
        m_up = new detail::ArrowButton(detail::ArrowDirection::Up, this);
        m_down = new detail::ArrowButton(detail::ArrowDirection::Down, this);
        QObject::connect(m_up, &QAbstractButton::clicked, this,
                         qtSlot([owner] { owner->userUp(); }));
        QObject::connect(m_down, &QAbstractButton::clicked, this,
                         qtSlot([owner] { owner->userDown(); }));
    }

protected:
    // The up arrow takes the top half and the down arrow the rest. Example: a height of 25 gives
    // 12 and 13.
    void resizeEvent(QResizeEvent*) override {
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    }

private:
    detail::ArrowButton* m_up;
    detail::ArrowButton* m_down;
};
} // namespace

UpDown::UpDown(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new UpDownWidget(this)) {}

// The widget shows no value, so there is nothing to sync; changes made from code only fire Change.
void UpDown::setValue(std::int32_t v) {
    if (v < std::min(m_min, m_max) || v > std::max(m_min, m_max)) {
        raise(err::invalidPropertyValue, Name());
    }
    if (v == m_value) {
        return;
    }
    m_value = v;
    fire(Change);
}

void UpDown::userUp() {
    if (!Enabled()) {
        return;
    }
    // The step stops at the larger bound and fires Change only when the value moved, while UpClick
    // fires on every enabled click. Example: with Min 0, Max 10 and Increment 3, 9 becomes 10 with
    // Change; at 10 only UpClick fires.
    const std::int32_t next = std::min(m_value + m_increment, std::max(m_min, m_max));
    if (next != m_value) {
        m_value = next;
        fire(Change);
    }
    fire(UpClick);
}

void UpDown::userDown() {
    if (!Enabled()) {
        return;
    }
    // The step stops at the smaller bound, and DownClick fires even when the value stays put.
    const std::int32_t next = std::max(m_value - m_increment, std::min(m_min, m_max));
    if (next != m_value) {
        m_value = next;
        fire(Change);
    }
    fire(DownClick);
}

// ---- image -----------------------------------------------------------------

namespace {
class ImageWidget : public detail::ClickBridge<QWidget> {
public:
    ImageWidget(forms::Image* owner) : ClickBridge(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        fromQtPaint([&] {
            QPainter p(this);
            m_owner->paint(p, size());
        });
    }

private:
    forms::Image* m_owner;
};
} // namespace

Image::Image(Container& container, QString name, std::int16_t index)
    : Control(container, std::move(name), index, new ImageWidget(this)) {}

void Image::setPicture(const forms::Picture& p) {
    m_picture = p;
    // When not stretched, a picture sizes the control to its own pixel size in twips, keeping the
    // left and top; clearing the picture leaves the size as it was.
    if (!m_stretch && !p.isNothing()) {
        setGeometryTwips(leftTwips(), topTwips(), p.pixelWidth() * twipsPerPixel,
                         p.pixelHeight() * twipsPerPixel);
    }
    if (m_widget) {
        m_widget->update();
    }
}

void Image::setStretch(bool s) {
    // Changing Stretch only repaints; the control keeps its present size.
    m_stretch = s;
    if (m_widget) {
        m_widget->update();
    }
}

void Image::paint(QPainter& p, QSize size) const {
    if (m_picture.isNothing()) {
        return;
    }
    if (m_stretch) {
        // A stretched picture fills the whole control without smoothing, so its pixels grow as
        // blocks; otherwise it is drawn at its natural size from the top-left and clipped by the
        // widget.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(QPoint(0, 0), size), m_picture.image());
    } else {
        p.drawImage(QPoint(0, 0), m_picture.image());
    }
}

} // namespace forms
