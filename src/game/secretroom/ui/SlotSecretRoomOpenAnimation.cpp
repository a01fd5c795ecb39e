#include "engine/audio/AudioClip.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

constexpr Seconds BackgroundFade = 0.5s;
constexpr float Peak = 1.2F;
constexpr Seconds Grow = 0.2s;
constexpr Seconds Settle = 0.1s;

/// Announces that the secret room has opened: its title, picture and words pop in one after another, and a tap once
/// they are all in leads into the room.
class SlotSecretRoomOpenAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override {
        SlotAnimation::Describe(fields);
        fields("header", header);
        fields("image", image);
        fields("text", text);
        fields("openAudio", openAudio);
    }

private:
    Task<> Animate(Parameters /*parameters*/, Action /*addRewardCallback*/) override {
        for (Node* part : {&*header, &*image, &*text}) {
            part->SetScale(0.0F);
        }
        AudioCommands::Play(openAudio);
        co_await Sequence(*this)
            .Append(Show(BackgroundFade))
            .Append(Tween::Scale(*header, Peak, Grow))
            .Append(Tween::Scale(*header, 1.0F, Settle))
            .Join(Tween::Scale(*image, Peak, Grow))
            .Append(Tween::Scale(*image, 1.0F, Settle))
            .Append(Tween::Scale(*text, Peak, Grow))
            .Append(Tween::Scale(*text, 1.0F, Settle));
        // From here the screen is free, and the overlay waits for the tap that leads into the room.
        OnComplete();
        co_await WaitForTap();
    }

    Ref<Node> header;
    Ref<Node> image;
    Ref<Node> text;
    AudioClip openAudio;
};

}  // namespace

HOLLYFEN_COMPONENT(SlotSecretRoomOpenAnimation);

}  // namespace hollyfen
