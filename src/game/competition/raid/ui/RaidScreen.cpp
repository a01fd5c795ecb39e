/*
 * Carries a raid from its reset to the return of the slot machine, with the payout left to the
 * deriving class. Begin has to come before ShowScreen, which prints the multiplier it stores, and
 * TakePick before CheckRaidComplete, which reads the count it raises. `_currentReward` is both
 * that count and the index of the next icon to hide. The ok button leads to CloseRaid, which runs
 * CompleteAnimation once the shutters are shut.
 */
#include "game/competition/raid/ui/RaidScreen.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/RaidSignals.h"
#include "game/competition/raid/ui/RaidWinPanel.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/sound/SoundSignals.h"

namespace hollyfen {

void RaidScreen::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("sceneParent", sceneParent);
    fields("moveIcons", moveIcons);
    fields("rewardsPanel", rewardsPanel);
    fields("defaultAvatar", defaultAvatar);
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
    fields("shuttersCloseTime", shuttersCloseTime);
    fields("shuttersOpenTime", shuttersOpenTime);
}

void RaidScreen::OnCreated() {
    okButton->onClick.Add(*this, &RaidScreen::CompleteRaid);
    _mainUI.Follow(*this);
}

void RaidScreen::OnLateUpdate() {
    _mainUI.KeepHiddenWhile(canvas->IsActive());
}

void RaidScreen::Begin(int multiplier, Action onRaidCompleted) {
    _raidCompletePressed = false;
    okButton->SetInteractable(false);
    _multiplier = multiplier;
    _onRaidCompleted = std::move(onRaidCompleted);
    _currentReward = 0;
}

void RaidScreen::ShowAvatar(const Sprite& avatar) const {
    opponentsAvatar->SetSprite(avatar ? avatar : defaultAvatar);
}

void RaidScreen::ShowScreen(const std::string& wealth) const {
    canvas->SetActive(true);
    rewardsPanel->SetActive(true);
    winPanel->SetActive(false);
    opponentsMoneyText->SetText(wealth);
    winMultiplierText->SetText("X" + std::to_string(_multiplier));
    rewardsTotalWinText->SetText("0");
    // TakePick switches icons off, so each is switched on again here, but at zero scale: it stays
    // unseen until AppearPicks pops it in.
    for (const auto& icon : moveIcons) {
        icon->GetNode().SetScale(0.0F);
        icon->SetActive(true);
    }
}

void RaidScreen::TakePick() {
    AudioCommands::Play(itemSelectedAudio);
    // With three icons the first pick hides index 0 and the third index 2; a further pick would
    // hide nothing but still count.
    if (_currentReward < moveIcons.size()) {
        moveIcons[_currentReward]->SetActive(false);
    }
    ++_currentReward;
    Signals::Fire<RaidItemSelectedSignal>();
}

Task<> RaidScreen::CheckRaidComplete(std::size_t picks) {
    // For three picks, the calls at counts 1 and 2 leave here and the one at 3 goes on to the
    // payout.
    if (_currentReward < picks) {
        co_return;
    }
    co_await _winMoneySequence;
    co_await PayOut();
    okButton->SetInteractable(true);
}

void RaidScreen::ShowWinPanel() const {
    rewardsPanel->SetActive(false);
    winParticles->SetActive(true);
}

void RaidScreen::CompleteRaid() {
    // The flag holds until the next Begin, so more presses during the pause before the shutters
    // cannot start a second closing.
    if (_raidCompletePressed) {
        return;
    }
    _raidCompletePressed = true;
    _currentReward = 0;
    CloseRaid(moveIcons, *shutters, Guarded(*this, [this] { CompleteAnimation(); }), shuttersCloseTime,
              shuttersOpenTime);
}

void RaidScreen::CompleteAnimation() {
    winParticles->SetActive(false);
    canvas->SetActive(false);
    winPanel->SetActive(false);
    sceneParent->DestroyChildren();
    // The member is emptied before the call, so a callback that begins another raid can store a
    // new action there.
    RunIfSet(std::exchange(_onRaidCompleted, {}));
    OnHandedBack();
    // The canvas is hidden by now, so OnLateUpdate does not hide the interface again.
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire(SwitchMusicSignal{MusicClip::Default});
}

}  // namespace hollyfen
