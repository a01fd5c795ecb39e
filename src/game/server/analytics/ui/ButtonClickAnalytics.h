#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Reports the clicks of the button on its node to our own game server's back-end, if the hub has one.
class ButtonClickAnalytics final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void ReportClick() const;

    std::string btnName;
};

}  // namespace hollyfen
