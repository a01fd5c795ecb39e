/*
 * Answers ShowDressingRewardSignal with a temporary item that starts at the card's position, flies
 * to the girl and is destroyed on arrival. The signal's callback is how the sender learns that the
 * show is over.
 */
#include "engine/templates/Prefab.h"
#include "game/framework/Signals.h"
#include "game/locations/ui/dressing/ClothesSprite.h"
#include "game/locations/ui/dressing/DressingRewardItemView.h"
#include "game/locations/ui/scene/LocationGirlView.h"
#include "game/locations/ui/scene/LocationProgressView.h"

namespace hollyfen {
namespace {

/// The part of a location's scene that flies a won clothes item from its card to the girl.
class DressingRewardView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields("rewardItemTemplate", rewardItemTemplate);
        fields("clothesItemsAtlas", clothesItemsAtlas);
        fields("locationView", locationView);
    }

private:
    void OnCreated() override { Signals::Subscribe<ShowDressingRewardSignal>(*this, &DressingRewardView::ShowReward); }

    // The signal is taken by value, because the coroutine still needs its callback after the
    // flight, when the sender's own object may be gone.
    Task<> ShowReward(ShowDressingRewardSignal signal) {
        if (const LocationGirlView* girl = locationView->GetGirl(signal.girlId)) {
            auto& item = rewardItemTemplate.Instantiate<DressingRewardItemView>(*content);
            item.GetNode().SetWorldPosition(signal.pos);
            item.SetImage(FindClothesSprite(clothesItemsAtlas, signal.girlId, signal.reward));
            co_await item.Fly(girl->GetNode().WorldPosition());
            item.GetNode().Destroy();
        }
        // Stands outside the `if`, so a girl without a view gets no flight but the sender is still
        // answered at once.
        RunIfSet(signal.callback);
    }

    Ref<Node> content;
    Prefab rewardItemTemplate;
    SpriteAtlas clothesItemsAtlas;
    Ref<LocationProgressView> locationView;
};

}  // namespace

HOLLYFEN_COMPONENT(DressingRewardView);

}  // namespace hollyfen
