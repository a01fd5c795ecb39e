#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hollyfen::aliases {

/// Has the label on its node show either a plain text or the text of an alias. Templates name it `AliasText`.
class LocalizedText final : public Component {
public:
    enum class TextType { Simple, Localized };

    void Describe(Fields& fields) override;

    const std::string& Alias() const { return alias; }
    void SetAlias(std::string value);

    const std::string& Text() const;
    void SetText(std::string text);

private:
    void OnCreated() override;
    void ShowAlias() const;

    TextType txtType = TextType::Simple;
    std::string alias;
};

}  // namespace hollyfen::aliases
