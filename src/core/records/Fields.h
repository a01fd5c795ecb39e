#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/records/TypeOf.h"
#include "core/records/Value.h"

namespace hollyfen {

struct FieldInfo {
    std::string_view name;
    /// The save stream names such a field as a property's storage.
    bool isProperty = false;
};

/// What a record lists its fields to, once, in `void Describe(Fields&)`. JSON, the save stream and templates are each
/// one implementation of this class.
class Fields {
public:
    Fields() = default;
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& member) {
        Visit({name}, ValueOf(member));
    }

    template <class T>
    void Property(std::string_view name, T& member) {
        Visit({name, true}, ValueOf(member));
    }

    /// Lists the fields of a saved record's base class, after its own: the save stream must know whose they are.
    template <class Base>
    void Inherited(Base& record) {
        VisitBase(typeid(Base), [&] { record.Base::Describe(*this); });
    }

    /// Marks the place of a manager reference in a saved record. The stream has an empty record there, named after
    /// the manager's class; nothing is read back.
    virtual void ManagerReference(std::string_view /*name*/, std::string_view /*managerClass*/) {}

    /// Names a method that templates may bind an event to, as in onClick="#bar.OnBackClick".
    template <class Self, class Callback>
    void Method(std::string_view name, Self& self, Callback method) {
        VisitMethod(name, [&self, method] { static_cast<void>(std::invoke(method, self)); });
    }

protected:
    virtual void Visit(const FieldInfo& field, Value value) = 0;
    virtual void VisitBase(const std::type_info& /*base*/, const std::function<void()>& describe) { describe(); }
    virtual void VisitMethod(std::string_view /*name*/, const std::function<void()>& /*call*/) {}
};

}  // namespace hollyfen
