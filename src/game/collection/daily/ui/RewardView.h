#pragma once

#include "core/math/BigInteger.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// An amount in its short form, such as "25K".
class RewardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetAmount(const BigInteger& amount, bool showRemainder) const;

private:
    Ref<Label> text;
};

}  // namespace hollyfen
