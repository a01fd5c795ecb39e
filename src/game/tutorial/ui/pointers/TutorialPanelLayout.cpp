#include <algorithm>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/window/WaitingHands.h"

namespace hollyfen {
namespace {

/// Places the guide and her bubble for the step or event that the panel is shown for, so that they leave in view
/// what that step points at and the women it speaks of. A step without a place of its own keeps the panel's layout.
/// While the step's hand waits for its control, she waits too, out of sight.
class TutorialPanelLayout final : public Component {
public:
    struct Place {
        void Describe(Fields& fields) {
            fields("step", step);
            fields("guideAt", guideAt);
            fields("guideScale", guideScale);
            fields("bubbleAt", bubbleAt);
            fields("bubbleSize", bubbleSize);
            fields("portrait", portrait);
        }

        std::string step;
        Vec2 guideAt;
        float guideScale = 1.0F;
        Vec2 bubbleAt;
        /// Zero keeps the bubble's own size.
        Vec2 bubbleSize;
        /// Her head in a disc on the bubble's corner in place of all of her, where a window leaves no room.
        bool portrait = false;
    };

    void Describe(Fields& fields) override {
        fields("guide", guide);
        fields("bubble", bubble);
        fields("portrait", portrait);
        fields("line", line);
        fields("tail", tail);
        fields("places", places);
    }

private:
    void OnCreated() override {
        _default = {.guideAt = guide->Position(),
                    .guideScale = guide->Scale().x,
                    .bubbleAt = bubble->Position(),
                    .bubbleSize = bubble->Size()};
        if (line) {
            _lineAt = line->Position();
            _lineSize = line->SizeDelta();
        }
        if (portrait) {
            _portraitAt = portrait->Position();
            _portraitSize = portrait->Size();
        }
    }

    void OnActivated() override {
        const std::string shown = ShownName();
        const auto found = std::ranges::find(places, shown, &Place::step);
        _waiting = HandWaits();
        Apply(found != places.end() ? *found : _default);
    }

    void OnUpdate() override {
        if (const bool waiting = HandWaits(); waiting != _waiting) {
            _waiting = waiting;
            guide->SetActive(!waiting && !_portraitShown);
            bubble->SetActive(!waiting);
        }
    }

    /// Whether the panel is shown for a main step whose hand waits for its control.
    static bool HandWaits() {
        const GameManagerReference<TutorialController> tutorial;
        const TutorialStep* step = RunningStep();
        return step != nullptr && (!tutorial || tutorial->CurrentEvents().empty()) && WaitingHands::Waits(step->Name());
    }

    void Apply(const Place& place) {
        guide->SetPosition(place.guideAt);
        guide->SetScale(place.guideScale);
        _portraitShown = place.portrait;
        guide->SetActive(!place.portrait && !_waiting);
        bubble->SetActive(!_waiting);
        if (tail) {
            tail->SetActive(!place.portrait);
        }
        bubble->SetPosition(place.bubbleAt);
        bubble->SetSize(place.bubbleSize.x > 0.0F ? place.bubbleSize : _default.bubbleSize);
        if (portrait) {
            portrait->SetActive(place.portrait);
            FitPortrait(bubble->Size().y);
        }
        if (line) {
            // The text makes room for the head on the bubble's left.
            const float inset = place.portrait ? PortraitRoom : 0.0F;
            line->SetPosition(_lineAt + Vec2{inset / 2.0F, 0.0F});
            line->SetSizeDelta(_lineSize - Vec2{inset, 0.0F});
        }
    }

    /// A bubble too low for her head keeps it below her name on the bubble's edge, a little smaller.
    void FitPortrait(float bubbleHeight) const {
        const float room = bubbleHeight - NameDepth - PortraitMargin;
        if (room >= _portraitSize.y) {
            portrait->SetPosition(_portraitAt);
            portrait->SetSize(_portraitSize);
            return;
        }
        portrait->SetSize(_portraitSize * (room / _portraitSize.y));
        portrait->SetPosition({_portraitAt.x, (PortraitMargin - NameDepth) / 2.0F});
    }

    /// The newest side event, or else the running step.
    static std::string ShownName() {
        const GameManagerReference<TutorialController> tutorial;
        if (tutorial && !tutorial->CurrentEvents().empty()) {
            return tutorial->CurrentEvents().back()->Name();
        }
        const TutorialStep* step = RunningStep();
        return step != nullptr ? step->Name() : std::string();
    }

    static constexpr float PortraitRoom = 150.0F;
    /// How far her name reaches into the bubble from its top edge, and the gap left below her head.
    static constexpr float NameDepth = 36.0F;
    static constexpr float PortraitMargin = 8.0F;

    Ref<Node> guide;
    Ref<Node> bubble;
    OptionalRef<Node> portrait;
    OptionalRef<Node> line;
    OptionalRef<Node> tail;
    std::vector<Place> places;

    Place _default;
    Vec2 _lineAt;
    Vec2 _lineSize;
    Vec2 _portraitAt;
    Vec2 _portraitSize;
    bool _portraitShown = false;
    bool _waiting = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialPanelLayout);

}  // namespace hollyfen
