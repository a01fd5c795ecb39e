#include "game/competition/raid/ui/SlotRaidAnimation.h"

#include "engine/ui/Image.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotRaidAnimation);

void SlotRaidAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("image", image);
    fields("sprites", sprites);
}

Task<> SlotRaidAnimation::PlayBanner(RaidForm form, int tournamentPoints) {
    image->SetSprite(sprites.at(static_cast<std::size_t>(form)));
    return Play({tournamentPoints});
}

Task<> SlotRaidAnimation::Animate(Parameters /*parameters*/, Action /*addRewardCallback*/) {
    Signals::Fire(SwitchMusicSignal{MusicClip::Raid});
    image->GetNode().SetScale(0.0F);
    return Sequence(*this)
        .Append(Show(0.5s))
        .Append(PopScale(*image, PopPeak, 0.3s, 0.2s))
        .AppendInterval(0.5s)
        .Ended();
}

}  // namespace hollyfen
