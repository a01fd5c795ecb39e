#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace hollyfen {

/// Marks a raid button's timer label for a template. It has no behaviour of its own.
class HackAttackRaidButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("timer", timer); }

private:
    Ref<Label> timer;
};

HOLLYFEN_COMPONENT(HackAttackRaidButton);

}  // namespace hollyfen
