/*
 * Watches the bet button each frame and plays one sequence per change: pop in, stay, shrink and
 * fade.
 */
#include <utility>

#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"
#include "game/slot/ui/bets/BetButton.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds StayTime = 1s;
constexpr Seconds GrowTime = 0.2s;
constexpr Seconds SettleTime = 0.1s;
constexpr Seconds FadeTime = 0.25s;

/// Pops up what wins are multiplied by whenever the bet changes, and goes a second after the last change.
class BetChangeView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("betButton", betButton);
    }

private:
    // Zero scale hides the label until the first change.
    void OnCreated() override { GetNode().SetScale(0.0F); }
    // Without this, the first update would take the starting bet for a change from 0.
    void OnStarted() override { _cachedBet = betButton->CurrentBet(); }

    void OnUpdate() override {
        const int bet = betButton->CurrentBet();
        if (std::exchange(_cachedBet, bet) == bet) {
            return;
        }
        text->SetText(Translate("Slot/AllWins", bet));
        // The old sequence may still have its disappearance ahead, which would hide the new number
        // early.
        _motion.Kill();
        // `StayTime` counts from the start of the sequence, not from the end of `Appear`.
        _motion = Sequence(*this).Append(Appear()).Insert(StayTime, Disappear());
    }

    Tween Appear() const {
        // An earlier `Disappear` may have left the node transparent, and scaling alone would not
        // show it.
        GetNode().SetAlpha(1.0F);
        return PopScale(*this, PopPeak, GrowTime, SettleTime);
    }

    Tween Disappear() const {
        return Sequence(*this)
            .Append(PopScale(*this, PopPeak, GrowTime, SettleTime, 0.0F))
            .Join(Tween::Fade(GetNode(), 0.0F, FadeTime));
    }

    Ref<Label> text;
    Ref<BetButton> betButton;
    int _cachedBet = 0;
    Tween _motion;
};

HOLLYFEN_COMPONENT(BetChangeView);

}  // namespace
}  // namespace hollyfen
