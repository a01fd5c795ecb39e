#include "game/competition/raid/ui/RaidController.h"

#include <algorithm>
#include <ranges>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RaidSignals.h"
#include "game/common/TavelWallet.h"
#include "game/competition/raid/RaidPayout.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/competition/raid/ui/RaidLocation.h"
#include "game/competition/raid/ui/RaidSteps.h"
#include "game/competition/raid/ui/RaidWinPanel.h"
#include "game/competition/raid/ui/Shutters.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/sound/SoundSignals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsList.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds PauseBeforeShutters = 0.5s;
constexpr Seconds ShuttersClosedTime = 0.35s;
constexpr NumberStyle DottedGroups{.groupSeparator = ".", .decimalSeparator = ","};

std::optional<int> ChestIdOf(RaidRewardType type) {
    switch (type) {
        case RaidRewardType::ChestWooden:
            return 1;
        case RaidRewardType::ChestGold:
            return 2;
        case RaidRewardType::ChestDiamond:
            return 3;
        default:
            return std::nullopt;
    }
}

/// No prizes when the provider is missing or its formulas are broken.
RaidRoll Roll(int bet, bool halloween) {
    RaidRoll roll;
    if (auto* provider = ManagersHolder::TryGetManager<RaidRewardsProvider>()) {
        LogFailure([&] { roll = provider->GetRewards(bet, halloween); });
    }
    return roll;
}

/// Opens a window whose last argument is the action that it calls when all it has to show is over.
template <class... Leading>
Task<> ShowPrizeWindow(std::string_view windowKey, Leading... leading) {
    const Completion<> shown;
    GetManager<IWindowManager>().Open(windowKey, {leading..., [shown] { shown.Complete(); }});
    co_await shown;
}

}  // namespace

HOLLYFEN_COMPONENT(RaidController);

void RaidController::PlayerNameAlias::Describe(Fields& fields) {
    fields("playerType", playerType);
    fields("alias", alias);
}

void RaidController::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("sceneParent", sceneParent);
    fields("moveIcons", moveIcons);
    fields("defaultImage", defaultImage);
    fields("halloweenImage", halloweenImage);
    fields("rewardsPanel", rewardsPanel);
    fields("defaultAvatar", defaultAvatar);
    fields("opponentsAvatars", opponentsAvatars);
    fields("titleText", titleText);
    fields("titleTextAlias", titleTextAlias);
    fields("nameAliases", nameAliases);
    fields("opponentsAvatar", opponentsAvatar);
    fields("opponentsMoneyText", opponentsMoneyText);
    fields("winMultiplierText", winMultiplierText);
    fields("rewardsTotalWinText", rewardsTotalWinText);
    fields("youStoleParent", youStoleParent);
    fields("moneyWinText", moneyWinText);
    fields("winPanel", winPanel);
    fields("itemSelectedAudio", itemSelectedAudio);
    fields("shutters", shutters);
}

void RaidController::OnCreated() {
    _mainUI.Follow(*this);
}

void RaidController::OnLateUpdate() {
    _mainUI.KeepHiddenWhile(canvas->IsActive());
}

Task<> RaidController::StartRaid(int multiplier, Action onRaidCompleted, bool halloween,
                                 std::function<void(bool rewarded)> halloweenRaidCompleted) {
    const RaidRoll roll = Roll(multiplier, halloween);
    bool wonCostumePiece = false;
    const auto handBack = [&] {
        canvas->SetActive(false);
        sceneParent->DestroyChildren();
        RunIfSet(onRaidCompleted);
        if (halloweenRaidCompleted) {
            halloweenRaidCompleted(wonCostumePiece);
        }
        Signals::Fire(HideMainUISignal{false});
        Signals::Fire(SwitchMusicSignal{MusicClip::Default});
    };

    const auto opponents = PresetOpponents();
    ShowOpponent(Random::Pick(opponents));
    const Prefab scene = co_await LoadRaidScene(DrawRaidScene(GetManager<LocationsProgress>().CurrentLocationIndex()));
    if (!scene || roll.rewards.empty()) {
        Log::Warning("[RaidController] There is no raid scene, or no prize to find in it");
        handBack();
        co_return;
    }
    auto& location = scene.Instantiate<RaidLocation>(*sceneParent);
    location.Initialize();
    FillInterface(roll, multiplier, halloween);
    Signals::Fire(HideMainUISignal{true});
    co_await AppearPicks(location, moveIcons);

    _totalWinMoney = 0;
    for (std::size_t pick = 0; pick < roll.rewards.size(); ++pick) {
        const Weak<RaidItem> spot = co_await NextPick(*this, location);
        if (pick < moveIcons.size()) {
            moveIcons[pick]->SetActive(false);
        }
        wonCostumePiece = wonCostumePiece || roll.rewards[pick].type == RaidRewardType::Halloween;
        co_await Uncover(*spot, roll.rewards[pick]);
    }
    co_await _winMoneySequence;

    rewardsPanel->SetActive(false);
    const BigInteger payout = RaidPayout(roll.rewards, multiplier, GetVipClubMultiplier(GetManager<VipClubManager>()));
    co_await winPanel->Show(_totalWinMoney, multiplier, payout,
                            [payout] { GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, payout); });
    co_await Delay(PauseBeforeShutters);
    co_await shutters->Blink(ShuttersClosedTime, Guarded(*this, handBack));
}

void RaidController::FillInterface(const RaidRoll& roll, int multiplier, bool halloween) const {
    canvas->SetActive(true);
    rewardsPanel->SetActive(true);
    winPanel->SetActive(false);
    opponentsMoneyText->SetText(FormatNumber(roll.opponentMoney, "#,##0"));
    winMultiplierText->SetText("X" + std::to_string(multiplier));
    rewardsTotalWinText->SetText("0");
    for (const auto& icon : moveIcons) {
        icon->SetSprite(halloween ? halloweenImage : defaultImage);
        icon->GetNode().SetScale(0.0F);
        icon->SetActive(true);
    }
}

void RaidController::ShowOpponent(const PlayerData& opponent) const {
    const auto name = std::ranges::find(nameAliases, opponent.type, &PlayerNameAlias::playerType);
    if (name != nameAliases.end()) {
        titleText->SetText(Translate(titleTextAlias, Translate(FormatText(name->alias, opponent.id))));
    }
    opponentsAvatar->SetSprite(opponent.avatar.empty() ? defaultAvatar : opponentsAvatars.Find(opponent.avatar));
}

/// Only a prize with a window holds up the next pick.
Task<> RaidController::Uncover(RaidItem& spot, RaidReward prize) {
    AudioCommands::Play(itemSelectedAudio);
    Signals::Fire<RaidItemSelectedSignal>();
    const Task<> search = spot.Activate(prize.type != RaidRewardType::None, prize.type == RaidRewardType::Money);
    if (const auto chestId = ChestIdOf(prize.type)) {
        co_await search;
        co_await ShowPrizeWindow(WindowsList::RaidChestRewardWindow, *chestId);
    } else if (prize.type == RaidRewardType::Halloween) {
        co_await ShowPrizeWindow(WindowsList::RaidHalloweenRewardWindow);
    } else {
        _winMoneySequence = prize.type == RaidRewardType::Money ? FlyMoney(prize.amount) : ShowNoMoney();
    }
}

Tween RaidController::ShowNoMoney() {
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, Translate("Raid/NoMoney"));
    return Sequence(*this)
        .Append(Tween::Fade(flyer, 1.0F, FadeTime))
        .AppendInterval(1s)
        .Append(Tween::Fade(flyer, 0.0F, FadeTime))
        .AppendCallback([&flyer] { flyer.Destroy(); });
}

Tween RaidController::FlyMoney(const BigInteger& amount) {
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, amount.ToString());
    BigInteger before = std::exchange(_totalWinMoney, _totalWinMoney + amount);
    const LootCounter counter{*youStoleParent, *rewardsTotalWinText,
                              [](const BigInteger& total) { return FormatNumber(total, "#,##0", DottedGroups); }};
    return FlyLoot(*this, flyer, counter, std::move(before), _totalWinMoney);
}

}  // namespace hollyfen
