/*
 * Owns the analytics back-ends and fans calls out to them. `Among` picks the held systems whose
 * names the caller lists, and the send and tutorial methods run over its result, while
 * `EndSessionEvent` goes to all held systems. The player's level takes another way, straight to
 * the product-analytics service.
 */
#include "game/server/analytics/AnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/records/EnumNames.h"
#include "game/server/analytics/AdjustAnalyticSystem.h"
#include "game/server/analytics/DevToDevAnalyticSystem.h"
#include "game/server/analytics/FirebaseAnalyticSystem.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace hollyfen {

AnalyticsManager::AnalyticsManager(std::vector<std::unique_ptr<AnalyticSystem>> systems) {
    for (auto& system : systems) {
        AddSystem(std::move(system));
    }
}

void AnalyticsManager::AddSystem(std::unique_ptr<AnalyticSystem> system) {
    // Comes before the system is stored: if it throws, the system is not added and is destroyed
    // with the parameter.
    system->Initialize();
    _analyticSystems.push_back(std::move(system));
}

void AnalyticsManager::RemoveSystem(const AnalyticSystem& system) {
    // Compares addresses, not names, so another system of the same name stays. The removed system
    // is destroyed here, which leaves the caller's reference invalid.
    std::erase_if(_analyticSystems, [&](const auto& held) { return held.get() == &system; });
}

void AnalyticsManager::AddBackEnds(int maxLocationIndex) {
    const DevicePlatform platform = Device::Current().platform;
    const BuildSettings& settings = BuildSettings::Current();
    AddSystem(std::make_unique<AdjustAnalyticSystem>(
        platform == DevicePlatform::IPhone ? settings.iosAttributionToken : settings.androidAttributionToken,
        settings.attributionEventTokens));
    // Every device but the iPhone reports into the Android application's account.
    AddSystem(
        std::make_unique<DevToDevAnalyticSystem>(settings.androidAnalyticsAppKey, settings.androidAnalyticsSecretKey));
    AddSystem(std::make_unique<FirebaseAnalyticSystem>());
    // Comes after the back-ends because `DevToDevAnalyticSystem` initialises the product-analytics
    // service that this call uses.
    SetCurrentLevel(maxLocationIndex);
}

void AnalyticsManager::SendCustomEvent(const std::string& eventName, const EventParams& params,
                                       const Systems& systems) const {
    // This text is only for the log, and shows the requested names even when no held system has
    // them.
    std::string names;
    for (const AnalyticSystemName name : systems) {
        names += EnumName(name) + " ; ";
    }
    Log::Info("[AnalyticsManager] BrodCastEvent {} in systems {}", eventName, names);
    for (AnalyticSystem* system : Among(systems)) {
        Log::Info("[AnalyticsManager] SendCustomEvent Send event into {}", EnumName(system->Name()));
        system->CustomEvent(eventName, params);
    }
}

void AnalyticsManager::SendPurchaseEvent(const Payment& payment, const Systems& systems) const {
    for (AnalyticSystem* system : Among(systems)) {
        system->PurchaseEvent(payment);
    }
}

void AnalyticsManager::EndSessionEvent() const {
    std::ranges::for_each(_analyticSystems, &AnalyticSystem::EndSessionEvent);
}

// Systems that do not override the tutorial methods inherit empty ones, so naming them here does
// nothing.
void AnalyticsManager::TutorialStartEvent(const Systems& systems) const {
    std::ranges::for_each(Among(systems), &AnalyticSystem::TutorialStartEvent);
}

void AnalyticsManager::TutorialStepEvent(int step, const Systems& systems) const {
    for (AnalyticSystem* system : Among(systems)) {
        system->TutorialStepEvent(step);
    }
}

void AnalyticsManager::TutorialEndEvent(const Systems& systems) const {
    std::ranges::for_each(Among(systems), &AnalyticSystem::TutorialEndEvent);
}

void AnalyticsManager::SetCurrentLevel(int level) {
    // Levels are reported from 1: index 0 goes out as level 1.
    IProductAnalytics::Current().SetCurrentLevel(level + 1);
}

// The result follows the order of adding, not that of `systems`. A name listed twice still gives
// one entry, and a name with no system behind it gives none. The pointers are borrowed and hold
// until their system is removed.
std::vector<AnalyticSystem*> AnalyticsManager::Among(const Systems& systems) const {
    std::vector<AnalyticSystem*> named;
    for (const auto& system : _analyticSystems) {
        if (std::ranges::count(systems, system->Name()) > 0) {
            named.push_back(system.get());
        }
    }
    return named;
}

}  // namespace hollyfen
