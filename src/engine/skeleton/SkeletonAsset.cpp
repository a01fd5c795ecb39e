/*
 * Keeps one shared copy of each figure's data for each asset folder, and hands out handles to it.
 * `Find` looks first at what it has given out, then at what was adopted, and only then loads from
 * a file or a provider. An adopted asset moves to the found ones when it is first asked for, and
 * from then on `LetGo` no longer reaches it.
 */
#include "engine/skeleton/SkeletonAsset.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/skeleton/SkeletonReader.h"

namespace hollyfen {
namespace {

using AssetsByName = std::map<std::string, SkeletonAsset, std::less<>>;

struct Library {
    /// By asset folder, since a process (a test program) may use several.
    std::map<std::string, AssetsByName> found;
    /// The same, adopted and not yet found, so that they can be let go.
    std::map<std::string, AssetsByName> adopted;
    // By prefix, and shared by all asset folders.
    std::map<std::string, SkeletonAsset::Provider> providers;
};

// Made on first use, so that static initialisers elsewhere can already call `Provide`.
Library& TheLibrary() {
    static Library library;
    return library;
}

AssetsByName& Found() {
    return TheLibrary().found[Assets::Current().Root().native()];
}

AssetsByName& Adopted() {
    return TheLibrary().adopted[Assets::Current().Root().native()];
}

// A file wins over any provider. Providers are asked in the order of their prefixes until one
// gives data, so for "chests/wooden" the prefix "ch" comes before "chests/".
std::optional<SkeletonData> Load(std::string_view name) {
    std::optional<SkeletonData> data = ReadSkeletonFile(name);
    for (const auto& [prefix, provider] : TheLibrary().providers) {
        if (!data && name.starts_with(prefix)) {
            data = provider(name);
        }
    }
    return data;
}

/// Adds the attachments that an animation and those played inside it name, slot by slot.
void GatherNames(const Animation& animation, std::vector<const Animation*>& seen,
                 std::vector<std::vector<std::string>>& names) {
    // An animation may be layered in several others, and is gathered once. This also ends the
    // recursion if layers should lead back to an animation already visited.
    if (std::ranges::find(seen, &animation) != seen.end()) {
        return;
    }
    seen.push_back(&animation);
    for (const auto& [slot, keys] : animation.attachments) {
        for (const Keyframe<std::string>& key : keys) {
            // Keys for a slot that the figure lacks are passed over, and a name is listed once
            // however many keys use it.
            if (slot < names.size() && std::ranges::find(names[slot], key.value) == names[slot].end()) {
                names[slot].push_back(key.value);
            }
        }
    }
    for (const Animation::Layer& layer : animation.layers) {
        GatherNames(*layer.animation, seen, names);
    }
}

// The result has one list for each slot, in slot order, and each begins with the name shown at
// rest. `seen` is shared by all the loops, so a pose that animations play as a layer is not walked
// again.
std::vector<std::vector<std::string>> AttachmentNamesOf(const SkeletonData& data) {
    std::vector<std::vector<std::string>> names(data.slots.size());
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        names[slot].push_back(data.slots[slot].setup.attachment);
    }
    std::vector<const Animation*> seen;
    for (const auto* animations : {&data.animations, &data.poses}) {
        for (const auto& animation : *animations) {
            GatherNames(*animation, seen, names);
        }
    }
    for (const auto& animation : data.always) {
        GatherNames(*animation, seen, names);
    }
    return names;
}

}  // namespace

// `_names` is worked out from `_data`, and so relies on `_data` being declared first in the class.
SkeletonAsset::SkeletonAsset(SkeletonData data)
    : _data(std::make_shared<const SkeletonData>(std::move(data))),
      _names(std::make_shared<const std::vector<std::vector<std::string>>>(AttachmentNamesOf(*_data))) {}

std::span<const std::vector<std::string>> SkeletonAsset::AttachmentNames() const {
    return _names ? std::span(*_names) : std::span<const std::vector<std::string>>();
}

SkeletonAsset SkeletonAsset::Find(std::string_view name) {
    auto& found = Found();
    if (const auto known = found.find(name); known != found.end()) {
        return known->second;
    }
    if (const auto ready = Adopted().find(name); ready != Adopted().end()) {
        // Moves the map node itself, so the name is never in both maps and the data is not copied.
        return found.insert(Adopted().extract(ready)).position->second;
    }
    std::optional<SkeletonData> data = Load(name);
    // A miss is not remembered. The next call tries again, and can succeed once a provider has
    // been added.
    if (!data) {
        return {};
    }
    // The name asked for replaces whatever the reader or provider set, and must be written now,
    // before the data becomes const.
    data->name = name;
    return found.emplace(name, SkeletonAsset(std::move(*data))).first->second;
}

SkeletonAsset SkeletonAsset::Parse(std::string_view name) {
    SkeletonAsset asset = Find(name);
    if (!asset && !name.empty()) {
        throw ParseError(fmt::format("there is no skeleton \"{}\"", name));
    }
    return asset;
}

void SkeletonAsset::Provide(std::string prefix, Provider provider) {
    TheLibrary().providers.insert_or_assign(std::move(prefix), std::move(provider));
}

void SkeletonAsset::Adopt(std::string_view name, SkeletonAsset asset) {
    if (asset && !IsFound(name)) {
        Adopted().try_emplace(std::string(name), std::move(asset));
    }
}

void SkeletonAsset::LetGo(std::string_view name) {
    if (const auto ready = Adopted().find(name); ready != Adopted().end()) {
        Adopted().erase(ready);
    }
}

bool SkeletonAsset::IsFound(std::string_view name) {
    const auto& found = Found();
    const auto& adopted = Adopted();
    return found.find(name) != found.end() || adopted.find(name) != adopted.end();
}

// Every empty asset gives the same object, so comparing the addresses of two empty assets' data,
// as `SkeletonGraphic::Figure` does, finds no change. Its default skin lets `Skeleton` read the
// first skin unchecked.
const SkeletonData& SkeletonAsset::operator*() const {
    static const SkeletonData nothing;
    return _data ? *_data : nothing;
}

}  // namespace hollyfen
