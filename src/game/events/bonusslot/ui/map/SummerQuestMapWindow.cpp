/*
 * Builds the map in one pass and, if a reward was passed in, runs a chain of callbacks on top of
 * it. Init leaves the route one quest short, then an optional dialog, the route step, the chest
 * opening, the reward overlay and OnAnimationFinished follow, each started by the callback of the
 * one before. _currentActiveRouteIndex carries the position along that chain, so SetActiveRoute
 * has to run before the chest is opened. Close requests are swallowed from Init until the last
 * step sets _showFinished.
 */
#include "game/events/bonusslot/ui/map/SummerQuestMapWindow.h"

#include <algorithm>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/ui/MapInfoPopup.h"
#include "game/events/EventWindows.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/events/bonusslot/ui/map/SummerQuestCollectRewardAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

// Pause between the end of a chest's opening and the start of the reward overlay.
constexpr Seconds ChestCallbackDelay = 0.1s;

}  // namespace

HOLLYFEN_COMPONENT(SummerQuestMapWindow);

// With maxima {2, 5, 7, 8}, chest 2 matches no range and falls through to 1, chest 3 gives 2,
// chest 6 gives 3 and chest 8 gives 4. Chest 9 also falls through to 1. The maxima must ascend, or
// a range between two of them is empty.
int ChestStage(int chestIndex, const std::array<int, 4>& stageMaxima) {
    for (int stage = 1; stage < 4; ++stage) {
        if (chestIndex > stageMaxima[static_cast<std::size_t>(stage - 1)] &&
            chestIndex <= stageMaxima[static_cast<std::size_t>(stage)]) {
            return stage + 1;
        }
    }
    return 1;
}

void SummerQuestMapWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("routesList", routesList);
    fields("chestsList", chestsList);
    fields("collectedArrows", collectedArrows);
    fields("routeEndFade", routeEndFade);
    fields("routeFadeDuration", routeFadeDuration);
    fields("chestFormat", chestFormat);
    fields("chestIdleOpenFormat", chestIdleOpenFormat);
    fields("bucksPrize", bucksPrize);
    fields("bucksAmount", bucksAmount);
    fields("energyPrize", energyPrize);
    fields("energyAmount", energyAmount);
    fields("puzzlePrize", puzzlePrize);
    fields("rewardAnimation", rewardAnimation);
    fields("useDialogs", useDialogs);
    fields("stageOneMaxPrizeIndex", stageOneMaxPrizeIndex);
    fields("stageTwoMaxPrizeIndex", stageTwoMaxPrizeIndex);
    fields("stageThreeMaxPrizeIndex", stageThreeMaxPrizeIndex);
    fields("stageFourMaxPrizeIndex", stageFourMaxPrizeIndex);
    fields("infoPopupName", infoPopupName);
    fields("mapPopupKey", mapPopupKey);
    fields("chestAudio", chestAudio);
}

// Arguments by position: the quest index, the quest data and, only for a reward show, the
// RewardResult. The third one alone decides whether the window is animated.
void SummerQuestMapWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const int questIndex = args.Get<int>(0);
    _questData = args.Get<QuestData>(1);
    // Arrows and routes are all switched off first because SetActiveRoute skips any route that is
    // already active, and with it the hiding of its chest and the showing of its arrow.
    for (const auto& arrow : collectedArrows) {
        arrow->SetActive(false);
    }
    for (const auto& route : routesList) {
        route->GetNode().SetActive(false);
    }
    if (const auto* reward = args.TryGet<RewardResult>(2)) {
        _rewards = *reward;
        _animated = true;
    }
    // For a reward at quest 4 the routes 0 to 3 appear at once, and PlayOpenNextChestAnimation
    // later fades in route 4. Without a reward, routes 0 to 4 appear at once. A reward at quest 0
    // starts from -1, which shows no route.
    SetActiveRoute(_animated ? questIndex - 1 : questIndex, false);
    InitChestInfoClicks();
    InitNextRewardInfo(questIndex);
    if (!_animated) {
        rewardAnimation->GetNode().SetActive(false);
        return;
    }
    const auto* quests = ManagersHolder::TryGetManager<QuestSystem>();
    // Without a manager this is only a default iterator, which must not be compared with a real
    // one. The null check in the condition below comes first for that reason.
    const auto dialog = quests != nullptr ? std::ranges::find(quests->Config().dialogIdx, questIndex)
                                          : std::vector<int>::const_iterator();
    if (useDialogs && quests != nullptr && dialog != quests->Config().dialogIdx.end()) {
        // The position in dialogIdx, not the quest index, selects the entry in the two parallel
        // lists. With dialogIdx {2, 5}, quest 5 takes entry 1. A list too short for it yields
        // orientation 0 or an empty text.
        const auto d = static_cast<std::size_t>(dialog - quests->Config().dialogIdx.begin());
        const QuestsConfig& config = quests->Config();
        Windows().Open(WindowsList::BonusSlotMachineDialog,
                       {d < config.girlOrientation.size() ? config.girlOrientation[d] : 0,
                        d < config.dialogs.size() ? config.dialogs[d] : std::string(),
                        Guarded(*this, [this] { PlayOpenNextChestAnimation(); })});
    } else {
        PlayOpenNextChestAnimation();
    }
}

void SummerQuestMapWindow::OnCloseRequested() {
    // The reward show ends by releasing the machine and the counters, so it is seen to its end.
    if (InShow()) {
        return;
    }
    AnimatedWindow::OnCloseRequested();
}

// Activates every route up to and including routeIndex, and swaps the chest of each newly shown
// one for its arrow. An index past the list is logged and leaves the current index as it was; a
// negative one is stored but shows nothing.
void SummerQuestMapWindow::SetActiveRoute(int routeIndex, bool playFadeInAnimation) {
    if (routeIndex >= std::ssize(routesList)) {
        Log::Error("Route index is out of bounds");
        return;
    }
    _currentActiveRouteIndex = routeIndex;
    for (int i = 0; i <= routeIndex; ++i) {
        Image& route = *routesList[static_cast<std::size_t>(i)];
        // Routes shown earlier keep their alpha, so a fade touches just the newly added ones.
        if (route.GetNode().IsActive()) {
            continue;
        }
        route.GetNode().SetActive(true);
        if (playFadeInAnimation) {
            route.SetAlpha(0.0F);
            Tween::Fade(route, routeEndFade, routeFadeDuration);
        } else {
            route.SetAlpha(routeEndFade);
        }
        // Chests and arrows may be fewer than routes, hence a bounds check for each list.
        if (i < std::ssize(chestsList)) {
            chestsList[static_cast<std::size_t>(i)]->GetNode().SetActive(false);
        }
        if (i < std::ssize(collectedArrows)) {
            collectedArrows[static_cast<std::size_t>(i)]->SetActive(true);
        }
    }
}

void SummerQuestMapWindow::InitChestInfoClicks() {
    for (std::size_t i = 0; i < chestsList.size(); ++i) {
        Node& chest = chestsList[i]->GetNode();
        if (auto* button = chest.GetComponentInChildren<Button>(true)) {
            // The index is captured by value, while chest names the node itself and not a loop
            // variable, so both stay right after the loop has moved on. The position is read at
            // the click.
            button->onClick.Add(*this, [this, i, &chest] { OnChestClick(static_cast<int>(i), chest); });
        }
    }
}

void SummerQuestMapWindow::OnChestClick(int chestIndex, const Node& chest) {
    // A window without a popup name has no chest info, and neither has a chest without a gift in
    // the quest data.
    if (infoPopupName.empty() || chestIndex >= std::ssize(_questData.gifts)) {
        return;
    }
    Windows().Open(infoPopupName,
                   {chestIndex, chest.Position(), _questData.gifts[static_cast<std::size_t>(chestIndex)]});
}

// Shows the gift of the quest after the given one: index 3 reads gifts[4], and -1 reads the first
// gift. Past the last gift, Show receives null.
void SummerQuestMapWindow::InitNextRewardInfo(int questIndex) {
    const int next = questIndex + 1;
    const bool exists = next >= 0 && next < std::ssize(_questData.gifts);
    GiftPrizes{*bucksPrize, *bucksAmount, *energyPrize, *energyAmount, *puzzlePrize}.Show(
        exists ? &_questData.gifts[static_cast<std::size_t>(next)] : nullptr);
}

void SummerQuestMapWindow::PlayOpenNextChestAnimation() {
    // SetActiveRoute hides the new route's chest and shows its arrow; PlayOpenChestAnimation then
    // turns both round for the opening. In the other order the chest would be hidden while it
    // plays.
    SetActiveRoute(_currentActiveRouteIndex + 1, true);
    PlayOpenChestAnimation(_currentActiveRouteIndex, Guarded(*this, [this] { OpenAnimationWindow(); }),
                           ChestCallbackDelay);
}

// Plays the opening once, leaves the chest in its looping idle and runs the callback after the
// delay. The callback also runs, at once, for an index without a chest; otherwise the show would
// stop here and the window would go on refusing to close.
Task<> SummerQuestMapWindow::PlayOpenChestAnimation(int chestIndex, Action callback, Seconds callbackDelayTime) {
    if (chestIndex < 0 || chestIndex >= std::ssize(chestsList)) {
        // No chest to open: the show goes on without it.
        RunIfSet(callback);
        co_return;
    }
    SkeletonGraphic& chest = *chestsList[static_cast<std::size_t>(chestIndex)];
    chest.GetNode().SetActive(true);
    if (chestIndex < std::ssize(collectedArrows)) {
        collectedArrows[static_cast<std::size_t>(chestIndex)]->SetActive(false);
    }
    const std::string opening = GetChestAnimationName(chestIndex);
    AudioCommands::Play(chestAudio);
    co_await chest.Play(opening);
    chest.SetAnimation(0, FormatText(chestIdleOpenFormat, opening), true);
    co_await Delay(callbackDelayTime);
    RunIfSet(callback);
}

// Chest 3 with the default maxima is stage 2, so a format of "open{0}" gives "open2". An index
// past the fourth maximum is logged and still gets the name for stage 1.
std::string SummerQuestMapWindow::GetChestAnimationName(int chestIndex) const {
    if (chestIndex > stageFourMaxPrizeIndex) {
        Log::Error("No such chest index, first chest animation will be played");
    }
    return FormatText(chestFormat, ChestStage(chestIndex, {stageOneMaxPrizeIndex, stageTwoMaxPrizeIndex,
                                                           stageThreeMaxPrizeIndex, stageFourMaxPrizeIndex}));
}

void SummerQuestMapWindow::OpenAnimationWindow() {
    // The inner max keeps the upper bound at 0 for an empty chest list, since clamp needs its
    // bounds in order. In that case the rewards fly from the window's own node.
    const int chest = std::clamp(_currentActiveRouteIndex, 0, std::max(static_cast<int>(chestsList.size()) - 1, 0));
    const Node& from = chestsList.empty() ? GetNode() : chestsList[static_cast<std::size_t>(chest)]->GetNode();
    rewardAnimation->StartAnimation(Guarded(*this, [this] { OnAnimationFinished(); }),
                                    _rewards ? _rewards->rewards : std::vector<QuestRewardConfig>(), from);
}

void SummerQuestMapWindow::OnAnimationFinished() {
    // Ends InShow, so that OnCloseRequested passes requests on again.
    _showFinished = true;
    Signals::Fire<QuestRewardedSignal>();
    if (!mapPopupKey.empty()) {
        Windows().Open(mapPopupKey, {_questData.questPuzzle, _rewards ? _rewards->photoRewards : std::vector<int>()});
    }
    Close();
}

}  // namespace hollyfen
