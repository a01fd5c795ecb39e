#include <string>
#include <vector>

#include "game/common/ui/ChestRevealWindow.h"

namespace hollyfen {
namespace {

/// The coins and energy of a reward step just paid, with a photo badge when the step also gave a photo. Takes the
/// amounts as texts, and a second argument when there is a photo.
class TrueFalseProgressRewardWindow final : public ChestRevealWindow {
public:
    void Describe(Fields& fields) override {
        ChestRevealWindow::Describe(fields);
        fields("photoReward", photoReward);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        SetTexts(args.GetOr<std::vector<std::string>>(0));
        photoReward->SetActive(args.Count() > 1);
    }

private:
    Ref<Node> photoReward;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseProgressRewardWindow);

}  // namespace hollyfen
