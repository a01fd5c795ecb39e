#pragma once

#include <string>

#include "core/async/Owner.h"
#include "game/server/analytics/AnalyticsTypes.h"
#include "platform/analytics/AnalyticsServices.h"

namespace hollyfen {

/// One destination for analytics events.
class AnalyticSystem : public Owner {
public:
    explicit AnalyticSystem(AnalyticSystemName name) : _name(name) {}

    AnalyticSystemName Name() const { return _name; }

    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& eventName, const EventParams& params) = 0;
    virtual void PurchaseEvent(const Payment& payment) = 0;
    virtual void EndSessionEvent() = 0;
    virtual void TutorialStartEvent() {}
    virtual void TutorialStepEvent(int /*step*/) {}
    virtual void TutorialEndEvent() {}

protected:
    /// Logs and drops each parameter whose type the services do not take.
    static TypedParams KeepTypes(const EventParams& params);
    static TextParams AsTexts(const EventParams& params);

    bool _isInitialized = false;

private:
    AnalyticSystemName _name;
};

}  // namespace hollyfen
