#pragma once

#include <string>

#include "game/server/analytics/AnalyticSystem.h"

namespace hollyfen {

/// Sends events to the mobile-analytics service, but only those that have a parameter.
class FirebaseAnalyticSystem final : public AnalyticSystem {
public:
    FirebaseAnalyticSystem() : AnalyticSystem(AnalyticSystemName::Firebase) {}

    void Initialize() override;
    void CustomEvent(const std::string& eventName, const EventParams& params) override;
    void PurchaseEvent(const Payment& /*payment*/) override {}
    void EndSessionEvent() override {}
};

}  // namespace hollyfen
