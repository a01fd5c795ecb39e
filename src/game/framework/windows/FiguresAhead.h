#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/async/Owner.h"

namespace hollyfen {

/// Makes figures that take several milliseconds to make, such as the cast's, off the main thread before a window that
/// shows them is built: the window waits a frame for them, rather than the frame that builds it running long. What
/// makes them registers itself, so that the windows need not know of it.
class FiguresAhead : public Owner {
public:
    using Maker = std::function<std::unique_ptr<FiguresAhead>()>;

    /// The figures wanted from now on, by their skeleton names. Those that it does not make, or has at hand, it skips.
    virtual void Prepare(std::span<const std::string> names) = 0;
    /// Whether some of the figures asked for are not made yet.
    virtual bool IsMaking() const = 0;

    static void Provide(Maker maker);
    /// Null when nothing has registered.
    static std::unique_ptr<FiguresAhead> Make();
};

}  // namespace hollyfen
