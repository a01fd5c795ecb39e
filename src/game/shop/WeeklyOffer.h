#pragma once

#include <memory>
#include <string>

#include "core/records/Fields.h"
#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "game/shop/PartyForThreeConfig.h"

namespace hollyfen {

/// An offer of the home screen's bar, bought step by step. Its dates follow the device's clock.
struct WeeklyOffer : Record {
    std::string name;
    DateTime dateStart;
    DateTime dateEnd;
    int lifetimeInHours = 0;
    /// The steps bought in this run of the offer.
    int counter = 0;
    int maxCounter = 0;
    bool isActive = false;

    bool ShouldShow() const { return counter < maxCounter; }

    virtual void ResetOffer() { counter = 0; }
    virtual void StartOffer();
    /// Whether the player has come far enough for it.
    virtual bool Condition() const { return true; }
    bool IsAvailable() const { return IsAvailableAt(Clock::Now()); }
    bool CanReset() const { return CanResetAt(Clock::Now()); }
    /// The same at a time read once for many offers.
    virtual bool IsAvailableAt(DateTime /*now*/) const { return Condition(); }
    virtual bool CanResetAt(DateTime /*now*/) const { return true; }

    void Describe(Fields& fields) override;
};

/// One of the offers that take turns, a day each.
struct PartyOfThreeOffer final : WeeklyOffer {
    static constexpr int HoursToChangeParty3Offer = 5;

    /// Its place in the rotation, from 1.
    int number = 0;
    /// When it rejoins the rotation after being bought out.
    DateTime resetDate = DateTime::MaxValue();

    /// Whether the player has unlocked a card set, which every party offer waits for.
    static bool CollectionUnlocked();

    void StartOffer() override;
    bool Condition() const override { return CollectionUnlocked(); }
    bool IsAvailableAt(DateTime now) const override;
    bool CanResetAt(DateTime now) const override;

    void Describe(Fields& fields) override;
};

/// Sold once, and never reset.
struct StarterPackOffer final : WeeklyOffer {
    bool activated = false;

    void ResetOffer() override {}
    bool Condition() const override { return activated; }

    void Describe(Fields& fields) override;
};

/// A step of a party offer has been paid out.
struct ApplyPartyOfThreeReward {
    PartyForThreeConfig::Item item;
    std::shared_ptr<WeeklyOffer> offer;
};

struct StarterPackPurchasedSignal {
    std::shared_ptr<WeeklyOffer> offer;
    PartyForThreeConfig::Item item;
};

}  // namespace hollyfen
