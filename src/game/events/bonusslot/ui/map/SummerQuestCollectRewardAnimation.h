#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/common/QuestRecords.h"

namespace hollyfen {

class Button;
class Image;

/// The overlay of an opened chest on a quest map: its rewards fly out of the chest to a row, and a tap on Collect
/// sends them up and away. The rewards are paid before it starts; it only shows them.
class SummerQuestCollectRewardAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `done` runs once the overlay has hidden itself, also when there is nothing to fly.
    void StartAnimation(Action done, const std::vector<QuestRewardConfig>& rewards, const Node& chest);
    void OnCollectClicked();
    bool IsShowing() const { return GetNode().IsActive(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Task<> FlyOut();
    Task<> Hide();
    void AnimationsComplete();

    Seconds flyDuration = 0.5s;
    Seconds betweenItemsInDelay = 0.1s;
    Seconds betweenItemsOutDelay = 0.4s;
    /// One sample for each reward type, by its number; hidden in the template.
    std::vector<Ref<Node>> flyItemTemplates;
    Ref<Image> backgroundImage;
    Ref<Button> collectButton;
    Ref<Node> flyItemsParent;
    std::vector<Ref<Node>> itemsPositions;
    Ref<Node> firstPage;
    AudioClip flyAudio;

    std::vector<Weak<Node>> _flyItems;
    bool _firstStepCompleted = false;
    bool _blocking = false;
    Action _animationCompleted;
};

}  // namespace hollyfen
