#pragma once

#include <string>

#include "core/math/BigInteger.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Credits a spin's coins at once, and has the coin counter celebrate them with a long count.
class SlotBalanceAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    void Animate(const BigInteger& rewardsAmount) const;

private:
    /// The smart tag of the counter, which is part of the main screen.
    std::string walletViewItem;
    Seconds duration = 1.5s;
};

}  // namespace hollyfen
