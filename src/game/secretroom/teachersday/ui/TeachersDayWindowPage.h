#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// A page of the teachers' day window, which the window tells when it closes.
class TeachersDayWindowPage : public Component {
public:
    virtual void Close() {}
};

}  // namespace hollyfen
