#include "engine/templates/ReadyValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <ranges>

#include "core/async/Owner.h"
#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/NodeProperties.h"
#include "engine/templates/TemplateElement.h"

namespace hollyfen {
namespace {

/// As a build reads a number: the whole text, and finite.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

/// Every field of a type shares its description; anything else is only read where it is built.
template <class T>
bool Is(const ValueType& type) {
    return &type == &TypeOf<T>();
}

/// The fields of each of an element's components, in order; null for a class whose fields are not known.
using ComponentFields = std::vector<std::pair<std::string_view, const ClassFields*>>;

/// Which field of the element's components an attribute sets, as the binder hands them out: "Class.field" names the
/// component, and a plain name goes to the first that lists it. Null where a component's fields are not known.
const ValueType* FieldTypeOf(const ComponentFields& components, std::string_view name) {
    const auto typeIn = [](const ClassFields& known, std::string_view field) -> const ValueType* {
        const auto found = std::ranges::find(known.fields, field, &ClassFields::Field::name);
        return found != known.fields.end() ? found->type : nullptr;
    };
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        const auto named = std::ranges::find(components, name.substr(0, dot), &ComponentFields::value_type::first);
        return named != components.end() && named->second != nullptr ? typeIn(*named->second, name.substr(dot + 1))
                                                                     : nullptr;
    }
    for (const auto& [className, fields] : components) {
        if (fields == nullptr) {
            return nullptr;
        }
        if (const ValueType* type = typeIn(*fields, name)) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace

void ReadyValue::Read(const ValueType& type, std::string_view text, const Assets* assets) {
    _type = nullptr;
    _inner = type.kind == ValueKind::Optional && type.parse == nullptr;
    if (ReadLeaf(_inner ? type.element() : type, text, assets)) {
        _type = &type;
    }
}

bool ReadyValue::ReadLeaf(const ValueType& type, std::string_view text, const Assets* assets) {
    const auto keep = [this](const auto& value) {
        static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(value)>>);
        static_assert(sizeof(value) <= sizeof(Bytes));
        std::memcpy(_bytes.data(), &value, sizeof(value));
        _size = sizeof(value);
        return true;
    };
    _leaf = Leaf::Bytes;
    if (type.parse != nullptr) {
        try {
            if (Is<Vec2>(type)) {
                return keep(Vec2::Parse(text));
            }
            if (Is<Color>(type)) {
                return keep(Color::Parse(text));
            }
        } catch (const std::exception&) {
            return false;
        }
        // These two only ask whether their files are there.
        if (Is<AudioClip>(type)) {
            _leaf = Leaf::Sound;
            return !text.empty() && (assets == nullptr || assets->Exists(AudioClip(text).File()));
        }
        // A picture is found on the main thread, and a name once found keeps its sprite: what a build found is kept.
        if (Is<Sprite>(type)) {
            const Sprite sprite = assets == nullptr ? Sprite::Find(text) : Sprite();
            return sprite && keep(sprite);
        }
        // An atlas whose pictures the game makes lists them only on the main thread, once it has been read there.
        if (Is<SpriteAtlas>(type)) {
            _leaf = Leaf::Atlas;
            return !text.empty() && (assets == nullptr || !assets->List("art/" + std::string(text), ".svg").empty());
        }
        return false;
    }
    if (type.kind == ValueKind::Enum) {
        const auto number = ParseEnum(type.enumerators, text);
        if (!number) {
            return false;
        }
        keep(*number);
        _leaf = Leaf::Enumerator;
        return true;
    }
    if (Is<bool>(type)) {
        return (text == "true" || text == "false") && keep(text == "true");
    }
    if (Is<Seconds>(type)) {
        const auto seconds = ReadNumber<double>(text);
        return seconds && keep(Seconds(*seconds));
    }
    if (Is<float>(type)) {
        const auto number = ReadNumber<float>(text);
        return number && keep(*number);
    }
    if (Is<int>(type)) {
        const auto number = ReadNumber<int>(text);
        return number && keep(*number);
    }
    if (Is<double>(type)) {
        const auto number = ReadNumber<double>(text);
        return number && keep(*number);
    }
    if (Is<std::int64_t>(type)) {
        const auto number = ReadNumber<std::int64_t>(text);
        return number && keep(*number);
    }
    return false;
}

void ReadyValue::Remember(Value value, std::string_view text) {
    // A picture just found is the one that its name finds from now on: it is not looked up again.
    if (const Sprite* sprite = value.type == &TypeOf<Sprite>() ? static_cast<const Sprite*>(value.address) : nullptr) {
        *this = {};
        if (*sprite) {
            Hold(*sprite);
        }
        return;
    }
    Read(*value.type, text, nullptr);
}

bool ReadyValue::SetInto(Value value, std::string_view text) const {
    if (_type == nullptr || value.type != _type) {
        return false;
    }
    const Value target = _inner ? value.type->append(value.address) : value;
    switch (_leaf) {
        case Leaf::Bytes:
            std::memcpy(target.address, _bytes.data(), _size);
            break;
        case Leaf::Enumerator: {
            int number = 0;
            std::memcpy(&number, _bytes.data(), sizeof(number));
            target.type->setNumber(target.address, number);
            break;
        }
        case Leaf::Sound:
            *static_cast<AudioClip*>(target.address) = AudioClip(text);
            break;
        case Leaf::Atlas:
            *static_cast<SpriteAtlas*>(target.address) = SpriteAtlas(std::string(text));
            break;
    }
    return true;
}

void PrepareValues(TemplateElement& element, const FieldTypes& types, const Assets& assets) {
    const bool isNode = element.tag == "Node";
    if (isNode) {
        PrepareNodeProperties(element);
    }
    if (isNode || element.tag == "Add") {
        element.classes.clear();
        ComponentFields components;
        std::vector<const ClassFields*> known;
        for (const std::string& name : element.components) {
            element.classes.push_back(ComponentClasses::FindClass(name));
            const auto found = types.find(name);
            components.emplace_back(name, found != types.end() ? &found->second : nullptr);
            known.push_back(components.back().second);
        }
        for (TemplateAttribute& attribute : element.attributes) {
            if (attribute.nodeProperty < 0) {
                if (const ValueType* type = FieldTypeOf(components, attribute.name)) {
                    attribute.ready.Prepare(*type, attribute.value, assets);
                }
            }
        }
        PlanBindings(element, known);
    }
    element.nodeCount = isNode ? 1 : 0;
    for (const auto& child : element.children) {
        PrepareValues(*child, types, assets);
        element.nodeCount += child->tag == "Node" ? child->nodeCount : 0;
    }
}

}  // namespace hollyfen
