/*
 * Sets the fields of components from the attributes and `Field` children of a template element. A
 * `Binder` passed to `Describe` claims the matching attribute or child for each field, and what
 * stays unclaimed is an error. The first build of a class also records its fields with their types
 * and offsets. `PlanBindings` uses these records to do the claiming ahead, and `BindComponents`
 * then writes to the offsets without calling `Describe`. Both ways must claim in the same order;
 * an element without a plan takes the slower way, which also reports leftovers.
 */
#include "engine/templates/FieldBinder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"
#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/templates/NodeProperties.h"

namespace hollyfen {
namespace {

// False means that the field has another type, so the caller can try the next one. Text that does
// not fit the right type throws instead.
template <class Number>
bool ParseNumber(Value value, std::string_view text) {
    auto* number = value.As<Number>();
    if (number == nullptr) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
    // The whole text has to be used up: for an int, "12px" stops at "p" and "1.5" at the dot, and
    // both throw. `from_chars` also reads "inf" and "nan" into floating types, which the last test
    // refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(*number)) {
        throw FormatError(fmt::format("'{}' is no {}", text, TypeName(typeid(Number))));
    }
    return true;
}

const TemplateElement* FindId(const IdScope& scope, std::string_view id) {
    const auto found = std::ranges::find(scope, id, &IdScope::value_type::first);
    return found != scope.end() ? found->second : nullptr;
}

/// Follows "buy/label": the id "buy", and then the id "label" of the template that it uses.
const TemplateElement* FindPath(const IdScope& scope, std::string_view path) {
    const auto slash = path.find('/');
    const TemplateElement* element = FindId(scope, path.substr(0, slash));
    if (element == nullptr || slash == std::string_view::npos) {
        return element;
    }
    // The scopes are tried from the last to the first, so a later one wins where several have the
    // id. The recursion takes one step of the path at a time, and a scope where the rest leads
    // nowhere gives way to the next.
    for (const auto& inner : element->scopes | std::views::reverse) {
        if (const TemplateElement* found = FindPath(*inner, path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

/// The items of a list, with "#star*" standing for the ids "star1", "star2" and so on.
std::vector<std::string> ListItems(const TemplateAttribute& attribute) {
    std::vector<std::string> items;
    for (std::string& item : SplitTemplateList(attribute.value)) {
        const auto star = item.find('*');
        if (!item.starts_with('#') || star == std::string::npos) {
            items.push_back(std::move(item));
            continue;
        }
        const std::string prefix = item.substr(1, star - 1);
        for (const auto& id : *attribute.scope | std::views::keys) {
            if (id.starts_with(prefix) && id.size() > prefix.size() &&
                id.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
                items.push_back('#' + id + item.substr(star + 1));
            }
        }
    }
    return items;
}

// One table for the whole program, made on first use and keyed by class name. An entry, even an
// empty one, means that the class is not tried again.
FieldTypes& Learned() {
    static FieldTypes types;
    return types;
}

/// Notes the fields that a component lists, and where each lies in it, without changing any.
class TypeRecorder final : public Fields {
public:
    // Two addresses are needed because the `Component` part may not lie at the start of the whole
    // object. Offsets count from that part, as `Bind` adds them to a `Component`, while the bounds
    // check counts from the start of the whole.
    TypeRecorder(ClassFields& known, const Component& component, std::size_t size)
        : _known(known),
          _start(reinterpret_cast<std::uintptr_t>(&component)),
          _whole(reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(&component))),
          _size(size) {}

    /// Whether every field lay inside the component.
    bool AllInside() const { return _inside; }

private:
    void Visit(const FieldInfo& field, Value value) override {
        const auto at = reinterpret_cast<std::uintptr_t>(value.address);
        // Negative when the field lies before the `Component` part. The bounds are separate: with
        // 40 bytes starting at 1000, a field at 1039 counts as inside and one at 1040 does not.
        const auto offset = static_cast<std::ptrdiff_t>(at - _start);
        // A field of another object, such as one that a member points at, is somewhere else in the next component.
        _inside = _inside && at >= _whole && at - _whole < _size && offset > INT32_MIN && offset <= INT32_MAX;
        bool required = false;
        if (value.type->link != nullptr) {
            // Asks whether the link would refuse to stay empty. `PlanBindings` keeps such a field
            // in the plan even when the template omits it, so that the build still raises the
            // error.
            Linker probe = Linker::Probe();
            value.type->link(value.address, probe);
            required = probe.WouldRefuse();
        }
        _known.fields.push_back({std::string(field.name), value.type, offset, required});
    }

    ClassFields& _known;
    std::uintptr_t _start;
    std::uintptr_t _whole;
    std::size_t _size;
    bool _inside = true;
};

/// The first build of each class tells what its attributes are, for the templates that are read ahead after it.
void Learn(Component& component, std::string_view className, std::size_t size) {
    if (Learned().contains(className)) {
        return;
    }
    auto& known = Learned()[std::string(className)];
    // `Describe` does not list this one. It goes first because `BindComponent` also claims it
    // first, and the plan has to follow that order.
    known.fields.push_back({"enabled", &TypeOf<bool>(), ClassFields::EnabledFlag, false});
    TypeRecorder recorder(known, component, size);
    component.Describe(recorder);
    // Without this mark no plan is made for elements that use the class. A size of 0 stands for a
    // class that is not registered, and the count is limited because a `FieldBinding` holds the
    // field's index in 16 bits.
    known.placed = size > 0 && recorder.AllInside() && known.fields.size() <= UINT16_MAX;
}

std::size_t SizeOf(std::string_view className) {
    const ComponentClass* type = ComponentClasses::FindClass(className);
    return type != nullptr ? type->size : 0;
}

/// The attributes and children of an element that no field has taken yet.
class Unclaimed {
public:
    Unclaimed() = default;
    explicit Unclaimed(const TemplateElement& element) {
        for (const TemplateAttribute& attribute : element.attributes) {
            // The properties of a node and the name of a `Field` belong to the element itself.
            // Counted as unclaimed, they would be reported as errors.
            const bool isOwn =
                element.tag == "Node" ? IsNodeProperty(attribute) : element.tag == "Field" && attribute.name == "name";
            if (!isOwn) {
                attributes.push_back(&attribute);
            }
        }
        for (const auto& child : element.children) {
            // Under a `Node`, other children are no business of its fields and are left out. Under
            // any other tag every child is kept, so a stray one is reported.
            if (child->tag == "Field" || child->tag == "Item" || element.tag != "Node") {
                children.push_back(child.get());
            }
        }
    }

    /// "Class.field" picks one component where several list the same name.
    const TemplateAttribute* TakeAttribute(std::string_view className, std::string_view name) {
        // The qualified name is tried first: for the class "Label" and the field "color" it is
        // "Label.color", 5 + 1 + 5 characters. The length is compared before
        // `written[className.size()]` is read, which keeps that index within the name. A plain
        // "color" goes to the first component that lists it, and later ones no longer see it.
        auto found = std::ranges::find_if(attributes, [&](const TemplateAttribute* attribute) {
            const std::string_view written = attribute->name;
            return written.size() == className.size() + 1 + name.size() && written.starts_with(className) &&
                   written[className.size()] == '.' && written.ends_with(name);
        });
        if (found == attributes.end()) {
            found = std::ranges::find(attributes, name, &TemplateAttribute::name);
        }
        return TakeFrom(attributes, found);
    }

    const TemplateElement* TakeChild(std::string_view name) {
        return TakeFrom(children, std::ranges::find_if(children, [name](const TemplateElement* child) {
                            const TemplateAttribute* written = child->Find("name");
                            return child->tag == "Field" && written != nullptr && written->value == name;
                        }));
    }

    std::vector<const TemplateAttribute*> attributes;
    std::vector<const TemplateElement*> children;

private:
    template <class T>
    static T* TakeFrom(std::vector<T*>& list, typename std::vector<T*>::iterator found) {
        if (found == list.end()) {
            return nullptr;
        }
        T* taken = *found;
        // Closes the gap and keeps the order, so `ExpectNothingLeft` names the first leftover as
        // written.
        list.erase(found);
        return taken;
    }
};

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}

    Action found;

private:
    void Visit(const FieldInfo& /*field*/, Value /*value*/) override {}
    void VisitMethod(std::string_view name, const Action& call) override {
        // If a component lists the name more than once, the last one stays.
        if (name == _name) {
            found = call;
        }
    }

    std::string_view _name;
};

/// Hands out the attributes and `Field` children of one element to the fields that are described to it.
class Binder final : public Fields {
public:
    Binder(const TemplateCopy& copy, Node& node, const TemplateElement& element)
        : _copy(copy), _node(node), _element(element), _unclaimed(element) {}

    /// For an element whose bindings were worked out ahead: it hands out nothing itself.
    struct Bound {};
    Binder(const TemplateCopy& copy, Node& node, const TemplateElement& element, Bound /*bound*/)
        : _copy(copy), _node(node), _element(element) {}

    void BindComponent(Component& component, std::string_view className) {
        _className = className;
        // Without the attribute the component is switched on. The flag is set before `Describe`
        // hands out the other fields.
        bool enabled = true;
        (*this)("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(*this);
    }

    /// Sets one field as `Visit` would once `Describe` had listed it.
    void Bind(const FieldBinding& binding, Component& component) {
        // The flag has no address in the component, so its text is read into a local and passed to
        // `SetEnabled` at the end.
        const bool isFlag = binding.offset == FieldBinding::EnabledFlag;
        bool enabled = true;
        const Value value =
            isFlag ? ValueOf(enabled) : Value{reinterpret_cast<std::byte*>(&component) + binding.offset, binding.type};
        if (binding.child != FieldBinding::None) {
            // Stands outside the `try` because the inner `Binder` reports errors with the child's
            // own place.
            Binder(_copy, _node, *_element.children[static_cast<std::size_t>(binding.child)]).BindWhole(value);
        } else {
            const TemplateAttribute* attribute = binding.attribute != FieldBinding::None
                                                     ? &_element.attributes[static_cast<std::size_t>(binding.attribute)]
                                                     : nullptr;
            try {
                if (attribute != nullptr) {
                    Assign(value, *attribute, attribute->value);
                } else {
                    // With neither child nor attribute, the plan holds the field just because its
                    // link is required. Linking it to nothing raises that error.
                    Linker nothing(nullptr);
                    value.type->link(value.address, nothing);
                }
            } catch (const Error& error) {
                FailAt(attribute != nullptr ? attribute->place : _element.place,
                       fmt::format("{}.{}: {}", _element.components[binding.component],
                                   FieldName(binding, _element.components[binding.component]), error.what()));
            }
        }
        if (isFlag) {
            component.SetEnabled(enabled);
        }
    }

    void ExpectNothingLeft() const {
        if (!_unclaimed.attributes.empty()) {
            const TemplateAttribute& left = *_unclaimed.attributes.front();
            FailAt(left.place, fmt::format("nothing here has a field '{}'", left.name));
        }
        if (!_unclaimed.children.empty()) {
            FailAt(_unclaimed.children.front()->place,
                   fmt::format("nothing here takes this {}", _unclaimed.children.front()->tag));
        }
    }

private:
    void Visit(const FieldInfo& field, Value value) override {
        // The attribute has precedence over a child of the same name, which then stays unclaimed.
        const TemplateAttribute* attribute = _unclaimed.TakeAttribute(_className, field.name);
        const TemplateElement* child = attribute == nullptr ? _unclaimed.TakeChild(field.name) : nullptr;
        if (child != nullptr) {
            Binder(_copy, _node, *child).BindWhole(value);
            return;
        }
        try {
            if (attribute != nullptr) {
                Assign(value, *attribute, attribute->value);
            } else if (value.type->link != nullptr) {
                // A link that the template leaves out is still set to nothing, so that a required
                // one can object. Other fields without a value keep what the component gave them.
                Linker nothing(nullptr);
                value.type->link(value.address, nothing);
            }
        } catch (const Error& error) {
            FailAt(attribute != nullptr ? attribute->place : _element.place,
                   fmt::format("{}.{}: {}", _className, field.name, error.what()));
        }
    }

    /// A `Field` or an `Item` holds a value, the fields of a record, or the items of a list or a map.
    void BindWhole(Value value) {
        const ValueType& type = *value.type;
        if (type.kind == ValueKind::Record) {
            type.describe(value.address, *this);
        } else if (type.kind == ValueKind::Optional || (type.kind == ValueKind::Pointer && type.append != nullptr)) {
            // The inner value is created first and then filled from the same element, so the
            // template needs no extra level for an optional or a pointer.
            BindWhole(type.append(value.address));
        } else if (!_unclaimed.children.empty() && (type.kind == ValueKind::List || type.kind == ValueKind::Map)) {
            // The written items replace the defaults of the component and do not add to them.
            type.clear(value.address);
            // The exchange claims all children at once. Left in the list, they would be reported
            // by `ExpectNothingLeft` below.
            for (const TemplateElement* item : std::exchange(_unclaimed.children, {})) {
                Binder binder(_copy, _node, *item);
                binder.BindWhole(type.kind == ValueKind::List ? type.append(value.address) : binder.AddEntry(value));
            }
        } else {
            // A single value, or a list without children, is read from the attribute or child
            // called "value".
            Visit({"value"}, value);
        }
        ExpectNothingLeft();
    }

    Value AddEntry(Value map) {
        const ValueType& keyType = map.type->key();
        // The key needs a home of its own until it is read, since the map can give out an entry
        // only for a known key. The rest of the same element then fills that entry.
        const auto key = keyType.create();
        Visit({"key"}, {key.get(), &keyType});
        return map.type->entry(map.address, key.get());
    }

    void Assign(Value value, const TemplateAttribute& attribute, std::string_view text) const {
        if (value.type->link != nullptr) {
            // Empty text and "none" both link to nothing, which a required link refuses.
            Linker linker(text.empty() || text == "none" ? nullptr : &Resolve(attribute, text));
            value.type->link(value.address, linker);
        } else if (auto* event = value.type == &TypeOf<Event<>>() ? static_cast<Event<>*>(value.address) : nullptr) {
            // Each target is added to the event, and listeners it already has remain.
            for (const std::string& target : SplitTemplateList(text)) {
                Listen(*event, attribute, target);
            }
        } else if (value.type->kind == ValueKind::List && value.type->parse == nullptr) {
            value.type->clear(value.address);
            // Each item goes back through `Assign`, so a list may hold links as well as plain
            // values.
            for (const std::string& item : ListItems(attribute)) {
                Assign(value.type->append(value.address), attribute, item);
            }
        } else if (text.data() != attribute.value.data()) {
            // Comparing addresses tells a list item from the attribute's own text. `ready` belongs
            // to the whole attribute, so a single item must not be stored there.
            ParseInto(value, text);
        } else if (!attribute.ready.SetInto(value, text)) {
            // Reached when `ready` has no value to give. It is filled after the parse, so text
            // that throws is not remembered, and a later copy of the template can skip the
            // parsing.
            ParseInto(value, text);
            attribute.ready.Remember(value, text);
        }
    }

    Node& Resolve(const TemplateAttribute& attribute, std::string_view reference) const {
        // This is the node that owns the component, also from deep inside nested `Field` elements,
        // because each inner `Binder` receives the same node.
        if (reference == "#self") {
            return _node;
        }
        const auto* element = reference.starts_with('#') ? FindPath(*attribute.scope, reference.substr(1)) : nullptr;
        // The id leads to an element of the template, and the copy knows which node was built from
        // it. A reference without "#" names no element and ends in the error.
        Node* node = element != nullptr ? _copy.Find(*element) : nullptr;
        if (node == nullptr) {
            throw ArgumentError(fmt::format("there is no node '{}'", reference));
        }
        return *node;
    }

    /// `target` is "#id.Method", or "^.Method" for the nearest component upwards that offers the method.
    void Listen(Event<>& event, const TemplateAttribute& attribute, std::string_view target) const {
        // The last dot divides, so "#buy/label.Show" looks for `Show` on the node "#buy/label".
        const auto dot = target.rfind('.');
        const std::string_view where = target.substr(0, dot);
        const std::string_view method = target.substr(dot + 1);
        const bool upwards = where == "^";
        // With "^" the search starts at the node itself and climbs until a component offers the
        // method. With an id, `node` turns null after the first round and that node alone is
        // searched.
        for (Node* node = upwards ? &_node : &Resolve(attribute, where); node != nullptr;
             node = upwards ? Above(*node) : nullptr) {
            for (const auto& component : node->Components()) {
                if (Action found = FindMethod(*component, method)) {
                    event.Add(*component, std::move(found));
                    return;
                }
            }
        }
        throw ArgumentError(fmt::format("there is no method '{}'", target));
    }

    /// A clone has no parent yet, and goes on from where its original stands.
    Node* Above(const Node& node) const {
        if (node.Parent() != nullptr || !_copy.outer || node.Origin() == nullptr) {
            return node.Parent();
        }
        // Finds the node that the outer copy built from the same element and continues with its
        // parent, so "^" also works from within a clone.
        const Node* original = _copy.outer->Find(*node.Origin()->element);
        return original != nullptr ? original->Parent() : nullptr;
    }

    /// The name of a field bound ahead, for an error.
    static std::string_view FieldName(const FieldBinding& binding, std::string_view className) {
        // The index counts as in `Learn`, with "enabled" at 0.
        const auto known = Learned().find(className);
        return known != Learned().end() && binding.field < known->second.fields.size()
                   ? std::string_view(known->second.fields[binding.field].name)
                   : std::string_view("?");
    }

    const TemplateCopy& _copy;
    Node& _node;
    const TemplateElement& _element;
    // Set by `BindComponent`; it stays empty in a `Binder` for a child element, which has no
    // class.
    std::string_view _className;
    Unclaimed _unclaimed;
};

}  // namespace

void ParseInto(Value value, std::string_view text) {
    const ValueType& type = *value.type;
    // A type's own parser comes before the general rules below, whatever its kind.
    if (type.parse != nullptr) {
        type.parse(value.address, text);
    } else if (type.kind == ValueKind::Optional) {
        // Creates the inner value and reads the text into that, so an optional number is written
        // like a plain one.
        ParseInto(type.append(value.address), text);
    } else if (const auto number = type.kind == ValueKind::Enum ? ParseEnum(type.enumerators, text) : std::nullopt) {
        type.setNumber(value.address, *number);
    } else if (auto* string = value.As<std::string>()) {
        *string = text;
    } else if (auto* flag = value.As<bool>(); flag != nullptr && (text == "true" || text == "false")) {
        *flag = text == "true";
    } else if (auto* duration = value.As<Seconds>()) {
        // The text is a plain count of seconds: "0.25" is a quarter of a second, and a unit after
        // it throws.
        double seconds = 0.0;
        ParseNumber<double>(ValueOf(seconds), text);
        *duration = Seconds(seconds);
    } else if (!ParseNumber<float>(value, text) && !ParseNumber<int>(value, text) &&
               !ParseNumber<double>(value, text) && !ParseNumber<std::int64_t>(value, text)) {
        throw FormatError(fmt::format("'{}' is no {}", text, TypeName(*type.info)));
    }
}

// `components[i]` has to be the component built for `element.components[i]`, as both ways pair
// them by index.
void BindComponents(const TemplateCopy& copy, Node& node, const TemplateElement& element,
                    std::span<Component* const> components) {
    if (element.bound && components.size() == element.components.size()) {
        Binder binder(copy, node, element, Binder::Bound{});
        for (const FieldBinding& binding : element.bindings) {
            binder.Bind(binding, *components[binding.component]);
        }
        return;
    }
    // One binder serves all components, so they draw on the same attributes. What is left can be
    // judged only after the last of them.
    Binder binder(copy, node, element);
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Costs an extra `Describe` when the class is met for the first time, and a lookup
        // afterwards.
        Learn(*components[i], element.components[i], SizeOf(element.components[i]));
        binder.BindComponent(*components[i], element.components[i]);
    }
    binder.ExpectNothingLeft();
}

void PlanBindings(TemplateElement& element, std::span<const ClassFields* const> classes) {
    // Cleared before anything can return early, so a failed attempt leaves the element on the
    // slower way and not with an outdated plan.
    element.bindings.clear();
    element.bound = false;
    // These are the widest indices that a `FieldBinding` can hold.
    if (classes.size() != element.components.size() || classes.size() > UINT16_MAX ||
        element.attributes.size() > INT32_MAX || element.children.size() > INT32_MAX) {
        return;
    }
    // The same hand-out as a build's, field by field in the order of each `Describe`.
    Unclaimed unclaimed(element);
    std::vector<FieldBinding> bindings;
    for (std::size_t component = 0; component < classes.size(); ++component) {
        const ClassFields* known = classes[component];
        // One class without usable offsets rules out the whole element: what it would claim, the
        // components after it must not get.
        if (known == nullptr || !known->placed) {
            return;
        }
        const std::string_view className = element.components[component];
        for (std::size_t index = 0; index < known->fields.size(); ++index) {
            const ClassFields::Field& field = known->fields[index];
            FieldBinding binding{
                .type = field.type,
                .offset = field.offset == ClassFields::EnabledFlag ? FieldBinding::EnabledFlag
                                                                   : static_cast<std::int32_t>(field.offset),
                .component = static_cast<std::uint16_t>(component),
                .field = static_cast<std::uint16_t>(index),
            };
            if (const TemplateAttribute* attribute = unclaimed.TakeAttribute(className, field.name)) {
                // The difference of the two addresses is the index, which works because
                // `Unclaimed` points into this very list.
                binding.attribute = static_cast<std::int32_t>(attribute - element.attributes.data());
            } else if (const TemplateElement* child = unclaimed.TakeChild(field.name)) {
                // Children are held by pointer and do not lie side by side, so the index has to be
                // searched for.
                const auto found = std::ranges::find(element.children, child, &std::unique_ptr<TemplateElement>::get);
                binding.child = static_cast<std::int32_t>(found - element.children.begin());
            } else if (!field.required) {
                // The field keeps its default, and the build need not touch it.
                continue;
            }
            bindings.push_back(binding);
        }
    }
    // What no field takes is an error, which the build tells as ever.
    if (unclaimed.attributes.empty() && unclaimed.children.empty()) {
        // Stored just when every attribute and child has found its field.
        element.bindings = std::move(bindings);
        element.bound = true;
    }
}

bool LearnFieldTypes(std::size_t count) {
    for (const auto& [name, type] : ComponentClasses::All()) {
        if (Learned().contains(name)) {
            continue;
        }
        // Learns at most `count` classes and returns true while more are waiting, so the work can
        // be spread over several calls. With `count` 2 and three unknown classes, two are learned
        // and the third returns true; the next call learns it and returns false.
        if (count-- == 0) {
            return true;
        }
        try {
            // The component is made for its `Describe` alone and is gone at the end of the
            // statement.
            Learn(*type->make(), name, type->size);
        } catch (const std::exception&) {
            // Nothing is read ahead for it: its attributes are read where it is built, as ever.
            Learned()[std::string(name)] = {};
        }
    }
    return false;
}

// Gives a copy, so classes learned later do not show up in it.
FieldTypes KnownFieldTypes() {
    return Learned();
}

// Runs the whole `Describe` for each search and gives an empty `Action` when no method has the
// name, which `Listen` tests for.
Action FindMethod(Component& component, std::string_view name) {
    MethodFinder finder(name);
    component.Describe(finder);
    return std::move(finder.found);
}

}  // namespace hollyfen
