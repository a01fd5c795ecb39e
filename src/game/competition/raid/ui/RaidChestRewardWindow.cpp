#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/common/FeatureGrants.h"
#include "game/common/SaveSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Announces a chest found in a raid, and opens it on closing. Its arguments are the chest's id and the action to run
/// after the chest's own windows.
class RaidChestRewardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("chestViews", chestViews);
        fields("chestTitle", chestTitle);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (args.Count() == 0) {
            return;
        }
        _chestId = args.Get<int>(0);
        _continuation = args.GetOr<Action>(1);
        // The chest is found: a game that ends before it is opened opens it at the next start.
        _debt = OwedRewards::Note(OwedReward::Chest(*_chestId));
        Signals::Fire<SaveGameSignal>();
        for (const ChestView& view : chestViews) {
            view.chest->SetActive(view.chestId == _chestId);
            if (view.chestId == _chestId) {
                chestTitle->SetText(Translate(view.textKey));
            }
        }
    }

private:
    struct ChestView {
        void Describe(Fields& fields) {
            fields("chestId", chestId);
            fields("textKey", textKey);
            fields("chest", chest);
        }

        int chestId = 0;
        std::string textKey;
        Ref<Node> chest;
    };

    void OnCloseRequested() override {
        if (_chestId && OwedRewards::StrikeOff(_debt)) {
            GetManager<ChestGrants>().OpenChest(*_chestId, 1, _continuation);
        }
        AnimatedWindow::OnCloseRequested();
    }

    std::vector<ChestView> chestViews;
    Ref<Label> chestTitle;
    std::optional<int> _chestId;
    OwedRewards::Debt _debt{};
    Action _continuation;
};

}  // namespace

HOLLYFEN_COMPONENT(RaidChestRewardWindow);

}  // namespace hollyfen
