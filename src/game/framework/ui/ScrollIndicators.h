#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// Shows, in two digits, the number of the marker that is nearest to its node.
class TestNormalizedPosition final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMarkers(std::vector<Ref<Node>> value) { markers = std::move(value); }

private:
    void OnUpdate() override;

    Ref<Label> label;
    std::vector<Ref<Node>> markers;
};

}  // namespace hollyfen
