#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Shows a translation with its "{0}" filled by a fixed text. Templates know it as "FormatText".
class FormatText final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("key", key);
        fields("format", format);
    }

private:
    void OnStarted() override { text->SetText(Translate(key, format)); }

    Ref<Label> text;
    std::string key;
    std::string format;
};

HOLLYFEN_COMPONENT(FormatText);

}  // namespace
}  // namespace hollyfen
