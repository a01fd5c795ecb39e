/*
 * Plays the collecting of a quest's rewards: items fly from a chest to their places, a tap sends
 * them off, and then the caller's action runs. Control goes from StartAnimation through
 * OnCollectClicked, FlyOut and Hide to AnimationsComplete, which StartAnimation calls directly
 * when there is nothing to show. The main screen is blocked from the start until
 * AnimationsComplete or destruction, and _blocking remembers whether a release is still owed.
 */
#include "game/events/bonusslot/ui/map/SummerQuestCollectRewardAnimation.h"

#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "core/math/Vec2.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float BackgroundAlpha = 0.45F;
constexpr Seconds FirstItemDelay = 1.25s;
constexpr Seconds ButtonGrowTime = 0.5s;
constexpr Seconds BackgroundHideTime = 0.3s;
constexpr float RiseOnCollect = 100.0F;

}  // namespace

HOLLYFEN_COMPONENT(SummerQuestCollectRewardAnimation);

void SummerQuestCollectRewardAnimation::Describe(Fields& fields) {
    fields("flyDuration", flyDuration);
    fields("betweenItemsInDelay", betweenItemsInDelay);
    fields("betweenItemsOutDelay", betweenItemsOutDelay);
    fields("flyItemTemplates", flyItemTemplates);
    fields("backgroundImage", backgroundImage);
    fields("collectButton", collectButton);
    fields("flyItemsParent", flyItemsParent);
    fields("itemsPositions", itemsPositions);
    fields("firstPage", firstPage);
    fields("flyAudio", flyAudio);
}

void SummerQuestCollectRewardAnimation::OnCreated() {
    for (const auto& sample : flyItemTemplates) {
        sample->SetActive(false);
    }
    collectButton->onClick.Add(*this, &SummerQuestCollectRewardAnimation::OnCollectClicked);
}

void SummerQuestCollectRewardAnimation::OnDestroyed() {
    // Gone with its map in the middle of the show: the main screen must not stay blocked.
    if (_blocking) {
        Signals::Fire(BlockMainUISignal{false});
    }
}

// The rewards and the chest are read only during this call, so they need not outlive it; the
// action is kept until the end of the show.
void SummerQuestCollectRewardAnimation::StartAnimation(Action done, const std::vector<QuestRewardConfig>& rewards,
                                                       const Node& chest) {
    _animationCompleted = std::move(done);
    _flyItems.clear();
    GetNode().SetActive(true);
    collectButton->SetInteractable(true);
    firstPage->SetActive(true);
    collectButton->GetNode().SetScale(0.0F);
    // Only the rewards that have a picture take a place, and however few they are, they rest in the row's middle.
    std::vector<std::size_t> shown;
    // The reward type serves as an index into the templates, so the order of flyItemTemplates has
    // to follow the enum's values. Rewards beyond the number of places are left out of the show.
    for (std::size_t j = 0; j < rewards.size() && shown.size() < itemsPositions.size(); ++j) {
        if (static_cast<std::size_t>(rewards[j].rewardType) < flyItemTemplates.size()) {
            shown.push_back(j);
        }
    }
    for (std::size_t i = 0; i < itemsPositions.size(); ++i) {
        itemsPositions[i]->SetActive(i < shown.size());
    }
    // The first places, moved by half the room that the unused ones leave at the end.
    const Vec2 shift =
        shown.empty()
            ? Vec2{}
            : (itemsPositions.back()->WorldPosition() - itemsPositions[shown.size() - 1]->WorldPosition()) / 2.0F;
    // Hide fades this to 0, so each show has to set it again.
    backgroundImage->SetAlpha(BackgroundAlpha);

    const Sequence show(*this);
    for (std::size_t place = 0; place < shown.size(); ++place) {
        const std::size_t j = shown[place];
        const auto type = static_cast<std::size_t>(rewards[j].rewardType);
        Node& item = Clone(*flyItemTemplates[type], *flyItemsParent);
        item.SetActive(true);
        item.SetWorldPosition(chest.WorldPosition());
        item.SetScale(0.0F);
        // A template without a label flies without its amount.
        if (Label* amount = item.GetComponentInChildren<Label>(true)) {
            amount->SetText(FormatGrouped(rewards[j].amount, InFull));
        }
        _flyItems.emplace_back(item);
        // Counted by place, not by reward, so a skipped reward leaves no gap: with 0.2 s between
        // items, the third starts at 1.25 + 2 * 0.2 = 1.65 s.
        const Seconds at = FirstItemDelay + static_cast<double>(place) * betweenItemsInDelay;
        show.InsertCallback(at, [this] { AudioCommands::Play(flyAudio); });
        show.Insert(at, Tween::Scale(item, 1.0F, flyDuration));
        // With five places at 0, 100, 200, 300 and 400 and three items, the shift is (400 - 200) /
        // 2 = 100, so the items rest at 100, 200 and 300.
        show.Insert(at, FlyAlong(item, itemsPositions[place]->WorldPosition() + shift, {.duration = flyDuration})
                            .SetEase(Ease::OutCubic));
    }
    // The block is raised before the check for an empty show, as AnimationsComplete releases it on
    // both paths.
    _blocking = true;
    Signals::Fire(BlockMainUISignal{true});
    if (_flyItems.empty()) {
        // Nothing of this reward has a picture: the show has nothing to collect, and goes straight to its end.
        show.Kill();
        AnimationsComplete();
        return;
    }
    show.Append(PopScale(*collectButton, PopPeak, ButtonGrowTime * 2 / 3, ButtonGrowTime / 3));
    // Comes after the button has grown; a tap before that is ignored by OnCollectClicked.
    show.AppendCallback([this] { _firstStepCompleted = true; });
}

void SummerQuestCollectRewardAnimation::OnCollectClicked() {
    // The first test waits for the entrance to finish, the second keeps a repeated tap from
    // starting FlyOut twice over the same items.
    if (!_firstStepCompleted || !collectButton->IsInteractable()) {
        return;
    }
    collectButton->SetInteractable(false);
    FlyOut();
}

Task<> SummerQuestCollectRewardAnimation::FlyOut() {
    const Sequence out(*this);
    for (std::size_t i = 0; i < _flyItems.size(); ++i) {
        // The handle gives null for an item that is gone. Its turn in the timing then stays empty,
        // and the others keep theirs.
        Node* item = _flyItems[i].Get();
        if (item == nullptr) {
            continue;
        }
        const Seconds at = static_cast<double>(i) * betweenItemsOutDelay;
        out.Insert(at, Tween::MoveY(*item, item->Position().y + RiseOnCollect, flyDuration));
        out.Insert(at, Tween::Fade(*item, 0.0F, flyDuration));
    }
    // The items are destroyed only after the whole sequence, since its tweens move and fade them
    // until then.
    co_await out;
    for (const auto& item : _flyItems) {
        if (Node* node = item.Get()) {
            node->Destroy();
        }
    }
    _flyItems.clear();
    co_await Hide();
}

Task<> SummerQuestCollectRewardAnimation::Hide() {
    co_await Tween::Fade(*backgroundImage, 0.0F, BackgroundHideTime);
    AnimationsComplete();
}

void SummerQuestCollectRewardAnimation::AnimationsComplete() {
    _firstStepCompleted = false;
    GetNode().SetActive(false);
    // The exchange empties the stored action before running it, so it runs once per show. The main
    // screen is released only after the action has returned.
    RunIfSet(std::exchange(_animationCompleted, {}));
    _blocking = false;
    Signals::Fire(BlockMainUISignal{false});
}

}  // namespace hollyfen
