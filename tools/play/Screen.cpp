/*
 * Resolves text queries against the live scene tree and finds points where a press really reaches
 * a control. A query narrows the search step by step from the stage's root, and each candidate is
 * then probed through the input system's own hit testing, so a fully covered control yields no
 * point. The lists and descriptions for scripts and error reports are built on the same searches.
 * No nodes or points are kept between calls, so a result holds only until the scene changes.
 */
#include "play/Screen.h"

#include <algorithm>
#include <array>
#include <typeindex>

#include <fmt/core.h>

#include "core/TypeName.h"
#include "core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/framework/windows/WindowsManager.h"

namespace hollyfen::Screen {
namespace {

/// The centre first; the others find a way past whatever covers the middle of a backdrop.
constexpr std::array<Vec2, 5> AimingSpots{{{0.5F, 0.5F}, {0.1F, 0.5F}, {0.9F, 0.5F}, {0.5F, 0.1F}, {0.5F, 0.9F}}};

// Keeps the part after the last colon, so "a::b::Button" gives "Button". In a name without a
// colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. The result is
// cached by type because searches ask for it at node after node.
std::string ClassOf(const Component& component) {
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(component));
    if (isNew) {
        const std::string name = TypeName(typeid(component));
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

bool IsCalled(const Node& node, std::string_view name) {
    return node.Name() == name ||
           std::ranges::any_of(node.Components(), [&](const auto& component) { return ClassOf(*component) == name; });
}

// Visits a parent before its children and never the starting node itself. A hidden node hides its
// whole subtree. A negative scale, as on a mirrored node, still counts as visible; only a zero on
// either axis does not.
void VisitVisibleBelow(const Node& parent, const std::function<void(Node&)>& visit) {
    for (const auto& child : parent.ChildrenInPlace()) {
        if (child->IsActive() && child->Alpha() > 0.0F && child->Scale().x * child->Scale().y != 0.0F) {
            visit(*child);
            VisitVisibleBelow(*child, visit);
        }
    }
}

std::vector<Node*> FindStep(const std::vector<Node*>& parents, std::string_view step) {
    // A bracket counts only when the step ends with one. Otherwise this is npos, and substr(0,
    // npos) below compares the whole step.
    const std::size_t bracket = step.ends_with(']') ? step.find('[') : std::string_view::npos;
    std::vector<Node*> found;
    for (const Node* parent : parents) {
        VisitVisibleBelow(*parent, [&](Node& node) {
            // One parent may lie inside another, so the same node can be reached twice. Counting
            // it twice would shift the indexes.
            if (IsCalled(node, step.substr(0, bracket)) && std::ranges::find(found, &node) == found.end()) {
                found.push_back(&node);
            }
        });
    }
    if (bracket == std::string_view::npos) {
        return found;
    }
    // For "row[2]" the bracket is at 3 and the size is 6, so one character is cut from position 4:
    // "2". The index counts across the matches of all parents together. One that is out of range
    // gives an empty result, not an error.
    const auto index = static_cast<std::size_t>(ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)));
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

bool IsControl(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<const IPointerHandler*>(&*component) != nullptr;
    });
}

// Tries the spots only on the part of the node that lies within the view, and accepts one only if
// the control is what the input system would hit there. The two nodes differ when a label is aimed
// at and the button around it is to hear the press.
std::optional<Vec2> SpotOn(const Node& node, const Node& control) {
    const Rect shown = node.WorldRect().Intersection(Stage::Current().View());
    for (const Vec2 spot : AimingSpots) {
        if (shown.Width() >= 0.0F && shown.Height() >= 0.0F &&
            Input::Current().PointerTargetAt(shown.At(spot)) == &control) {
            return shown.At(spot);
        }
    }
    return std::nullopt;
}

// Prefers the node itself, then the first reachable control inside it in tree order, then the
// nearest control around it. A node that is a control but is covered gives no point, without a
// look at the others.
std::optional<Vec2> Aim(const Node& node) {
    if (IsControl(node)) {
        return SpotOn(node, node);
    }
    std::optional<Vec2> point;
    // The walk cannot stop early, so a point once found is carried through the remaining visits
    // unchanged.
    VisitVisibleBelow(node,
                      [&](const Node& inner) { point = !point && IsControl(inner) ? SpotOn(inner, inner) : point; });
    const Node* outer = &node;
    while (outer != nullptr && !IsControl(*outer)) {
        outer = outer->Parent();
    }
    return point || outer == nullptr ? point : SpotOn(node, *outer);
}

}  // namespace

std::vector<Node*> FindVisible(std::string_view query) {
    // The root is only where the search starts. Since each step looks below its parents, the root
    // is never a match.
    std::vector<Node*> found{&Stage::Current().Root()};
    for (const std::string& step : Split(query, '/')) {
        found = FindStep(found, step);
    }
    return found;
}

Node& RequireVisible(std::string_view query) {
    const std::vector<Node*> found = FindVisible(query);
    if (found.empty()) {
        throw Error(fmt::format("\"{}\" is not visible", query));
    }
    return *found.back();
}

// Works upwards from the node: for "SettingsWindow/close" the node must be "close" and some
// ancestor, at whatever distance, must match the rest. Visibility plays no part.
bool Matches(const Node& node, std::string_view query) {
    const std::size_t slash = query.rfind('/');
    if (slash == std::string_view::npos) {
        return IsCalled(node, query);
    }
    if (!IsCalled(node, query.substr(slash + 1))) {
        return false;
    }
    const Node* above = node.Parent();
    while (above != nullptr && !Matches(*above, query.substr(0, slash))) {
        above = above->Parent();
    }
    return above != nullptr;
}

std::optional<Vec2> TryAimAt(std::string_view query) {
    // Goes on past matches that are covered, so the point may belong to an earlier node than the
    // one RequireVisible returns.
    for (const Node* node : FindVisible(query)) {
        if (const auto point = Aim(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 AimAt(std::string_view query) {
    if (const auto point = TryAimAt(query)) {
        return *point;
    }
    // Throws its own error when nothing matches, so the one below is kept for nodes that are
    // visible but out of reach.
    const Node& top = RequireVisible(query);
    const std::vector<Node*> hits = Input::Current().HitTest(top.WorldRect().Center());
    throw Error(fmt::format("\"{}\" cannot be tapped: {} takes the hit", query,
                            hits.empty() ? "nothing" : hits.front()->Path()));
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    VisitVisibleBelow(Stage::Current().Root(), [&](Node& node) {
        const auto* button = node.GetComponent<Button>();
        // Controls without a Button component count as well; the interactable check applies only
        // where there is one.
        if (IsControl(node) && (button == nullptr || button->IsInteractable())) {
            if (const auto point = SpotOn(node, node)) {
                controls.push_back({&node, *point});
            }
        }
    });
    return controls;
}

// Tries the bare name, then the name behind each ancestor's, nearest first, until a query finds
// exactly one node. If none does, the index among the namesakes settles it, as in "row[2]". The
// node has to be visible, since FindVisible sees no others.
std::string Describe(const Node& node) {
    const std::vector<Node*> namesakes = FindVisible(node.Name());
    if (namesakes.size() <= 1) {
        return node.Name();
    }
    for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
        if (std::string query = above->Name() + '/' + node.Name(); FindVisible(query).size() == 1) {
            return query;
        }
    }
    return fmt::format("{}[{}]", node.Name(), std::ranges::find(namesakes, &node) - namesakes.begin());
}

std::string ListControls() {
    std::vector<std::string> names;
    for (const Control& control : Controls()) {
        names.push_back(Describe(*control.node));
    }
    return Join(names, " ");
}

std::string ListWindows() {
    // There may be no windows manager yet, and a summary must still be possible then.
    const auto* windows = ManagersHolder::TryGetManager<WindowsManager>();
    return windows != nullptr ? Join(windows->OpenKeys(), " ") : "";
}

std::string Summary() {
    return fmt::format("  scene: {}\n  windows: {}\n  buttons: {}", Stage::Current().SceneName(), ListWindows(),
                       ListControls());
}

}  // namespace hollyfen::Screen
