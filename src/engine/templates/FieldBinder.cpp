#include "engine/templates/FieldBinder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

template <class Number>
bool ParseNumber(Value value, std::string_view text) {
    auto* number = value.As<Number>();
    if (number == nullptr) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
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

FieldTypes& Learned() {
    static FieldTypes types;
    return types;
}

/// Notes the fields that a component lists, without changing any.
class TypeRecorder final : public Fields {
public:
    explicit TypeRecorder(FieldTypes::mapped_type& fields) : _fields(fields) {}

private:
    void Visit(const FieldInfo& field, Value value) override { _fields.emplace_back(field.name, value.type); }

    FieldTypes::mapped_type& _fields;
};

/// The first build of each class tells what its attributes are, for the templates that are read ahead after it.
void Learn(Component& component, std::string_view className) {
    if (Learned().contains(className)) {
        return;
    }
    auto& fields = Learned()[std::string(className)];
    fields.emplace_back("enabled", &TypeOf<bool>());
    TypeRecorder recorder(fields);
    component.Describe(recorder);
}

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}

    Action found;

private:
    void Visit(const FieldInfo& /*field*/, Value /*value*/) override {}
    void VisitMethod(std::string_view name, const Action& call) override {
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
        : _copy(copy), _node(node), _element(element) {
        for (const TemplateAttribute& attribute : element.attributes) {
            const bool isOwn =
                element.tag == "Node" ? IsNodeProperty(attribute) : element.tag == "Field" && attribute.name == "name";
            if (!isOwn) {
                _attributes.push_back(&attribute);
            }
        }
        for (const auto& child : element.children) {
            if (child->tag == "Field" || child->tag == "Item" || element.tag != "Node") {
                _children.push_back(child.get());
            }
        }
    }

    void BindComponent(Component& component, std::string_view className) {
        _className = className;
        bool enabled = true;
        (*this)("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(*this);
    }

    void ExpectNothingLeft() const {
        if (!_attributes.empty()) {
            FailAt(_attributes.front()->place, fmt::format("nothing here has a field '{}'", _attributes.front()->name));
        }
        if (!_children.empty()) {
            FailAt(_children.front()->place, fmt::format("nothing here takes this {}", _children.front()->tag));
        }
    }

private:
    void Visit(const FieldInfo& field, Value value) override {
        const TemplateAttribute* attribute = TakeAttribute(field.name);
        const TemplateElement* child = attribute == nullptr ? TakeChild(field.name) : nullptr;
        if (child != nullptr) {
            Binder(_copy, _node, *child).BindWhole(value);
            return;
        }
        try {
            if (attribute != nullptr) {
                Assign(value, *attribute, attribute->value);
            } else if (value.type->link != nullptr) {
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
            BindWhole(type.append(value.address));
        } else if (!_children.empty() && (type.kind == ValueKind::List || type.kind == ValueKind::Map)) {
            type.clear(value.address);
            for (const TemplateElement* item : std::exchange(_children, {})) {
                Binder binder(_copy, _node, *item);
                binder.BindWhole(type.kind == ValueKind::List ? type.append(value.address) : binder.AddEntry(value));
            }
        } else {
            Visit({"value"}, value);
        }
        ExpectNothingLeft();
    }

    Value AddEntry(Value map) {
        const ValueType& keyType = map.type->key();
        const auto key = keyType.create();
        Visit({"key"}, {key.get(), &keyType});
        return map.type->entry(map.address, key.get());
    }

    /// "Class.field" picks one component where several list the same name.
    const TemplateAttribute* TakeAttribute(std::string_view name) {
        auto found = std::ranges::find_if(_attributes, [&](const TemplateAttribute* attribute) {
            const std::string_view written = attribute->name;
            return written.size() == _className.size() + 1 + name.size() && written.starts_with(_className) &&
                   written[_className.size()] == '.' && written.ends_with(name);
        });
        if (found == _attributes.end()) {
            found = std::ranges::find(_attributes, name, &TemplateAttribute::name);
        }
        return TakeFrom(_attributes, found);
    }

    const TemplateElement* TakeChild(std::string_view name) {
        return TakeFrom(_children, std::ranges::find_if(_children, [name](const TemplateElement* child) {
                            const TemplateAttribute* written = child->Find("name");
                            return child->tag == "Field" && written != nullptr && written->value == name;
                        }));
    }

    template <class T>
    static T* TakeFrom(std::vector<T*>& list, typename std::vector<T*>::iterator found) {
        if (found == list.end()) {
            return nullptr;
        }
        T* taken = *found;
        list.erase(found);
        return taken;
    }

    void Assign(Value value, const TemplateAttribute& attribute, std::string_view text) const {
        if (value.type->link != nullptr) {
            Linker linker(text.empty() || text == "none" ? nullptr : &Resolve(attribute, text));
            value.type->link(value.address, linker);
        } else if (auto* event = value.As<Event<>>()) {
            for (const std::string& target : SplitTemplateList(text)) {
                Listen(*event, attribute, target);
            }
        } else if (value.type->kind == ValueKind::List && value.type->parse == nullptr) {
            value.type->clear(value.address);
            for (const std::string& item : ListItems(attribute)) {
                Assign(value.type->append(value.address), attribute, item);
            }
        } else if (text.data() != attribute.value.data()) {
            ParseInto(value, text);
        } else if (!attribute.ready.SetInto(value, text)) {
            ParseInto(value, text);
            attribute.ready.Remember(*value.type, text);
        }
    }

    Node& Resolve(const TemplateAttribute& attribute, std::string_view reference) const {
        if (reference == "#self") {
            return _node;
        }
        const auto* element = reference.starts_with('#') ? FindPath(*attribute.scope, reference.substr(1)) : nullptr;
        Node* node = element != nullptr ? _copy.Find(*element) : nullptr;
        if (node == nullptr) {
            throw ArgumentError(fmt::format("there is no node '{}'", reference));
        }
        return *node;
    }

    /// `target` is "#id.Method", or "^.Method" for the nearest component upwards that offers the method.
    void Listen(Event<>& event, const TemplateAttribute& attribute, std::string_view target) const {
        const auto dot = target.rfind('.');
        const std::string_view where = target.substr(0, dot);
        const std::string_view method = target.substr(dot + 1);
        const bool upwards = where == "^";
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
        const Node* original = _copy.outer->Find(*node.Origin()->element);
        return original != nullptr ? original->Parent() : nullptr;
    }

    const TemplateCopy& _copy;
    Node& _node;
    const TemplateElement& _element;
    std::string_view _className;
    std::vector<const TemplateAttribute*> _attributes;
    std::vector<const TemplateElement*> _children;
};

}  // namespace

void ParseInto(Value value, std::string_view text) {
    const ValueType& type = *value.type;
    if (type.parse != nullptr) {
        type.parse(value.address, text);
    } else if (type.kind == ValueKind::Optional) {
        ParseInto(type.append(value.address), text);
    } else if (const auto number = type.kind == ValueKind::Enum ? ParseEnum(type.enumerators, text) : std::nullopt) {
        type.setNumber(value.address, *number);
    } else if (auto* string = value.As<std::string>()) {
        *string = text;
    } else if (auto* flag = value.As<bool>(); flag != nullptr && (text == "true" || text == "false")) {
        *flag = text == "true";
    } else if (auto* duration = value.As<Seconds>()) {
        double seconds = 0.0;
        ParseNumber<double>(ValueOf(seconds), text);
        *duration = Seconds(seconds);
    } else if (!ParseNumber<float>(value, text) && !ParseNumber<int>(value, text) &&
               !ParseNumber<double>(value, text) && !ParseNumber<std::int64_t>(value, text)) {
        throw FormatError(fmt::format("'{}' is no {}", text, TypeName(*type.info)));
    }
}

void BindComponents(const TemplateCopy& copy, Node& node, const TemplateElement& element,
                    std::span<Component* const> components) {
    Binder binder(copy, node, element);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Learn(*components[i], element.components[i]);
        binder.BindComponent(*components[i], element.components[i]);
    }
    binder.ExpectNothingLeft();
}

bool LearnFieldTypes(std::size_t count) {
    for (const auto& [name, make] : ComponentClasses::All()) {
        if (Learned().contains(name)) {
            continue;
        }
        if (count-- == 0) {
            return true;
        }
        try {
            Learn(*make(), name);
        } catch (const std::exception&) {
            // Nothing is read ahead for it: its attributes are read where it is built, as ever.
            Learned()[std::string(name)].clear();
        }
    }
    return false;
}

FieldTypes KnownFieldTypes() {
    return Learned();
}

Action FindMethod(Component& component, std::string_view name) {
    MethodFinder finder(name);
    component.Describe(finder);
    return std::move(finder.found);
}

}  // namespace hollyfen
