/*
 * Rotates the party offers, keeps the starter pack beside them, remembers bought steps and works
 * out the daily calendar. `_offers` holds the full set, while party offers move between
 * `_actualOffers`, where they wait their turn, and `_purchasedOffers`, where they rest after being
 * bought out; the lists share the same objects. A purchase goes through `UpdateOffer` to
 * `RestOffer`, and `CheckReset` brings rested offers back and starts the next one when none is
 * open.
 */
#include "game/shop/WeeklyOfferManager.h"

#include <algorithm>
#include <utility>

#include "core/time/Clock.h"
#include "game/common/CollectionSignals.h"
#include "game/common/PlayerNameKeys.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/server/TimeProvider.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<WeeklyOfferManager::SaveContainer>("WeeklyOfferManager+SaveContainer"),
    SavedClass<WeeklyOfferManager::OfferData>("WeeklyOfferManager+OfferData"),
    SavedClass<WeeklyOffer>("WeeklyOfferManager+WeeklyOffer"),
    SavedClass<PartyOfThreeOffer>("WeeklyOfferManager+PartyOfThreeOffer"),
    SavedClass<StarterPackOffer>("Locations.UI.StarterPackOffer"),
};

// Position gives the offer's number, from 1 to 9, and the name is the id stored with bought steps,
// so renaming an offer cuts it off from the steps recorded earlier.
constexpr std::array<std::string_view, 9> PartyOfferNames{
    "start_of_studies", "waterfall_of_passion", "pool_party",    "autumn_photosession", "strawberry_joy",
    "party_of_three",   "foam_party",           "male_weakness", "chic_and_shine"};
constexpr int PartyOfferHours = 24;
constexpr int PartyOfferSteps = 3;
constexpr int StarterPackHours = 12;
constexpr std::size_t MinAmountOfActualParty3Offers = 3;
constexpr auto DaysToResetParty3Offer = std::chrono::days(14);

constexpr std::string_view FirstLogTimeKey = "FirstLogTime";
constexpr std::string_view LastCollectionKey = "RewardDataTime";
constexpr std::string_view DayIndexKey = "RewardDataIndex";
constexpr auto CalendarOpensAfter = 12h;
constexpr auto NextDayAfter = 24h;
constexpr auto StreakLostAfter = 72h;

WeeklyOfferManager::OfferList NewOffers() {
    WeeklyOfferManager::OfferList offers;
    for (const std::string_view name : PartyOfferNames) {
        auto party = std::make_shared<PartyOfThreeOffer>();
        party->name = name;
        party->lifetimeInHours = PartyOfferHours;
        party->maxCounter = PartyOfferSteps;
        // The list holds nothing but party offers so far, so its size gives 1 for the first and 9
        // for the last. The starter pack must come after them.
        party->number = static_cast<int>(offers.size()) + 1;
        offers.push_back(std::move(party));
    }
    auto starter = std::make_shared<StarterPackOffer>();
    starter->name = WeeklyOfferManager::StarterPackOfferName;
    starter->lifetimeInHours = StarterPackHours;
    starter->maxCounter = 1;
    offers.push_back(std::move(starter));
    return offers;
}

std::vector<std::shared_ptr<PartyOfThreeOffer>> PartiesOf(const WeeklyOfferManager::OfferList& offers) {
    std::vector<std::shared_ptr<PartyOfThreeOffer>> parties;
    for (const auto& offer : offers) {
        if (auto party = std::dynamic_pointer_cast<PartyOfThreeOffer>(offer)) {
            parties.push_back(std::move(party));
        }
    }
    return parties;
}

std::shared_ptr<PartyOfThreeOffer> FindIn(const std::vector<std::shared_ptr<PartyOfThreeOffer>>& parties,
                                          const WeeklyOffer& offer) {
    // Matches by address, so an equal copy of an offer isn't found; the lists must point to the
    // objects in `_offers`.
    const auto found = std::ranges::find_if(parties, [&offer](const auto& party) { return party.get() == &offer; });
    return found == parties.end() ? nullptr : *found;
}

}  // namespace

void WeeklyOfferManager::SaveContainer::Describe(Fields& fields) {
    fields("weeklyOffers", retiredLists[0]);
    fields("weeklyOffers2", retiredLists[1]);
    fields("weeklyOffers3", retiredLists[2]);
    fields("weeklyOffers4", retiredLists[3]);
    fields("weeklyOffers5", retiredLists[4]);
    fields("weeklyOffers6", weeklyOffers6);
    fields("collectedOffers", collectedOffers);
    fields("actualOffers", actualOffers);
    fields("purchasedOffers", purchasedOffers);
    fields("lastParty3OfferNumber", lastParty3OfferNumber);
}

WeeklyOfferManager::WeeklyOfferManager(const std::shared_ptr<SaveContainer>& save) {
    if (save) {
        _collectedOffers = save->collectedOffers;
    }
    if (save && save->weeklyOffers6) {
        _offers = *save->weeklyOffers6;
        // A save without this list puts every party offer of `_offers` into the rotation.
        _actualOffers = PartiesOf(save->actualOffers.value_or(_offers));
        _purchasedOffers = PartiesOf(save->purchasedOffers);
        _lastParty3OfferNumber = save->lastParty3OfferNumber;
    } else {
        _offers = NewOffers();
        _actualOffers = PartiesOf(_offers);
    }
    for (const auto& offer : _offers) {
        UpdateOffer(*offer);
        offer->isActive = offer->IsAvailable();
        if (!std::dynamic_pointer_cast<PartyOfThreeOffer>(offer)) {
            _standing.push_back(offer);
        }
    }
    CheckReset();
    GetDate();
}

std::vector<OfferProgress::BoughtStep> WeeklyOfferManager::BoughtSteps() const {
    std::vector<BoughtStep> steps;
    for (const OfferData& offer : _collectedOffers) {
        steps.push_back({offer.id, offer.idx});
    }
    return steps;
}

void WeeklyOfferManager::UpdateOffer(const WeeklyOffer& offer) {
    ++_changes;
    // A counter of 2 records steps 0 and 1. Known steps are skipped, so a repeated call or a
    // second run of the offer adds no duplicates.
    for (int idx = 0; idx < std::min(offer.counter, offer.maxCounter); ++idx) {
        OfferData step{offer.name, idx};
        if (std::ranges::find(_collectedOffers, step) == _collectedOffers.end()) {
            _collectedOffers.push_back(std::move(step));
        }
    }
    if (auto party = FindIn(_actualOffers, offer); party && offer.counter == offer.maxCounter) {
        RestOffer(std::move(party));
    }
}

void WeeklyOfferManager::RestOffer(std::shared_ptr<PartyOfThreeOffer> offer) {
    std::erase(_actualOffers, offer);
    offer->resetDate = Clock::Now() + DaysToResetParty3Offer;
    _purchasedOffers.push_back(std::move(offer));
    // If none has returned by date, six buyouts out of nine leave three and nothing more happens.
    // The seventh leaves two with seven resting, so the three longest at rest come back early,
    // giving five and four.
    if (_actualOffers.size() >= MinAmountOfActualParty3Offers) {
        return;
    }
    for (std::size_t count = 0; count < MinAmountOfActualParty3Offers && !_purchasedOffers.empty(); ++count) {
        ReturnToRotation(_purchasedOffers.front());
    }
}

// Takes the pointer by value, because a caller may pass `_purchasedOffers.front()`, which the
// erase removes. The step counter goes back to zero, while the dates stay until the offer is
// started.
void WeeklyOfferManager::ReturnToRotation(std::shared_ptr<PartyOfThreeOffer> offer) {
    ++_changes;
    std::erase(_purchasedOffers, offer);
    offer->ResetOffer();
    _actualOffers.push_back(std::move(offer));
}

// Returns whether some offer passed both tests, which can be true without a change to the lists.
// Standing offers restart on the spot; a party offer just rejoins the rotation and waits for
// `CheckForNewParty3Offer`.
bool WeeklyOfferManager::CheckReset(DateTime now) {
    bool anyCouldReset = false;
    for (const auto& offer : _offers) {
        // The time first, which seldom lets a party offer through, and the player's progress only then.
        if (!offer->CanResetAt(now) || !offer->Condition()) {
            continue;
        }
        anyCouldReset = true;
        if (auto resting = FindIn(_purchasedOffers, *offer)) {
            ReturnToRotation(std::move(resting));
        } else if (!std::dynamic_pointer_cast<PartyOfThreeOffer>(offer)) {
            offer->ResetOffer();
            offer->StartOffer();
        }
    }
    CheckForNewParty3Offer(now);
    return anyCouldReset;
}

void WeeklyOfferManager::CheckForNewParty3Offer(DateTime now) {
    const auto available = [now](const auto& offer) { return offer->IsAvailableAt(now); };
    // A bought-out offer still holds its turn: while its window is open, no other starts.
    if (std::ranges::any_of(_actualOffers, available) || std::ranges::any_of(_purchasedOffers, available)) {
        return;
    }
    // Those whose turn has passed in this round come after all the others.
    const auto turn = [this](const auto& party) {
        // False sorts before true. With 4 as the last number and 2, 4, 5 and 7 in rotation, 5
        // wins; once 7 has had its turn, all are passed and 2 is next.
        return std::pair(party->number <= _lastParty3OfferNumber, party->number);
    };
    const auto next = std::ranges::min_element(_actualOffers, {}, turn);
    if (next == _actualOffers.end() || !(*next)->Condition()) {
        return;
    }
    PartyOfThreeOffer& offer = **next;
    ++_changes;
    _lastParty3OfferNumber = offer.number;
    offer.ResetOffer();
    offer.isActive = true;
    offer.StartOffer();
}

// Finds the earliest moment after `now` at which a party offer may start, end or return, or the
// maximum date if there is none. At 10:00, with a window from 05:00 to 05:00 the next day, the end
// is taken.
DateTime WeeklyOfferManager::NextChange(DateTime now) const {
    DateTime next = DateTime::MaxValue();
    const auto consider = [&](DateTime moment) {
        if (now < moment && moment < next) {
            next = moment;
        }
    };
    for (const auto& offer : _offers) {
        if (const auto* party = dynamic_cast<const PartyOfThreeOffer*>(offer.get())) {
            consider(party->dateStart);
            consider(party->dateEnd);
            // It may return once its date is behind.
            if (party->resetDate < DateTime::MaxValue()) {
                consider(party->resetDate + TimeSpan::FromTicks(1));
            }
        }
    }
    return next;
}

// Does the standing offers' part of `CheckReset` and leaves the party rotation alone. It can be
// const because it changes the offers behind the pointers, not the list.
void WeeklyOfferManager::RestartStandingOffers(DateTime now) const {
    for (const auto& offer : _standing) {
        if (offer->CanResetAt(now) && offer->Condition()) {
            offer->ResetOffer();
            offer->StartOffer();
        }
    }
}

void WeeklyOfferManager::EndPackInOneMinute() const {
    ++_changes;
    const DateTime now = Clock::Now();
    for (const auto& offer : _offers) {
        if (offer->dateEnd > now) {
            offer->dateEnd = now + 1min;
        }
    }
}

Task<> WeeklyOfferManager::GetDate() {
    const std::optional<DateTime> serverTime = co_await _timeProvider->GetCurrentTime();
    if (!serverTime) {
        co_return;
    }
    // A missing first start falls back to the server time, which makes the difference zero and
    // keeps the calendar closed.
    const DateTime firstStart = _dataStorage->TryGetData(FirstLogTimeKey, *serverTime);
    if (*serverTime - firstStart < CalendarOpensAfter || !_tutorial->TutorialCompleted()) {
        co_return;
    }
    const TimeSpan sinceCollection = *serverTime - _dataStorage->TryGetData(LastCollectionKey, DateTime::MinValue());
    const int storedIndex = _dataStorage->TryGetData(DayIndexKey, 0);
    // After 30 hours the stored index is kept and the next day can be collected; after 80 the
    // index is 0; after 20 it is kept but nothing can be collected. With no collection stored, the
    // minimum date counts as a lost streak.
    _lastCollectedIndex = sinceCollection > StreakLostAfter ? 0 : storedIndex;
    _canCollectDaily = sinceCollection > NextDayAfter;
}

void WeeklyOfferManager::CollectDailyReward(bool reset) {
    _lastCollectedIndex = reset ? 0 : _lastCollectedIndex + 1;
    Signals::Fire(CalendarRewardCollectedSignal{_lastCollectedIndex});
    _dataStorage->PutData(LastCollectionKey, Clock::Now());
    _dataStorage->PutData(DayIndexKey, _lastCollectedIndex);
}

bool WeeklyOfferManager::PlayerChangedName() const {
    return _dataStorage->TryGetData<bool>(PlayerChangedNameKey).value_or(false);
}

std::shared_ptr<Record> WeeklyOfferManager::GetSaveContainer() {
    auto save = std::make_shared<SaveContainer>();
    // Copies pointers, so the container shares the offers with the manager and shows changes made
    // to them after this call.
    save->weeklyOffers6 = _offers;
    save->collectedOffers = _collectedOffers;
    // Set even when empty, so that loading doesn't take it for a missing list and put every party
    // offer back.
    save->actualOffers.emplace(_actualOffers.begin(), _actualOffers.end());
    save->purchasedOffers.assign(_purchasedOffers.begin(), _purchasedOffers.end());
    save->lastParty3OfferNumber = _lastParty3OfferNumber;
    return save;
}

void WeeklyOfferManager::OfferData::Describe(Fields& fields) {
    fields("id", id);
    fields("idx", idx);
}

}  // namespace hollyfen
