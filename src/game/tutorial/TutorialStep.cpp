/*
 * Binds a step's private fields to the names that its record uses.
 */
#include "game/tutorial/TutorialStep.h"

namespace hollyfen {

void TutorialStep::Describe(Fields& fields) {
    fields("Name", _name);
    fields("ShouldSave", _shouldSave);
    fields("LocalizationKey", _localizationKey);
    fields("Options", _options.list);
}

}  // namespace hollyfen
