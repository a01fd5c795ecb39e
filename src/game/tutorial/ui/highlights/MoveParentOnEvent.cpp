/*
 * Moves a target node under another parent when the tagged event fires, and back when that event
 * completes or a different one fires. `Lend` records where the target stood, and the handlers use
 * that record to return it.
 */
#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/Highlight.h"

namespace hollyfen {
namespace {

/// Lends a control to another, highlighted, parent for the time of one side event.
class MoveParentOnEvent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("tag", tag);
        fields("target", target);
        fields("parent", parent);
        fields("overriderPosition", overriderPosition);
        fields("pos", pos);
    }

private:
    void OnStarted() override {
        Signals::Subscribe<TutorialEventFiredSignal>(*this, &MoveParentOnEvent::OnFired);
        Signals::Subscribe<TutorialEventHintCompletedSignal>(*this, &MoveParentOnEvent::OnCompleted);
        // The event may have fired before the subscription.
        if (RunningEvent(tag) != nullptr) {
            Lend();
        }
    }

    void OnFired(const TutorialEventFiredSignal& signal) {
        if (signal.tutorialEvent.Name() == tag) {
            Lend();
        } else if (_previousParent) {
            GiveBack();
            target->SetSiblingIndex(_previousChildOrder);
            if (overriderPosition) {
                target->SetPosition(_prevPos);
            }
        }
    }

    void OnCompleted(const TutorialEventHintCompletedSignal& signal) const {
        if (signal.tutorialEvent.Name() == tag && _previousParent) {
            GiveBack();
        }
    }

    void Lend() {
        // Recorded before the move, which changes the parent and the sibling index.
        _previousParent = target->Parent();
        _previousChildOrder = target->SiblingIndex();
        _prevPos = target->Position();
        target->SetParentKeepingWorldPosition(*parent);
        if (overriderPosition) {
            // Added after the move, to the position under the new parent: (10, 20) with a `pos` of
            // (0, 30) becomes (10, 50).
            target->SetPosition(target->Position() + pos);
        }
        // Highlighting walks the children, so the target must already be among them.
        SetHighlighted(*parent, true);
    }

    void GiveBack() const {
        // Lowered while the target is still a child; moved out first, it would stay in the
        // highlighted layer.
        SetHighlighted(*parent, false);
        target->SetParentKeepingWorldPosition(*_previousParent);
    }

    std::string tag;
    Ref<Node> target;
    Ref<Node> parent;
    /// Whether the target is also moved, by `pos`.
    bool overriderPosition = false;
    Vec2 pos;

    Weak<Node> _previousParent;
    int _previousChildOrder = 0;
    Vec2 _prevPos;
};

}  // namespace

HOLLYFEN_COMPONENT(MoveParentOnEvent);

}  // namespace hollyfen
