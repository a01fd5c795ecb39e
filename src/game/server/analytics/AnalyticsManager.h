#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/ManagersHolder.h"
#include "game/server/analytics/AnalyticSystem.h"

namespace hollyfen {

/// The analytics hub: hands each event to the back-ends that it names. Features do not call it; `SignalAnalytics`
/// does, for their signals.
class AnalyticsManager final : public IGameManager {
public:
    using Systems = std::vector<AnalyticSystemName>;

    explicit AnalyticsManager(std::vector<std::unique_ptr<AnalyticSystem>> systems = {});

    /// Initialises the back-end too.
    void AddSystem(std::unique_ptr<AnalyticSystem> system);
    void RemoveSystem(const AnalyticSystem& system);
    /// Adds the three outside services and reports the player's level. On the desktop all three write the file of
    /// the platform's analytics.
    void AddBackEnds(int maxLocationIndex);

    void SendCustomEvent(const std::string& eventName, const EventParams& params, const Systems& systems) const;
    void SendPurchaseEvent(const Payment& payment, const Systems& systems) const;
    void EndSessionEvent() const;
    void TutorialStartEvent(const Systems& systems) const;
    void TutorialStepEvent(int step, const Systems& systems) const;
    void TutorialEndEvent(const Systems& systems) const;

    /// Both take a level counted from 0, and go straight to the product-analytics service.
    static void SetCurrentLevel(int level);
    static void LevelUp(int level) { SetCurrentLevel(level); }

private:
    std::vector<AnalyticSystem*> Among(const Systems& systems) const;

    std::vector<std::unique_ptr<AnalyticSystem>> _analyticSystems;
};

}  // namespace hollyfen
