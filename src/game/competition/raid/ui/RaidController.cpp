/*
 * Runs a raid on a preset opponent from the roll to the moment the screen is handed back.
 * StartRaid rolls the prizes and books their coins as owed before it loads the scene. Each
 * accepted touch reveals the next prize in RaidItemSelected, which flies money, shows an empty
 * find or opens a window; _animationActive refuses touches while a window is pending. PayOut hands
 * the debt to the win panel, and OnHandedBack tells the masquerade whether a piece was found.
 * _totalWinMoney follows what the player sees, while _payout holds what is credited.
 */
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
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/competition/CompetitionWindows.h"
#include "game/competition/raid/RaidPayout.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/competition/raid/ui/RaidLocation.h"
#include "game/competition/raid/ui/RaidSteps.h"
#include "game/competition/raid/ui/RaidWinPanel.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
// The running total is grouped with dots: 1234567 reads 1.234.567.
constexpr NumberStyle DottedGroups{.groupSeparator = ".", .decimalSeparator = ","};

// An empty result means that the prize is no chest, which RaidItemSelected uses as its test for
// the chest window.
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
        // The roll is assigned only when GetRewards returns, so a failure leaves it empty, and
        // StartRaid then ends the raid without picks.
        LogFailure([&] { roll = provider->GetRewards(bet, halloween); });
    }
    return roll;
}

/// Opens a window whose last argument is the action that it calls when all it has to show is over.
template <class... Leading>
Task<> ShowPrizeWindow(std::string_view windowKey, Leading... leading) {
    // The window's action holds a copy of the completion and resumes this coroutine through it. A
    // window that never ran its last argument would keep the caller waiting here, with picks
    // refused.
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
    RaidScreen::Describe(fields);
    fields("defaultImage", defaultImage);
    fields("halloweenImage", halloweenImage);
    fields("opponentsAvatars", opponentsAvatars);
    fields("nameAliases", nameAliases);
}

void RaidController::OnCreated() {
    RaidScreen::OnCreated();
    _playerDatas = PresetOpponents();
}

Task<> RaidController::StartRaid(int multiplier, Action onRaidCompleted, bool halloween,
                                 std::function<void(bool rewarded)> halloweenRaidCompleted) {
    Begin(multiplier, std::move(onRaidCompleted));
    RaidRoll roll = Roll(multiplier, halloween);
    _rewards = std::move(roll.rewards);
    _maxReward = roll.opponentMoney;
    // This reads _rewards, so it follows the move above; it precedes the load, so that the debt is
    // already saved while the scene is awaited.
    NotePayoutOwed();
    _halloweenRaidCompleted = std::move(halloweenRaidCompleted);
    _totalWinMoney = 0;
    _animationActive = false;
    _halloweenReward = false;

    _opponentsData = Random::Pick(_playerDatas);
    ShowOpponent(_opponentsData);
    const Prefab scene = co_await LoadRaidScene(DrawRaidScene(GetManager<LocationsProgress>().CurrentLocationIndex()));
    if (!scene || _rewards.empty()) {
        Log::Warning("[RaidController] There is no raid scene, or no prize to find in it");
        // There will be no picks, so the debt noted above is cancelled; left standing, it would be
        // paid at the next start.
        OwedRewards::StrikeOff(std::exchange(_owedPayout, {}));
        CompleteAnimation();
        co_return;
    }
    auto& location = scene.Instantiate<RaidLocation>(*sceneParent);
    location.Initialize();
    location.onItemSelected.Add(*this, &RaidController::RaidItemSelected);
    FillInterface(halloween);
    Signals::Fire(HideMainUISignal{true});
    co_await AppearPicks(location, moveIcons);
}

/// Every prize is found before the raid ends, so its coins are won from the roll on: a game that ends during the picks
/// or the win panel pays them at the next start.
void RaidController::NotePayoutOwed() {
    // The VIP factor is fixed here, whatever happens to the club during the picks. Money prizes of
    // 100 and 200 at a multiplier of 10 and a factor of 1.1 make 3,300 coins.
    _payout = RaidPayout(_rewards, _multiplier, GetVipClubMultiplier(GetManager<VipProgress>()));
    // Cleared first, so that a roll without coins does not keep the debt of an earlier raid.
    _owedPayout = {};
    if (_payout > 0) {
        _owedPayout = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, _payout));
        Signals::Fire<SaveGameSignal>();
    }
}

void RaidController::FillInterface(bool halloween) const {
    ShowScreen(FormatGrouped(_maxReward));
    for (const auto& icon : moveIcons) {
        icon->SetSprite(halloween ? halloweenImage : defaultImage);
    }
}

void RaidController::ShowOpponent(const PlayerData& opponent) const {
    // The opponent's id completes the alias to a translation key, and that name fills the title.
    // An opponent type without an alias leaves the title text as it was.
    const auto name = std::ranges::find(nameAliases, opponent.type, &PlayerNameAlias::playerType);
    if (name != nameAliases.end()) {
        titleText->SetText(Translate(titleTextAlias, Translate(FormatText(name->alias, opponent.id))));
    }
    ShowAvatar(opponent.avatar.empty() ? Sprite() : opponentsAvatars.Find(opponent.avatar));
}

/// Only a prize with a window holds up the next pick.
void RaidController::RaidItemSelected(const Weak<RaidItem>& spot) {
    if (_animationActive || _currentReward >= _rewards.size() || _raidCompletePressed) {
        return;
    }
    const RaidReward prize = _rewards[_currentReward];
    TakePick();
    // The search is started for every kind of prize, but only a chest waits for it to end; in the
    // other cases it plays on beside what follows.
    Task<> search = spot->Activate(prize.type != RaidRewardType::None, prize.type == RaidRewardType::Money);
    if (const auto chestId = ChestIdOf(prize.type)) {
        // Raised before the coroutine starts, so that touches are refused during the search as
        // well as while the window is open.
        _animationActive = true;
        OpenChestWindow(std::move(search), *chestId);
    } else if (prize.type == RaidRewardType::Halloween) {
        _animationActive = true;
        _halloweenReward = true;
        OpenCostumeWindow();
    } else {
        // The completion check does not wait for the flight; the tween is stored in
        // _winMoneySequence before it.
        _winMoneySequence = prize.type == RaidRewardType::Money ? FlyMoney(prize.amount) : ShowNoMoney();
        CheckRaidComplete(_rewards.size());
    }
}

/// The chest is announced once the spot has been searched.
Task<> RaidController::OpenChestWindow(Task<> search, int chestId) {
    // The task is a parameter by value, so it lives in this coroutine's frame until the search is
    // over.
    co_await search;
    co_await ShowPrizeWindow(WindowsList::RaidChestRewardWindow, chestId);
    // The flag comes down only after the check, so picks stay refused while it runs.
    CheckRaidComplete(_rewards.size());
    _animationActive = false;
}

Task<> RaidController::OpenCostumeWindow() {
    co_await ShowPrizeWindow(WindowsList::RaidHalloweenRewardWindow);
    // If a new StartRaid has lowered the flag in the meantime, the late end of this window does
    // not count towards that raid.
    if (_animationActive) {
        _animationActive = false;
        CheckRaidComplete(_rewards.size());
    }
}

Task<> RaidController::PayOut() {
    ShowWinPanel();
    // Copied before the member is overwritten, because the panel needs both numbers: 300 found,
    // say, and a payout of 3,300.
    const BigInteger total = _totalWinMoney;
    _totalWinMoney = _payout;
    // The debt moves into the panel's callback and leaves _owedPayout empty. The coins are
    // credited when the panel runs that callback, not by this method.
    co_await winPanel->Show(total, _multiplier, _totalWinMoney,
                            [debt = std::exchange(_owedPayout, {})] { OwedRewards::Pay(debt); });
}

void RaidController::OnHandedBack() {
    _totalWinMoney = 0;
    // Both members are emptied before the callback runs, so it is called once for a raid, and a
    // raid started from within it keeps its own values.
    if (const auto halloweenRaidCompleted = std::exchange(_halloweenRaidCompleted, {})) {
        halloweenRaidCompleted(std::exchange(_halloweenReward, false));
    }
}

Tween RaidController::ShowNoMoney() {
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, Translate("Raid/NoMoney"));
    // The text fades in for 0.3 seconds, stays for 1 and fades out for 0.3. The node is destroyed
    // last, since the steps before it still use it.
    return Sequence(*this)
        .Append(Tween::Fade(flyer, 1.0F, FadeTime))
        .AppendInterval(1s)
        .Append(Tween::Fade(flyer, 0.0F, FadeTime))
        .AppendCallback([&flyer] { flyer.Destroy(); });
}

Tween RaidController::FlyMoney(const BigInteger& amount) {
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, amount.ToString());
    // The flyer and the running total show amounts before the bet and the VIP factor. With 100
    // found and a prize of 200, the counter climbs from 100 to 300.
    BigInteger before = std::exchange(_totalWinMoney, _totalWinMoney + amount);
    const LootCounter counter{*youStoleParent, *rewardsTotalWinText,
                              [](const BigInteger& total) { return FormatNumber(total, "#,##0", DottedGroups); }};
    return FlyLoot(*this, flyer, counter, std::move(before), _totalWinMoney);
}

}  // namespace hollyfen
