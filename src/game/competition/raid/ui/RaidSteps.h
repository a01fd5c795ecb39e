#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/competition/raid/ui/Shutters.h"

namespace hollyfen {

class Image;
class Label;
class RaidLocation;

// What the two raids do alike: the main screen's interface out of the way, the scene, the spots and the icons that pop
// in, the picks, and loot that flies to the counter.

/// Keeps the main screen's interface hidden while a raid shows: the last window to close brings it back, but the raid
/// goes on.
class MainUIHiding {
public:
    /// From the raid's creation on.
    void Follow(Owner& raid);
    /// In every late update.
    void KeepHiddenWhile(bool raidShows) const;

private:
    bool _mainUIShown = true;
};

/// The numbered raid scene, from the game's files or else from the downloaded content; none when neither has it.
Task<Prefab> LoadRaidScene(int number);

/// The spots pop in, then the icons of the picks left, from the last; then the spots can be picked.
Task<> AppearPicks(RaidLocation& location, std::span<const Ref<Image>> moveIcons);

/// The icons of the picks go, the shutters close over the raid, `whileClosed` hands the screen back behind them, and
/// they open on it.
void CloseRaid(std::span<const Ref<Image>> moveIcons, Shutters& shutters, Action whileClosed,
               Seconds closeTime = Shutters::CloseTime, Seconds openTime = Shutters::OpenTime);

/// A copy of `sample`, transparent, in `parent`, which shows the amount found.
Node& MakeLootFlyer(const Label& sample, Node& parent, std::string text);

struct LootCounter {
    /// The counter's frame, which takes the loot.
    Node& parent;
    Label& label;
    std::function<std::string(const BigInteger&)> format;
};

/// The amount shows, flies into the counter and is gone, and the counter counts from `before` to `after`.
Tween FlyLoot(const Component& owner, Node& flyer, const LootCounter& counter, BigInteger before, BigInteger after);

}  // namespace hollyfen
