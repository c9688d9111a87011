/*
 * Builds a form's controls from design tables and keeps them alive for the form's lifetime. The
 * constructor walks each table, resolves the table's container by name, then for each row calls
 * create and then apply. create makes the control through make and records it under its full row
 * name in m_byName and in m_order. apply then sets geometry, look, texts, ranges, list entries and
 * value from the parsed row. The file-local helpers send a property to whichever control kind can
 * take it and throw std::logic_error for any other kind, so a mismatched row stops construction.
 */
#include "app/design_builder.h"

#include "app/design/design_parse.h"
#include "forms/commondialog.h"
#include "forms/controls.h"
#include "forms/filelists.h"
#include "forms/lists.h"
#include "forms/picturebox.h"
#include "resources/design_pictures.h"

namespace app {

using design::Kind;

namespace {

// ButtonControl is tried first, then PictureBox, then Image. Only those three kinds can take a
// design picture.
void applyPicture(forms::Control& control, const forms::Picture& picture) {
    if (auto* button = dynamic_cast<forms::ButtonControl*>(&control)) {
        button->setPicture(picture);
    } else if (auto* box = dynamic_cast<forms::PictureBox*>(&control)) {
        box->setPicture(picture);
    } else if (auto* image = dynamic_cast<forms::Image*>(&control)) {
        image->setPicture(picture);
    } else {
        throw std::logic_error("a design picture on a control that shows none: " +
                               control.Name().toStdString());
    }
}

// Captions go to buttons, labels and frames. Any other kind throws, naming the control.
void applyCaption(forms::Control& control, const QString& caption) {
    if (auto* button = dynamic_cast<forms::ButtonControl*>(&control)) {
        button->setCaption(caption);
    } else if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        label->setCaption(caption);
    } else if (auto* frame = dynamic_cast<forms::Frame*>(&control)) {
        frame->setCaption(caption);
    } else {
        throw std::logic_error("a caption on a control without one: " +
                               control.Name().toStdString());
    }
}

// Text goes only to text boxes and combo boxes.
void applyText(forms::Control& control, const QString& text) {
    if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
        box->setText(text);
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
        combo->setText(text);
    } else {
        throw std::logic_error("a text on a control without one: " + control.Name().toStdString());
    }
}

// A check box and a scroll bar take the number narrowed to std::int16_t. An option button takes
// only whether it is non-zero, so 2 and 1 both select it.
void applyValue(forms::Control& control, int value) {
    if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
        check->setValue(static_cast<std::int16_t>(value));
    } else if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
        option->setValue(value != 0);
    } else if (auto* bar = dynamic_cast<forms::ScrollBar*>(&control)) {
        bar->setValue(static_cast<std::int16_t>(value));
    } else {
        throw std::logic_error("a value on a control without one: " + control.Name().toStdString());
    }
}

// Used by apply once a row carries any scroll range field. A control that is not a scroll bar
// throws here, before any range value is set.
forms::ScrollBar& scrollBar(forms::Control& control) {
    auto* bar = dynamic_cast<forms::ScrollBar*>(&control);
    if (!bar) {
        throw std::logic_error("scroll bar values on " + control.Name().toStdString());
    }
    return *bar;
}

} // namespace

// Returns a default-constructed picture when no embedded file has this name. apply treats that
// empty result as an error.
forms::Picture designPicture(const QString& fileName) {
    const resources::EmbeddedFile* file = resources::findDesignPicture(fileName.toStdString());
    if (!file) {
        return {};
    }
    // QByteArray::fromRawData wraps the embedded bytes without copying them, so the picture is
    // decoded straight from the resource data.
    return forms::loadPictureFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size)));
}

DesignBuilder::DesignBuilder(forms::Form& form, std::span<const design::ContainerTable> tables)
    : m_form(form) {
    // The guard lives for the whole constructor body, so it covers every table and row built
    // below.
    forms::ConstructionGuard quiet;
    // Tables are taken in span order. A table naming a container can only succeed if that
    // container was created by an earlier table.
    for (const design::ContainerTable& table : tables) {
        // Each row of a table is created inside this one container.
        forms::Container& container = containerNamed(table.container);
        // The first row of a table lies on top: build from the last, since a later
        // widget covers an earlier sibling.
        for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
            // Because rows run in reverse, m_order and the creation order hold each table's rows
            // from last to first.
            forms::Control& control = create(*row, container);
            // Each control is configured right after it is created, so a failing row throws before
            // later rows exist.
            apply(*row, control);
        }
    }
}

// Controls are destroyed here explicitly: array elements first, then single controls. After this,
// m_byName and m_order still hold pointers that are not used again.
DesignBuilder::~DesignBuilder() {
    // A control leaves its container's list when it goes; arrays may hold a container
    // and its children in any order, so every control is first moved onto the form.
    for (forms::Control* control : m_order) {
        // Reparenting onto the form first means destroying any control can no longer touch a
        // container that is already gone.
        control->setContainer(m_form);
    }
    m_arrays.clear();
    m_singles.clear();
}

// Looks up the full design name, including any array index. It returns nullptr when the name is
// absent, and callers turn that into their own error.
forms::Control* DesignBuilder::find(const QString& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// An empty name stands for the form itself. Otherwise the name must belong to a control built
// earlier that is also a Container. A missing name and a control of another kind both throw.
forms::Container& DesignBuilder::containerNamed(const char* name) const {
    if (name[0] == '\0') {
        return m_form;
    }
    auto* container = dynamic_cast<forms::Container*>(find(QString::fromLatin1(name)));
    if (!container) {
        throw std::logic_error(std::string("no container named ") + name);
    }
    return *container;
}

// A negative index makes a lone control owned by m_singles. Any other index adds an element to the
// ControlArray stored under the base name. The first element creates that holder, and every later
// element must ask for the same T.
template <class T>
T& DesignBuilder::make(const QString& base, int index, forms::Container& container) {
    if (index < 0) {
        auto control = std::make_unique<T>(container, base);
        T& ref = *control;
        m_singles.push_back(std::move(control));
        return ref;
    }
    // operator[] inserts an empty slot for a new base name, and the check below fills it.
    auto& slot = m_arrays[base];
    if (!slot) {
        slot = std::make_unique<ArrayHolder<T>>(base);
    }
    // An existing holder of another control type fails this cast, so one array cannot mix kinds.
    auto* holder = dynamic_cast<ArrayHolder<T>*>(slot.get());
    if (!holder) {
        throw std::logic_error("control array of mixed kinds: " + base.toStdString());
    }
    // The array builds the element in the given container. The index is narrowed to std::int16_t.
    return holder->array.add(static_cast<std::int16_t>(index), container);
}

// Maps the row's Kind to a concrete control type and creates it through make. The row name is
// split into base and index by parseName. The full, unsplit name is what m_byName records.
forms::Control& DesignBuilder::create(const design::ControlRow& row, forms::Container& container) {
    const design::ControlName n = design::parseName(row.name);
    forms::Control* c = nullptr;
    switch (row.kind) {
    case Kind::Frame:
        c = &make<forms::Frame>(n.base, n.index, container);
        break;
    case Kind::CheckBox:
        c = &make<forms::CheckBox>(n.base, n.index, container);
        break;
    case Kind::OptionButton:
        c = &make<forms::OptionButton>(n.base, n.index, container);
        break;
    case Kind::CommandButton:
        c = &make<forms::CommandButton>(n.base, n.index, container);
        break;
    case Kind::PictureBox:
        c = &make<forms::PictureBox>(n.base, n.index, container);
        break;
    case Kind::Image:
        c = &make<forms::Image>(n.base, n.index, container);
        break;
    case Kind::Label:
        c = &make<forms::Label>(n.base, n.index, container);
        break;
    case Kind::TextBox:
        c = &make<forms::TextBox>(n.base, n.index, container);
        break;
    case Kind::ComboBox:
        c = &make<forms::ComboBox>(n.base, n.index, container);
        break;
    case Kind::ListBox:
        c = &make<forms::ListBox>(n.base, n.index, container);
        break;
    case Kind::FileList:
        c = &make<forms::FileListBox>(n.base, n.index, container);
        break;
    case Kind::DriveList:
        c = &make<forms::DriveListBox>(n.base, n.index, container);
        break;
    case Kind::DirList:
        c = &make<forms::DirListBox>(n.base, n.index, container);
        break;
    case Kind::HScrollBar:
        c = &make<forms::HScrollBar>(n.base, n.index, container);
        break;
    case Kind::VScrollBar:
        c = &make<forms::VScrollBar>(n.base, n.index, container);
        break;
    case Kind::Shape:
        c = &make<forms::Shape>(n.base, n.index, container);
        break;
    case Kind::Line:
        c = &make<forms::Line>(n.base, n.index, container);
        break;
    case Kind::UpDown:
        c = &make<forms::UpDown>(n.base, n.index, container);
        break;
    case Kind::CommonDialog:
        c = &make<forms::CommonDialog>(n.base, n.index, container);
        break;
    }
    const QString fullName = QString::fromLatin1(row.name);
    // The duplicate check runs after make has already created and stored the control. The throw
    // then leaves construction with that control still owned.
    if (m_byName.count(fullName)) {
        throw std::logic_error("two controls named " + fullName.toStdString());
    }
    // Array elements are registered under their full name with the index. The array as a whole is
    // reached through m_arrays under its base name.
    m_byName.emplace(fullName, c);
    m_order.push_back(c);
    return *c;
}

// Both the state and values strings must parse, or the row is rejected. Steps run in a fixed
// order: geometry, picture-box settings, look, picture, texts, scroll range, list entries, value,
// and finally tooltip, enabled and visible.
void DesignBuilder::apply(const design::ControlRow& row, forms::Control& control) {
    const auto state = design::parseState(row.state);
    const auto values = design::parseValues(row.values);
    if (!state || !values) {
        throw std::logic_error(std::string("unreadable design row: ") + row.name);
    }
    // The container is the one the control was created in. Its fromTwips conversions are used for
    // line endpoints.
    forms::Container& container = control.container();

    // For a Line, the four geometry fields are its two endpoints rather than a box. left and top
    // become X1 and Y1, and width and height become X2 and Y2, each converted from twips by the
    // container.
    if (row.kind == Kind::Line) {
        auto& line = static_cast<forms::Line&>(control);
        line.setX1(container.fromTwipsX(row.left));
        line.setY1(container.fromTwipsY(row.top));
        line.setX2(container.fromTwipsX(row.width));
        line.setY2(container.fromTwipsY(row.height));
    } else if (row.kind != Kind::CommonDialog) {
        control.setGeometryTwips(row.left, row.top, row.width, row.height);
    }

    if (auto* box = dynamic_cast<forms::PictureBox*>(&control)) {
        // Picture boxes measure in twips unless the design says pixels.
        box->setScaleMode(static_cast<std::int16_t>(state->scale == design::Scale::Pixels
                                                        ? forms::ScaleMode::Pixels
                                                        : forms::ScaleMode::Twips));
        // The persistent flag maps to AutoRedraw. A border is only ever removed here, never added.
        box->setAutoRedraw(state->persistent);
        box->setAutoSize(state->autoSize);
        if (state->noBorder) {
            // A border style of 0 is applied only when the design asks for no border.
            box->setBorderStyle(0);
        }
    } else if (state->persistent || state->autoSize || state->noBorder ||
               state->scale != design::Scale::Default) {
        throw std::logic_error(std::string("picture-box design on another kind: ") + row.name);
    }
    // Stretch is accepted only on an Image.
    if (state->stretch) {
        auto* image = dynamic_cast<forms::Image*>(&control);
        if (!image) {
            throw std::logic_error(std::string("stretch on a control that is no image: ") +
                                   row.name);
        }
        image->setStretch(true);
    }
    // A graphical face sets style 1 and is accepted only on a ButtonControl.
    if (state->graphical) {
        auto* button = dynamic_cast<forms::ButtonControl*>(&control);
        if (!button) {
            throw std::logic_error(std::string("graphical face on a control that is no button: ") +
                                   row.name);
        }
        button->setStyle(1);
    }
    // Back and fore colours are optional. Any control kind may take them.
    if (state->back) {
        control.setBackColor(*state->back);
    }
    if (state->fore) {
        control.setForeColor(*state->fore);
    }
    // Only a Shape or a Line takes a border colour.
    if (state->border) {
        if (auto* shape = dynamic_cast<forms::Shape*>(&control)) {
            shape->setBorderColor(*state->border);
        } else if (auto* line = dynamic_cast<forms::Line*>(&control)) {
            line->setBorderColor(*state->border);
        } else {
            throw std::logic_error(std::string("border colour on ") + row.name);
        }
    }
    // Only the size changes: the current font is copied, resized and set back, so its other
    // attributes stay as they were.
    if (state->fontSize) {
        forms::Font font = control.Font();
        font.size = *state->fontSize;
        control.setFont(font);
    }
    // The picture's file name is made from the row name and the state's picture entry. A missing
    // embedded picture throws rather than leaving the control blank.
    if (state->picture) {
        const forms::Picture picture =
            designPicture(design::pictureFileName(row.name, *state->picture));
        if (!picture) {
            throw std::logic_error(std::string("design picture missing for ") + row.name);
        }
        applyPicture(control, picture);
    }

    if (values->caption) {
        applyCaption(control, *values->caption);
    }
    if (values->text) {
        applyText(control, *values->text);
    }
    // Any one of the four range fields requires a scroll bar. Each field present is narrowed to
    // std::int16_t, and Min is set before Max.
    if (values->min || values->max || values->smallChange || values->largeChange) {
        forms::ScrollBar& bar = scrollBar(control);
        if (values->min) {
            bar.setMin(static_cast<std::int16_t>(*values->min));
        }
        if (values->max) {
            bar.setMax(static_cast<std::int16_t>(*values->max));
        }
        if (values->smallChange) {
            bar.setSmallChange(static_cast<std::int16_t>(*values->smallChange));
        }
        if (values->largeChange) {
            bar.setLargeChange(static_cast<std::int16_t>(*values->largeChange));
        }
    }
    // Entries are appended in design order with AddItem. Nothing is cleared first.
    if (!values->list.isEmpty()) {
        auto* list = dynamic_cast<forms::ListControl*>(&control);
        if (!list) {
            throw std::logic_error(std::string("list entries on ") + row.name);
        }
        for (const QString& entry : values->list) {
            list->AddItem(entry);
        }
    }
    // The value is set after the range and list entries, so a scroll bar's Min and Max from the
    // same row are already in place.
    if (values->value) {
        applyValue(control, *values->value);
    }

    // The tooltip is always set, and an empty row field gives an empty tooltip.
    control.setToolTipText(QString::fromUtf8(row.tooltip));
    control.setEnabled(state->enabled);
    // A control flagged invisible at run time stays hidden even when the design marks it visible.
    control.setVisible(state->visible && !state->invisibleAtRunTime);
}

} // namespace app
