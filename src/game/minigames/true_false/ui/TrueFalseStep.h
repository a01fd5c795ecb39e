#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

class Image;

/// The mark of one reward step on the quiz's bar: faded and ticked once the step has been given.
class TrueFalseStep final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool isCollected) const;

private:
    Ref<Image> item;
    Ref<Image> checkmark;
};

}  // namespace hollyfen
