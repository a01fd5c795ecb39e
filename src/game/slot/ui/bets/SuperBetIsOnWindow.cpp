#include <string>

#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds ShowTime = 5s;

/// Names the highest bet on offer, which is its one argument, and closes by itself.
class SuperBetIsOnWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("text", text);
        fields("maxBetFormat", maxBetFormat);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        text->SetText(Translate(maxBetFormat, args.Get<int>(0)));
        CallAfter(*this, ShowTime, [this] { Close(); });
    }

private:
    Ref<Label> text;
    std::string maxBetFormat;
};

HOLLYFEN_COMPONENT(SuperBetIsOnWindow);

}  // namespace
}  // namespace hollyfen
