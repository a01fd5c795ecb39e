/*
 * Puts the opponent on the screen and changes her outfit and animation as the levels rise. Each
 * controller picks its figure in Initialize() and hands it, with a list of outfits, to Begin().
 * From then on the shared base class listens for level changes, turns the level into a look stage
 * and swaps the look halfway through a cloud effect. The stage is the index of both the outfit and
 * the animation.
 */
#include "game/minigames/card_game/ui/CardGameOpponents.h"

#include <utility>

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "game/common/CardGameSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/card_game/CardGameRules.h"

namespace hollyfen {
namespace {

constexpr Seconds CloudTime = 0.5s;
constexpr Seconds FadeInTime = 0.1s;

const CardGameConfig& GameConfig() {
    return GetManager<CardGameRewardsProvider>().Config();
}

/// Her everyday clothes, and then her numbered outfits.
std::vector<std::vector<std::string>> OutfitsOf(int girlId) {
    // Starts with one empty outfit, so stage 0 exists even for a girl without configured clothes.
    std::vector<std::vector<std::string>> outfits(1);
    if (const auto* clothes = GetManager<LocationsProgress>().ClothesGirlsConfig().Find(girlId)) {
        for (const ClothesItemConfig& item : clothes->items) {
            outfits[0].insert(outfits[0].end(), item.defaultSkins.begin(), item.defaultSkins.end());
        }
    }
    // One outfit more than there are change levels: with two of them the list is her clothes,
    // {"1"} and {"2"}.
    while (outfits.size() <= GameConfig().stateChangeLevels.size()) {
        outfits.push_back({std::to_string(outfits.size())});
    }
    return outfits;
}

}  // namespace

HOLLYFEN_COMPONENT(CardGameGirlsController);
HOLLYFEN_COMPONENT(CardGameGirlsLocationController);

void CardGameOpponent::Describe(Fields& fields) {
    fields("cloud", cloud);
    fields("changeClip", changeClip);
}

void CardGameOpponent::OnCreated() {
    Signals::Subscribe<CardGameChangeLevelSignal>(*this, &CardGameOpponent::OnLevelChanged);
}

// The figure, the outfits and the stage are all set before ShowStage(), which reads them. Hiding
// the cloud clears what an earlier game may have left.
void CardGameOpponent::Begin(SkeletonGraphic& figure, std::vector<Outfit> outfits) {
    _figure = figure;
    _outfits = std::move(outfits);
    _prevIdx = 0;
    cloud->SetActive(false);
    ShowStage();
}

void CardGameOpponent::OnLevelChanged(const CardGameChangeLevelSignal& signal) {
    const int stage = CardGameLookStage(GameConfig(), signal.level);
    // Most levels keep the stage, and then nothing plays. Before Begin() the outfit list is empty,
    // so the second test also keeps ShowStage() from running without a figure.
    if (stage != _prevIdx && stage < std::ssize(_outfits)) {
        _prevIdx = stage;
        ChangeBehindCloud();
    }
}

Task<> CardGameOpponent::ChangeBehindCloud() {
    AudioCommands::Play(changeClip);
    cloud->SetActive(true);
    // The swap comes 0.25 s in, while the cloud is showing, and the cloud stays for another 0.25
    // s.
    co_await Delay(CloudTime / 2);
    ShowStage();
    co_await Delay(CloudTime / 2);
    cloud->SetActive(false);
}

void CardGameOpponent::ShowStage() const {
    if (const Outfit* outfit = FindAt(_outfits, _prevIdx)) {
        _figure->SetSkins(*outfit);
    }
    _figure->SetAnimationAt(_prevIdx, true);
}

void CardGameGirlsController::Describe(Fields& fields) {
    CardGameOpponent::Describe(fields);
    fields("girls", girls);
}

void CardGameGirlsController::Initialize(int teacherIndex) {
    const auto* row = FindAt(GameConfig().girlConfigs, teacherIndex);
    // The index needs both a configuration row and a figure in the scene; without either, what is
    // shown stays as it is.
    if (row == nullptr || teacherIndex >= std::ssize(girls)) {
        return;
    }
    for (int i = 0; i < std::ssize(girls); ++i) {
        girls[i]->SetActive(i == teacherIndex);
    }
    Begin(*girls[teacherIndex], row->states);
}

void CardGameGirlsLocationController::Describe(Fields& fields) {
    CardGameOpponent::Describe(fields);
    fields("skeletonGraphic", skeletonGraphic);
}

// The girl is taken by value because the coroutine still reads her after the caller has moved on.
Task<> CardGameGirlsLocationController::Initialize(GirlView girl) {
    // Hides the figure while the skeleton loads; only a successful load fades it in again.
    skeletonGraphic->SetAlpha(0.0F);
    SkeletonAsset skeleton = co_await ResourceLoadTask<SkeletonAsset>::LoadAsync(girl.dialogAnimation);
    // A second way to find the same asset, tried when the first comes back empty. If this fails
    // too, Begin() isn't called and the figure stays invisible.
    if (!skeleton) {
        skeleton = co_await ResourceStorage::PreloadByNameOrLabelAsync<SkeletonAsset>(girl.dialogAnimation);
    }
    if (skeleton) {
        // The skeleton goes in before Begin(), which sets skins and an animation on it.
        skeletonGraphic->SetSkeleton(skeleton);
        Begin(*skeletonGraphic, OutfitsOf(girl.id));
        Tween::Fade(*skeletonGraphic, 1.0F, FadeInTime);
    }
}

}  // namespace hollyfen
