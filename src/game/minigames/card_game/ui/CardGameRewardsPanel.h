#pragma once

#include "engine/scene/Component.h"
#include "game/common/CardGameConfig.h"

namespace hollyfen {

class Label;

/// Shows what the cards of a game add up to, by kind.
class CardGameRewardsPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateValues(const CardGameCards& cards) const;

private:
    Ref<Label> energyReward;
    Ref<Label> moneyReward;
    Ref<Label> chestReward;
    Ref<Label> activationReward;
    Ref<Node> energyItem;
    Ref<Node> moneyItem;
    Ref<Node> chestItem;
    Ref<Node> activationItem;
    bool hideZero = false;
};

}  // namespace hollyfen
