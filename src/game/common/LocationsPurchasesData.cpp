/*
 * Keeps the count of bought stages per girl, in a list that is filled from the configuration and
 * then looked up by location position and girl id. UpdateData has to run before a girl can be
 * found, and the counts then move one stage at a time.
 */
#include "game/common/LocationsPurchasesData.h"

#include "core/Log.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

// A template so that the const and the changing callers share one lookup, each getting a pointer
// of its own constness. Null covers both a missing location and a girl who is not in it.
template <class Locations>
auto* FindGirl(Locations& locations, int locationId, int girlId) {
    auto* location = FindAt(locations, locationId);
    return location != nullptr ? FindBy(location->progress, &GirlProgress::girlId, girlId) : nullptr;
}

}  // namespace

void LocationsPurchasesData::UpdateData(const LocationsPurchasesConfig& config) {
    for (int position = 0; const auto& location : config.locations) {
        if (!Includes(_locationPurchasesDataList, location.id, &LocationPurchasesData::id)) {
            // Entries are only appended, so the positions of those already saved do not shift.
            LocationPurchasesData& entry = _locationPurchasesDataList.emplace_back();
            entry.id = position;
            for (const auto& girl : location.girls) {
                // The stage count is left at its default of 0, so nothing is bought yet.
                entry.progress.push_back({girl.id});
            }
        }
        ++position;
    }
}

bool LocationsPurchasesData::IncreaseSteps(int locationId, int girlId) {
    GirlProgress* girl = FindGirl(_locationPurchasesDataList, locationId, girlId);
    if (girl == nullptr) {
        Log::Error("[Update] girlId = {} is out of range in _progress", girlId);
        return false;
    }
    // No upper limit is applied here: after three of three stages the index is 3, one past the
    // last.
    ++girl->currentStage;
    return true;
}

int LocationsPurchasesData::GetStageIndex(int locationId, int girlId) const {
    const GirlProgress* girl = FindGirl(_locationPurchasesDataList, locationId, girlId);
    if (girl == nullptr) {
        Log::Error("[GetStageIndex] id = {} is out of range in _progress", girlId);
        // 0 is a real answer, a girl with nothing bought, so a missing one needs -1.
        return -1;
    }
    return girl->currentStage;
}

bool LocationsPurchasesData::CheckIdRange(int locationId, int girlId) const {
    return FindGirl(_locationPurchasesDataList, locationId, girlId) != nullptr;
}

void LocationsPurchasesData::Describe(Fields& fields) {
    fields("LocationId", _locationId);
    fields("_locationPurchasesDataList", _locationPurchasesDataList);
    fields.ManagerReference("_dataStorage", "GamesCore.DataStorage");
}

void GirlProgress::Describe(Fields& fields) {
    fields("girlId", girlId);
    fields("currentStage", currentStage);
}

void LocationsPurchasesData::LocationPurchasesData::Describe(Fields& fields) {
    fields("id", id);
    fields("progress", progress);
}

}  // namespace hollyfen
