#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// The line on which an overlay shows the VIP points that came with a purchase.
class VipPointsLine final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Readies the line at scale 0. It stays hidden, and the answer is false, with no points or a locked club.
    bool Prepare(std::optional<int> points) const;

private:
    Ref<Label> vipText;
};

}  // namespace hollyfen
