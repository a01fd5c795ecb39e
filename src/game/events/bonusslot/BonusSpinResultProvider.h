#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/ISpinProvider.h"

namespace hollyfen {

/// The configuration "BonusSpinWeights".
struct BonusSpinResultWeights {
    std::vector<BonusTripleItemWeight> tripleWeights;
    /// A pair without a Joker.
    int doubleWeight = 0;
    /// Three different symbols without a Joker.
    int randomWeight = 0;
    int doubleJoker = 0;
    int singleJoker = 0;
    /// The mixed line of Anchor, Circle and Cocktail; three Bonus symbols are a row of `tripleWeights`.
    int tripleBonus = 0;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);
};

/// Where the bonus machine's results come from. Its three different symbols are never a Joker.
class IBonusSpinProvider : public SpinDraw<BonusSlotLine, BonusSpinResultWeights> {};

/// Draws the bonus machine's results by weight.
class BonusSpinResultProvider final : public WeightedSpinDraw<IBonusSpinProvider> {
public:
    using WeightedSpinDraw::WeightedSpinDraw;

    BonusSlotLine GetSpinResult() override;
    BonusSlotLine GetRandomItems() override;
};

}  // namespace hollyfen
