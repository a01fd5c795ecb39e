/*
 * Moves one girl of the current location forward to a given stage by writing to saved data,
 * without asking for a price. Her purchase record and her story counters advance together, one
 * step for each stage, so that the two still agree.
 */
#include "game/common/LocationsPurchasesData.h"
#include "game/framework/DataStorage.h"
#include "game/framework/config/ConfigManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void SkipStages(PlaySession& /*session*/, PlayArguments& arguments) {
    const int girlId = static_cast<int>(arguments.Number());
    const int count = static_cast<int>(arguments.Number());
    const LocationsController& locations = GetManager<LocationsController>();
    const int location = locations.CurrentLocationIndex();
    const std::vector<StageType>& stages = GetManager<LocationPurchasesManager>().GetStages(location, girlId);
    Progress* progress = locations.Progress().FindGirl(girlId);
    // A count equal to the number of stages is allowed and buys them all: with 5 stages, 5 passes
    // and 6 is refused. This also keeps the index into stages below in range.
    if (progress == nullptr || count > std::ssize(stages)) {
        throw Error("this location has no such girl, or she has fewer stages");
    }

    const auto bought =
        GetManager<DataStorage>().GetOrAddShared<LocationsPurchasesData>(LocationsPurchasesData::StorageKey);
    bought->UpdateData(*GetManager<ConfigManager>().TryGetConfig<LocationsPurchasesConfig>("Stages"));
    // Starts where she already stands, so a count at or below that changes nothing. From stage 2
    // with a count of 5, it goes through stages 2, 3 and 4.
    for (int stage = bought->GetStageIndex(location, girlId); stage < count; ++stage) {
        bought->IncreaseSteps(location, girlId);
        const bool isGiftStep = stages[stage] == StageType::Gift || stages[stage] == StageType::CardGame;
        // Gifts and card games share one counter; the other stage types advance the dialog
        // counter.
        ++(isGiftStep ? progress->currentGiftId : progress->currentDialogId);
    }
}

const PlayCommands commands{
    {"skip-stages", "GIRL COUNT", "marks a girl's first stages as bought; it shows at the next start", SkipStages},
};

}  // namespace
}  // namespace hollyfen
