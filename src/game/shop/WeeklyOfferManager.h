#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/time/Clock.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/shop/WeeklyOffer.h"

namespace hollyfen {

class DataStorage;
class ITimeProvider;
class TutorialProgress;

/// Keeps the offers of the home screen's bar, turns the party offers' rotation, and counts the reward calendar's days.
class WeeklyOfferManager final : public OfferProgress, public CalendarGrants, public ISaveable {
public:
    using OfferList = std::vector<std::shared_ptr<WeeklyOffer>>;

    static constexpr std::string_view StarterPackOfferName = "starter_pack";

    /// A bought step: the offer's name, and the step from 0.
    struct OfferData {
        std::string id;
        int idx = 0;

        friend bool operator==(const OfferData&, const OfferData&) = default;

        void Describe(Fields& fields);
    };

    struct SaveContainer final : Record {
        /// The lists of earlier versions, always written as none.
        std::array<std::optional<OfferList>, 5> retiredLists;
        std::optional<OfferList> weeklyOffers6;
        std::vector<OfferData> collectedOffers;
        /// These two hold the same objects as `weeklyOffers6`.
        std::optional<OfferList> actualOffers;
        OfferList purchasedOffers;
        int lastParty3OfferNumber = 0;

        void Describe(Fields& fields) override;
    };

    explicit WeeklyOfferManager(const std::shared_ptr<SaveContainer>& save);

    const OfferList& Offers() const { return _offers; }
    const std::vector<OfferData>& CollectedOffers() const { return _collectedOffers; }
    std::vector<BoughtStep> BoughtSteps() const override;

    /// Call it after raising an offer's `counter`: records the steps, and rests a party offer that is bought out.
    void UpdateOffer(const WeeklyOffer& offer);
    /// Brings rested offers back, and starts the next party offer when none runs. True when some offer could reset.
    bool CheckReset() { return CheckReset(Clock::Now()); }
    /// The same at a time read once for the frame.
    bool CheckReset(DateTime now);
    /// The first moment after `now` at which `CheckReset` may do more than `RestartStandingOffers`, and a party
    /// offer's showing may change: a party offer's start or end, or the moment after its return date. It holds while
    /// `Changes` and the offers' conditions stay as they are.
    DateTime NextChange(DateTime now) const;
    /// What `CheckReset` does before `NextChange`, while nothing else has changed: an offer that is not a party offer
    /// starts again at every check while its condition holds, so an activated starter pack takes the time of the
    /// last check as its start, which the save keeps.
    void RestartStandingOffers(DateTime now) const;
    /// Counts the changes that the manager makes to its offers' lists and dates.
    std::uint64_t Changes() const { return _changes; }
    void EndPackInOneMinute() const;

    /// The days collected in the calendar's current cycle.
    int LastCollectedIndex() const { return _lastCollectedIndex; }
    /// Decided once per start, when the server has told its time; collecting does not clear it.
    bool CanCollectDaily() const { return _canCollectDaily; }
    /// `reset` is for the day that completes the cycle.
    void CollectDailyReward(bool reset) override;

    bool PlayerChangedName() const override;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    using PartyList = std::vector<std::shared_ptr<PartyOfThreeOffer>>;

    void RestOffer(std::shared_ptr<PartyOfThreeOffer> offer);
    void ReturnToRotation(std::shared_ptr<PartyOfThreeOffer> offer);
    void CheckForNewParty3Offer(DateTime now);
    Task<> GetDate();

    OfferList _offers;
    /// The offers of the list that are not party offers.
    OfferList _standing;
    std::vector<OfferData> _collectedOffers;
    PartyList _actualOffers;
    /// Bought out and resting, oldest first.
    PartyList _purchasedOffers;
    int _lastParty3OfferNumber = 0;
    mutable std::uint64_t _changes = 0;
    int _lastCollectedIndex = 0;
    bool _canCollectDaily = false;

    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<ITimeProvider> _timeProvider;
    GameManagerReference<TutorialProgress> _tutorial;
};

}  // namespace hollyfen
