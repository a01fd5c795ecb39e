#pragma once

#include <string>

#include "core/async/Task.h"
#include "game/server/analytics/AnalyticSystem.h"

namespace hollyfen {

/// Sends events to the product-analytics service.
class DevToDevAnalyticSystem final : public AnalyticSystem {
public:
    DevToDevAnalyticSystem(std::string appKey, std::string secretKey);

    void Initialize() override;
    void CustomEvent(const std::string& eventName, const EventParams& params) override;
    void PurchaseEvent(const Payment& payment) override;
    void EndSessionEvent() override;
    void TutorialStartEvent() override;
    void TutorialStepEvent(int step) override;
    void TutorialEndEvent() override;

private:
    /// Lets support find a player's account from an entry in the service.
    Task<> UploadDeviceId();

    std::string _appKey;
    std::string _secretKey;
};

}  // namespace hollyfen
