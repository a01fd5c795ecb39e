#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// Two layers of bulbs that light up in turn.
class LightBulbs final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayIdle();
    void Stop() const;

private:
    Seconds bulbSpeed = 0.3s;
    Seconds interval = 0.2s;
    Ref<Graphic> bulb1;
    Ref<Graphic> bulb2;
    Tween _idleSequence;
};

}  // namespace hollyfen
