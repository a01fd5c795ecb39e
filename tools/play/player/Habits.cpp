/*
 * Chooses the simulated player's next tap from the controls on screen. Two tables of habits, one
 * for answering what the game shows and one for starting something new, go through the same
 * search, and the order of their rows is the player's priority. The conditions look at the game's
 * managers, the screen and the PlayerMind, and some draw from its chance. The caller asks for an
 * answer first and for an errand only when there is none.
 */
#include "play/player/Habits.h"

#include <algorithm>
#include <vector>

#include "core/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/common/CardGameContext.h"
#include "game/common/TavelWallet.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/purchases/LocationPurchasesItemView.h"
#include "game/minigames/card_game/CardGameRules.h"
#include "game/minigames/card_game/CardGameSchedule.h"
#include "game/minigames/dice/DiceRecords.h"
#include "game/slot/BetTiers.h"
#include "game/slot/ui/bets/BetButton.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialSpinResultProvider.h"

namespace hollyfen {
namespace {

/// The bet is the highest that leaves this many spins.
constexpr int SpinsInHand = 20;
/// The winnings of a card game are taken after this many levels.
constexpr int CardLevelsRisked = 4;
/// Guessing the rest among three makes two answers in three right.
constexpr float KnownAnswers = 0.5F;

/// What a habit may go by.
struct Glance {
    // Not const, because some conditions draw random numbers from it.
    PlayerMind& mind;
    const Node& control;
};

// A row without a condition fits whenever its control is there. A row without an errand carries on
// the one under way, so what such a tap earns is still credited to that errand.
struct Habit {
    std::string_view control;
    bool (*when)(const Glance&) = nullptr;
    std::string_view errand = {};
};

BigInteger Balance(TavelCurrencyType currency) {
    return GetManager<TavelWallet>().GetCurrency(currency);
}

int CurrentLocation() {
    return GetManager<LocationsController>().CurrentLocationIndex();
}

/// The position of the girl with the cheapest stage, when the coins are enough for it.
std::optional<std::size_t> AffordableGirl() {
    const auto& purchases = GetManager<LocationPurchasesManager>();
    const int location = CurrentLocation();
    const auto& girls = purchases.GetGirls(location);
    std::optional<std::size_t> cheapest;
    // Begins as the balance and then falls to the best price so far. With 500 coins and prices of
    // 300, 200 and 400, it goes from 500 to 300 to 200, and the third girl no longer fits. At
    // equal prices the later girl wins.
    BigInteger limit = Balance(TavelCurrencyType::Money);
    for (std::size_t position = 0; position < girls.size(); ++position) {
        const int id = girls[position].id;
        // The stage count is checked first, so that no price is asked for a girl whose stages are
        // all bought.
        if (purchases.GetCurrentStageIndex(location, id) < std::ssize(girls[position].stages) &&
            purchases.GetPrice(location, id) <= limit) {
            cheapest = position;
            limit = purchases.GetPrice(location, id);
        }
    }
    return cheapest;
}

bool IsTutorialRunning(const Glance& /*glance*/) {
    return !GetManager<TutorialController>().TutorialCompleted();
}

/// The room's tour and the VIP club's guide: while a side event runs, only its control takes a tap.
bool IsSideEventRunning(const Glance& /*glance*/) {
    // Asks whether a side event is running, not which one. Which control belongs to the event is
    // left to the rows of Responses, where only those on screen can fit.
    return !GetManager<TutorialController>().CurrentEvents().empty();
}

bool IsBetHintShown(const Glance& /*glance*/) {
    return !Screen::FindVisible("BetUnlocked").empty();
}

bool HasEnergy(const Glance& /*glance*/) {
    return Balance(TavelCurrencyType::Energy) > 0;
}

// True while the button shows another bet than the one wanted, so the player keeps tapping it.
// Once they agree, the row no longer fits and the search can go on to the spin.
bool IsBetUnwise(const Glance& glance) {
    const auto bets = BetTiers::BetsOf(BetTiers::OpenTier());
    // With 130 energy this is 6; if the bets were 1, 2, 5 and 10, upper_bound would stop at 10 and
    // the one before it, 5, would be chosen. That needs the bets in ascending order and the lowest
    // no higher than this value, which is why it is at least 1. Clamping keeps a huge balance
    // within an int.
    const int most = std::max(Balance(TavelCurrencyType::Energy).ToInt32Clamped() / SpinsInHand, 1);
    return glance.control.GetComponentInParents<BetButton>()->CurrentBet() !=
           *std::prev(std::ranges::upper_bound(bets, most));
}

// Videos are kept for when the energy is gone. Sitting lowers the number left when the game
// signals that a video's reward was collected.
bool WantsEnergyVideo(const Glance& glance) {
    return glance.mind.energyVideosLeft > 0 && !HasEnergy(glance);
}

bool WantsCoinVideo(const Glance& glance) {
    return glance.mind.coinVideosLeft > 0;
}

bool CanBuyStage(const Glance& /*glance*/) {
    return AffordableGirl().has_value();
}

// Matches the conditions of the stage and coin video rows in Errands, so that the player does not
// go there for nothing. A free card or dice game alone is no reason to go. If an errand is added
// there, this may have to learn of it.
bool HasLocationErrand(const Glance& glance) {
    return TutorialSpinResultProvider::AreSpinsOver() && (CanBuyStage(glance) || WantsCoinVideo(glance));
}

// The counterpart for going back to the slot: there must be energy to spin with, or a video that
// gives some.
bool HasSlotErrand(const Glance& glance) {
    return HasEnergy(glance) || WantsEnergyVideo(glance);
}

bool AreScriptedSpinsOver(const Glance& /*glance*/) {
    return TutorialSpinResultProvider::AreSpinsOver();
}

// The player leaves the wheel only in this state; in others the row does not fit and the free spin
// row above it gets its chance.
bool IsWheelSpent(const Glance& /*glance*/) {
    return GetManager<DailyBonusManager>().State() == DailyBonusState::IdleTimer;
}

// Needs both an elapsed cooldown and a girl of this location whose progress is beyond
// CardGameLockedProgress.
bool IsFreeCardGameDue(const Glance& /*glance*/) {
    return CardGameSchedule::Cooldown(CardGameContext::LocationGame).IsOver() &&
           GetManager<LocationsController>().IsAnyGirlProgressForLocationBiggerThan(CurrentLocation(),
                                                                                    CardGameLockedProgress);
}

// Sitting sets the level to 0 when a card game starts and raises it at each level change. At
// levels 0 to 3 this fails and the search falls through to picking a card; from 4 on, the winnings
// are taken.
bool HasRiskedEnough(const Glance& glance) {
    return glance.mind.cardLevel >= CardLevelsRisked;
}

bool IsFreeDuelDue(const Glance& /*glance*/) {
    return DiceRecords::Cooldown(CurrentLocation()).IsOver();
}

// The girl's position in the purchase list serves as an index into the rows on screen, so both
// must be in the same order, and at() throws if fewer rows are found. The tapped control lies
// inside a row, hence the comparison of the views that own them.
bool IsCheapestRow(const Glance& glance) {
    const auto girl = AffordableGirl();
    return girl &&
           Screen::FindVisible("LocationPurchasesItemView").at(*girl)->GetComponent<LocationPurchasesItemView>() ==
               glance.control.GetComponentInParents<LocationPurchasesItemView>();
}

/// The dialog is set to mark the right answer, which stands in for having read her file.
bool IsKnownAnswer(const Glance& glance) {
    // The chance is drawn only for the marked answer. When the draw fails, the plain AnswerView
    // row below picks among all the answers, so the right one is tapped with a chance of 0.5 + 0.5
    // / 3, about 0.67.
    return glance.control.GetComponentInChildren<Image>()->GetSprite().Name() == "ui/button_green" &&
           glance.mind.chance.NextFraction() < KnownAnswers;
}

bool IsNewestLocation(const Glance& glance) {
    // The cards show numbers from 1 while the index counts from 0. With 20 locations, index 4
    // looks for card 5, and index 20, after the last one is completed, is held at card 20.
    const int newest =
        std::min(GetManager<LocationsController>().MaxLocationIndex() + 1, LocationsController::TotalLocationsCount());
    return std::ranges::any_of(glance.control.GetComponentsInChildren<Label>(),
                               [&](const Label* label) { return TryParseInt(label->Text()) == newest; });
}

/// A quiz answer is a guess, right about half of the time.
bool GuessesTrue(const Glance& glance) {
    // One draw settles the question: when it fails, the search falls through to the "no" row,
    // which has no condition.
    return glance.mind.chance.NextFraction() < 0.5F;
}

/// The quiz's questions are used up, and its chest is not for a player who never pays.
bool IsQuizOver(const Glance& /*glance*/) {
    // The visible chest is what tells that the questions are over; the player then closes the
    // window instead of waiting for another question.
    return !Screen::FindVisible("TrueFalseWindow/chest").empty();
}

// In both tables the first row that fits is followed, and of several controls that fit it, any one is tapped.

constexpr Habit Responses[] = {
    {"PrivacyPolicyWindow/accept"},
    {"closeHint"},
    {"secretRoomButton", IsSideEventRunning},
    {"TeacherView/pick", IsSideEventRunning},
    {"SecretRoomView/free", IsSideEventRunning},
    {"roomTold"},
    {"SecretRoomView/dossier", IsSideEventRunning},
    {"DossierWindow/close", IsSideEventRunning},
    {"SecretRoomView/back", IsSideEventRunning},
    {"vipButton", IsSideEventRunning},
    {"VipClubWindow/next", IsSideEventRunning},
    {"VipClubWindow/previous", IsSideEventRunning},
    {"VipClubWindow/close"},
    {"TutorialStepCompleteButton", IsTutorialRunning},
    {"ChestOpenWindow/continue"},
    {"ChestWithRewardsWindow/continue"},
    {"EnergyRewardWindow/continue"},
    {"DressingSelectionWindow/continue"},
    {"LocationCompletedWindow/continue"},
    {"BetButton", IsBetHintShown},
    {"collect"},
    {"dim"},
    {"RaidItem"},
    {"raidWin/ok"},
    {"RaidChestRewardWindow/open"},
    {"DressingSelectionWindow/CardView"},
    {"FreeEnergyWindow/watch", WantsEnergyVideo},
    {"FreeMoneyWindow/watch", WantsCoinVideo},
    {"FreeMoneyWindow/close"},
    {"LocationPurchasesItemView/buy", IsCheapestRow},
    {"AnswerView", IsKnownAnswer},
    {"AnswerView"},
    {"DialogWindow/touchLocker"},
    {"DialogWindow/finish"},
    {"GirlsFileWindow/close", IsTutorialRunning},
    {"CardGameWindow/play"},
    {"CardGameWindow/takeRewards", HasRiskedEnough},
    {"CardGameWindow/PlayingCard"},
    {"CardGameWindow/giveUp"},
    {"CardGameWindow/done"},
    {"DontGiveUpWindow/leave"},
    {"DiceGameWindow/play"},
    {"DiceGameWindow/tapLocker"},
    {"DiceGameWindow/decline"},
    {"LocationsCompletedInfoWindow/ok"},
    {"LocationsSelectionWindow/card", IsNewestLocation},
    {"AchievementPackWindow/close"},
    {"SuperBetIsOnWindow/backdrop"},
    {"TrueFalseProgressRewardWindow/continue"},
    {"TrueFalseWindow/yes", GuessesTrue},
    {"TrueFalseWindow/no"},
    {"TrueFalseWindow/CloseButton", IsQuizOver},
    {"TrueFalseChestWindow/CloseButton"},
    {"RateUsWindow/close"},
    {"ChangeNameWindow/close"},
    {"StrawberryTournamentDialogWindow/next"},
    {"StrawberryTournamentInfoWindow/close"},
    {"StrawberryTournamentWaitingResultsWindow/ok"},
    {"StrawberryTournamentWindow/close"},
    {"TurboTournamentWindow/close"},
    {"MapPopup/Button"},
    {"RewardCalendarWindow/day1"},
    {"RewardCalendarWindow/day2"},
    {"RewardCalendarWindow/day3"},
    {"RewardCalendarWindow/day4"},
    {"RewardCalendarWindow/day5"},
    {"RewardCalendarWindow/day6"},
    {"RewardCalendarWindow/day7"},
    {"CalendarChestAnimationWindow/background"},
    {"MailWindow/close"},
    {"RewardCalendarWindow/close"},
    {"PartyForThreeWindow/free1"},
    {"PartyForThreeWindow/close"},
    {"HackAttackIntroWindow/next"},
    {"HackAttackWindow/close"},
    {"HackAttackWaitingResultsWindow/ok"},
    {"HackAttackRewardWindow/claim"},
    {"HackAttackRewardWindow/close"},
    {"CandyTaleWindow/close"},
    {"HalloweenEventWindow/nextLine"},
    {"HalloweenEventWindow/close"},
    {"Girl1HalloweenWindow/close"},
    {"Girl2HalloweenWindow/close"},
    {"Girl3HalloweenWindow/close"},
    {"HotPhotoView/close"},
    {"toSlot", IsTutorialRunning},
};

// The order carries the plan: the wheel first, then stages, videos and free games, and spinning
// last. BetButton stands above SpinButton so that no spin starts at an unwise bet. The "toSlot"
// row here needs something to do at the slot, while the one in Responses follows the tutorial
// there regardless.
constexpr Habit Errands[] = {
    {"dailyBonusButton", AreScriptedSpinsOver},
    {"freeSpin", nullptr, "wheel"},
    {"toSlotFromWheel", IsWheelSpent},
    {"toLocation", HasLocationErrand},
    {"purchasesButton", CanBuyStage, "stages"},
    {"FreeMoneyButton", WantsCoinVideo, "videos"},
    {"cardsButton", IsFreeCardGameDue, "free games"},
    {"diceButton", IsFreeDuelDue, "free games"},
    {"toSlot", HasSlotErrand},
    {"EnergyButton", WantsEnergyVideo, "videos"},
    {"BetButton", IsBetUnwise},
    {"SpinButton", HasEnergy, "spins"},
};

// Gives nothing when no row fits, which the caller takes as a turn without a tap.
std::optional<PlayerMove> Follow(std::span<const Habit> habits, std::span<const Screen::Control> controls,
                                 PlayerMind& mind) {
    for (const Habit& habit : habits) {
        std::vector<Screen::Control> fitting;
        std::ranges::copy_if(controls, std::back_inserter(fitting), [&](const Screen::Control& control) {
            // The name must be matched before the condition is asked, since conditions such as
            // IsBetUnwise use components that only their own control is sure to have. It also
            // means that chance is not drawn for unrelated controls.
            return Screen::Matches(*control.node, habit.control) &&
                   (habit.when == nullptr || habit.when({mind, *control.node}));
        });
        if (!fitting.empty()) {
            // The upper bound is left out, so three fitting controls give 0, 1 or 2. A number is
            // drawn even when only one fits, so changing this would shift the later choices of a
            // seeded run.
            const int pick = mind.chance.NextInt(0, static_cast<int>(fitting.size()));
            // The errand points to a string literal in the table, so it stays valid after the move
            // is returned.
            return PlayerMove{fitting[static_cast<std::size_t>(pick)], habit.errand};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PlayerMove> Respond(std::span<const Screen::Control> controls, PlayerMind& mind) {
    return Follow(Responses, controls, mind);
}

std::optional<PlayerMove> StartErrand(std::span<const Screen::Control> controls, PlayerMind& mind) {
    return Follow(Errands, controls, mind);
}

}  // namespace hollyfen
