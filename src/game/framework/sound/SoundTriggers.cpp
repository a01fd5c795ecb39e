// Components that give a control its sound. Only templates name them.

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/sound/TriggerData.h"

namespace hollyfen {
namespace {

/// Hangs its sounds on the `EventTrigger` of the same node.
template <class Trigger>
class EventTriggerSounds final : public Component {
public:
    void Describe(Fields& fields) override { fields("triggers", triggers); }

private:
    void OnStarted() override {
        for (const Trigger& trigger : triggers) {
            GetNode().template Require<EventTrigger>().On(trigger.triggerType).Add(*this, [&trigger] {
                trigger.OnTrigger();
            });
        }
    }

    std::vector<Trigger> triggers;
};

using EventTriggerSingleSound = EventTriggerSounds<SoundTriggerData>;
using EventTriggerRandomSound = EventTriggerSounds<SoundListTriggerData>;

/// Sounds on every click of its node, whether a button takes the click or not.
class PointerClickTrigger final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override { fields("trigger", trigger); }

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { trigger.OnTrigger(); }

    SoundTriggerData trigger;
};

/// Sounds when the button on the same node is clicked.
class SoundButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("audioClip", audioClip); }

private:
    void OnCreated() override {
        GetNode().Require<Button>().onClick.Add(*this, [this] { AudioCommands::Play(audioClip); });
    }

    AudioClip audioClip;
};

}  // namespace

HOLLYFEN_COMPONENT(EventTriggerSingleSound);
HOLLYFEN_COMPONENT(EventTriggerRandomSound);
HOLLYFEN_COMPONENT(PointerClickTrigger);
HOLLYFEN_COMPONENT(SoundButton);

}  // namespace hollyfen
