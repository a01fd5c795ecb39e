#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/common/FeatureGrants.h"
#include "game/common/SaveSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// Grants and shows the costume piece found in a masquerade raid. Its argument is the action to run once it has closed.
class RaidHalloweenRewardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("image", image);
        fields("spriteAtlas", spriteAtlas);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _callback = args.GetOr<Action>(0);
        const std::string piece = GetManager<CostumeGrants>().GrantCostumePiece();
        // Kept at once, so that a game that ends while the piece is on show has it all the same.
        Signals::Fire<SaveGameSignal>();
        image->SetSprite(spriteAtlas.Find(piece));
    }

private:
    void OnClose() override {
        AnimatedWindow::OnClose();
        RunIfSet(_callback);
    }

    Ref<Image> image;
    SpriteAtlas spriteAtlas;
    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(RaidHalloweenRewardWindow);

}  // namespace hollyfen
