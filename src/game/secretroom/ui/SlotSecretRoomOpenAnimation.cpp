#include "engine/audio/AudioClip.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds BackgroundFade = 0.5s;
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
        // The picture grows while the title settles, and the words once the picture has settled.
        co_await Sequence(*this)
            .Append(Show(BackgroundFade))
            .Insert(BackgroundFade, PopScale(*header, PopPeak, Grow, Settle))
            .Insert(BackgroundFade + Grow, PopScale(*image, PopPeak, Grow, Settle))
            .Insert(BackgroundFade + Grow * 2 + Settle, PopScale(*text, PopPeak, Grow, Settle));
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
