/*
 * Shows the progress towards one milestone and swaps it for the next. OnUpdate follows the event's
 * state and loads the current milestone when it starts; SetReward changes the target, SetValue
 * moves the fill towards it. Both rely on _milestone, which caps the value, so a new target must
 * be set before its value. _value holds the number last written, from which the next count begins.
 */
#include "game/events/ui/SlotEventProgressBar.h"

#include <algorithm>
#include <utility>

#include "core/text/Format.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/TavelWallet.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds FillTime = 0.5s;

int Balance() {
    return GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::EventItems).ToInt32Clamped();
}

}  // namespace

HOLLYFEN_COMPONENT(SlotEventProgressBar);

void SlotEventProgressBar::Describe(Fields& fields) {
    fields("slider", slider);
    fields("progressText", progressText);
    fields("progressAlias", progressAlias);
    fields("eventImage", eventImage);
    fields("eventSprites", eventSprites);
    fields("rewardItem", rewardItem);
    fields("rewardImage", rewardImage);
    fields("rewardSprites", rewardSprites);
    fields("rewardAmount", rewardAmount);
    fields("flash", flash);
    fields("energy", energy);
}

void SlotEventProgressBar::OnUpdate() {
    // Compares with the previous frame, so the milestone is loaded once at each start of an event
    // and not every frame. An inactive bar is merely transparent.
    const bool wasActive = std::exchange(_isActive, _events->IsEventActive());
    GetNode().SetAlpha(_isActive ? 1.0F : 0.0F);
    if (_isActive && !wasActive) {
        ShowCurrentMilestone();
    }
}

/// The flash goes once it has burst.
Task<> SlotEventProgressBar::Flash() {
    flash->SetActive(true);
    co_await flash->Play("animation");
    flash->SetActive(false);
}

Task<> SlotEventProgressBar::SetReward(SlotEventRewardConfig reward, bool setValue, bool animated) {
    // Points and amount given in the record win, and a 0 falls back to the computed ones. The step
    // is part of the milestone, so two steps with equal points and rewards still count as
    // different.
    const Milestone milestone{_events->CurrentStep(),
                              reward.currentEventPoints != 0 ? reward.currentEventPoints : reward.GetEventPoints(),
                              reward.rewardType, reward.currentReward != 0 ? reward.currentReward : reward.GetReward()};
    // Stores the target and leaves early if it is the one already shown. In that case setValue has
    // no effect either.
    if (std::exchange(_milestone, milestone) == milestone) {
        co_return;
    }
    slider->SetMaxValue(static_cast<float>(milestone.points));
    eventImage->SetSprite(eventSprites.at(static_cast<std::size_t>(_events->CurrentEventSpriteId())));
    // Keeps the text within the new target: 80 written against a milestone of 50 becomes 50.
    Write(std::min(_value, milestone.points));
    if (animated) {
        if (flash) {
            // Not awaited, so the burst plays alongside the scaling below.
            Flash();
        }
        if (energy) {
            energy->SetActive(true);
            energy->Play("animation");
        }
        co_await Sequence(*this)
            .Append(PopScale(*rewardItem, 1.3F, 0.2s, 0.3s, 0.0F, 0.4s))
            .AppendCallback([this, milestone] { ShowReward(milestone); })
            .Append(Tween::Scale(*rewardItem, 1.0F, 0.3s));
        if (energy) {
            energy->SetActive(false);
        }
    } else {
        ShowReward(milestone);
    }
    if (setValue) {
        SetValue(Balance(), true);
    }
}

Task<> SlotEventProgressBar::SetValue(int value, bool instant) {
    // Never fills past the target: 120 with a milestone of 100 shows 100, and without a milestone
    // the value is 0.
    value = std::min(value, _milestone ? _milestone->points : 0);
    // Stops a running fill first, or two of them would write to the same slider and text.
    _filling.Kill();
    if (instant) {
        slider->SetValue(static_cast<float>(value));
        Write(value);
        return {};
    }
    _filling = Sequence(*this)
                   .Append(slider->TweenTo(static_cast<float>(value), FillTime))
                   .Join(CountUp(*this, _value, value, FillTime, [this](const auto& at) { Write(at.ToInt32()); }))
                   .OnKill(*this, [this] { animationCallback.Raise(); });
    return _filling.Ended();
}

void SlotEventProgressBar::ShowCurrentMilestone() {
    if (const SlotEventRewardConfig* reward = _events->GetCurrentReward()) {
        SetReward(*reward, true, false);
    }
    // Needed besides the setValue above, which is skipped when the milestone is unchanged or there
    // is none.
    SetValue(Balance(), true);
}

void SlotEventProgressBar::ShowReward(const Milestone& milestone) const {
    // The reward type's number is the index into the sprites, so their order must follow the enum.
    rewardImage->SetSprite(rewardSprites.at(static_cast<std::size_t>(milestone.type)));
    rewardAmount->SetText(milestone.type == SlotEventRewardType::Money ? FormatThousands(milestone.amount)
                                                                       : std::to_string(milestone.amount));
}

void SlotEventProgressBar::Write(int value) {
    _value = value;
    progressText->SetText(FormatText(progressAlias, value, _milestone ? _milestone->points : 0));
}

}  // namespace hollyfen
