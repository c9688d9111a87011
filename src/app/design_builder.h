#pragma once

// Builds the controls of a form from its design rows (app/design) and owns them. The
// form's members are then bound by name: control<T>("Frame7"), array<T>("cmdMatDirs").
// A name that is missing or of another kind is a programming error and throws
// std::logic_error, so a wrong binding fails the first construction.

#include "app/design/design_table.h"
#include "forms/control.h"
#include "forms/control_array.h"
#include "forms/form.h"

#include <QString>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace app {

class DesignBuilder {
public:
    // Builds every container table in order (parents first); nothing fires meanwhile.
    DesignBuilder(forms::Form& form, std::span<const design::ContainerTable> tables);
    ~DesignBuilder();
    DesignBuilder(const DesignBuilder&) = delete;
    DesignBuilder& operator=(const DesignBuilder&) = delete;

    // A control or array element by its design name ("Frame7", "cmdMatDirs(8)").
    forms::Control* find(const QString& name) const;
    // Every element built, in design order.
    const std::vector<forms::Control*>& all() const { return m_order; }

    template <class T> T& control(const char* name) const {
        auto* typed = dynamic_cast<T*>(find(QString::fromLatin1(name)));
        if (!typed) {
            throw std::logic_error(std::string("no control of that kind: ") + name);
        }
        return *typed;
    }

    template <class T> forms::ControlArray<T>& array(const char* name) const {
        auto it = m_arrays.find(QString::fromLatin1(name));
        auto* holder =
            it == m_arrays.end() ? nullptr : dynamic_cast<ArrayHolder<T>*>(it->second.get());
        if (!holder) {
            throw std::logic_error(std::string("no control array of that kind: ") + name);
        }
        return holder->array;
    }

private:
    struct ArrayHolderBase {
        virtual ~ArrayHolderBase() = default;
    };
    template <class T> struct ArrayHolder : ArrayHolderBase {
        explicit ArrayHolder(const QString& name) : array(name) {}
        forms::ControlArray<T> array;
    };

    forms::Container& containerNamed(const char* name) const;
    forms::Control& create(const design::ControlRow& row, forms::Container& container);
    template <class T> T& make(const QString& base, int index, forms::Container& container);
    void apply(const design::ControlRow& row, forms::Control& control);

    forms::Form& m_form;
    std::vector<std::unique_ptr<forms::Control>> m_singles;
    std::map<QString, std::unique_ptr<ArrayHolderBase>> m_arrays;
    std::map<QString, forms::Control*> m_byName;
    std::vector<forms::Control*> m_order;
};

// The design picture of that name ("cmdMatDirs_8.jpg") as a picture object; no picture
// when there is none of that name.
forms::Picture designPicture(const QString& fileName);

} // namespace app
