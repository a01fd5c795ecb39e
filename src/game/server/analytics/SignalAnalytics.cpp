/*
 * Subscribes to the game's signals at construction and turns them into calls on the hub, each with
 * the list of services it is meant for. Plain cases go through Report, which ties a signal type to
 * an event name and a function that builds the parameters. Purchases, watched ads, tutorial steps
 * and level-ups have handlers of their own, as they need a check, a computed name or another call.
 * Other code can raise an AnalyticsSignal with a finished event, which is passed on as it stands.
 */
#include "game/server/analytics/SignalAnalytics.h"

#include <algorithm>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "game/common/CardGameSignals.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/LocationSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ProfileSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/framework/Signals.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/analytics/AnalyticsSignal.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

using enum AnalyticSystemName;

// None of these lists holds Custom, so a system of that name gets custom events from here only
// when an AnalyticsSignal names it.
const AnalyticsManager::Systems AllThree{Adjust, DevToDev, Firebase};
const AnalyticsManager::Systems ProductOnly{DevToDev};
const AnalyticsManager::Systems AttributionAndMobile{Adjust, Firebase};

/// A hint is no numbered step of the tutorial.
constexpr int HintStepNumber = -1;

/// Test purchases have order ids of another form, and must not count as revenue.
bool IsRealOrder(const std::string& transactionId) {
    switch (Device::Current().platform) {
        case DevicePlatform::Android:
            // "GPA.1234" passes and "1234" does not.
            return transactionId.starts_with("GPA.");
        case DevicePlatform::IPhone:
            // "2000000123" passes; a single letter, dot or dash is enough to fail.
            return std::ranges::all_of(transactionId, IsAsciiDigit);
        case DevicePlatform::Desktop:
            // No desktop purchase counts as real, so OnPurchased sends nothing there.
            break;
    }
    return false;
}

/// Describes a signal by one of its fields.
template <class Field>
auto Param(const char* key, Field field) {
    // The key is kept as a pointer and read again for every signal, so it must be a literal or
    // last as long. The lambda is generic because the signal's type is only settled when Report
    // calls it.
    return [key, field](const auto& signal) { return EventParams{{key, signal.*field}}; };
}

}  // namespace

// The subscription holds its own copy of the systems and of describe, but only the pointer to the
// event name, so pass a literal. The template is defined here and not in the header, so other
// source files cannot instantiate it for signals of their own.
template <class Signal, class Describe>
void SignalAnalytics::Report(const char* eventName, const Systems& systems, Describe describe) {
    Signals::Subscribe<Signal>(*this, [this, eventName, systems, describe](const Signal& signal) {
        _hub.SendCustomEvent(eventName, describe(signal), systems);
    });
}

template <class Signal>
void SignalAnalytics::Report(const char* eventName, const Systems& systems) {
    Report<Signal>(eventName, systems, [](const Signal& /*signal*/) { return EventParams(); });
}

// Create this after the controller that counts completed locations: location_complete reads the
// count while the signal is being handled, and would report the old one if this had subscribed
// first.
SignalAnalytics::SignalAnalytics(const AnalyticsManager& hub) : _hub(hub) {
    Signals::Subscribe<AnalyticsSignal>(*this, [this](const AnalyticsSignal& signal) {
        _hub.SendCustomEvent(signal.eventName, signal.eventParams, signal.analyticSystems);
    });
    FollowRevenue();
    FollowTutorial();
    FollowLocations();
    FollowCardGame();
    FollowVipClub();
    FollowCompetitions();
    FollowProfile();
}

// Keeps what follows the last dot, lower-cases it and cuts out the two words. Lower-casing has to
// come first, since the words are searched for in lower case. Without a dot, rfind gives npos, and
// npos + 1 wraps round to 0, so the whole source is used: "BarAdapter" gives "bar_ad_watched". A
// source that ends in a dot leaves just "_ad_watched".
std::string SignalAnalytics::AdWatchedEventName(std::string_view source) {
    const std::string network = ToLower(source.substr(source.rfind('.') + 1));
    return ReplaceAll(ReplaceAll(network, "adapter", ""), "mediation", "") + "_ad_watched";
}

void SignalAnalytics::FollowRevenue() {
    Signals::Subscribe<InAppPurchasedSignal>(*this, &SignalAnalytics::OnPurchased);
    Signals::Subscribe<VideoAd::OnAdRewarded>(*this, [this](const VideoAd::OnAdRewarded& signal) {
        // The signal's eventName is the ad's source, which still has to be shortened into an event
        // name.
        const std::string eventName = AdWatchedEventName(signal.eventName);
        Log::Warning("Sending event {}", eventName);
        _hub.SendCustomEvent(eventName, {}, AttributionAndMobile);
    });
}

// An id that fails the check ends the matter without a log entry. The braces fill the payment by
// position, so the order here must follow its fields. The cast to float keeps about seven digits:
// 4.99 survives well enough, but 1234567.89 becomes 1234567.875.
void SignalAnalytics::OnPurchased(const InAppPurchasedSignal& signal) const {
    if (IsRealOrder(signal.transactionId)) {
        const Product& product = signal.product;
        _hub.SendPurchaseEvent({product.transactionId, static_cast<float>(product.localizedPrice),
                                product.storeSpecificId, product.isoCurrencyCode},
                               AllThree);
    }
}

void SignalAnalytics::FollowTutorial() {
    // Each finished step goes out twice: by name and duration to all three services, and by number
    // to the product service alone. A hint "x" done in 12 seconds gives step "x" with secPerStep
    // 12, then step number -1. The subscriptions below capture this lambda by value, because the
    // local is gone by the time a signal arrives.
    const auto reportStep = [this](const std::string& name, int seconds, int number) {
        _hub.SendCustomEvent("tutorialStep", {{"step", name}, {"secPerStep", seconds}}, AllThree);
        _hub.TutorialStepEvent(number, ProductOnly);
    };
    Signals::Subscribe<OnTutorialStarted>(*this, [this] { _hub.TutorialStartEvent(ProductOnly); });
    Signals::Subscribe<TutorialStepCompleteSignal>(*this, [reportStep](const TutorialStepCompleteSignal& step) {
        reportStep(step.value, step.timeInSeconds, step.stepNumber);
    });
    Signals::Subscribe<TutorialEventHintCompletedSignal>(
        *this, [reportStep](const TutorialEventHintCompletedSignal& hint) {
            reportStep(hint.eventName, hint.completeInSeconds, HintStepNumber);
        });
    Signals::Subscribe<TutorialCompletedSignal>(*this, [this] {
        _hub.SendCustomEvent("tutorialCompleted", {}, AllThree);
        _hub.TutorialEndEvent(ProductOnly);
    });
}

void SignalAnalytics::FollowLocations() {
    Report<VipPhotoBuy>("photo_vip_buy", AllThree, Param("id", &VipPhotoBuy::girlId));
    // Param describes a single field, so an event with several parameters needs its own lambda.
    // The stage type is sent as text, not as a number.
    Report<GirlProgressSignal>("increment_girl_progress", AllThree, [](const GirlProgressSignal& stage) {
        return EventParams{{"girlId", stage.girlId}, {"step", stage.girlProgress}, {"type", EnumName(stage.stageType)}};
    });
    // The controller subscribed first, so it has already counted this location.
    Report<LocationCompletedSignal>("location_complete", AllThree, [](const LocationCompletedSignal& /*signal*/) {
        return EventParams{{"location", GetManager<LocationsProgress>().MaxLocationIndex()}};
    });
    // LevelUp is called on the class and takes no list of systems, so the choice of services is
    // not made here.
    Signals::Subscribe<PlayerLevelIncrease>(
        *this, [](const PlayerLevelIncrease& level) { AnalyticsManager::LevelUp(level.value); });
}

void SignalAnalytics::FollowCardGame() {
    Report<CardGameStartedSignal>("card_game_started", AllThree, Param("girlId", &CardGameStartedSignal::girlId));
    Report<CardGameContinuePurchaseSignal>("card_game_continue", AllThree);
    Report<CardGameCompletedSignal>("card_game_completed", AllThree, [](const CardGameCompletedSignal& game) {
        return EventParams{{"girlId", game.girlId}, {"levels", game.stepsAmount}};
    });
}

void SignalAnalytics::FollowVipClub() {
    Report<VipClubUnlockedLocationSignal>("vip_club_unlocked_location", AllThree);
    Report<VipClubUnlockedVideoSignal>("vip_club_unlocked_video", AllThree);
    Report<VipClubUnlockedPurchaseSignal>("vip_club_unlocked_purchase", AllThree,
                                          Param("purchase_id", &VipClubUnlockedPurchaseSignal::purchaseId));
    // This event and the next share the key "level", but this one fills it from the signal's id.
    Report<VipClubRewardTakenSignal>("vip_club_reward_taken", AllThree, Param("level", &VipClubRewardTakenSignal::id));
    Report<VipClubLevelIncreaseSignal>("vip_club_level_reached", AllThree,
                                       Param("level", &VipClubLevelIncreaseSignal::level));
}

void SignalAnalytics::FollowCompetitions() {
    // Generic, because the three signals are separate types that each keep the tournament's name
    // in a field called value. TournamentGainedSignal calls it name and adds an amount, hence its
    // own lambda below.
    const auto byName = [](const auto& tournament) { return EventParams{{"tournament_name", tournament.value}}; };
    Report<TournamentQualifiedSignal>("tournament_qualified", ProductOnly, byName);
    Report<TournamentResultSignal>("tournament_rewarded", ProductOnly, byName);
    Report<TournamentOpenedSignal>("tournament_opened", ProductOnly, byName);
    Report<TournamentGainedSignal>("tournament_gained", ProductOnly, [](const TournamentGainedSignal& gain) {
        return EventParams{{"tournament_name", gain.name}, {"amount", gain.amount}};
    });
    Report<HackAttackPhotoPurchased>("hackattack_photo_buy", AllThree,
                                     Param("photo", &HackAttackPhotoPurchased::photo));
    Report<HackAttackBitcoinsPurchased>("hackattack_extra_btc", AllThree);
    Report<HackAttackFinished>("hackattack_finished", AllThree, Param("score", &HackAttackFinished::score));
}

void SignalAnalytics::FollowProfile() {
    Report<UserNameChangedSignal>("name_changed", ProductOnly, Param("new_name", &UserNameChangedSignal::value));
    Report<UserAvatarChangedSignal>("avatar_changed", ProductOnly, Param("avatar_id", &UserAvatarChangedSignal::value));
}

}  // namespace hollyfen
