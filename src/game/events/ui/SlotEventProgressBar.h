#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/events/SlotEventConfigs.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Image;
class Label;
class SkeletonGraphic;
class Slider;
class SlotEventsManager;

/// The bar on the slot machine that fills toward the slot event's next milestone and shows its reward. It is invisible
/// while no event runs; the machine moves it.
class SlotEventProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Aims the bar at a milestone. The one that it shows already changes nothing.
    Task<> SetReward(SlotEventRewardConfig reward, bool setValue, bool animated);
    /// Shows at most the milestone's points. Ends when the bar is there, or when another value takes over.
    Task<> SetValue(int value, bool instant);

    bool IsAnimPlaying() const { return _filling.IsPlaying(); }
    /// Raised when the bar stops moving, for whatever reason.
    Event<> animationCallback;

private:
    /// What tells one milestone from the next.
    struct Milestone {
        int step = 0;
        int points = 0;
        SlotEventRewardType type = SlotEventRewardType::Money;
        int amount = 0;

        bool operator==(const Milestone&) const = default;
    };

    void OnUpdate() override;
    void ShowCurrentMilestone();
    Task<> Flash();
    void ShowReward(const Milestone& milestone) const;
    void Write(int value);

    Ref<Slider> slider;
    Ref<Label> progressText;
    std::string progressAlias;
    Ref<Image> eventImage;
    /// By the event's sprite id.
    std::vector<Sprite> eventSprites;
    Ref<Node> rewardItem;
    Ref<Image> rewardImage;
    /// By reward type.
    std::vector<Sprite> rewardSprites;
    Ref<Label> rewardAmount;
    OptionalRef<SkeletonGraphic> flash;
    /// Crackles round the reward while it changes.
    OptionalRef<SkeletonGraphic> energy;

    GameManagerReference<SlotEventsManager> _events;
    bool _isActive = false;
    std::optional<Milestone> _milestone;
    int _value = 0;
    Tween _filling;
};

}  // namespace hollyfen
