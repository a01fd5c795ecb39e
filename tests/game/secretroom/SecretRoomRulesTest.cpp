/*
 * Checks the room's rules as functions over the player's wallet, storage and bonus manager, with
 * no scene and no window. The tests look at two things together: the answer a rule returns, and
 * what it did to balances, levels or stored data, since a refusal must leave these as they were.
 * The last two tests read the shipped configuration and templates instead, and guard against edits
 * to the data that the code could not make up for. Levels and sessions start empty, as the manager
 * is built without a save.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/common/CardGameConfig.h"
#include "game/common/SecretRoomSignals.h"
#include "game/secretroom/DossierConfig.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/slot/EnergyManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

using namespace SecretRoomRules;
using enum TeacherBonusType;

class SecretRoomRulesTest : public PlayerTest {
protected:
    TeacherBonusManager& teachers = ManagersHolder::Create<TeacherBonusManager>(
        nullptr, ShippedConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour));
    // Declared after the manager because members are initialised in the order of their
    // declaration, and this one is looked up in it.
    TeacherBonusNew& coach = *teachers.GetBonus(MaxEnergy);
};

TEST_F(SecretRoomRulesTest, ALevelIsPaidInCrystalsOnlyWhenTheyReachAndOnlyBelowTheLast) {
    const auto& levelUps = Listen<TeacherBonusLevelUpSignal>();
    int successes = 0;
    // One crystal short of the price is the closest refusal: the level stays at 0 and the callback
    // does not run.
    wallet.SetCurrency(TavelCurrencyType::Crystals, coach.UpgradePrice() - 1);
    EXPECT_EQ(BuyLevel(coach, wallet, [&] { ++successes; }), LevelPurchase::TooFewCrystals);
    EXPECT_EQ(coach.CurrentLevel(), 0);

    wallet.SetCurrency(TavelCurrencyType::Crystals, coach.UpgradePrice());
    EXPECT_EQ(BuyLevel(coach, wallet, [&] { ++successes; }), LevelPurchase::Bought);
    EXPECT_EQ(Balance(TavelCurrencyType::Crystals), 0);
    EXPECT_EQ(coach.CurrentLevel(), 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(levelUps.size(), 1U);

    // The wallet is empty by now, yet the answer is LastLevel and not TooFewCrystals, so a player
    // at the top is not told to gather more.
    coach.SetLevel(coach.MaxLevel());
    EXPECT_EQ(BuyLevel(coach, wallet, [&] { ++successes; }), LevelPurchase::LastLevel);
    EXPECT_EQ(successes, 1);
}

TEST_F(SecretRoomRulesTest, AJewelLengthensAFreeSessionButNotAPaidOne) {
    const DateTime start = Clock::Now();
    wallet.SetCurrency(TavelCurrencyType::Jewelry, 2);
    EXPECT_TRUE(teachers.TryStartBonus(Money, FreeActivationLength, true));
    EXPECT_EQ(StartPaidActivation(teachers, wallet, Money, true), PaidActivation::Started);
    // The paid time is added to the end of the free session and does not replace it. The next
    // attempt is refused as already paid and takes no jewel, which leaves one of the two.
    // MaxEnergy spends that one, so EnergyTimeLeft finds none.
    EXPECT_EQ(teachers.GetBonus(Money)->expirationDate, start + FreeActivationLength + PaidActivationLength);
    EXPECT_EQ(StartPaidActivation(teachers, wallet, Money, false), PaidActivation::AlreadyPaid);
    EXPECT_EQ(Balance(TavelCurrencyType::Jewelry), 1);

    EXPECT_EQ(StartPaidActivation(teachers, wallet, MaxEnergy, false), PaidActivation::Started);
    EXPECT_EQ(StartPaidActivation(teachers, wallet, EnergyTimeLeft, false), PaidActivation::NoJewelry);
    EXPECT_EQ(teachers.GetCurrentBonuses().size(), 2U);
}

TEST_F(SecretRoomRulesTest, TheFreeSessionComesBackADayAfterItsIconLands) {
    // With nothing stored yet the date is the earliest there is, so a new player can take the free
    // session at once. Recording one both stores and returns the next date.
    EXPECT_EQ(FreeActivationAvailableFrom(storage), DateTime::MinValue());
    const DateTime next = RecordFreeActivation(storage);
    EXPECT_EQ(next, Clock::Now() + 24h);
    EXPECT_EQ(FreeActivationAvailableFrom(storage), next);
}

TEST_F(SecretRoomRulesTest, TheDoorTakesAVisitsPriceOnlyWhenTheCoinsReachIt) {
    // The price is 1000 in each row, and the answer is the number of coins missing. With 999 coins
    // it is 1 and nothing is taken; with 1500 it is 0 and 500 stay.
    const struct {
        int money;
        int missing;
        int left;
    } cases[] = {{1000, 0, 0}, {1500, 0, 500}, {999, 1, 999}, {0, 1000, 0}};
    for (const auto& each : cases) {
        wallet.SetCurrency(TavelCurrencyType::Money, each.money);
        EXPECT_EQ(PayForVisit(wallet, storage, 1000), BigInteger(each.missing)) << each.money;
        EXPECT_EQ(Balance(TavelCurrencyType::Money), each.left) << each.money;
        EXPECT_EQ(IsVisitOwed(storage), each.missing == 0) << each.money;
        // Clears the visit that a paid row leaves owed. Without it the row with 1500 coins would
        // count as paid already and keep all of its coins.
        RecordVisitMade(storage);
    }
}

TEST_F(SecretRoomRulesTest, AVisitPaidForIsOwedUntilTheRoomOpensAndNotPaidForAgain) {
    wallet.SetCurrency(TavelCurrencyType::Money, 3000);
    EXPECT_EQ(PayForVisit(wallet, storage, 1000), BigInteger(0));
    // The answer 0 means that the player may go in, whether the coins were taken now or before.
    // Only the balance tells the two apart: 3000 falls to 2000 once, and to 1000 after the first
    // visit has been made.
    EXPECT_EQ(PayForVisit(wallet, storage, 1000), BigInteger(0));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 2000);
    EXPECT_TRUE(IsVisitOwed(storage));

    RecordVisitMade(storage);
    EXPECT_FALSE(IsVisitOwed(storage));
    EXPECT_EQ(PayForVisit(wallet, storage, 1000), BigInteger(0));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 1000);
}

TEST_F(SecretRoomRulesTest, TheRoomRemembersItsTeacherAndTheDossierCountsLevelsUntilItIsOpened) {
    // With no teacher stored, the room falls back to MaxEnergy.
    EXPECT_EQ(ActiveTeacher(storage), MaxEnergy);
    RememberActiveTeacher(storage, Money);
    EXPECT_EQ(ActiveTeacher(storage), Money);

    EXPECT_EQ(UnreadDossierLevels(storage), 0);
    AddUnreadDossierLevel(storage);
    AddUnreadDossierLevel(storage);
    EXPECT_EQ(UnreadDossierLevels(storage), 2);
    MarkDossierRead(storage);
    EXPECT_EQ(UnreadDossierLevels(storage), 0);
}

TEST_F(SecretRoomRulesTest, CrystalsGoToTheLastTeacherWhoseNextLevelTheyPay) {
    // Five crystals pay for nobody's next level, so the answer falls back to MaxEnergy and its
    // flag says that no purchase is possible.
    EXPECT_THAT(TeacherToSpendOn(teachers, 5), testing::FieldsAre(MaxEnergy, false));
    EXPECT_THAT(TeacherToSpendOn(teachers, 10), testing::FieldsAre(Money, true));
    // Money at its last level has nothing left to buy, and EnergyTimeLeft is moved one level on,
    // so the same ten crystals now go to MaxEnergy.
    teachers.GetBonus(Money)->SetLevel(teachers.GetBonus(Money)->MaxLevel());
    teachers.GetBonus(EnergyTimeLeft)->LevelUp();
    EXPECT_THAT(TeacherToSpendOn(teachers, 10), testing::FieldsAre(MaxEnergy, true));
}

TEST(SecretRoomRules, BuffsShowPercentWholeMinutesOrPoints) {
    EXPECT_EQ(BuffText(Money, 5, 1), "+5%");
    // The value is in seconds and the rest of a minute is dropped: 90 seconds show as 1.
    EXPECT_EQ(BuffText(EnergyTimeLeft, 90, 1), "-1");
    EXPECT_EQ(BuffText(MaxEnergy, 4, 2), "+4");
    // A teacher at level 0 shows no text, even with a value of 4 at hand.
    EXPECT_EQ(BuffText(MaxEnergy, 4, 0), "");
}

TEST(SecretRoomRules, TheDossierLocksUnreachedPhotosAndWrapsAround) {
    struct Case {
        int level, teacherLevel;
        std::optional<int> next, previous;
        bool locked;
    };
    constexpr int Max = 10;
    // A step forward may reach one photo beyond the teacher's level, which is shown locked. A step
    // back from photo 1 wraps to the teacher's level, 4 for a teacher at 4, but to photo 10 for a
    // teacher at 9, whose one locked photo is the last.
    const Case cases[] = {
        {0, 0, std::nullopt, std::nullopt, true},  // a new teacher: photo 0, no way to move
        {0, 3, 1, Max, true},
        {3, 3, 4, 2, false},  // the last photo reached leads on to the next, locked one
        {4, 3, 1, 3, true},   // a locked photo leads back to the first
        {10, 9, 1, 9, true},  // one level below the last, "next" walks on and wraps
        {1, 9, 2, Max, false},
        {1, 4, 2, 4, false},
        {Max, Max, 1, Max - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "photo " << c.level << " of a teacher at " << c.teacherLevel);
        EXPECT_EQ(DossierNextPhoto(c.level, c.teacherLevel, Max), c.next);
        EXPECT_EQ(DossierPreviousPhoto(c.level, c.teacherLevel, Max), c.previous);
        EXPECT_EQ(DossierPhotoAt(c.level, c.teacherLevel, Max).locked, c.locked);
    }
    EXPECT_EQ(DossierPhotoAt(0, 0, Max).index, 0);
    // Photos count from 1 and indices from 0, so photo 4 has index 3, while photo 0 shares index 0
    // with the first and does not go below it.
    EXPECT_EQ(DossierPhotoAt(4, 0, Max).index, 3);
    EXPECT_EQ(DossierFactTitle("Fact", 3), "Fact 03");
    // The zero is put before the number whatever its length, and is no padding to two digits.
    EXPECT_EQ(DossierFactTitle("Fact", 12), "Fact 012");
}

TEST(SecretRoomRules, ATeacherWearsTheLastLookOfHerLevel) {
    // The rows are out of order, so the lookup has to compare levels and not trust positions. For
    // level 3 the rows at 0 and 2 qualify and the higher wins. A level below the lowest row gives
    // null, which callers must expect.
    const std::vector<TeacherClothes> states{{4, 2, {"2"}}, {0, 0, {"0"}}, {2, 1, {"1"}}};
    EXPECT_EQ(ClothesForLevel(states, 3)->skins, std::vector<std::string>{"1"});
    EXPECT_EQ(ClothesForLevel(states, 9)->animationIndex, 2);
    EXPECT_EQ(ClothesForLevel({{1, 0, {"1"}}}, 0), nullptr);
}

TEST(ShippedTeachers, ThePrincipalTakesWholeMinutesAndNeverTheWholeWaitAndEveryCardTeacherCanBeReached) {
    // The VIP club's seventh level takes twenty minutes off each wait too.
    constexpr int VipTopDecrease = 20 * 60;
    const auto teachers = ShippedConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour);
    const auto energy = ShippedConfig<EnergyConfig>("EnergyConfig");
    const auto cards = ShippedConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour);
    for (const auto& teacher : teachers.bonusConfigs) {
        SCOPED_TRACE(teacher->aliasKey);
        if (teacher->BonusType() == EnergyTimeLeft) {
            for (const TeacherBonusLevelConfig& level : teacher->levels) {
                // The buff text drops odd seconds, so a reward that is no whole number of minutes
                // would give more than it shows.
                EXPECT_EQ(level.reward % 60, 0);
                // Both cuts together must leave some waiting: a reward of 600 seconds makes 1800
                // with the club's 1200, and the cooldown has to be longer than that.
                EXPECT_LT(level.reward + VipTopDecrease, energy.cooldownSeconds);
            }
        }
        for (const CardGameGirlConfig& row : cards.girlConfigs) {
            if (row.bonusType == teacher->BonusType()) {
                // Her card game opens once her level reaches the row's.
                EXPECT_GE(std::ssize(teacher->levels), row.unlockLevel);
            }
        }
    }
    // Fails on a fourth teacher as well as on a lost one, and keeps the loop above from passing
    // over an empty list.
    EXPECT_EQ(
        std::ranges::count_if(teachers.bonusConfigs, [](const auto& teacher) { return teacher->BonusType() != None; }),
        3);
}

TEST(ShippedTeachers, OnlyTheRoomHoldsTheCrystalShopButton) {
    std::vector<std::string> holders;
    // The path is relative, so the test must run from the folder that holds assets; a missing
    // folder throws. The search is in plain text and counts a file once, however often the name
    // occurs in it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/templates")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path());
        // The extra parentheses keep this from being read as the declaration of a function. The
        // buffer iterators keep the white space that reading with >> would skip.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.find("CrystalShopButton") != std::string::npos) {
            holders.push_back(entry.path().filename().string());
        }
    }
    EXPECT_THAT(holders, testing::ElementsAre("Room.xml"));
}

}  // namespace
}  // namespace hollyfen
