#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What a player would see and could tap, for scripts.
///
/// A query is steps set apart by slashes, each a node's name or the class of a component on it. Every step lies
/// somewhere below the one before: "SettingsWindow/close". "row[2]" is the third that is visible, in tree order.
namespace hollyfen::Screen {

/// The matching nodes that are active, not faded out and not scaled to nothing, in tree order.
std::vector<Node*> FindVisible(std::string_view query);
/// The last of them, which is the one on top. Throws when there is none.
Node& RequireVisible(std::string_view query);

/// Whether a query without indexes names this very node.
bool Matches(const Node& node, std::string_view query);

/// Where to press so that the node, a control inside it or the control around it hears. Throws when there is no such
/// place, naming what is in the way.
Vec2 AimAt(std::string_view query);
std::optional<Vec2> TryAimAt(std::string_view query);

struct Control {
    Node* node;
    Vec2 point;
};

/// The controls that are on screen, uncovered and not disabled.
std::vector<Control> Controls();

/// A short query that tells a person which node this is.
std::string Describe(const Node& node);
std::string ListControls();
/// The keys of the open windows, from the bottom up.
std::string ListWindows();
/// The scene, its windows and its controls, for the report of a failure.
std::string Summary();

}  // namespace hollyfen::Screen
