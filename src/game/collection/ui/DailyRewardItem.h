#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// The picture of one reward, with its amount.
class DailyRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In whole millions or thousands when it is above one of them: "1000", "1K", "2M".
    void SetAmount(int value) const;

private:
    Ref<Label> amount;
};

}  // namespace hollyfen
