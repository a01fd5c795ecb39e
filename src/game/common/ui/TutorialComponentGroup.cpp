/*
 * Enables the components found on each listed node, whatever their type, so such a node should
 * hold nothing meant to stay disabled.
 */
#include "game/common/ui/TutorialComponentGroup.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TutorialComponentGroup);

void TutorialComponentGroup::EnableItems() const {
    for (const Ref<Node>& node : tutorialBehaviours) {
        for (Component* behaviour : node->GetComponents<Component>()) {
            behaviour->SetEnabled(true);
        }
    }
}

void TutorialComponentGroup::Describe(Fields& fields) {
    fields("tutorialBehaviours", tutorialBehaviours);
}

}  // namespace hollyfen
