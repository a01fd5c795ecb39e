#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/async/Event.h"
#include "core/async/Owner.h"
#include "game/common/TutorialSignals.h"
#include "game/tutorial/TutorialOption.h"

namespace hollyfen {

/// A short guided moment that starts the first time the player meets a feature, or one sub-event of such a moment.
/// Each kind listens for its own trigger; one that is done has no listeners, so firing it changes nothing.
class TutorialEvent : public Owner {
public:
    /// When the event counts as done for good.
    enum class EventType { RegisterOnFire = 0, RegisterOnComplete = 1 };

    TutorialEvent(std::string name, std::string localization, TutorialOptions options,
                  EventType type = EventType::RegisterOnFire)
        : _name(std::move(name)), _localization(std::move(localization)), _options(std::move(options)), _type(type) {}

    const std::string& Name() const { return _name; }
    /// The hint's translation key; may be empty.
    const std::string& Localization() const { return _localization; }
    const TutorialOptions& Options() const { return _options; }
    EventType Type() const { return _type; }

    /// Called, for an event that is not done, once the main scene is showing.
    virtual void Initialize() {}

    void Fire() const { onFired.Raise(*this); }
    /// What the features hear of the event once it has begun.
    TutorialEventFiredSignal FiredSignal() const {
        const auto* card = _options.Find<SetCardTutorial>();
        return {*this, _name, _localization, card != nullptr ? std::optional(card->value) : std::nullopt};
    }
    void Complete() const { completed.Raise(*this); }

    Event<TutorialEvent> onFired;
    Event<TutorialEvent> hintTriggered;
    Event<TutorialEvent> completed;

private:
    std::string _name;
    std::string _localization;
    TutorialOptions _options;
    EventType _type;
};

}  // namespace hollyfen
