#include <string>

#include "engine/ui/Label.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// A window with one text, which its first argument may replace.
class PopupWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("text", text);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (const auto* message = args.TryGet<std::string>(0); message != nullptr && text) {
            text->SetText(*message);
        }
    }

private:
    OptionalRef<Label> text;
};

}  // namespace

HOLLYFEN_COMPONENT(PopupWindow);

}  // namespace hollyfen
