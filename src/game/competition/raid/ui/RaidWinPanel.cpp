/*
 * Presents the result of a raid on a panel that fades in, either as a plain total or as a total
 * that the bet's badge turns into the payout. Both ways share ShowTotal and FadeIn. The panel does
 * no arithmetic: the payout arrives ready-made and the multiplier is only printed.
 */
#include "game/competition/raid/ui/RaidWinPanel.h"

#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds BeatTime = 0.25s;
constexpr float TotalPeak = 1.1F;

}  // namespace

HOLLYFEN_COMPONENT(RaidWinPanel);

void RaidWinPanel::Describe(Fields& fields) {
    fields("winPanelMultiplierText", winPanelMultiplierText);
    fields("winPanelTotalWinText", winPanelTotalWinText);
    fields("winPanelTotalWinAlias", winPanelTotalWinAlias);
    fields("winPanelTotalWinStyleModifier", winPanelTotalWinStyleModifier);
    fields("winPanelMultiplierParent", winPanelMultiplierParent);
    fields("winPanelMultiplierAnimationEndPosition", winPanelMultiplierAnimationEndPosition);
    fields("payoutAudio", payoutAudio);
}

void RaidWinPanel::OnCreated() {
    // Taken before Show first moves the badge, as each Show has to start it from here.
    _winPanelMultiplierPos = winPanelMultiplierParent->Position();
}

// For 500, 3 and 1500 the panel reads "X3" and 500, then 1500 about 1.3 s later. The amounts are
// held by value because `payout` is needed after the waits. `credit` is called without a check, so
// it must be set.
Task<> RaidWinPanel::Show(BigInteger total, int multiplier, BigInteger payout, Action credit) {
    winPanelMultiplierText->SetText("X" + std::to_string(multiplier));
    winPanelMultiplierParent->SetPosition(_winPanelMultiplierPos);
    winPanelMultiplierParent->SetActive(true);
    ShowTotal(total);
    FadeIn();

    co_await Delay(1s);
    co_await FlyAlong(*winPanelMultiplierParent, winPanelTotalWinText->GetNode().WorldPosition(),
                      {.duration = FadeTime})
        .SetEase(Ease::InQuad);
    // At zero scale the badge can jump to its corner unseen; it grows back to full size there, so
    // the next Show needs to reset only its position.
    winPanelMultiplierParent->SetScale(0.0F);
    winPanelMultiplierParent->SetWorldPosition(winPanelMultiplierAnimationEndPosition->WorldPosition());
    ShowTotal(payout);
    credit();
    AudioCommands::Play(payoutAudio);

    // At the total's peak the badge grows back in its corner, and the total settles once it has.
    co_await PopScale(*winPanelTotalWinText, TotalPeak, BeatTime, BeatTime, 1.0F, BeatTime,
                      [this] { Tween::Scale(*winPanelMultiplierParent, 1.0F, BeatTime); });
}

void RaidWinPanel::ShowLoot(const BigInteger& total) {
    winPanelMultiplierParent->SetActive(false);
    ShowTotal(total);
    FadeIn();
}

void RaidWinPanel::FadeIn() {
    SetActive(true);
    GetNode().SetAlpha(0.0F);
    // Not awaited: the fade takes 0.3 s, well within the 1 s that Show waits before the badge
    // flies.
    Tween::Fade(GetNode(), 1.0F, FadeTime);
}

void RaidWinPanel::ShowTotal(const BigInteger& total) const {
    // Styled before it enters the translated text, so the style wraps the number and not the
    // sentence around it.
    const std::string number = FormatText(winPanelTotalWinStyleModifier, FormatInFull(total));
    winPanelTotalWinText->SetText(winPanelTotalWinAlias.empty() ? number : Translate(winPanelTotalWinAlias, number));
}

}  // namespace hollyfen
