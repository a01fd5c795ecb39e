/*
 * Checks that a fault in one rules file is reported by name and costs only the parts of
 * ServerRules that depend on it. The fixture copies six asset files into a temporary folder; a
 * test spoils a copy, loads the rules from there and compares the result, boiled down by Parts,
 * with what it expects. Each check takes the reported errors with TakeErrors, so that the next
 * load starts from an empty list.
 */
#include <map>

#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "localserver/LocalServer.h"
#include "support/core/CoreTest.h"
#include "support/core/WirePlayer.h"

namespace hollyfen {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

/// The server's share of the assets, copied, so that one file of it can be spoiled.
class RulesTest : public CoreTest {
public:
    RulesTest() {
        for (const char* name : {"server/settings.json", "server/rota.json", "configs/TournamentConfig.json",
                                 "configs/HackAttackConfig.json", "configs/HackAttackChestRewardsConfig.json",
                                 "configs/MessageConfig.json"}) {
            // `name` keeps its subfolder, so the copies lie under the temporary folder just as the
            // originals lie under `assets`. The source path is relative: the tests must run from
            // the folder that holds `assets`.
            Files::Write(assets / name, Files::Read(fs::path("assets") / name));
        }
    }

    /// The shipped file with one member replaced by `value`, a JSON text.
    void Spoil(const char* name, const char* field, const char* value) {
        // `value` must itself parse as JSON, so a string brings its own quotes. The file stays
        // well formed, and it is the content of one field that is wrong.
        Json document = Json::Parse(Files::Read(assets / name));
        document.Set(field, Json::Parse(value));
        Files::Write(assets / name, document.ToString());
    }

    // Must stay above `assets`, whose initializer uses it.
    const TemporaryFolder folder;
    const fs::path assets = folder / "assets";
};

/// What each part of the rules comes to, in a word.
std::map<std::string, std::string> Parts(const ServerRules& rules) {
    // With one short text for each part, whole rule sets compare as maps, and a fault that leaks
    // into another part shows as one more differing key. Rules without a welcome mail give an
    // empty text.
    return {
        {"settings", rules.settings.welcomeMail ? rules.settings.welcomeMail->subject : ""},
        {"rota", std::to_string(rules.rota.events.size() + rules.rota.weekdayEvents.size())},
        {"tournaments", std::to_string(rules.tournaments.size())},
        {"hackAttack", fmt::format("{} {}", rules.hackAttack.stealAmounts.size(), rules.hackAttack.maxStealPercent)},
        {"purchaseWorth", std::to_string(rules.hackAttack.purchaseWorth)},
        {"mail", rules.robberyMailType}};
}

TEST_F(RulesTest, AFaultyFileIsNamedWithItsFieldAndOnlyItsOwnPartStops) {
    // The baseline is loaded and not written out, so new numbers in the shipped files need no
    // change here.
    const auto shipped = Parts(ServerRules::Load(assets));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    const struct {
        const char* file;
        const char* field;
        const char* value;
        const char* error;
        // The parts that change and what they fall to; a part not named must equal the shipped
        // one. A fault in HackAttackConfig.json also takes purchaseWorth to 0, while one in the
        // chest rewards leaves hackAttack alone and puts purchaseWorth at 500.
        std::map<std::string, std::string> stopped;
    } faults[]{
        {"configs/HackAttackChestRewardsConfig.json",
         "bitcoinChances",
         R"("x")",
         "HackAttackChestRewardsConfig.json: expected an array, found \"x\" at $.bitcoinChances",
         {{"purchaseWorth", "500"}}},
        {"configs/MessageConfig.json", "types", "null", "MessageConfig.json: types is missing", {{"mail", ""}}},
        {"configs/HackAttackConfig.json",
         "maxStealPercent",
         "3",
         "HackAttackConfig.json: maxStealPercent is 3",
         {{"hackAttack", "0 0"}, {"purchaseWorth", "0"}}},
        {"configs/HackAttackConfig.json",
         "stealAmounts",
         R"([{"bet": 0, "min": 1, "max": 2}])",
         "HackAttackConfig.json: stealAmounts[0].bet is 0",
         {{"hackAttack", "0 0"}, {"purchaseWorth", "0"}}},
        {"configs/TournamentConfig.json",
         "items",
         R"([{"type": 5, "cutoff": {}}])",
         "TournamentConfig.json: expected a whole number, found {} at $.items[0].cutoff",
         {{"tournaments", "0"}}},
        {"server/rota.json",
         "events",
         R"([{"kinds": ["HackAttack"], "startHour": 500, "hours": 2}])",
         "rota.json: events[0]: every window must begin within the week",
         {{"rota", "0"}}},
        {"server/settings.json",
         "welcomeMail",
         R"({"days": "soon"})",
         "settings.json: expected a whole number, found \"soon\" at $.welcomeMail.days",
         {{"settings", ""}}},
    };
    for (const auto& fault : faults) {
        const std::string shippedText = Files::Read(assets / fault.file);
        Spoil(fault.file, fault.field, fault.value);

        auto expected = shipped;
        for (const auto& [part, value] : fault.stopped) {
            expected[part] = value;
        }
        EXPECT_EQ(Parts(ServerRules::Load(assets)), expected) << fault.file;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault.error))) << fault.file;
        // Without this the next round would load two faulty files, and ElementsAre would find two
        // errors where it wants one.
        Files::Write(assets / fault.file, shippedText);
    }
}

TEST_F(RulesTest, ARotaThatHoldsNothingIsToldAndRunsNoEvents) {
    for (const char* text : {"null", "", "  \n"}) {
        Files::Write(assets / "server/rota.json", text);
        EXPECT_EQ(Parts(ServerRules::Load(assets))["rota"], "0") << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rota.json: holds nothing; no events run"))) << text;
        // Called directly, LoadRota throws; Load reports the same fault and goes on with no
        // events.
        EXPECT_THROW(ServerRules::LoadRota(assets / "server/rota.json"), ParseError) << text;
    }
}

TEST_F(RulesTest, TheGameStillHasItsServerWhenAFileOfTheServersIsFaulty) {
    Spoil("configs/HackAttackChestRewardsConfig.json", "bitcoinChances", R"("x")");
    Files::Write(assets / "configs/MessageConfig.json", "{}");
    LocalServer server({.serverKey = WirePlayer::ServerKey, .rules = ServerRules::Load(assets)}, clock);
    WirePlayer ada(server, "ada's phone");

    // A token shows that the login worked despite both faults.
    EXPECT_FALSE(ada.token.empty());
    EXPECT_EQ(TakeErrors().size(), 2U);
}

}  // namespace
}  // namespace hollyfen
