/*
 * Fills one side of the progress choice from a `SavedProgress`. Initialize hooks up the button,
 * then shows the coins and the location card. The card joins three configurations by the same
 * location index: the map's menu gives name and image, the cast gives the girls, and the purchase
 * stages give how far each girl has come. A missing configuration or entry leaves its part of the
 * card blank or at 0 and does not stop the rest.
 */
#include "game/server/saves/ui/ProgressView.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/LocationsMenuConfig.h"
#include "game/common/ui/LocationItemScrollViewCell.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/server/saves/SavedProgress.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The player must get to choose even when a configuration is missing.
template <class Config>
Config ReadOrEmpty(std::string_view name) {
    return GetManager<ConfigManager>().TryGetConfig<Config>(name).value_or(Config());
}

/// The share of her stages that a girl has had.
float StageProgress(const SavedProgress& progress, const LocationsPurchasesConfig& stages, int locationIndex,
                    int girlId) {
    const auto* location = FindAt(stages.locations, locationIndex);
    const auto* girl =
        location != nullptr ? FindBy(location->girls, &LocationsPurchasesConfig::Girl::id, girlId) : nullptr;
    // The range check has to come before GetStageIndex below, and an empty stage list must not
    // reach the division.
    if (girl == nullptr || girl->stages.empty() || !progress.purchases ||
        !progress.purchases->CheckIdRange(locationIndex, girlId)) {
        return 0;
    }
    // A stage index of 3 out of 4 stages gives 0.75; without the casts the integer division would
    // give 0.
    return static_cast<float>(progress.purchases->GetStageIndex(locationIndex, girlId)) /
           static_cast<float>(girl->stages.size());
}

}  // namespace

HOLLYFEN_COMPONENT(ProgressView);

void ProgressView::Describe(Fields& fields) {
    fields("config", config);
    fields("locationsAtlas", locationsAtlas);
    fields("girlAvatarsAtlas", girlAvatarsAtlas);
    fields("locationItem", locationItem);
    fields("moneyText", moneyText);
    fields("moneyGO", moneyGO);
    fields("newGameGO", newGameGO);
    fields("button", button);
}

void ProgressView::Initialize(const SavedProgress& progress, Action onSelected) {
    button->onClick.Add(*this, std::move(onSelected));
    ShowCoins(progress);
    ShowLocation(progress);
}

void ProgressView::ShowCoins(const SavedProgress& progress) const {
    moneyText->SetText(progress.money ? progress.money->ToString() : "");
    moneyGO->SetActive(progress.money.has_value());
    // What counts is whether the save holds an amount at all: a save with zero coins still shows
    // its coins, and only one without an amount is shown as a new game.
    newGameGO->SetActive(!progress.money);
}

void ProgressView::ShowLocation(const SavedProgress& progress) const {
    const auto menu = ReadOrEmpty<LocationsMenuConfig>(config);
    // A finished game's highest index is one past the last location.
    const int index = std::max(std::min(progress.maxLocationIndex, static_cast<int>(menu.locations.size()) - 1), 0);
    // With five locations, a highest index of 5 is cut to 4 and the card is numbered 5. With an
    // empty menu the upper bound is -1, which the outer max lifts to 0, so the card is numbered 1.
    LocationItemCellDto card{.counter = index + 1, .state = LocationState::Normal};
    if (const LocationsMenuItem* item = FindAt(menu.locations, index)) {
        card.name = Translate(item->name);
        card.image = locationsAtlas.Find(item->image);
    }
    const auto cast = ReadOrEmpty<LocationsGirlsConfig>("LocationsGirls");
    const auto stages = ReadOrEmpty<LocationsPurchasesConfig>("Stages");
    if (const LocationGirlsConfig* location = FindAt(cast.locations, index)) {
        for (const GirlView& girl : location->girls) {
            // A girl without stages or purchases still gets her entry, with a share of 0.
            card.progress.push_back({StageProgress(progress, stages, index, girl.id),
                                     girlAvatarsAtlas.Find(FormatText(menu.avatarAlias, girl.id))});
        }
    }
    locationItem->UpdateContent(card);
}

}  // namespace hollyfen
