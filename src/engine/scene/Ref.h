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

    /// Fills nothing and refuses nothing, but notes whether a template that named no node would be refused.
    static Linker Probe() {
        Linker probe(nullptr);
        probe._probing = true;
        return probe;
    }
    bool WouldRefuse() const { return _wouldRefuse; }

    template <class T>
    void Fill(Weak<T>& reference, bool required) const {
        if (_node == nullptr) {
            if (required && !reference) {
                if (_probing) {
                    _wouldRefuse = true;
                    return;
                }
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
    bool _probing = false;
    mutable bool _wouldRefuse = false;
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
