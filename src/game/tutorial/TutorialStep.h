#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/async/Event.h"
#include "core/records/Fields.h"
#include "game/tutorial/TutorialOption.h"

namespace hollyfen {

/// One step of the main tutorial. Steps are compared by name.
class TutorialStep {
public:
    TutorialStep() = default;
    TutorialStep(std::string name, bool shouldSave, std::string localizationKey, TutorialOptions options)
        : _name(std::move(name)),
          _shouldSave(shouldSave),
          _localizationKey(std::move(localizationKey)),
          _options(std::move(options)) {}

    const std::string& Name() const { return _name; }
    /// Whether a later start resumes here.
    bool ShouldSave() const { return _shouldSave; }
    /// Empty for a step without a text.
    const std::string& LocalizationKey() const { return _localizationKey; }
    const TutorialOptions& Options() const { return _options; }

    void CompleteStep() const { onStepCompleted.Raise(_name); }

    void Describe(Fields& fields);

    Event<std::string> onStepCompleted;

private:
    std::string _name;
    bool _shouldSave = false;
    std::string _localizationKey;
    TutorialOptions _options;
};

}  // namespace hollyfen
