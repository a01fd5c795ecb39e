#include "game/competition/raid/ui/HackAttackRaid.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/PlainName.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RaidSignals.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/raid/HackAttackLoot.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/competition/raid/ui/RaidLocation.h"
#include "game/competition/raid/ui/RaidSteps.h"
#include "game/competition/raid/ui/RaidWinPanel.h"
#include "game/competition/raid/ui/Shutters.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/sound/SoundSignals.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds ShuttersCloseTime = 0.65s;
constexpr Seconds ShuttersOpenTime = 0.5s;

std::string PlainDigits(const BigInteger& amount) {
    return amount.ToString();
}

}  // namespace

HOLLYFEN_COMPONENT(HackAttackRaid);

void HackAttackRaid::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("sceneParent", sceneParent);
    fields("moveIcons", moveIcons);
    fields("rewardsPanel", rewardsPanel);
    fields("defaultAvatar", defaultAvatar);
    fields("avatarAtlas", avatarAtlas);
    fields("titleText", titleText);
    fields("titleTextAlias", titleTextAlias);
    fields("opponentsAvatar", opponentsAvatar);
    fields("opponentsMoneyText", opponentsMoneyText);
    fields("winMultiplierText", winMultiplierText);
    fields("rewardsTotalWinText", rewardsTotalWinText);
    fields("youStoleParent", youStoleParent);
    fields("moneyWinText", moneyWinText);
    fields("winPanel", winPanel);
    fields("winParticles", winParticles);
    fields("okButton", okButton);
    fields("itemSelectedAudio", itemSelectedAudio);
    fields("shutters", shutters);
}

void HackAttackRaid::OnCreated() {
    okButton->onClick.Add(*this, &HackAttackRaid::OnOkButtonClicked);
    _mainUI.Follow(*this);
}

void HackAttackRaid::OnLateUpdate() {
    _mainUI.KeepHiddenWhile(canvas->IsActive());
}

Task<> HackAttackRaid::StartRaid(int multiplier, Action onRaidCompleted) {
    _multiplier = multiplier;
    _onRaidCompleted = std::move(onRaidCompleted);
    Signals::Fire(HideMainUISignal{true});

    HackAttackManager* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    const auto target = hackAttack != nullptr ? hackAttack->CurrentHackAttackTarget() : std::nullopt;
    _raidCompletePressed = false;
    _currentLocationId = GetManager<LocationsProgress>().MaxLocationIndex();
    okButton->SetInteractable(false);
    const Prefab scene = co_await LoadRaidScene(DrawHackAttackRaidScene(_currentLocationId));
    if (!scene || !target) {
        Log::Warning("[HackAttackRaid] There is no raid scene, or nobody to rob");
        CompleteAnimation();
        co_return;
    }
    _attackTarget = *target;
    _rewards = SplitHackAttackLoot(HackAttackLootCap(hackAttack->Config().maxStealPercent, _attackTarget.score,
                                                     hackAttack->GetRandomSteal(multiplier)));
    _currentReward = 0;
    _totalWinMoney = 0;

    auto& location = scene.Instantiate<RaidLocation>(*sceneParent);
    location.Initialize();
    location.onItemSelected.Add(*this, &HackAttackRaid::RaidItemSelected);
    FillInterface();
    co_await AppearPicks(location, moveIcons);
}

void HackAttackRaid::FillInterface() const {
    canvas->SetActive(true);
    rewardsPanel->SetActive(true);
    winPanel->SetActive(false);
    titleText->SetText(Translate(titleTextAlias, ShownName(_attackTarget.userName)));
    const Sprite avatar = _attackTarget.avatar.empty() ? Sprite() : avatarAtlas.Find(_attackTarget.avatar);
    opponentsAvatar->SetSprite(avatar ? avatar : defaultAvatar);
    opponentsMoneyText->SetText(FormatNumber(_attackTarget.score, "#,##0"));
    winMultiplierText->SetText("X" + std::to_string(_multiplier));
    rewardsTotalWinText->SetText("0");
    for (const auto& icon : moveIcons) {
        icon->GetNode().SetScale(0.0F);
        icon->SetActive(true);
    }
}

/// A spot cannot be picked while the last find is still flying.
void HackAttackRaid::RaidItemSelected(const Weak<RaidItem>& spot) {
    if (_winMoneySequence.IsPlaying() || _currentReward >= RewardsCount || _raidCompletePressed) {
        return;
    }
    AudioCommands::Play(itemSelectedAudio);
    if (_currentReward < moveIcons.size()) {
        moveIcons[_currentReward]->SetActive(false);
    }
    const int part = _rewards[_currentReward];
    Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, std::to_string(part));
    const int before = std::exchange(_totalWinMoney, _totalWinMoney + part);
    _winMoneySequence =
        FlyLoot(*this, flyer, {*youStoleParent, *rewardsTotalWinText, PlainDigits}, before, _totalWinMoney);
    Signals::Fire<RaidItemSelectedSignal>();
    ++_currentReward;
    Search(spot);
}

Task<> HackAttackRaid::Search(Weak<RaidItem> spot) {
    co_await spot->Activate(true, false);
    CheckRaidComplete();
}

Task<> HackAttackRaid::CheckRaidComplete() {
    if (_currentReward < RewardsCount) {
        co_return;
    }
    co_await _winMoneySequence;
    GetRewards();
}

void HackAttackRaid::GetRewards() {
    rewardsPanel->SetActive(false);
    winParticles->SetActive(true);
    winPanel->ShowLoot(_totalWinMoney);
    GetManager<HackAttackManager>().StealCoins(_attackTarget.id, _totalWinMoney);
    okButton->SetInteractable(true);
}

void HackAttackRaid::OnOkButtonClicked() {
    CompleteRaid();
}

void HackAttackRaid::CompleteRaid() {
    if (_raidCompletePressed) {
        return;
    }
    _raidCompletePressed = true;
    _currentReward = 0;
    _totalWinMoney = 0;
    CloseRaid(moveIcons, *shutters, Guarded(*this, [this] { CompleteAnimation(); }), ShuttersCloseTime,
              ShuttersOpenTime);
}

/// Behind the closed shutters: the slot machine takes the screen back.
void HackAttackRaid::CompleteAnimation() {
    winParticles->SetActive(false);
    canvas->SetActive(false);
    winPanel->SetActive(false);
    sceneParent->DestroyChildren();
    RunIfSet(std::exchange(_onRaidCompleted, {}));
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire(SwitchMusicSignal{MusicClip::Default});
}

}  // namespace hollyfen
