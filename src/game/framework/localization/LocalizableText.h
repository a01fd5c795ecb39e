#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace hollyfen::terms {

/// A label that shows a term, and follows the language.
class LocalizableText final : public Label {
public:
    enum class ComponentType { Default, Localizable };

    void Describe(Fields& fields) override;

    void SetAlias(std::string key, bool updateNow);

    /// Leaves a `Default` text alone.
    void UpdateTextValue();

private:
    void OnStarted() override;

    ComponentType componentType = ComponentType::Default;
    std::string alias;
    /// Whether the arguments are terms themselves.
    bool isArgumentsAlias = false;
    std::vector<std::string> arguments;
};

}  // namespace hollyfen::terms
