#pragma once

#include "core/async/Task.h"
#include "core/math/Color.h"
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class IServerCommunication;
class Label;

/// Shows how long an `IServer` takes to answer a ping, as a number and as the tint of its node's image.
class UILatency final : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 at the good latency and 1 at the bad one.
    float GetBias(int milliseconds) const;

    /// Pings twice a second while this component is enabled. It is called by itself when an `IServer` is registered.
    Task<> Watch(IServerCommunication& server);

private:
    void OnStarted() override;
    Task<> FindServer();
    void Show(int milliseconds);

    Ref<Label> label;
    /// The gradient's ends and its middle.
    Color goodColor = Color::Parse("teal");
    Color fairColor = Color::Parse("gold");
    Color badColor = Color::Parse("rose");
    int goodLatency = 50;
    int badLatency = 400;
    DateTime _timeBefore;
};

}  // namespace hollyfen
