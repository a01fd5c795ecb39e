/*
 * Chooses the sprite a reel symbol shows, sharp or blurred. CurrentSprite first tries a random
 * pick, then asks AdditionalLook for an index into the additional lists, and falls back on the
 * base pair. The index follows the running events and feature switches on each call, so the same
 * cell can change its look between calls.
 */
#include "game/slot/ui/reels/ReelCell.h"

#include <algorithm>
#include <optional>

#include "core/math/Random.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/slot/SlotFeatures.h"

namespace hollyfen {
namespace {

constexpr int HackAttackLook = 0;
constexpr int MasqueradeLook = 1;
constexpr int SwitchedOffLook = 0;

// Masquerade wins over an active hack attack; with neither, Raid keeps its base look.
std::optional<int> RaidLook() {
    static const GameManagerReference<HackAttackManager> hackAttack;
    if (SlotFeatures::Current().masquerade) {
        return MasqueradeLook;
    }
    return hackAttack && hackAttack->IsTournamentActive() ? std::optional(HackAttackLook) : std::nullopt;
}

/// Nothing for the symbol's base look.
std::optional<int> AdditionalLook(SlotMachineItem type) {
    switch (type) {
        case SlotMachineItem::Raid:
            return RaidLook();
        case SlotMachineItem::Event:
            if (SlotFeatures::Current().slotEvent) {
                return GetManager<SlotEventsManager>().CurrentEventSpriteId();
            }
            return std::nullopt;
        case SlotMachineItem::Tournament:
            if (SlotFeatures::Current().tournament) {
                const TournamentItem* variant = GetManager<TournamentManager>().CurrentTournamentVariant();
                return variant != nullptr ? variant->idx : 0;
            }
            return std::nullopt;
        case SlotMachineItem::Halloween:
        case SlotMachineItem::TrueOrFalse:
            // The test runs the other way here: an allowed feature keeps the base look, and look 0
            // stands for a switched-off one.
            return SlotFeatures::Current().Allows(type) ? std::nullopt : std::optional(SwitchedOffLook);
        default:
            return std::nullopt;
    }
}

}  // namespace

void ReelCell::Describe(Fields& fields) {
    fields("type", type);
    fields("normalSprite", normalSprite);
    fields("blurSprite", blurSprite);
    fields("additionalNormalSprites", additionalNormalSprites);
    fields("additionalBlurredSprites", additionalBlurredSprites);
    fields("randomSprites", randomSprites);
}

Sprite ReelCell::CurrentSprite(bool blurred) const {
    // Event and Tournament skip the random pick, as their look has to match what is running.
    if (randomSprites && type != SlotMachineItem::Event && type != SlotMachineItem::Tournament) {
        return Random::Pick(blurred ? additionalBlurredSprites : additionalNormalSprites);
    }
    if (const auto look = AdditionalLook(type)) {
        return AdditionalSprite(*look, blurred);
    }
    return blurred ? blurSprite : normalSprite;
}

Sprite ReelCell::AdditionalSprite(int index, bool blurred) const {
    const auto& sprites = blurred ? additionalBlurredSprites : additionalNormalSprites;
    // Clamps to the list: with 3 sprites, -1 gives 0 and 5 gives 2. The list needs at least one
    // sprite, or size() - 1 wraps round.
    return sprites.at(std::min(static_cast<std::size_t>(std::max(index, 0)), sprites.size() - 1));
}

}  // namespace hollyfen
