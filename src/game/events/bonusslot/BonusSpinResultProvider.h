#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/BonusSlotMachineItem.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class ConfigCheck;

struct BonusTripleItemWeight {
    BonusSlotMachineItem item = BonusSlotMachineItem::Anchor;
    int weight = 0;

    void Describe(Fields& fields);
};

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

/// Where the bonus machine's results come from.
class IBonusSpinProvider : public virtual IGameManager {
public:
    virtual BonusSlotLine GetSpinResult() = 0;
    /// Three different symbols, none a Joker.
    virtual BonusSlotLine GetRandomItems() = 0;
    virtual void SetWeights(BonusSpinResultWeights weights) = 0;
    /// The record in use: a change applies from the next spin.
    virtual BonusSpinResultWeights& GetWeights() = 0;
};

/// Draws the bonus machine's results by weight.
class BonusSpinResultProvider final : public IBonusSpinProvider {
public:
    explicit BonusSpinResultProvider(BonusSpinResultWeights weights) : _weights(std::move(weights)) {}

    BonusSlotLine GetSpinResult() override;
    BonusSlotLine GetRandomItems() override;
    void SetWeights(BonusSpinResultWeights weights) override { _weights = std::move(weights); }
    BonusSpinResultWeights& GetWeights() override { return _weights; }

private:
    BonusSpinResultWeights _weights;
};

}  // namespace hollyfen
