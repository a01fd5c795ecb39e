#include "game/tutorial/ui/highlights/CompleteEventComponent.h"

#include "core/records/Fields.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/ui/highlights/GuideControls.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CompleteEventComponent);

void CompleteEventComponent::Describe(Fields& fields) {
    fields("stepName", stepName);
    fields("inGuide", inGuide);
    fields.Method("CompleteStep", *this, &CompleteEventComponent::CompleteStep);
}

void CompleteEventComponent::CompleteStep() {
    Signals::Fire(CompleteEventStep{stepName});
}

// The guide's gate lifts the control, from the frame after its event fires on, while it can be tapped.
void CompleteEventComponent::OnCreated() {
    GuideControls::Add(stepName, GetNode(), inGuide);
}

void CompleteEventComponent::OnDestroyed() {
    GuideControls::Remove(GetNode());
}

}  // namespace hollyfen
