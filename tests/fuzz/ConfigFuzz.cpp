#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Ambient.h"
#include "core/Log.h"
#include "core/math/Random.h"
#include "core/records/Json.h"
#include "game/collection/daily/DailyBonusConfig.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/locations/LocationsPurchasesConfig.h"
#include "game/locations/PricesProvider.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotFeatures.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinResultProvider.h"

// The first byte picks a configuration, and the rest is its JSON: whatever passes the configuration's check can be
// drawn from and divided by without a crash. Seed it with tests/fuzz/seeds/config.

namespace hollyfen {
namespace {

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

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void Energy(std::string_view text) {
    if (EnergyConfig config; Passes(text, config)) {
        Require(config.maxEnergy > 0 && config.tickEnergyAmount > 0);
        static_cast<void>(std::chrono::hours(1) / std::chrono::seconds(config.cooldownSeconds));
    }
}

void Spins(std::string_view text) {
    if (SpinResultWeights weights; Passes(text, weights)) {
        for (const bool features : {false, true}) {
            const SlotLine line = DrawSpin(weights, {features, features, features, features});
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

template <class T>
void CheckOnly(std::string_view text) {
    T config;
    static_cast<void>(Passes(text, config));
}

}  // namespace
}  // namespace hollyfen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    if (size == 0) {
        return 0;
    }
    static const bool quiet = [] {
        static Log::Capture capture([](LogLevel, std::string_view) {});
        return true;
    }();
    static_cast<void>(quiet);
    SeededRandom random(size);
    const Ambient<RandomSource>::Scope chance(random);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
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
        default:
            CheckOnly<LocationsPurchasesConfig>(text);
            break;
    }
    return 0;
}
