/*
 * Feeds hand-written JSON to ConfigManager and checks how each configuration type treats values
 * that the game cannot use. There are three treatments: the whole configuration is refused, a
 * single value is counted as 0, or a single entry is left out. Each of them logs an error with the
 * file name and the path of the field, and the tests compare both the result and that text.
 * TakeErrors hands over the errors logged since its last call, so each step must collect its own
 * before the next one starts. The last test runs the shipped configurations through the same
 * checks and expects no error at all.
 */
#include <functional>

#include "core/io/Files.h"
#include "game/collection/ChestConfig.h"
#include "game/collection/daily/DailyBonusConfig.h"
#include "game/common/CardGameConfig.h"
#include "game/common/CardGameRewardConfig.h"
#include "game/common/CollectionConfig.h"
#include "game/common/ISpinProvider.h"
#include "game/common/InappShopConfig.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/LocationsPurchasesConfig.h"
#include "game/competition/hackattack/HackAttackConfig.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/HalloweenEventConfig.h"
#include "game/events/SlotEventConfigs.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/framework/config/ConfigManager.h"
#include "game/locations/PricesProvider.h"
#include "game/locations/dialogs/DialogsRewardController.h"
#include "game/minigames/true_false/TrueFalseConfig.h"
#include "game/secretroom/TeacherBonusConfig.h"
#include "game/secretroom/teachersday/TaskConfig.h"
#include "game/secretroom/teachersday/TeacherDayChestConfig.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives each test its own ConfigManager, so a text set by one test is not seen by another. Read
// covers the types that need no class tags; the others call the manager directly.
class ConfigChecks : public RulesTest {
public:
    /// Whether the configuration was taken, after writing `text` as its file.
    template <class T>
    std::optional<T> Read(std::string_view name, std::string_view text) {
        configs.SetLocalConfig(name, text);
        return configs.TryGetConfig<T>(name);
    }

protected:
    // Built from the platform's data folder, which the base class has set up by the time this
    // member is initialised.
    ConfigManager configs{platform.dataFolder.Path()};
};

// One text that must be refused: the name it is stored under, the JSON, a reader for its type and
// a part of the error it must log.
struct Refusal {
    std::string_view name;
    std::string_view text;
    // Hides the configuration type, so that one table can hold rows for many types. The fixture is
    // passed in because the table is built from plain values, while Read works on the running
    // test's manager.
    std::function<bool(ConfigChecks&, std::string_view, std::string_view)> taken;
    std::string_view error;
};

// Makes the reader for one type. It captures nothing and keeps only whether a value came back,
// since a refused configuration has no content to look at.
template <class T>
auto Taken() {
    return [](ConfigChecks& test, std::string_view name, std::string_view text) {
        return test.Read<T>(name, text).has_value();
    };
}

TEST_F(ConfigChecks, AValueThatWouldCrashOrStallTheGameRefusesItsConfigurationByFileAndField) {
    // Most rows are broken in one place, with the other fields filled in so that the check under
    // test is the one that speaks. Some limits come from arithmetic: two weights of 2000000000 add
    // up to 4000000000, above the int maximum of 2147483647, and 300000000*({0}+1) gives
    // 2100000000 at 6 but 2400000000 at 7. Formulas are tried over a range of levels, so
    // 100/({0}-4) fails at 4 and 9-{0} reaches 0 at 9. Texts with a parenthesis right before a
    // quote need the R"j( delimiter, or the literal would end there.
    const std::vector<Refusal> refusals{
        {"EnergyConfig", R"({"maxEnergy": 40, "tickEnergyAmount": 5})", Taken<EnergyConfig>(),
         "EnergyConfig.json: cooldownSeconds is 0"},
        {"EnergyConfig", R"({"maxEnergy": -40, "cooldownSeconds": 60, "tickEnergyAmount": 5})", Taken<EnergyConfig>(),
         "EnergyConfig.json: maxEnergy is -40"},
        {"SpinWeights", "{}", Taken<SpinResultWeights>(), "SpinWeights.json: (tripleWeights, doubleWeight"},
        {"SpinWeights", R"({"doubleWeight": 2000000000, "randomWeight": 2000000000})", Taken<SpinResultWeights>(),
         "more than a draw can roll"},
        {"SlotRewards", "{}", Taken<SlotRewards>(), "SlotRewards.json: slotRewards is empty"},
        {"SlotRewards", R"({"slotRewards": [{"itemType": "Money", "formula": "10*"}]})", Taken<SlotRewards>(),
         "SlotRewards.json: slotRewards[0].formula \"10*\" cannot be evaluated"},
        {"SlotRewards", R"({"slotRewards": [{"itemType": "Money", "formula": "1", "multipliers": {"3": "{0}/0"}}]})",
         Taken<SlotRewards>(), "slotRewards[0].multipliers.3"},
        {"LocationPrices", "{}", Taken<LocationPricesConfig>(), "LocationPrices.json: initialPrices is empty"},
        {"Stages", "{}", Taken<LocationsPurchasesConfig>(), "Stages.json: locations is empty"},
        {"Stages", R"({"locations": [{"id": 0}]})", Taken<LocationsPurchasesConfig>(), "locations[0].girls is empty"},
        {"DailyBonus", "{}", Taken<DailyBonusConfig>(), "DailyBonus.json: resetInHours is 0"},
        {"BonusSpinWeights", R"({"doubleWeight": 0})", Taken<BonusSpinResultWeights>(),
         "BonusSpinWeights.json: (tripleWeights, doubleWeight, randomWeight"},
        {"RaidRewardConfig", R"j({"minRewardFormula": "1", "maxRewardFormula": "2", "chestRewardChanceFormula": "8",
            "emptyRewardChanceFormula": "100/({0}-4)", "diamondChestChance": "3", "goldChestChance": "20"})j",
         Taken<RaidRewardConfig>(),
         "RaidRewardConfig.json: emptyRewardChanceFormula \"100/({0}-4)\" cannot be evaluated at 4"},
        {"RaidRewardConfig", R"j({"minRewardFormula": "1", "maxRewardFormula": "300000000*({0}+1)",
            "chestRewardChanceFormula": "8", "emptyRewardChanceFormula": "17", "diamondChestChance": "3",
            "goldChestChance": "20"})j",
         Taken<RaidRewardConfig>(),
         "RaidRewardConfig.json: maxRewardFormula \"300000000*({0}+1)\" is beyond a whole number at 7"},
        {"HalloweenConfig", R"({"photoId": [1, 2, 3]})", Taken<HalloweenEventConfig>(),
         "HalloweenConfig.json: clothes is empty"},
        {"HalloweenConfig", R"({"clothes": [{"alias": "a"}, {"alias": "b"}], "girls": [{"clothes": [0]}],
            "photoId": [1, 2, 3], "chestDropChance": [100, 50]})",
         Taken<HalloweenEventConfig>(), "HalloweenConfig.json: clothes[1] is worn by none of the girls"},
        {"HalloweenConfig", R"({"clothes": [{"alias": "a"}], "girls": [{"clothes": [0, 5]}], "photoId": [1, 2, 3],
            "chestDropChance": [100]})",
         Taken<HalloweenEventConfig>(), "HalloweenConfig.json: girls[0].clothes[1] is 5"},
        {"HalloweenConfig", R"({"clothes": [{"alias": "a"}, {"alias": "b"}], "girls": [{"clothes": [0, 1]}],
            "photoId": [1, 2], "chestDropChance": [100]})",
         Taken<HalloweenEventConfig>(),
         "HalloweenConfig.json: chestDropChance has 1 entries, fewer than the 2 clothes"},
        {"HalloweenConfig", R"({"clothes": [{"alias": "a"}], "girls": [{"clothes": [0]}], "photoId": [1, 2],
            "chestDropChance": [100]})",
         Taken<HalloweenEventConfig>(), "HalloweenConfig.json: photoId has 2 entries"},
        {"SlotEventConfigs", R"({"rewardStages": [{"rewards": [{"eventPoints": "{0}*10", "rewardAmount": "5"},
            {"eventPoints": "{1}/0", "rewardAmount": "5"}]}]})",
         Taken<SlotEventConfigs>(), "SlotEventConfigs.json: rewardStages[0].rewards[1].eventPoints \"{1}/0\""},
        {"chestConfig", R"({"chestData": [{"id": 1, "rewards": [{"type": "Card", "amount": "two"}]}]})",
         Taken<ChestConfig>(), "chestConfig.json: chestData[0].rewards[0].amount \"two\" is not a number of cards"},
        {"collectionConfig", R"({"cardSets": [{"id": 1, "cards": [10], "dropWeight": 5}]})", Taken<CollectionConfig>(),
         "collectionConfig.json: cardSets[0].collectionRewards is empty"},
        {"collectionConfig", R"({"cardSets": [{"id": 1, "collectionRewards": [{"type": "Energy", "amount": "x"}]}]})",
         Taken<CollectionConfig>(),
         "collectionConfig.json: cardSets[0].collectionRewards[0].amount \"x\" is not a number"},
        {"HackAttackConfig", R"({"inAppAmountFormula": "500/0"})", Taken<HackAttackConfig>(),
         "HackAttackConfig.json: inAppAmountFormula \"500/0\" cannot be evaluated"},
        {"DialogsRewards", "{}", Taken<DialogsRewardConfig>(),
         "DialogsRewards.json: targetFormula \"\" cannot be evaluated at level 0"},
        {"DialogsRewards", R"j({"targetFormula": "9-{0}", "rewardFormula": "ceiling(10)"})j",
         Taken<DialogsRewardConfig>(), "DialogsRewards.json: targetFormula \"9-{0}\" comes to 0 at level 9, below 1"},
        {"TrueFalseConfig", R"({"girlsConfigs": {"2": {}, "3": {}}})", Taken<TrueFalseConfig>(),
         "TrueFalseConfig.json: girlsConfigs has no host of id 1"},
        {"TrueFalseConfig", R"({"girlsConfigs": {"1": {"answers": [0], "rewardSteps": [{}]}, "2": {}, "3": {}}})",
         Taken<TrueFalseConfig>(), "TrueFalseConfig.json: girlsConfigs.1.answers has 1 answers, fewer than the 30"},
        {"LocationsGirls", "{}", Taken<LocationsGirlsConfig>(), "LocationsGirls.json: locations is empty"},
        {"LocationsGirls", R"({"locations": [{"girls": [{"id": 1}]}, {}]})", Taken<LocationsGirlsConfig>(),
         "LocationsGirls.json: locations[1].girls is empty"},
        {"chestConfig", "{}", Taken<ChestConfig>(), "chestConfig.json: chestData is empty"},
        {"chestConfig", R"({"chestData": [{"id": 1}, {"id": 3}]})", Taken<ChestConfig>(),
         "chestConfig.json: chestData has no chest of id 2"},
        {"InappShopConfig", R"({"moneyFormula": "{0}*"})", Taken<InappShopConfig>(),
         "InappShopConfig.json: moneyFormula \"{0}*\" cannot be evaluated"},
    };
    // Rows with the same name replace each other's text in the one manager, so each row is judged
    // by its own text. EXPECT rather than ASSERT lets the remaining rows run after a failure, and
    // the printed text tells which row it was.
    for (const Refusal& refusal : refusals) {
        EXPECT_FALSE(refusal.taken(*this, refusal.name, refusal.text)) << refusal.text;
        const auto errors = TakeErrors();
        // Contains allows further errors from the same text, as an empty object may break several
        // checks. It also fails on an empty list, which the Each below would accept.
        EXPECT_THAT(errors, Contains(HasSubstr(refusal.error))) << refusal.text;
        // This ending marks a refusal. Errors about a value counted as 0 or an entry left out must
        // not turn up here.
        EXPECT_THAT(errors, Each(HasSubstr("the configuration is not used"))) << refusal.text;
    }
}

TEST_F(ConfigChecks, AQuizWithNoHostsIsTheQuizSwitchedOff) {
    // An empty map is accepted without an error, while the table above refuses maps that hold some
    // hosts but lack host 1 or its answers. The host checks therefore apply only once there is at
    // least one host.
    const auto quiz = Read<TrueFalseConfig>("TrueFalseConfig", R"({"girlsConfigs": {}})");
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(quiz->girlsConfigs.empty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ConfigChecks, ANegativeWeightOrValueCountsAsNothingAndIsNamed) {
    // The doubleWeight of 10 keeps the configuration usable: after -5 becomes 0 there is still
    // something to draw. With no weight left at all it would be refused, like the empty
    // SpinWeights object in the table above.
    const auto weights = Read<SpinResultWeights>(
        "SpinWeights", R"({"tripleWeights": [{"item": "Money", "weight": -5}], "doubleWeight": 10})");
    ASSERT_TRUE(weights);
    EXPECT_EQ(weights->tripleWeights.at(0).weight, 0);
    // ElementsAre fixes the number and order of the errors, so this also shows that the valid
    // doubleWeight is not reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SpinWeights.json: tripleWeights[0].weight is -5")));

    // resetInHours has to be set, because 0 there refuses the whole file. The two negative values
    // are on different levels, one at the top and one inside a list, and the error path shows the
    // index of the second.
    const auto bonus = Read<DailyBonusConfig>("DailyBonus", R"({"resetInHours": 24, "formula": "{0}*{3}",
        "normalCoefficient": -1, "rewards": [{"baseValue": 5, "probability": -30}]})");
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->normalCoefficient, 0);
    EXPECT_EQ(bonus->rewards.at(0).probability, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DailyBonus.json: normalCoefficient is -1"),
                                          HasSubstr("DailyBonus.json: rewards[0].probability is -30")));
}

TEST_F(ConfigChecks, AChestOrEventValueThatWouldTakeFromThePlayerCountsAsNothing) {
    // In CoinsChances the key is the amount and the value its chance, so either can be negative.
    // For "20": -5 the chance becomes 0; for "-40": 10 the amount is at fault, and it is again the
    // chance that becomes 0, so the amount cannot be drawn. The variable is not const because the
    // lookups below use operator[].
    auto teachers = Read<TeacherDayChestConfig>(
        "TeacherDayChestConfig", R"({"minMoney": 100, "maxMoney": -500, "CoinsChances": {"20": -5, "-40": 10}})");
    ASSERT_TRUE(teachers);
    EXPECT_EQ(teachers->maxMoney, 0);
    EXPECT_EQ(teachers->coinsChances[20], 0);
    EXPECT_EQ(teachers->coinsChances[-40], 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TeacherDayChestConfig.json: maxMoney is -500"),
                                          HasSubstr("TeacherDayChestConfig.json: CoinsChances.20 is -5"),
                                          HasSubstr("TeacherDayChestConfig.json: CoinsChances.-40 is an amount")));

    // Both formulas are valid on purpose: one that cannot be evaluated would refuse the file, as
    // the "{1}/0" row does, and the chance would never be seen.
    const auto events = Read<SlotEventConfigs>("SlotEventConfigs", R"({"rewardStages": [{"rewards": [
        {"eventPoints": "10", "rewardAmount": "5", "chance": -7}]}]})");
    ASSERT_TRUE(events);
    EXPECT_EQ(events->rewardStages.at(0).rewards.at(0).chance, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SlotEventConfigs.json: rewardStages[0].rewards[0].chance is -7")));

    // Here the amount is a field and not a key, so the amount itself becomes 0 and its entry stays
    // in the list at index 0.
    const auto hack = Read<HackAttackChestRewardsConfig>(
        "HackAttackChestRewardsConfig", R"({"minEnergy": -3, "bitcoinChances": [{"amount": -50, "chance": 10}]})");
    ASSERT_TRUE(hack);
    EXPECT_EQ(hack->minEnergy, 0);
    EXPECT_EQ(hack->bitcoinChances.at(0).amount, 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("HackAttackChestRewardsConfig.json: minEnergy is -3"),
                            HasSubstr("HackAttackChestRewardsConfig.json: bitcoinChances[0].amount is -50")));
}

TEST_F(ConfigChecks, APackThatWouldBringNothingOrTakeIsNotSoldAndIsNamed) {
    // Each list mixes packs that must go with packs that must stay, except the chests, whose only
    // entry goes. "lots" is no number and comes to 0, so it is left out like the energy pack with
    // "0". The chest price is tried with 1 in place of {0}, which gives the -40000 in the error.
    const auto shop = Read<InappShopConfig>("InappShopConfig", R"({"moneyFormula": "{0}*{2}",
        "currencyItems": [{"productId": "coins1", "amount": "-1"}, {"productId": "coins2", "amount": "825000"},
                          {"productId": "coins3", "amount": "lots"}],
        "energyItems": [{"productId": "energy1", "amountFormula": "0"}, {"productId": "energy2", "amountFormula": "60"}],
        "chests": [{"chestId": 1, "priceFormula": "-40000*{0}"}], "freeMoneyAmount": "-5"})");
    ASSERT_TRUE(shop);
    // ASSERT stops the test on a wrong size, as the next line indexes the list and would read past
    // its end if it were empty.
    ASSERT_EQ(shop->currencyItems.size(), 1U);
    EXPECT_EQ(shop->currencyItems[0].productId, "coins2");
    ASSERT_EQ(shop->energyItems.size(), 1U);
    EXPECT_EQ(shop->energyItems[0].productId, "energy2");
    EXPECT_THAT(shop->chests, IsEmpty());
    // A negative free amount does not remove anything; it is paid as 0, and the error below names
    // it.
    EXPECT_EQ(GetShopFreeMoney(*shop, 3), BigInteger(0));
    // The indexes are those of the file and not of the shortened list: "coins3" is reported as
    // currencyItems[2], although only one item is left.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("InappShopConfig.json: currencyItems[0].amount comes to -1, and must be above 0; "
                                      "it is not sold"),
                            HasSubstr("InappShopConfig.json: currencyItems[2].amount comes to 0"),
                            HasSubstr("InappShopConfig.json: energyItems[0].amountFormula comes to 0"),
                            HasSubstr("InappShopConfig.json: chests[0].priceFormula comes to -40000"),
                            HasSubstr("InappShopConfig.json: freeMoneyAmount \"-5\" is below 0")));
}

TEST_F(ConfigChecks, ATaskThatWouldBeDoneAtOnceOrHasNoRewardIsNotSetAndIsNamed) {
    // A task's difficulty is an index into rewards, which has entries 0 and 1 here.
    // WheelAnyMoneyTask with 0 gets 5 and stays; CollectBucksTask with 2 has no reward and goes.
    // The null task reads as one with maxAmount 0, which would be complete from the start, so it
    // goes as well.
    const auto tasks = Read<TaskConfig>("TaskConfig", R"({"rewards": [5, -10], "tasks": {
        "SpinSlotMachineTask": null, "WheelAnyMoneyTask": {"maxAmount": 15, "difficulty": 0},
        "CollectBucksTask": {"maxAmount": 3, "difficulty": 2}}})");
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->tasks.size(), 1U);
    EXPECT_TRUE(tasks->tasks.contains("WheelAnyMoneyTask"));
    // The -10 becomes 0 but keeps its place. Removing it would shift later rewards, and
    // difficulties would then point at the wrong ones.
    EXPECT_EQ(tasks->rewards, (std::vector<int>{5, 0}));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("TaskConfig.json: rewards[1] is -10"),
                    HasSubstr("TaskConfig.json: tasks.SpinSlotMachineTask.maxAmount is 0, and must be above 0; "
                              "the task is not set"),
                    HasSubstr("TaskConfig.json: tasks.CollectBucksTask.difficulty is 2, and rewards has none")));
}

TEST_F(ConfigChecks, ANegativeCardChanceOrTeacherBonusIsNamedByItsLevel) {
    // The rows name their class in $type, so the file must be read with ClassTags::Honour. Read
    // has no argument for that, hence the separate calls to set the text and to get the
    // configuration.
    configs.SetLocalConfig("CardGameConfig", R"({"levels": [{"levelRewards": [
        {"$type": "CardGame.CardGameMoneyRewardConfig, Hollyfen", "chance": 5, "amount": 10},
        {"$type": "CardGame.CardGameLoseRewardConfig, Hollyfen", "chance": -20}]}]})");
    const auto config = configs.TryGetConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour);
    ASSERT_TRUE(config);
    // The losing card stays at index 1 with chance 0, so the row is kept and just cannot add to
    // the draw.
    EXPECT_EQ(config->levels.at(0).levelRewards.at(1)->chance, 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("CardGameConfig.json: levels[0].levelRewards[1].chance is -20, below 0")));

    configs.SetLocalConfig("TeacherBonusConfig", R"({"bonusConfigs": [{"$type": "TeacherBonusSpinConfig",
        "levels": [{"upgradePrice": 10, "reward": 2}, {"upgradePrice": 20, "reward": -50}]}]})");
    // Only the reward of the second level is negative. The first level and both prices are valid
    // and cause no error.
    const auto teachers = configs.TryGetConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour);
    ASSERT_TRUE(teachers);
    EXPECT_EQ(teachers->bonusConfigs.at(0)->levels.at(1).reward, 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("TeacherBonusConfig.json: bonusConfigs[0].levels[1].reward is -50")));

    // A teacher without her bonus would be followed into nothing: the configuration is refused, by her row.
    configs.SetLocalConfig("TeacherBonusConfig", R"({"bonusConfigs": [null]})");
    // The same name was read with success a few lines above, so this also shows that a new text is
    // judged afresh and not answered with the earlier configuration.
    EXPECT_FALSE(configs.TryGetConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TeacherBonusConfig.json: bonusConfigs[0] is null")));
}

TEST_F(ConfigChecks, EveryShippedConfigurationPassesItsChecks) {
    // No text is set in this test, so the configurations have to come from Init. It is
    // asynchronous, and reading before it has finished could find nothing.
    Await(configs.Init());
    EXPECT_TRUE(configs.TryGetConfig<EnergyConfig>("EnergyConfig"));
    EXPECT_TRUE(configs.TryGetConfig<SpinResultWeights>("SpinWeights"));
    EXPECT_TRUE(configs.TryGetConfig<SlotRewards>("SlotRewards"));
    EXPECT_TRUE(configs.TryGetConfig<LocationPricesConfig>("LocationPrices"));
    EXPECT_TRUE(configs.TryGetConfig<LocationsPurchasesConfig>("Stages"));
    EXPECT_TRUE(configs.TryGetConfig<DailyBonusConfig>("DailyBonus"));
    EXPECT_TRUE(configs.TryGetConfig<BonusSpinResultWeights>("BonusSpinWeights"));
    // These two need the class tags here as well, for the same $type rows.
    EXPECT_TRUE(configs.TryGetConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour));
    EXPECT_TRUE(configs.TryGetConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour));
    EXPECT_TRUE(configs.TryGetConfig<RaidRewardConfig>("RaidRewardConfig"));
    EXPECT_TRUE(configs.TryGetConfig<SlotEventConfigs>("SlotEventConfigs"));
    EXPECT_TRUE(configs.TryGetConfig<ChestConfig>("chestConfig"));
    EXPECT_TRUE(configs.TryGetConfig<CollectionConfig>("collectionConfig"));
    EXPECT_TRUE(configs.TryGetConfig<HalloweenEventConfig>("HalloweenConfig"));
    EXPECT_TRUE(configs.TryGetConfig<HackAttackConfig>("HackAttackConfig"));
    EXPECT_TRUE(configs.TryGetConfig<HackAttackChestRewardsConfig>("HackAttackChestRewardsConfig"));
    EXPECT_TRUE(configs.TryGetConfig<TeacherDayChestConfig>(TeacherDayChestConfig::ConfigName));
    // A shop is taken even when some of its packs are left out, so having a value is not enough
    // and the packs are counted too. The 6 must be changed together with the shipped file. If the
    // shop were refused, value() would throw and fail the test.
    EXPECT_EQ(configs.TryGetConfig<InappShopConfig>("InappShopConfig").value().currencyItems.size(), 6U);
    // Tasks can be left out in the same way. The count is compared with the raw JSON file, so
    // adding a task there needs no change here.
    EXPECT_EQ(configs.TryGetConfig<TaskConfig>("TaskConfig").value().tasks.size(),
              Json::Parse(Files::Read("assets/configs/TaskConfig.json"))["tasks"].Members().size());
    EXPECT_TRUE(configs.TryGetConfig<DialogsRewardConfig>("DialogsRewards"));
    EXPECT_TRUE(configs.TryGetConfig<TrueFalseConfig>("TrueFalseConfig"));
    EXPECT_TRUE(configs.TryGetConfig<LocationsGirlsConfig>("LocationsGirls"));
    // Catches what the checks above let through: a value counted as 0 still leaves a configuration
    // that is taken, and shows only as an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace hollyfen
