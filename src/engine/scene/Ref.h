#pragma once

#include <concepts>
#include <typeinfo>

#include "core/async/Weak.h"
#include "engine/scene/Node.h"

namespace hollyfen {

/// What a template offers a reference field: the node that its attribute names, or none.
class Linker {
public:
    explicit Linker(Node* node) : _node(node) {}

    template <class T>
    void Fill(Weak<T>& reference, bool required) const {
        if (_node == nullptr) {
            if (required && !reference) {
                Refuse(typeid(T));
            }
        } else if constexpr (std::same_as<T, Node>) {
            reference = _node;
        } else {
            reference = _node->GetComponent<T>();
            if (!reference) {
                Refuse(typeid(T));
            }
        }
    }

private:
    [[noreturn]] void Refuse(const std::type_info& wanted) const;

    Node* _node;
};

/// A field that a template must point at a node, or at a component on one, so it needs no test. `T` may be
/// incomplete where the field is declared.
template <class T>
class Ref : public Weak<T> {
public:
    using Weak<T>::Weak;
    void Link(Linker& linker) { linker.Fill(*this, true); }
};

/// A reference that a template may leave out.
template <class T>
class OptionalRef : public Weak<T> {
public:
    using Weak<T>::Weak;
    void Link(Linker& linker) { linker.Fill(*this, false); }
};

}  // namespace hollyfen
