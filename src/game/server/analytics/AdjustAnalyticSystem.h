#pragma once

#include <map>
#include <string>

#include "game/server/analytics/AnalyticSystem.h"

namespace hollyfen {

/// Sends events to the attribution service, which knows each by a token and not by its name.
class AdjustAnalyticSystem final : public AnalyticSystem {
public:
    AdjustAnalyticSystem(std::string appToken, std::map<std::string, std::string> eventTokens);

    void Initialize() override;
    void CustomEvent(const std::string& eventName, const EventParams& params) override;
    void PurchaseEvent(const Payment& payment) override;
    void EndSessionEvent() override {}

    /// Tracks a sample ad revenue, to try the account's set-up.
    static void InitAd();

private:
    std::string TokenOf(const std::string& eventName) const;

    std::string _appToken;
    std::map<std::string, std::string> _eventTokens;
};

}  // namespace hollyfen
