/*
 * Pops up a label with the energy handed back, fades it out, returns it to rest and then credits
 * the wallet. `Animate` can be run again and again because it ends in the same state that
 * `OnCreated` sets up.
 */
#include "game/slot/ui/machine/SlotEnergyPayBackAnimation.h"

#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/common/TavelWallet.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotEnergyPayBackAnimation);

void SlotEnergyPayBackAnimation::Describe(Fields& fields) {
    fields("value", value);
    fields("valueTemplate", valueTemplate);
    fields("startScale", startScale);
    fields("endScale", endScale);
    fields("scaleDuration", scaleDuration);
    fields("delay", delay);
    fields("endFade", endFade);
    fields("fadeDuration", fadeDuration);
    fields("rewardAudio", rewardAudio);
}

void SlotEnergyPayBackAnimation::OnCreated() {
    value->GetNode().SetScale(startScale);
}

Task<> SlotEnergyPayBackAnimation::Animate(int rewardAmount) {
    // Zero or a negative amount shows no label, plays no sound and leaves the wallet alone.
    if (rewardAmount <= 0) {
        co_return;
    }
    Node& label = value->GetNode();
    value->SetText(FormatText(valueTemplate, FormatInFull(rewardAmount)));
    AudioCommands::Play(rewardAudio);
    // With the default times this takes 0.3 s each for the pop, the pause and the fade, 0.9 s in
    // all.
    co_await Sequence(*this)
        .Append(PopScale(label, endScale, scaleDuration, PopCurve::Back()))
        .AppendInterval(delay)
        .Append(Tween::Fade(label, endFade, fadeDuration));
    // The fade leaves the label at `endFade`, so the alpha has to be restored too, or the next pop
    // could not be seen.
    label.SetScale(startScale);
    label.SetAlpha(1.0F);
    // The credit comes before the task completes, so whoever awaits it finds the energy in the
    // wallet.
    GetManager<TavelWallet>().Increase(TavelCurrencyType::Energy, rewardAmount);
}

}  // namespace hollyfen
