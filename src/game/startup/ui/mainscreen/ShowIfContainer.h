#pragma once

#include "engine/scene/Component.h"
#include "game/common/MainScreenSignals.h"

namespace hollyfen {

/// Shows its node only while one container stands still in view.
class ShowIfContainer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    virtual void Switch(const UIContainerSwitchSignal& signal);

    ContainerType container = ContainerType::SlotMachine;
};

}  // namespace hollyfen
