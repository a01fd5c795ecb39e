/*
 * Gives the home-screen offers their dates and the tests for showing or resetting them at a given
 * moment. A party offer is open for the window that `StartOffer` sets and may return after
 * `resetDate`, while the base offer has no time test.
 */
#include "game/shop/WeeklyOffer.h"

#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/format/DateTimeExtensions.h"

namespace hollyfen {

void WeeklyOffer::StartOffer() {
    dateStart = Clock::Now();
}

void WeeklyOffer::Describe(Fields& fields) {
    fields("name", name);
    fields("dateStart", dateStart);
    fields("dateEnd", dateEnd);
    fields("lifetimeInHours", lifetimeInHours);
    fields("counter", counter);
    fields("maxCounter", maxCounter);
    fields("IsActive", isActive);
}

void PartyOfThreeOffer::StartOffer() {
    dateStart = GetDateForHours(Clock::Now(), HoursToChangeParty3Offer);
    dateEnd = dateStart + std::chrono::hours(lifetimeInHours);
}

bool PartyOfThreeOffer::CollectionUnlocked() {
    static const GameManagerReference<CollectionProgress> collection;
    // A missing manager counts as a locked collection.
    const CollectionProgress* progress = collection.Value();
    return progress != nullptr && progress->AnySetUnlocked();
}

bool PartyOfThreeOffer::IsAvailableAt(DateTime now) const {
    // The end is excluded: with a window from 05:00 to 05:00 the next day, the offer is gone at
    // 05:00 sharp. Progress is checked last, so outside the window it isn't looked up.
    return dateStart <= now && now < dateEnd && Condition();
}

bool PartyOfThreeOffer::CanResetAt(DateTime now) const {
    // `resetDate` starts at the maximum, so an offer that was never bought out fails this test.
    return resetDate < now;
}

void PartyOfThreeOffer::Describe(Fields& fields) {
    fields.ManagerReference("_collectionManager", "Meta.CardCollectionManager");
    fields.ManagerReference("_timeProvider", "ITimeProvider");
    fields("Number", number);
    fields("resetDate", resetDate);
    fields.Inherited<WeeklyOffer>(*this);
}

void StarterPackOffer::Describe(Fields& fields) {
    fields("activated", activated);
    fields.Inherited<WeeklyOffer>(*this);
}

}  // namespace hollyfen
