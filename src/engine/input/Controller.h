#pragma once

#include <string>

namespace hollyfen {

/// A game controller. Its buttons and axes have the names of the standard mapping: "a", "start", "dpup", "leftx".
class Controller {
public:
    /// The installed `Ambient<Controller>`, or else whichever one is plugged in. With none, all is at rest.
    static const Controller& Current();

    virtual ~Controller() = default;

    virtual bool IsHeld(const std::string& button) const = 0;
    /// From -1 to 1, rising to the right and downwards; a trigger rests at 0.
    virtual float Axis(const std::string& axis) const = 0;
};

}  // namespace hollyfen
