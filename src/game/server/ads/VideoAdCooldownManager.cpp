/*
 * Answers questions about ad cooldowns by looking up the object for a kind in a list and passing
 * the call on to it. The list is filled at construction; the counting and saving belong to the
 * objects. A kind that is not in the list has no limit and no data.
 */
#include "game/server/ads/VideoAdCooldownManager.h"

#include <algorithm>
#include <utility>

#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// Returns a pointer into the vector, const when the vector is, so the const queries cannot change
// an object. With two objects of one kind, the first is used.
auto* FindCooldown(auto& cooldowns, VideoCooldownObjectType type) {
    const auto found = std::ranges::find(cooldowns, type, &VideoCooldownObject::Type);
    return found != cooldowns.end() ? &*found : nullptr;
}

}  // namespace

VideoAdCooldownManager::VideoAdCooldownManager(std::vector<VideoCooldownObject> cooldowns)
    : _cooldowns(std::move(cooldowns)) {}

bool VideoAdCooldownManager::IsOnCooldown(VideoCooldownObjectType type) const {
    const auto* cooldown = FindCooldown(_cooldowns, type);
    return cooldown != nullptr && cooldown->OnCooldown();
}

std::optional<DateTime> VideoAdCooldownManager::GetExpirationDate(VideoCooldownObjectType type) const {
    const auto* cooldown = FindCooldown(_cooldowns, type);
    return cooldown != nullptr ? std::optional(cooldown->ExpirationDate()) : std::nullopt;
}

// Nothing means that the kind has no object, unlike 0, which an object reports before its first
// watch or after a reset.
std::optional<int> VideoAdCooldownManager::GetWatches(VideoCooldownObjectType type) const {
    const auto* cooldown = FindCooldown(_cooldowns, type);
    return cooldown != nullptr ? std::optional(cooldown->CurrentWatches()) : std::nullopt;
}

void VideoAdCooldownManager::IncreaseWatches(VideoCooldownObjectType type) {
    if (auto* cooldown = FindCooldown(_cooldowns, type)) {
        cooldown->IncreaseWatches();
    }
}

void VideoAdCooldownManager::CooldownExpired(const VideoCooldownObject& cooldown) {
    Signals::Fire(VideoCooldownExpiredSignal{cooldown.Type()});
}

}  // namespace hollyfen
