#pragma once

#include <string>

#include "core/async/Weak.h"
#include "game/server/analytics/AnalyticSystem.h"

namespace hollyfen {

class ServerCommunication;

/// Sends events to our own game server. The start-up does not add it at present.
class NakamaAnalyticsSystem final : public AnalyticSystem {
public:
    NakamaAnalyticsSystem() : AnalyticSystem(AnalyticSystemName::Custom) {}

    void Initialize() override;
    void CustomEvent(const std::string& eventName, const EventParams& params) override;
    void PurchaseEvent(const Payment& payment) override;
    void EndSessionEvent() override;

private:
    Weak<ServerCommunication> _communication;
};

}  // namespace hollyfen
