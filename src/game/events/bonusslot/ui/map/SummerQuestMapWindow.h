#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/common/QuestRecords.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Image;
class Label;
class SkeletonGraphic;
class SummerQuestCollectRewardAnimation;

/// The look of a quest map's chest, from 1 to 4, given the last chest of each of the first four looks. A chest past
/// them takes the first look.
int ChestStage(int chestIndex, const std::array<int, 4>& stageMaxima);

/// A quest line as a route with a chest for each quest. Opened with a reward, it draws the route on to the quest just
/// finished, opens its chest, shows what came out of it and hands on to the puzzle popup; without, it only shows the
/// way so far. The summer quest and the tournaments' quest track both show it.
class SummerQuestMapWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

    /// The stage of a chest's look, from 1 to 4, and the name of its opening.
    std::string GetChestAnimationName(int chestIndex) const;

protected:
    void OnCloseRequested() override;

private:
    void SetActiveRoute(int routeIndex, bool playFadeInAnimation);
    void InitChestInfoClicks();
    void InitNextRewardInfo(int questIndex);
    void PlayOpenNextChestAnimation();
    Task<> PlayOpenChestAnimation(int chestIndex, Action callback, Seconds callbackDelayTime);
    void OpenAnimationWindow();
    void OnAnimationFinished();
    void OnChestClick(int chestIndex, const Node& chest);
    /// Whether the map runs a reward show now.
    bool InShow() const { return _animated && !_showFinished; }

    std::vector<Ref<Image>> routesList;
    std::vector<Ref<SkeletonGraphic>> chestsList;
    std::vector<Ref<Node>> collectedArrows;
    float routeEndFade = 1.0F;
    Seconds routeFadeDuration = 0.3s;
    /// "open{0}", {0} the stage from 1 to 4.
    std::string chestFormat;
    /// "{0}_idle", {0} the opening's name.
    std::string chestIdleOpenFormat;
    Ref<Node> bucksPrize;
    Ref<Label> bucksAmount;
    Ref<Node> energyPrize;
    Ref<Label> energyAmount;
    Ref<Node> puzzlePrize;
    Ref<SummerQuestCollectRewardAnimation> rewardAnimation;
    /// The summer quest's girl speaks at the quests that its configuration names.
    bool useDialogs = true;
    int stageOneMaxPrizeIndex = 2;
    int stageTwoMaxPrizeIndex = 5;
    int stageThreeMaxPrizeIndex = 7;
    int stageFourMaxPrizeIndex = 8;
    std::string infoPopupName;
    std::string mapPopupKey;
    AudioClip chestAudio;

    int _currentActiveRouteIndex = -1;
    bool _animated = false;
    bool _showFinished = false;
    std::optional<RewardResult> _rewards;
    QuestData _questData;
};

}  // namespace hollyfen
