#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

struct IapEndedSignal;

/// The spinner over the whole screen while the game waits for the server or the store. It keeps no count: whoever
/// finishes first takes it away.
class LoadingView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Listens on the current bus; every start of the game calls it.
    void Init();

    /// Offline there is nothing to wait for, so it stays hidden.
    void Show() const;
    void Hide() const { view->SetActive(false); }
    bool IsShown() const { return view->IsActive(); }

private:
    void OnCreated() override { Hide(); }
    void OnUpdate() override;
    void OnIapEnded(const IapEndedSignal& signal);

    Ref<Node> view;
    Ref<Node> loadingIcon;
    /// Degrees a frame.
    float rotationSpeed = 3.0F;
    /// How long it stays after a failed purchase.
    Seconds delayTimer = 3s;
};

}  // namespace hollyfen
