#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Image;

/// How a collected task leaves the board: its reward rises away, the task glows and fades, and the crystals popup
/// tells what it paid. The task goes with it.
class TaskItemAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Take(std::string description, int reward);
    /// A replacement slides in from the left after a moment.
    void Appear() const;

private:
    Ref<Node> collectGroup;
    Ref<Node> mainGroup;
    Ref<Image> highlight;
};

}  // namespace hollyfen
