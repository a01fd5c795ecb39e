#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// A page of the teachers' day window, which the window tells when it closes.
class TeachersDayWindowPage : public Component {
public:
    virtual void Close() {}
    /// Builds what the page holds, if it has not yet: before it first shows, or in the frame after the window's first.
    virtual void Prepare() {}
};

}  // namespace hollyfen
