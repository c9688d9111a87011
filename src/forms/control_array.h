#pragma once

// A control array: controls of one kind sharing a name and handlers, addressed by their
// original indices, which may leave gaps (Label8(0, 1, 2, 46)). Handlers get the index
// first: `cmdMatDirs.on(&forms::CommandButton::Click, [this](std::int16_t i) { ... });`

#include "core/error.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace forms {

class Container;

template <class T> class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    // Creates element `index` in a container (elements of one array may sit in different
    // containers). The array's handlers bound so far apply to it.
    T& add(std::int16_t index, Container& container) {
        if (index < 0 || m_items.count(index)) {
            raise(err::invalidCall, m_name);
        }
        auto item = std::make_unique<T>(container, m_name, index);
        T& ref = *item;
        m_items.emplace(index, std::move(item));
        for (auto& bind : m_binders) {
            bind(ref);
        }
        return ref;
    }

    // Element by its index; a missing index raises 340 ("Control array element does not
    // exist").
    T& operator()(std::int16_t index) const {
        auto it = m_items.find(index);
        if (it == m_items.end()) {
            raise(340, m_name,
                  QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        }
        return *it->second;
    }
    T& operator[](std::int16_t index) const { return (*this)(index); }
    bool contains(std::int16_t index) const { return m_items.count(index) != 0; }

    std::int16_t LBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    std::int16_t UBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    std::vector<std::int16_t> indices() const {
        std::vector<std::int16_t> r;
        for (const auto& [i, _] : m_items) {
            r.push_back(i);
        }
        return r;
    }
    const QString& Name() const { return m_name; }

    // Binds one event of every element (present and future) to a handler taking the
    // index first.
    template <class C, class... Args>
    void on(std::function<void(Args...)> C::*event,
            std::function<void(std::int16_t, Args...)> handler) {
        static_assert(std::is_base_of_v<C, T>, "the event must belong to the element type");
        auto binder = [event, handler](T& item) {
            const std::int16_t index = item.Index();
            item.*event = [handler, index](Args... args) { handler(index, args...); };
        };
        for (auto& [_, item] : m_items) {
            binder(*item);
        }
        m_binders.push_back(binder);
    }
    // Overload for lambdas: the handler's signature follows from the event's.
    template <class C, class... Args, class F>
    void on(std::function<void(Args...)> C::*event, F&& handler) {
        on<C, Args...>(event, std::function<void(std::int16_t, Args...)>(std::forward<F>(handler)));
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    QString m_name;
    std::map<std::int16_t, std::unique_ptr<T>> m_items;
    std::vector<std::function<void(T&)>> m_binders;
};

} // namespace forms
