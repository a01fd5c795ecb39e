#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/common/LocationSignals.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class GiftRewardView;
class Image;
class LocationGirlView;
class LocationsController;
struct ClothesItemsListConfig;
struct GirlClothesList;
struct LocationProgress;
struct Progress;

/// The root of a location's scene. It turns a bought stage into the girl's counters, gifts, pose and clothes, and
/// decides when the location is complete.
class LocationProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both are the controller's own, and outlive the scene.
    void Initialize(LocationProgress& progress, const GirlClothesList& clothes);

    std::vector<LocationGirlView*> Girls() const;
    std::vector<int> GetGirlsIdList() const;
    // Null for a girl without a slot here, or without a wardrobe.
    LocationGirlView* GetGirl(int girlId) const;
    const ClothesItemsListConfig* GetClothes(int girlId) const;

private:
    /// One girl, and her gifts in the order she gets them.
    struct Gifts {
        void Describe(Fields& fields);

        int girlId = 0;
        Ref<LocationGirlView> girl;
        std::vector<Ref<Image>> items;
    };

    /// The pose that a girl takes once her dialog or dice game has ended.
    struct PendingDialog {
        int girlId = 0;
        int dialogId = 0;
    };

    void OnStarted() override;
    void InitializeSlot(const Gifts& slot);

    void OnLocationStagePurchased(const LocationStagePurchasedSignal& signal);
    void BuyGift(Progress& girl, bool silent);
    void BuyDialog(Progress& girl, bool silent);
    void OnDialogFinished();
    void UpdateGirlAnimation(int girlId, int dialogId) const;

    void ShowGift(int girlId, int giftId);
    Image* FindGift(int girlId, int giftId) const;
    Task<> AbandonGift();
    void StartPhotoAnimation(int girlId, int giftId, Vec2 from);
    void CompleteGift() const;
    void GiveTournamentPoints() const;

    void CheckLocationProgressCompletion();
    bool IsDone(const Gifts& slot) const;
    bool DoGiftsCount() const;
    void ShowWindow();

    void ShowGirlSkin(const ShowGirlSkinSignal& signal) const;
    void UpdateClothes(const UpdateClothesSignal& signal) const;
    void Dress(int girlId) const;
    void SetGirlSelected(const LocationGirlSelectedSignal& signal) const;
    void ShowGirlView(const ShowGirlViewSignal& signal) const;
    void OnVideoPlayedSignal() const;

    std::vector<Gifts> gifts;
    Ref<GiftRewardView> giftRewardView;
    /// Darkens the room behind a selected girl. It is a sibling of the girls.
    Ref<Node> fader;
    AudioClip photoRewardSound;
    /// Takes no touches while the opening film plays.
    OptionalRef<Node> graphicRaycaster;

    GameManagerReference<LocationsController> _locations;
    LocationProgress* _progress = nullptr;
    const GirlClothesList* _girlClothesList = nullptr;
    /// More than one only after a buy-out from the developer panel.
    std::vector<PendingDialog> _pendingDialogs;
};

}  // namespace hollyfen
