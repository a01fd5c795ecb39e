/*
 * Shows a completed set with its energy reward, and holds the paying action back until the window
 * is closed. The end of the appear animation opens the way for one close request, which runs the
 * action and then lets the base window close.
 */
#include <string>
#include <utility>

#include "core/Log.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/ui/CollectionItem.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

/// Celebrates a completed card set, and pays as it closes. Takes the set's id, the energy and the action that pays it.
class EnergyRewardWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("item", item);
        fields("energyTextKey", energyTextKey);
        fields("energyText", energyText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // The arguments are read independently: without a set or an energy amount that part keeps
        // its layout, and the action is still stored.
        if (const int* setId = args.TryGet<int>(0)) {
            ShowSet(*setId);
        }
        if (const int* energy = args.TryGet<int>(1)) {
            energyText->SetKey(energyTextKey, *energy);
        }
        _callback = args.GetOr<Action>(2);
    }

private:
    void ShowSet(int setId) const {
        const auto* set = _collectionManager->GetSetData(setId);
        // An unknown set leaves the name and picture unfilled, but the window stays open and pays
        // as usual.
        if (set == nullptr) {
            Log::Warning("Couldn't find set {}", setId);
            return;
        }
        item->SetName(set->nameAlias, set->id);
        item->SetAvatar(set->spriteAlias);
    }

    void OnAppearComplete() override { _isStartAnimationFinished = true; }

    void OnCloseRequested() override {
        // Reading and clearing the flag in one step lets a single request through. A tap before
        // the window has fully appeared finds false and is dropped, and a second tap while it
        // closes finds false again, so the action cannot run twice.
        if (std::exchange(_isStartAnimationFinished, false)) {
            RunIfSet(_callback);
            AnimatedWindow::OnCloseRequested();
        }
    }

    Ref<CollectionItem> item;
    std::string energyTextKey;
    Ref<LocalizedText> energyText;

    bool _isStartAnimationFinished = false;
    Action _callback;
    GameManagerReference<CardCollectionManager> _collectionManager;
};

}  // namespace

HOLLYFEN_COMPONENT(EnergyRewardWindow);

}  // namespace hollyfen
