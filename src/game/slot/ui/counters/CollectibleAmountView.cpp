/*
 * Pops a won amount out from a start marker to an end marker, holds it there and draws it back.
 * `Show` runs once for each signal and starts the motion afresh, while `Rest` puts the label into
 * its hidden state at scale zero on the start marker, both before and after a run.
 */
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// A whole run takes 0.2 s out, 0.5 s of rest and 0.2 s back, 0.9 s in all.
constexpr Seconds MoveTime = 0.2s;
constexpr Seconds StayTime = 0.5s;

/// The small number that pops out beside the event bar when event items are won.
class CollectibleAmountView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("amountText", amountText);
        fields("startPosition", startPosition);
        fields("endPosition", endPosition);
    }

private:
    void OnCreated() override {
        Rest({});
        Signals::Subscribe<ShowCollectibleAmountSignal>(*this, &CollectibleAmountView::Show);
    }

    void Show(const ShowCollectibleAmountSignal& signal) {
        // The old run is stopped first, or it would go on moving the label and its completion
        // would clear the new number.
        _motion.Kill();
        Rest(std::to_string(signal.amount));
        // Each `Join` runs beside the move appended just before it, so the label grows on its way
        // out and shrinks on its way back.
        _motion = Sequence(*this)
                      .Append(Tween::Move(*amountText, endPosition->Position(), MoveTime))
                      .Join(Tween::Scale(*amountText, 1.0F, MoveTime))
                      .AppendInterval(StayTime)
                      .Append(Tween::Move(*amountText, startPosition->Position(), MoveTime))
                      .Join(Tween::Scale(*amountText, 0.0F, MoveTime))
                      .OnComplete([this] { Rest({}); });
    }

    void Rest(std::string text) const {
        amountText->SetText(std::move(text));
        amountText->GetNode().SetPosition(startPosition->Position());
        amountText->GetNode().SetScale(0.0F);
    }

    Ref<Label> amountText;
    Ref<Node> startPosition;
    Ref<Node> endPosition;
    Tween _motion;
};

HOLLYFEN_COMPONENT(CollectibleAmountView);

}  // namespace
}  // namespace hollyfen
