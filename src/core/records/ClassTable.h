#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "core/records/Value.h"

namespace hollyfen {

/// A type that a save or a JSON document may ask for by name.
struct ClassEntry {
    const ValueType* type = nullptr;
    /// Empty for a type that goes by its name in the code.
    std::string_view name;
    bool isSaved = false;
};

/// The closed list of such types: outside data can make nothing else. It is filled before `main` by `SavedClass`,
/// `TaggedClass` and `Share`, and only read afterwards.
class ClassTable {
public:
    using TypeGetter = const ValueType& (*)();

    ClassTable() = delete;

    static ClassEntry AddSaved(TypeGetter type, std::string_view name) { return Add({&type(), name, true}); }
    static ClassEntry AddTagged(TypeGetter type, std::string_view name) { return Add({&type(), name, false}); }

    static std::span<const ClassEntry> Entries();
    static const ClassEntry* Find(const std::type_info& type);

    /// The same object as its most derived class. Raises an error when that class is not in the table.
    static Value MostDerived(Value value);

private:
    static ClassEntry Add(const ClassEntry& entry);
};

}  // namespace hollyfen
