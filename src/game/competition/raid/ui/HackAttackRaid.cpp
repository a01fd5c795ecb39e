/*
 * Plays the raid on the player that the hack attack has chosen. StartRaid splits the loot into
 * three parts before the first touch, so the picks decide only where each part shows.
 * RaidItemSelected takes the next part, adds it to _totalWinMoney and starts Search, which checks
 * for the end of the raid once the spot has been searched. PayOut then reports the collected sum
 * as the robbery.
 */
#include "game/competition/raid/ui/HackAttackRaid.h"

#include <string>
#include <utility>

#include "core/Log.h"
#include "core/text/Format.h"
#include "engine/ui/Label.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/raid/HackAttackLoot.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/competition/raid/ui/RaidLocation.h"
#include "game/competition/raid/ui/RaidSteps.h"
#include "game/competition/raid/ui/RaidWinPanel.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

// Handed to FlyLoot as the format of the running total, which therefore reads as ToString writes
// it, while the target's score is grouped by FormatNumber.
std::string PlainDigits(const BigInteger& amount) {
    return amount.ToString();
}

}  // namespace

HOLLYFEN_COMPONENT(HackAttackRaid);

void HackAttackRaid::Describe(Fields& fields) {
    RaidScreen::Describe(fields);
    fields("avatarAtlas", avatarAtlas);
}

Task<> HackAttackRaid::StartRaid(int multiplier, Action onRaidCompleted) {
    Begin(multiplier, std::move(onRaidCompleted));
    Signals::Fire(HideMainUISignal{true});

    HackAttackManager* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    // A missing manager gives an empty target, so the one test after the load covers both cases,
    // and hackAttack can be dereferenced behind it.
    const auto target = hackAttack != nullptr ? hackAttack->CurrentHackAttackTarget() : std::nullopt;
    _currentLocationId = GetManager<LocationsProgress>().MaxLocationIndex();
    const Prefab scene = co_await LoadRaidScene(DrawHackAttackRaidScene(_currentLocationId));
    if (!scene || !target) {
        Log::Warning("[HackAttackRaid] There is no raid scene, or nobody to rob");
        CompleteAnimation();
        co_return;
    }
    _attackTarget = *target;
    _rewards = SplitHackAttackLoot(HackAttackLootCap(hackAttack->Config().maxStealPercent, _attackTarget.score,
                                                     hackAttack->GetRandomSteal(multiplier)));
    _totalWinMoney = 0;

    auto& location = scene.Instantiate<RaidLocation>(*sceneParent);
    location.Initialize();
    location.onItemSelected.Add(*this, &HackAttackRaid::RaidItemSelected);
    FillInterface();
    co_await AppearPicks(location, moveIcons);
}

void HackAttackRaid::FillInterface() const {
    titleText->SetText(Translate(titleTextAlias, ShownName(_attackTarget.userName)));
    // A target without an avatar name gets an empty sprite, and the atlas is not searched.
    ShowAvatar(_attackTarget.avatar.empty() ? Sprite() : avatarAtlas.Find(_attackTarget.avatar));
    ShowScreen(FormatNumber(_attackTarget.score, "#,##0"));
}

/// A spot cannot be picked while the last find is still flying.
void HackAttackRaid::RaidItemSelected(const Weak<RaidItem>& spot) {
    // The middle test keeps the index below within the array of three parts.
    if (_winMoneySequence.IsPlaying() || _currentReward >= RewardsCount || _raidCompletePressed) {
        return;
    }
    const int part = _rewards[_currentReward];
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, std::to_string(part));
    // The old total is kept as the value the counter climbs from: with 120 found and a part of 80,
    // before is 120 and _totalWinMoney becomes 200.
    const int before = std::exchange(_totalWinMoney, _totalWinMoney + part);
    _winMoneySequence =
        FlyLoot(*this, flyer, {*youStoleParent, *rewardsTotalWinText, PlainDigits}, before, _totalWinMoney);
    TakePick();
    Search(spot);
}

Task<> HackAttackRaid::Search(Weak<RaidItem> spot) {
    co_await spot->Activate(true, false);
    CheckRaidComplete(RewardsCount);
}

Task<> HackAttackRaid::PayOut() {
    ShowWinPanel();
    // The panel and the server get the same number, the sum of the parts picked.
    winPanel->ShowLoot(_totalWinMoney);
    GetManager<HackAttackManager>().StealCoins(_attackTarget.id, _totalWinMoney);
    co_return;
}

}  // namespace hollyfen
