#include "core/async/Scheduler.h"
#include "core/text/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Label.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds PopGrow{0.15};
constexpr Seconds PopSettle{0.1};

/// Tells the player, once, that a server which had no hack-attack wallet for them started one with fewer bitcoins
/// than the phone held, and that the others are kept on the phone: a balance that drops at once must not look lost.
class BitcoinsKeptNotice final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("panel", panel);
        fields("message", message);
        fields("shownFor", shownFor);
        fields("sound", sound);
    }

private:
    void OnCreated() override { panel->SetActive(false); }

    void OnUpdate() override {
        if (_hackAttack && !panel->IsActive()) {
            if (const auto news = _hackAttack->TakeKeptNews()) {
                Show(*news);
            }
        }
        if (panel->IsActive() && Scheduler::Current().GameTime() >= _hideAt) {
            panel->SetActive(false);
        }
    }

    void Show(const BitcoinMirror::KeptOnDevice& news) {
        message->SetText(Translate("HackAttack/BitcoinsKept", FormatNumber(BigInteger(news.started), "#,##0"),
                                   FormatNumber(BigInteger(news.kept), "#,##0")));
        _hideAt = Scheduler::Current().GameTime() + shownFor;
        panel->SetActive(true);
        panel->SetScale(0.0F);
        PopScale(*panel, PopPeak, PopGrow, PopSettle);
        AudioCommands::Play(sound);
    }

    Ref<Node> panel;
    Ref<Label> message;
    Seconds shownFor{8.0};
    AudioClip sound;

    GameManagerReference<HackAttackManager> _hackAttack;
    Seconds _hideAt{};
};

}  // namespace

HOLLYFEN_COMPONENT(BitcoinsKeptNotice);

}  // namespace hollyfen
