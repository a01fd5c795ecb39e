/*
 * Feeds fuzzed JSON to the game's configurations and then uses what was accepted as the game
 * would. The entry point silences the log, sets up a repeatable random source and hands the text
 * to one routine, which parses and checks it through Passes. A refusal ends the run quietly; past
 * that point a failed Require or an exception that escapes ends the process, which is how the
 * fuzzer learns that a check let something through.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Ambient.h"
#include "core/Log.h"
#include "core/math/Random.h"
#include "core/records/Json.h"
#include "game/collection/daily/DailyBonusConfig.h"
#include "game/common/LocationsPurchasesConfig.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/HalloweenEventConfig.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/locations/PricesProvider.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotFeatures.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinResultProvider.h"

// The first byte picks a configuration, and the rest is its JSON: whatever passes the configuration's check can be
// drawn from and divided by without a crash. Seed it with tests/fuzz/seeds/config.

namespace hollyfen {
namespace {

// Gives true if the text parses and its check refuses nothing. Just the parsing is inside the try,
// so an exception from Check itself counts as a crash. After false, config may be untouched or
// hold refused values, so callers use it only after true.
template <class T>
bool Passes(std::string_view text, T& config) {
    try {
        config = FromJson<T>(text);
    } catch (const Error&) {
        return false;
    }
    ConfigCheck check("fuzzed.json");
    config.Check(check);
    return !check.Refused();
}

// Aborts rather than asserts, as assert vanishes when NDEBUG is defined.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void Energy(std::string_view text) {
    if (EnergyConfig config; Passes(text, config)) {
        Require(config.maxEnergy > 0 && config.tickEnergyAmount > 0);
        // An integer division of 3600 seconds by the cooldown, so a cooldown of zero must have
        // been refused.
        static_cast<void>(std::chrono::hours(1) / std::chrono::seconds(config.cooldownSeconds));
    }
}

void Spins(std::string_view text) {
    if (SpinResultWeights weights; Passes(text, weights)) {
        // The weights must still give a full line with symbols switched off: first five of them,
        // then the key and the raid alone.
        for (const bool features : {false, true}) {
            const SlotLine line = DrawSpin(
                weights, features ? SlotFeatures{.off = {SlotMachineItem::Key, SlotMachineItem::Raid}}
                                  : SlotFeatures{.off = {SlotMachineItem::Key, SlotMachineItem::Event,
                                                         SlotMachineItem::Tournament, SlotMachineItem::Halloween,
                                                         SlotMachineItem::TrueOrFalse}});
            Require(line.size() == 3);
        }
    }
}

void DailyWheel(std::string_view text) {
    if (DailyBonusConfig config; Passes(text, config)) {
        Require(!config.rewards.empty() && config.resetInHours > 0);
        static_cast<void>(PickWeighted(config.rewards, &DailyBonusConfig::RewardConfig::probability, RollPercent()));
    }
}

/// A raid works its formulas out at every location level.
void Raid(std::string_view text) {
    if (RaidRewardConfig config; Passes(text, config)) {
        // A formula may work at one level and fail at another: one that divides by the level meets
        // zero only at level 0. Nothing is caught here, so an error at any of the fourteen levels
        // ends the run.
        for (int level = 0; level <= 13; ++level) {
            static_cast<void>(ParseExpression(config.minRewardFormula, level).ToInt32());
            static_cast<void>(ParseExpression(config.maxRewardFormula, level).ToInt32());
            for (const std::string* formula : {&config.chestRewardChanceFormula, &config.emptyRewardChanceFormula,
                                               &config.diamondChestChance, &config.goldChestChance}) {
                static_cast<void>(ParseExpression(*formula, level));
            }
        }
    }
}

/// The masquerade reads a chest chance by the pieces collected, a photo by its girl and a piece by its id, and
/// awards only pieces that a girl wears.
void Masquerade(std::string_view text) {
    if (HalloweenEventConfig config; Passes(text, config)) {
        Require(!config.clothes.empty() && config.chestDropChance.size() >= config.clothes.size());
        // Asked for however few girls there are; at() throws if the entry is missing.
        static_cast<void>(config.photoId.at(2));
        std::vector<bool> worn(config.clothes.size());
        for (std::size_t girl = 0; girl < config.girls.size(); ++girl) {
            static_cast<void>(config.photoId.at(girl));
            for (const int piece : config.girls[girl].clothes) {
                // A negative id turns into a huge index in the cast, so at() throws for it just as
                // for one past the end.
                worn.at(static_cast<std::size_t>(piece)) = true;
            }
        }
        // With three clothes and girls wearing 0 and 1, piece 2 stays false and the run aborts.
        Require(std::ranges::all_of(worn, [](bool piece) { return piece; }));
    }
}

// For configurations that are parsed and checked but not used further; the verdict is dropped,
// since just a crash matters.
template <class T>
void CheckOnly(std::string_view text) {
    T config;
    static_cast<void>(Passes(text, config));
}

}  // namespace
}  // namespace hollyfen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap round.
    if (size == 0) {
        return 0;
    }
    // Runs once per process. The capture is static too, so it outlives the lambda and keeps the
    // log quiet for later inputs.
    static const bool quiet = [] {
        static Log::Capture capture([](LogLevel, std::string_view) {});
        return true;
    }();
    static_cast<void>(quiet);
    // Seeded from the input's length, so the same input draws the same numbers when it is
    // replayed.
    SeededRandom random(size);
    const Ambient<RandomSource>::Scope chance(random);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The digits '0' to '7' are bytes 48 to 55 and so pick cases 0 to 7 in order, the last being
    // the default.
    switch (data[0] % 8) {
        case 0:
            Energy(text);
            break;
        case 1:
            Spins(text);
            break;
        case 2:
            DailyWheel(text);
            break;
        case 3:
            CheckOnly<SlotRewards>(text);
            break;
        case 4:
            CheckOnly<LocationPricesConfig>(text);
            break;
        case 5:
            CheckOnly<LocationsPurchasesConfig>(text);
            break;
        case 6:
            Raid(text);
            break;
        default:
            Masquerade(text);
            break;
    }
    return 0;
}
