#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Highlights its node during one side event or sub-event, and ends that when `CompleteStep` is called.
class CompleteEventComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Closes any open hint too, whether or not the event is running.
    void CompleteStep();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::string stepName;
    /// Part of the guide itself, as a tap anywhere is, so always there while the guide shows.
    bool inGuide = false;
};

}  // namespace hollyfen
