/*
 * Works out which skins a girl wears by default and puts her skeleton on screen dressed in a given
 * set of skins.
 */
#include "game/locations/ui/GirlFigure.h"

#include "game/common/GirlClothesList.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "game/framework/assets/ResourceStorage.h"

namespace hollyfen {

std::vector<std::string> DefaultSkinsOf(const ClothesItemsListConfig* clothes) {
    if (clothes == nullptr) {
        return {};
    }
    // Filling in the missing states of an empty list gives the wardrobe of a player who has won
    // nothing.
    std::vector<GirlClothesItem> nothingWon;
    clothes->AddMissingStates(nothingWon);
    return clothes->SkinsFor(nothingWon);
}

Task<bool> LoadGirlFigure(SkeletonGraphic& figure, std::string skeletonName, std::vector<std::string> skins) {
    figure.SetActive(false);
    SkeletonAsset skeleton = co_await ResourceLoadTask<SkeletonAsset>::LoadAsync(skeletonName);
    if (!skeleton) {
        skeleton = co_await ResourceStorage::PreloadByNameOrLabelAsync<SkeletonAsset>(skeletonName);
    }
    if (!skeleton) {
        co_return false;
    }
    // Both are set while the figure is still hidden, so it is not seen half changed.
    figure.SetSkeleton(skeleton);
    figure.SetSkins(skins);
    figure.SetActive(true);
    co_return true;
}

}  // namespace hollyfen
