#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Keeps the label on the same node showing the text of a key, through changes of language. Without a key it leaves the
/// label alone.
class LocalizedText final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Key() const { return key; }

    /// The values fill the text's "{0}", "{1}" and so on.
    template <class... Values>
    void SetKey(std::string newKey, const Values&... values) {
        key = std::move(newKey);
        _values = {FormatArg(values)...};
        Show();
    }

private:
    void OnCreated() override;
    void Show() const;

    std::string key;
    /// Values that the template gives.
    std::vector<std::string> args;
    bool upperCase = false;
    std::vector<FormatArg> _values;
};

}  // namespace hollyfen
