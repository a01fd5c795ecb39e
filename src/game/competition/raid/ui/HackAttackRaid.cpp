#include "game/competition/raid/ui/HackAttackRaid.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Format.h"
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

constexpr Seconds PauseBeforeShutters = 0.5s;
constexpr Seconds ShuttersClosedTime = 0.35s;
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
    fields("itemSelectedAudio", itemSelectedAudio);
    fields("shutters", shutters);
}

void HackAttackRaid::OnCreated() {
    _mainUI.Follow(*this);
}

void HackAttackRaid::OnLateUpdate() {
    _mainUI.KeepHiddenWhile(canvas->IsActive());
}

Task<> HackAttackRaid::StartRaid(int multiplier, Action onRaidCompleted) {
    Signals::Fire(HideMainUISignal{true});
    const auto handBack = [&] {
        canvas->SetActive(false);
        winPanel->SetActive(false);
        sceneParent->DestroyChildren();
        RunIfSet(onRaidCompleted);
        Signals::Fire(HideMainUISignal{false});
        Signals::Fire(SwitchMusicSignal{MusicClip::Default});
    };

    HackAttackManager* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    const auto target = hackAttack != nullptr ? hackAttack->CurrentHackAttackTarget() : std::nullopt;
    const Prefab scene =
        co_await LoadRaidScene(DrawHackAttackRaidScene(GetManager<LocationsProgress>().MaxLocationIndex()));
    if (!scene || !target) {
        Log::Warning("[HackAttackRaid] There is no raid scene, or nobody to rob");
        handBack();
        co_return;
    }
    const int cap =
        HackAttackLootCap(hackAttack->Config().maxStealPercent, target->score, hackAttack->GetRandomSteal(multiplier));
    const auto parts = SplitHackAttackLoot(cap);

    auto& location = scene.Instantiate<RaidLocation>(*sceneParent);
    location.Initialize();
    canvas->SetActive(true);
    rewardsPanel->SetActive(true);
    winPanel->SetActive(false);
    titleText->SetText(Translate(titleTextAlias, PlainName(target->userName)));
    const Sprite avatar = target->avatar.empty() ? Sprite() : avatarAtlas.Find(target->avatar);
    opponentsAvatar->SetSprite(avatar ? avatar : defaultAvatar);
    opponentsMoneyText->SetText(FormatNumber(target->score, "#,##0"));
    winMultiplierText->SetText("X" + std::to_string(multiplier));
    rewardsTotalWinText->SetText("0");
    for (const auto& icon : moveIcons) {
        icon->GetNode().SetScale(0.0F);
        icon->SetActive(true);
    }
    co_await AppearPicks(location, moveIcons);

    _totalWinMoney = 0;
    Task<> search;
    for (std::size_t pick = 0; pick < parts.size(); ++pick) {
        // A spot cannot be picked while the last find is still flying.
        co_await _winMoneySequence;
        const Weak<RaidItem> spot = co_await NextPick(*this, location);
        AudioCommands::Play(itemSelectedAudio);
        if (pick < moveIcons.size()) {
            moveIcons[pick]->SetActive(false);
        }
        Node& flyer = MakeLootFlyer(*moneyWinText, *canvas, std::to_string(parts[pick]));
        BigInteger before = std::exchange(_totalWinMoney, _totalWinMoney + parts[pick]);
        _winMoneySequence = FlyLoot(*this, flyer, {*youStoleParent, *rewardsTotalWinText, PlainDigits},
                                    std::move(before), _totalWinMoney);
        Signals::Fire<RaidItemSelectedSignal>();
        search = spot->Activate(true, false);
    }
    co_await search;
    co_await _winMoneySequence;

    rewardsPanel->SetActive(false);
    const int total = cap;
    co_await winPanel->ShowLoot(total, [hackAttack, id = target->id, total] { hackAttack->StealCoins(id, total); });
    co_await Delay(PauseBeforeShutters);
    co_await shutters->Blink(ShuttersClosedTime, Guarded(*this, handBack), ShuttersCloseTime, ShuttersOpenTime);
}

}  // namespace hollyfen
