// Every shipped template builds the same whether its values and the fields that they set were worked out ahead, as
// the game does on a worker at start, or read from the text where it is built.

#include <sstream>

#include <fmt/core.h>

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "core/records/Json.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

void Print(Value value, std::ostringstream& out);

/// Every field of a component, and of the records and lists in it.
class FieldDump final : public Fields {
public:
    explicit FieldDump(std::ostringstream& out) : _out(out) {}

private:
    void Visit(const FieldInfo& field, Value value) override {
        _out << ' ' << field.name << '=';
        Print(value, _out);
    }

    std::ostringstream& _out;
};

/// Exactly, numbers included; what no template can set by its text, such as a reference, by its type.
void Print(Value value, std::ostringstream& out) {
    const ValueType& type = *value.type;
    if (const auto* number = value.As<float>()) {
        out << fmt::format("{:a}", *number);
    } else if (const auto* point = value.As<Vec2>()) {
        out << fmt::format("({:a} {:a})", point->x, point->y);
    } else if (const auto* colour = value.As<Color>()) {
        out << fmt::format("({:a} {:a} {:a} {:a})", colour->r, colour->g, colour->b, colour->a);
    } else if (const auto* seconds = value.As<Seconds>()) {
        out << fmt::format("{:a}s", seconds->count());
    } else if (const auto* real = value.As<double>()) {
        out << fmt::format("{:a}", *real);
    } else if (const auto* whole = value.As<int>()) {
        out << *whole;
    } else if (const auto* large = value.As<std::int64_t>()) {
        out << *large;
    } else if (const auto* flag = value.As<bool>()) {
        out << *flag;
    } else if (const auto* text = value.As<std::string>()) {
        out << '"' << *text << '"';
    } else if (const auto* clip = value.As<AudioClip>()) {
        out << "sound:" << clip->Name();
    } else if (const auto* atlas = value.As<SpriteAtlas>()) {
        out << "atlas:" << atlas->Name();
    } else if (type.kind == ValueKind::Enum) {
        out << type.getNumber(value.address);
    } else if (type.kind == ValueKind::Record) {
        out << '{';
        FieldDump fields(out);
        type.describe(value.address, fields);
        out << '}';
    } else if ((type.kind == ValueKind::List || type.kind == ValueKind::Queue || type.kind == ValueKind::Optional) &&
               type.at != nullptr) {
        out << '[';
        for (std::size_t index = 0; index < type.size(value.address); ++index) {
            Print(type.at(value.address, index), out);
            out << ' ';
        }
        out << ']';
    } else {
        try {
            out << WriteJson(value).ToString();
        } catch (const std::exception&) {
            out << '<' << type.info->name() << '>';
        }
    }
}

void Dump(const Node& node, std::ostringstream& out, int depth = 0) {
    out << fmt::format(
        "{:{}}{} anchors {} {} {} {} pivot {} {} at {} {} size {} {} scale {} {} rotation {} alpha {} "
        "clips {} order {} hit {} interactive {} layer {} active {}\n",
        "", depth * 2, node.Name(), node.AnchorMin().x, node.AnchorMin().y, node.AnchorMax().x, node.AnchorMax().y,
        node.Pivot().x, node.Pivot().y, node.Position().x, node.Position().y, node.SizeDelta().x, node.SizeDelta().y,
        node.Scale().x, node.Scale().y, node.Rotation(), node.Alpha(), node.Clips(), node.SortingOrder().value_or(-1),
        node.CatchesHits(), node.IsInteractive(), static_cast<int>(node.GetLayer()), node.IsActive());
    for (const auto& component : node.Components()) {
        const Component& own = *component;
        out << fmt::format("{:{}}+ {} enabled {}", "", depth * 2, typeid(own).name(), own.IsEnabled());
        FieldDump dump(out);
        component->Describe(dump);
        out << '\n';
    }
    for (const auto& child : node.ChildrenInPlace()) {
        Dump(*child, out, depth + 1);
    }
}

std::string Built(const TemplateElement& element) {
    std::ostringstream out;
    Dump(*BuildNode({&element}), out);
    return out.str();
}

int CountReady(const TemplateElement& element) {
    int ready = 0;
    for (const TemplateAttribute& attribute : element.attributes) {
        ready += attribute.ready.IsEmpty() || attribute.nodeProperty >= 0 ? 0 : 1;
    }
    for (const auto& child : element.children) {
        ready += CountReady(*child);
    }
    return ready;
}

/// The `Node`s and `Add`s whose fields are bound ahead, and all of them.
std::pair<int, int> CountBound(const TemplateElement& element) {
    std::pair<int, int> counts{0, 0};
    if (element.tag == "Node" || element.tag == "Add") {
        counts = {element.bound ? 1 : 0, 1};
    }
    for (const auto& child : element.children) {
        const auto [bound, all] = CountBound(*child);
        counts.first += bound;
        counts.second += all;
    }
    return counts;
}

using ReadAheadTest = ViewTest;

TEST_F(ReadAheadTest, EveryTemplateBuildsTheSameFromValuesReadAhead) {
    while (LearnFieldTypes(64)) {
    }
    std::vector<std::string> paths;
    for (std::string& path : Assets::Current().ListTree("templates", ".xml")) {
        if (!path.starts_with("Kit/")) {
            paths.push_back(std::move(path));
        }
    }
    TemplateLibrary ahead(Assets::Current());
    ahead.Prepare(paths);
    ahead.ReadAhead(KnownFieldTypes());

    int ready = 0;
    int compared = 0;
    int bound = 0;
    int elements = 0;
    for (const std::string& path : paths) {
        std::string asRead;
        try {
            asRead = Built(engine.Templates().Load(path));
        } catch (const std::exception&) {
            // A template that needs a game around it is built by its own feature's tests.
            continue;
        }
        const TemplateElement& element = ahead.Load(path);
        ready += CountReady(element);
        const auto [boundHere, elementsHere] = CountBound(element);
        bound += boundHere;
        elements += elementsHere;
        ++compared;
        EXPECT_EQ(Built(element), asRead) << path;
        // And again from what the first build kept of its texts.
        EXPECT_EQ(Built(engine.Templates().Load(path)), asRead) << path;
    }
    EXPECT_GT(compared, 300);
    // The components' own fields, not counting the nodes' places and sizes.
    EXPECT_GT(ready, 20000);
    // Nearly every element sets its components' fields as bound ahead, without their `Describe`s, so that the builds
    // compared are those of the game.
    EXPECT_GT(bound, elements * 9 / 10);
}

}  // namespace
}  // namespace hollyfen
