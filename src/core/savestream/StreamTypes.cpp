/*
 * Turns the game's C++ types into the class names and declared kinds that a save stream uses, and
 * finds a saved type again from such a name. Of is the way in: it looks in a memory keyed by the
 * type's address and otherwise runs Translate, which calls Of again for keys and elements, so a
 * nested generic is named from the inside out. Find goes the other way, through a table that it
 * fills from Of on first use and searches by names stripped of their libraries. Both memories are
 * plain maps without a lock, so one object serves one thread at a time.
 */
#include "core/savestream/StreamTypes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/TypeName.h"
#include "core/math/BigInteger.h"
#include "core/records/TypeOf.h"
#include "core/text/Strings.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

using StreamFormat::Declared;
using StreamFormat::Primitive;

struct PrimitiveType {
    Primitive primitive;
    const std::type_info& info;
    std::string_view name;
};

// Searched both ways, by C++ type in TranslateLeaf and by stream kind in OfPrimitive. A row added
// here also needs a case in StreamWriter::WritePrimitive, whose default takes the value for a
// DateTime.
const PrimitiveType Primitives[] = {
    {Primitive::Int32, typeid(int), "System.Int32"},
    {Primitive::Boolean, typeid(bool), "System.Boolean"},
    {Primitive::Single, typeid(float), "System.Single"},
    {Primitive::Double, typeid(double), "System.Double"},
    {Primitive::Int64, typeid(std::int64_t), "System.Int64"},
    {Primitive::UInt32, typeid(std::uint32_t), "System.UInt32"},
    {Primitive::DateTime, typeid(DateTime), "System.DateTime"},
    {Primitive::TimeSpan, typeid(TimeSpan), "System.TimeSpan"},
};

template <class... Types>
auto StandardClasses() {
    return std::array{SavedClass<Types>({})...};
}

// Any save may hold these, whether or not this build stores one.
const auto standardClasses = StandardClasses<bool, int, std::int64_t, float, double, DateTime, TimeSpan, std::string,
                                             BigInteger, std::vector<int>, SavedArray<int>, std::vector<std::string>,
                                             std::map<std::string, int>, std::map<int, int>>();

StreamType ClassIn(StreamLibrary library, std::string name) {
    return {std::move(name), library, library == StreamLibrary::Standard ? Declared::SystemClass : Declared::Class};
}

// A List of Int32 becomes "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]": the
// number after the backquote counts the arguments, and each argument carries its library inside
// its own brackets.
StreamType Generic(StreamLibrary library, std::string_view name, std::initializer_list<StreamType> arguments) {
    std::vector<std::string> qualified;
    for (const StreamType& argument : arguments) {
        qualified.push_back(fmt::format("[{}, {}]", argument.name, StreamTypes::LibraryName(argument.library)));
    }
    return ClassIn(library, fmt::format("{}`{}[{}]", name, arguments.size(), Join(qualified, ",")));
}

StreamType Collection(std::string_view name, std::initializer_list<StreamType> arguments) {
    // Of the collections named in this file, Queue is the one that .NET keeps in System rather
    // than mscorlib.
    const auto library = name == "Queue" ? StreamLibrary::Collections : StreamLibrary::Standard;
    return Generic(library, fmt::format("System.Collections.Generic.{}", name), arguments);
}

// A name given in the class table wins. Otherwise the C++ name serves, with "::" turned into the
// "+" that .NET puts between a class and one nested in it.
std::string GameClassName(const std::type_info& info) {
    const ClassEntry* entry = ClassTable::Find(info);
    return entry != nullptr && !entry->name.empty() ? std::string(entry->name) : ReplaceAll(TypeName(info), "::", "+");
}

StreamType TranslateLeaf(const std::type_info& info) {
    if (info == typeid(std::string)) {
        return {.name = "System.String", .declared = Declared::String};
    }
    if (info == typeid(SharedValue)) {
        return {.name = "System.Object", .declared = Declared::Object};
    }
    if (info == typeid(BigInteger)) {
        return ClassIn(StreamLibrary::Numerics, "System.Numerics.BigInteger");
    }
    for (const PrimitiveType& type : Primitives) {
        if (type.info == info) {
            return StreamTypes::OfPrimitive(type.primitive);
        }
    }
    throw Error(TypeName(info) + " cannot be saved");
}

}  // namespace

// Starts as an ordinary class from the item's library, which is what an array of classes or of
// arrays remains. Primitives, strings and objects have array kinds of their own in the format.
StreamType StreamType::Array() const {
    StreamType array = ClassIn(library, name + "[]");
    if (declared == Declared::Primitive) {
        array.declared = Declared::PrimitiveArray;
        array.primitive = primitive;
    } else if (declared == Declared::String) {
        array.declared = Declared::StringArray;
    } else if (declared == Declared::Object) {
        array.declared = Declared::ObjectArray;
    }
    return array;
}

std::string_view StreamTypes::LibraryName(StreamLibrary library) {
    switch (library) {
        case StreamLibrary::Game:
            return "Hollyfen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
        case StreamLibrary::Collections:
            return "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
        case StreamLibrary::Numerics:
            return "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
        case StreamLibrary::Standard:
            break;
    }
    return "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

std::string StreamTypes::WithoutLibraries(std::string_view className) {
    // In "Pair`2[[A, Library],[B, Library]]", a library runs from a comma that opens no argument to the bracket.
    std::string name;
    bool inLibrary = false;
    for (std::size_t i = 0; i < className.size(); ++i) {
        const std::string_view rest = className.substr(i);
        // In the example above, the comma after A starts a library and the next "]" ends it, while
        // the comma before "[B" is kept, which leaves "Pair`2[[A],[B]]". The closing bracket is
        // copied because the flag is cleared before the test below.
        inLibrary = inLibrary ? !rest.starts_with(']') : rest.starts_with(',') && !rest.starts_with(",[");
        if (!inLibrary) {
            name += className[i];
        }
    }
    return name;
}

StreamType StreamTypes::OfPrimitive(Primitive primitive) {
    const auto* type = std::ranges::find(Primitives, primitive, &PrimitiveType::primitive);
    if (type == std::end(Primitives)) {
        throw SaveStreamError("a kind of number that saves do not hold");
    }
    return {.name = std::string(type->name), .declared = Declared::Primitive, .primitive = primitive};
}

StreamType StreamTypes::OfManagerReference(std::string_view managerClass) {
    return Generic(StreamLibrary::Game, "GamesCore.GameManagerReference",
                   {ClassIn(StreamLibrary::Game, std::string(managerClass))});
}

std::string StreamTypes::InheritedPrefix(const std::type_info& base) {
    std::string name = GameClassName(base);
    if (const std::size_t arguments = name.find('<'); arguments != std::string::npos) {
        // "Pair<int, bool>" has one comma, so it becomes "Pair`2". Cutting the arguments off first
        // keeps a "." or "+" inside them out of the search below.
        name = fmt::format("{}`{}", name.substr(0, arguments), std::ranges::count(name, ',') + 1);
    }
    // With no separator in the name, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.find_last_of(".+") + 1) + '+';
}

// The reference stays good while more types are added, as an unordered_map does not move its
// elements. Translate finishes, nested calls to Of included, before the new entry is made, so a
// type that raises an error leaves none behind.
const StreamType& StreamTypes::Of(const ValueType& type) {
    const auto known = _translated.find(&type);
    return known != _translated.end() ? known->second : _translated.emplace(&type, Translate(type)).first->second;
}

StreamType StreamTypes::Translate(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Leaf:
            return TranslateLeaf(*type.info);
        case ValueKind::Enum:
        case ValueKind::Record:
            // The bare Record is declared as System.Object, just as a SharedValue is.
            return *type.info == typeid(Record) ? TranslateLeaf(typeid(SharedValue))
                                                : ClassIn(StreamLibrary::Game, GameClassName(*type.info));
        case ValueKind::List:
            return type.isArray ? Of(type.element()).Array() : Collection("List", {Of(type.element())});
        case ValueKind::Queue:
            return Collection("Queue", {Of(type.element())});
        case ValueKind::Map:
            return Collection("Dictionary", {Of(type.key()), Of(type.element())});
        case ValueKind::Optional:
        case ValueKind::Pointer:
            break;
    }
    const StreamType& target = Of(type.element());
    // Only a primitive gets the Nullable wrapper: an optional int is
    // "System.Nullable`1[[System.Int32, ...]]", while an optional string stays "System.String".
    return target.declared == Declared::Primitive ? Generic(StreamLibrary::Standard, "System.Nullable", {target})
                                                  : target;
}

StreamType StreamTypes::PairOf(const ValueType& map) {
    return Collection("KeyValuePair", {Of(map.key()), Of(map.element())});
}

StreamType StreamTypes::ComparerOf(const ValueType& map) {
    return Collection(map.key().kind == ValueKind::Enum ? "EnumEqualityComparer" : "GenericEqualityComparer",
                      {Of(map.key())});
}

const ValueType* StreamTypes::Find(std::string_view className) {
    if (_savedClasses.empty()) {
        for (const ClassEntry& entry : ClassTable::Entries()) {
            if (entry.isSaved && entry.type->create != nullptr) {
                // The first entry wins when two share a stripped name. The name looked up below is
                // stripped in the same way, so differing library text does not prevent a match.
                _savedClasses.emplace(WithoutLibraries(Of(*entry.type).name), entry.type);
            }
        }
    }
    const auto found = _savedClasses.find(WithoutLibraries(className));
    return found != _savedClasses.end() ? found->second : nullptr;
}

}  // namespace hollyfen
