#include "game/competition/raid/ui/RaidWinPanel.h"

#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/sound/AudioCommands.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds BeatTime = 0.25s;

}  // namespace

HOLLYFEN_COMPONENT(RaidWinPanel);

void RaidWinPanel::Describe(Fields& fields) {
    fields("multiplierText", multiplierText);
    fields("totalWinText", totalWinText);
    fields("totalWinAlias", totalWinAlias);
    fields("totalWinStyleModifier", totalWinStyleModifier);
    fields("multiplierParent", multiplierParent);
    fields("multiplierAnimationEndPosition", multiplierAnimationEndPosition);
    fields("okButton", okButton);
    fields("payoutAudio", payoutAudio);
}

void RaidWinPanel::OnCreated() {
    _multiplierPos = multiplierParent->Position();
}

Task<> RaidWinPanel::Show(BigInteger total, int multiplier, BigInteger payout, Action credit) {
    okButton->SetInteractable(false);
    multiplierText->SetText("X" + std::to_string(multiplier));
    multiplierParent->SetPosition(_multiplierPos);
    multiplierParent->SetActive(true);
    ShowTotal(total);
    FadeIn();

    co_await Delay(1s);
    co_await Tween::MoveWorld(*multiplierParent, totalWinText->GetNode().WorldPosition(), FadeTime)
        .SetEase(Ease::InQuad);
    multiplierParent->SetScale(0.0F);
    multiplierParent->SetWorldPosition(multiplierAnimationEndPosition->WorldPosition());
    ShowTotal(payout);
    credit();
    AudioCommands::Play(payoutAudio);

    co_await Sequence(*this)
        .Append(Tween::Scale(*totalWinText, 1.1F, BeatTime))
        .Append(Tween::Scale(*multiplierParent, 1.0F, BeatTime))
        .Append(Tween::Scale(*totalWinText, 1.0F, BeatTime));
    okButton->SetInteractable(true);
    co_await WaitFor(okButton->onClick);
}

Task<> RaidWinPanel::ShowLoot(BigInteger total, Action report) {
    multiplierParent->SetActive(false);
    ShowTotal(total);
    FadeIn();
    report();
    okButton->SetInteractable(true);
    co_await WaitFor(okButton->onClick);
}

void RaidWinPanel::FadeIn() {
    SetActive(true);
    GetNode().SetAlpha(0.0F);
    Tween::Fade(GetNode(), 1.0F, FadeTime);
}

void RaidWinPanel::ShowTotal(const BigInteger& total) const {
    const std::string number = FormatText(totalWinStyleModifier, total.ToString());
    totalWinText->SetText(totalWinAlias.empty() ? number : Translate(totalWinAlias, number));
}

}  // namespace hollyfen
