/*
 * Holds the steps of a raid as free functions over the nodes they are given, with MainUIHiding as
 * the one piece that keeps state. The steps that wait use their references after they suspend, so
 * the caller keeps the location, icons, shutters and labels alive until they end.
 */
#include "game/competition/raid/ui/RaidSteps.h"

#include <ranges>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/competition/raid/ui/RaidLocation.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr std::string_view RaidLocationsPath = "Prefabs/Locations/RaidLocation_{}";
constexpr Seconds PauseBeforeShutters = 0.5s;
constexpr Seconds ShuttersClosedTime = 0.35s;

/// On the shutters, which outlive the raid's view.
Task<> ShutterRoutine(Shutters& shutters, Action whileClosed, Seconds closeTime, Seconds openTime) {
    // With the default times the shutters start at 0.5 s, are shut at 1.0 s, call `whileClosed` at
    // 1.35 s and are open again at 1.75 s.
    co_await Delay(PauseBeforeShutters);
    co_await shutters.Blink(ShuttersClosedTime, std::move(whileClosed), closeTime, openTime);
}

}  // namespace

void MainUIHiding::Follow(Owner& raid) {
    // The handler keeps `this`, so this object has to live as long as the subscription made for
    // `raid`.
    Signals::Subscribe<HideMainUISignal>(raid,
                                         [this](const HideMainUISignal& signal) { _mainUIShown = !signal.value; });
}

void MainUIHiding::KeepHiddenWhile(bool raidShows) const {
    // The signal fired here also reaches the handler in Follow, which clears the flag, so it is
    // not repeated every frame.
    if (_mainUIShown && raidShows) {
        Signals::Fire(HideMainUISignal{true});
    }
}

Task<Prefab> LoadRaidScene(int number) {
    // Number 2 gives "Prefabs/Locations/RaidLocation_2", and the fallback below wraps the same
    // path in its folder and extension.
    const std::string path = fmt::format(RaidLocationsPath, number);
    if (const Prefab packaged = co_await ResourceLoadTask<Prefab>::LoadAsync(path)) {
        co_return packaged;
    }
    co_return co_await ResourceStorage::PreloadByNameOrLabelAsync<Prefab>("Assets/Data/" + path + ".prefab");
}

Task<> AppearPicks(RaidLocation& location, std::span<const Ref<Image>> moveIcons) {
    co_await location.ShowIcons();
    for (const auto& icon : moveIcons | std::views::reverse) {
        // The pop is not awaited: the next icon starts 0.2 s later while this one still grows, and
        // three icons take 0.6 s in all.
        PopScale(*icon, PopPeak, 0.4s, 0.2s);
        co_await Delay(RaidLocation::IconInterval);
    }
    location.SetPicksEnabled(true);
}

void CloseRaid(std::span<const Ref<Image>> moveIcons, Shutters& shutters, Action whileClosed, Seconds closeTime,
               Seconds openTime) {
    for (const auto& icon : moveIcons) {
        icon->GetNode().SetScale(0.0F);
    }
    // Not awaited, so CloseRaid returns before the shutters move.
    ShutterRoutine(shutters, std::move(whileClosed), closeTime, openTime);
}

Node& MakeLootFlyer(const Label& sample, Node& parent, std::string text) {
    Label& label = Clone(sample, parent);
    label.SetText(std::move(text));
    label.GetNode().SetAlpha(0.0F);
    label.SetActive(true);
    return label.GetNode();
}

Tween FlyLoot(const Component& owner, Node& flyer, const LootCounter& counter, BigInteger before, BigInteger after) {
    Label& label = counter.label;
    // The format is copied but the label is held by reference, so the LootCounter may be a
    // temporary while its label may not.
    const auto show = [&label, format = counter.format](const BigInteger& total) { label.SetText(format(total)); };
    return Sequence(owner)
        .Append(Tween::Fade(flyer, 1.0F, FadeTime))
        .AppendInterval(0.3s)
        .Append(FlyAlong(flyer, counter.parent.WorldPosition(), {.duration = 0.3s}).SetEase(Ease::InQuad))
        .Join(Tween::Scale(flyer, 0.4F, 0.5s))
        .AppendCallback([&flyer] { flyer.Destroy(); })
        .Append(PopScale(counter.parent, 1.33F, 0.2s, 0.2s, 1.0F, 0.45s - 0.2s))
        .Join(CountUp(owner, std::move(before), std::move(after), 0.45s, show));
}

}  // namespace hollyfen
