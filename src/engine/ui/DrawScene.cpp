/*
 * Walks the stage's placements in order and lets each enabled graphic that is not fully faded draw
 * itself into the list. A stack of open subtrees runs alongside: a graphic that keeps together
 * opens one, and the first placement outside it closes it.
 */
#include "engine/ui/DrawScene.h"

#include <cstddef>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/scene/Placement.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {
namespace {

/// A subtree whose drawing is kept together, from its first command on.
struct Whole {
    const Node* node = nullptr;
    std::size_t firstCommand = 0;
    const Graphic* whole = nullptr;
};

// A node counts as within itself.
bool IsWithin(const Node& node, const Node& top) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &top) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DrawScene(Stage& stage, DrawList& list) {
    const std::vector<Placement>& placements = stage.Placements().Collect(stage.Root());
    list.Reset(stage.View());
    // A subtree's placements follow its node's; the innermost closes first, so that it stays a thing of its own.
    std::vector<Whole> wholes;
    const auto close = [&] {
        list.KeepTogether(wholes.back().firstCommand, wholes.back().whole);
        wholes.pop_back();
    };
    for (const Placement& placement : placements) {
        // If A and its child B are both open, a sibling of A closes B, then A.
        while (!wholes.empty() && !IsWithin(*placement.node, *wholes.back().node)) {
            close();
        }
        // Taken before any component draws, so a whole opened by the node's second graphic still
        // includes what the first drew.
        const std::size_t nodeFirst = list.Commands().size();
        for (const auto& component : placement.node->Components()) {
            const Graphic* graphic = component->AsGraphic();
            if (graphic == nullptr || !graphic->IsEnabled()) {
                continue;
            }
            // A graphic faded to nothing neither draws nor opens a whole, but the nodes below it
            // are still visited.
            if (const float alpha = graphic->Alpha() * placement.alpha; alpha > 0.0F) {
                if (graphic->KeepsTogether()) {
                    wholes.push_back({placement.node, nodeFirst, graphic});
                }
                list.SetClip(placement.clip);
                graphic->Draw(list,
                              {placement.world, placement.node->LocalRect(), graphic->GetColor().WithAlpha(alpha)});
            }
        }
    }
    // Subtrees that reach the end of the placements have no later node to close them.
    while (!wholes.empty()) {
        close();
    }
}

}  // namespace hollyfen
