#include "game/cast/CastSkeletons.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/cast/Wardrobe.h"

namespace hollyfen {
namespace {

constexpr std::array<std::string_view, 3> Uses{"location", "dialog", "dice"};
constexpr std::string_view MaskPieces = "mask first";
constexpr float LongestLoopLead = 8.0F;

void FillPose(SkeletonData& data, const std::string& pose, const std::string& source) {
    const auto blank = data.FindAnimation(pose);
    const auto filling = data.FindAnimation(source);
    if (!blank || !filling || blank == filling) {
        throw ParseError(fmt::format(R"(the rig cannot take "{}" for "{}")", source, pose));
    }
    blank->layers = {{filling, {{0.0F, 1.0F}}}};
}

void Shape(SkeletonData& data, const CastBook::Figure& figure) {
    FillPose(data, "build", figure.build);
    for (int number = 1; const std::string& stance : figure.stances) {
        FillPose(data, fmt::format("stance{}", number++), stance);
    }
    if (figure.mirrored) {
        data.bones.front().setup.scale.x = -1.0F;
    }
    // Neighbours have ids that follow each other, and a golden-ratio step keeps those far apart.
    const float turns = static_cast<float>(TryParseInt(figure.id).value_or(0)) * std::numbers::phi_v<float>;
    data.loopLead = (turns - std::floor(turns)) * LongestLoopLead;
}

Skin& SkinNamed(SkeletonData& data, const std::string& name) {
    const auto found = std::ranges::find(data.skins, name, &Skin::Name);
    return found != data.skins.end() ? *found : data.skins.emplace_back(name);
}

/// Every skin of a part first takes off whatever another outfit could have put there, so skins combine in any order.
/// The default skin is her everyday outfit, so no combination leaves her without one of its parts.
void Dress(SkeletonData& data, const CastBook::Figure& figure) {
    const std::vector<const CastBook::Outfit*> outfits = CastBook::Current().OutfitsOf(figure);
    for (std::size_t part = 0; part < CastBook::Outfit::PartNames.size(); ++part) {
        const auto worn = [&](const CastBook::Outfit& outfit) {
            return SkinFromPieces(data, figure, outfit.parts[part]);
        };
        Skin takenOff("none");
        for (const CastBook::Outfit* outfit : outfits) {
            takenOff.AddSkin(worn(*outfit).Blanked());
        }
        const auto add = [&](const std::string& name, const CastBook::Outfit& outfit) {
            SkinNamed(data, name).AddSkin(takenOff);
            SkinNamed(data, name).AddSkin(worn(outfit));
        };
        add("default", figure.everyday);
        add(fmt::format("{}/default", CastBook::Outfit::PartNames[part]), figure.everyday);
        add(fmt::format("{}/special", CastBook::Outfit::PartNames[part]), figure.special);
        for (int stage = 0; const CastBook::Outfit* outfit : outfits) {
            add(std::to_string(stage++), *outfit);
        }
    }
    SkinNamed(data, "mask").AddSkin(SkinFromPieces(data, figure, MaskPieces));
}

SkeletonAsset RigOf(std::string_view use) {
    const SkeletonAsset rig = SkeletonAsset::Find(fmt::format("cast/{}", use));
    if (!rig) {
        throw ParseError(fmt::format("there is no skeleton \"cast/{}\"", use));
    }
    return rig;
}

/// Each figure fills the rig's poses, so it gets animations of its own.
SkeletonData CopyOfRig(const SkeletonData& rig) {
    SkeletonData data = rig;
    data.name.clear();
    std::map<const Animation*, std::shared_ptr<Animation>> copies;
    for (auto* animations : {&data.animations, &data.poses}) {
        for (std::shared_ptr<Animation>& animation : *animations) {
            std::shared_ptr<Animation>& copy = copies[animation.get()];
            if (!copy) {
                copy = std::make_shared<Animation>(*animation);
            }
            animation = copy;
        }
    }
    const auto own = [&](std::shared_ptr<const Animation>& animation) {
        if (const auto copy = copies.find(animation.get()); copy != copies.end()) {
            animation = copy->second;
        }
    };
    for (const auto& [original, copy] : copies) {
        for (Animation::Layer& layer : copy->layers) {
            own(layer.animation);
        }
    }
    std::ranges::for_each(data.always, own);
    return data;
}

struct CastName {
    std::string use;
    const CastBook::Figure* figure = nullptr;
};

/// "cast/<use>/<who>", or "cast/<who>" for the use "dialog".
std::optional<CastName> ParseCastName(std::string_view name) {
    const std::vector<std::string> path = Split(name, '/');
    if (path.size() < 2 || path.size() > 3 || path[0] != "cast") {
        return std::nullopt;
    }
    std::string use = path.size() == 2 ? "dialog" : path[1];
    if (std::ranges::find(Uses, use) == Uses.end()) {
        return std::nullopt;
    }
    const CastBook::Figure* figure = CastBook::Find(CastBook::Current().figures, path.back());
    return figure != nullptr ? std::optional(CastName{std::move(use), figure}) : std::nullopt;
}

SkeletonData Build(const SkeletonData& rig, const CastBook::Figure& figure) {
    SkeletonData data = CopyOfRig(rig);
    try {
        Shape(data, figure);
        data.skins.front().AddSkin(SkinFromPieces(data, figure, figure.features));
        // Avatars are only ever seen in what they wear every day.
        if (figure.colours.empty()) {
            for (const std::string& pieces : figure.everyday.parts) {
                data.skins.front().AddSkin(SkinFromPieces(data, figure, pieces));
            }
        } else {
            Dress(data, figure);
        }
    } catch (const Error& error) {
        throw ParseError(fmt::format("figures/cast/cast.json: figure \"{}\": {}", figure.id, error.what()));
    }
    return data;
}

std::optional<SkeletonData> ProvideSkeleton(std::string_view name) {
    const std::optional<CastName> cast = ParseCastName(name);
    return cast ? std::optional(BuildCastSkeleton(cast->use, *cast->figure)) : std::nullopt;
}

[[maybe_unused]] const bool Provided = (SkeletonAsset::Provide("cast/", ProvideSkeleton), true);
/// The windows have the cast's figures that they show made ahead by one of these.
[[maybe_unused]] const bool ProvidedAhead =
    (FiguresAhead::Provide([] { return std::make_unique<CastSkeletonsAhead>(); }), true);

}  // namespace

SkeletonData BuildCastSkeleton(std::string_view use, const CastBook::Figure& figure) {
    return Build(*RigOf(use), figure);
}

SkeletonData BuildCastSkeleton(const SkeletonData& rig, const CastBook::Figure& figure) {
    return Build(rig, figure);
}

CastSkeletonsAhead::CastSkeletonsAhead() = default;
CastSkeletonsAhead::~CastSkeletonsAhead() = default;

void CastSkeletonsAhead::Prepare(std::span<const std::string> names) {
    const std::set<std::string, std::less<>> wanted(names.begin(), names.end());
    for (auto asked = _asked.begin(); asked != _asked.end();) {
        if (wanted.contains(*asked)) {
            ++asked;
        } else {
            SkeletonAsset::LetGo(*asked);
            asked = _asked.erase(asked);
        }
    }
    std::erase_if(_waiting, [&](const std::string& name) { return !wanted.contains(name); });
    for (const std::string& name : names) {
        if (_asked.insert(name).second) {
            _waiting.push_back(name);
        }
    }
    if (!_waiting.empty() && !_making.IsRunning()) {
        _making = Make();
    }
}

Task<> CastSkeletonsAhead::Make() {
    // Done on the main thread, as in a run that must repeat exactly, it would cost the frames what it spares them.
    while (Scheduler::Current().RunsWorkersInline()) {
        co_await NextFrame();
    }
    while (!_waiting.empty()) {
        std::vector<std::string> names;
        std::vector<Task<SkeletonAsset>> made;
        for (const std::string& name : std::exchange(_waiting, {})) {
            const std::optional<CastName> cast = ParseCastName(name);
            if (!cast || SkeletonAsset::IsFound(name)) {
                continue;
            }
            // The rig's own pictures are found here, on the main thread; the worker gets it whole, and each figure
            // only its own pieces, which are safe to make anywhere.
            SkeletonAsset rig;
            try {
                rig = RigOf(cast->use);
            } catch (const std::exception&) {
                continue;
            }
            names.push_back(name);
            made.push_back(_worker.Run([name, rig = std::move(rig), figure = cast->figure] {
                try {
                    SkeletonData data = Build(*rig, *figure);
                    data.name = name;
                    return SkeletonAsset(std::move(data));
                } catch (const std::exception&) {
                    // Where the figure is shown, it fails again and says so there.
                    return SkeletonAsset();
                }
            }));
        }
        for (std::size_t index = 0; index < made.size(); ++index) {
            SkeletonAsset figure = co_await std::move(made[index]);
            // A figure that a frame needed before the worker was done has been made there, and is kept; one that is
            // no longer wanted is let go.
            if (_asked.contains(names[index])) {
                SkeletonAsset::Adopt(names[index], std::move(figure));
            }
        }
    }
}

}  // namespace hollyfen
