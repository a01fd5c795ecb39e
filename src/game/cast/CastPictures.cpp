/*
 * Draws the cast's pictures as collages, from round portraits to group photos. Posed figures come
 * from FigureOf, which takes one made ahead, else a shared asset, else builds one on the spot.
 * AvatarFiguresAhead builds avatar figures on a worker and leaves them in a map, from which they
 * are taken as they are needed. Only the building runs on the worker; the map and the count of
 * built figures are used outside it.
 */
#include "game/cast/CastPictures.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "engine/draw/Collage.h"
#include "engine/skeleton/Skeleton.h"
#include "game/cast/CastSkeletons.h"
#include "game/cast/Wardrobe.h"

namespace hollyfen::CastPictures {
namespace {

using Figure = CastBook::Figure;

constexpr Vec2 IconSize{256.0F, 256.0F};
constexpr Vec2 CardSize{480.0F, 640.0F};
constexpr Vec2 PhotoSize{1200.0F, 900.0F};
constexpr float CardCorner = 28.0F;
constexpr float PropSize = 118.0F;
/// The rig's height with room for a hat.
constexpr float HeadRoom = 1030.0F;
/// Laid over a backdrop to set the figure off from it.
constexpr Color Haze{1.0F, 0.94F, 0.9F, 0.14F};
constexpr std::array PortraitPapers{Color{0.78F, 0.66F, 0.95F}, Color{0.56F, 0.88F, 0.84F}, Color{1.0F, 0.72F, 0.8F},
                                    Color{1.0F, 0.86F, 0.55F}, Color{0.62F, 0.8F, 0.98F}};
/// What each part of an outfit is displayed on.
constexpr std::array<std::string_view, 4> Stands{"display-bust linen", "", "", "display-foot linen"};
constexpr std::array<std::string_view, 3> GroupStances{"playful", "fond", "presenting"};

const Figure& FigureNamed(const std::string& id) {
    const Figure* figure = CastBook::Find(CastBook::Current().figures, id);
    if (figure == nullptr) {
        throw ParseError(fmt::format("figures/cast/cast.json: there is no figure \"{}\"", id));
    }
    return *figure;
}

/// Figures made ahead by `AvatarFiguresAhead`, by id, until their portraits take them. On the main thread.
std::map<std::string, SkeletonAsset, std::less<>>& MadeAhead() {
    static std::map<std::string, SkeletonAsset, std::less<>> made;
    return made;
}

// Counts the figures that FigureOf had to build on demand; those built by the worker are not
// included.
std::size_t& PutTogether() {
    static std::size_t count = 0;
    return count;
}

SkeletonAsset FigureOf(const Figure& figure) {
    if (const auto ahead = MadeAhead().find(figure.id); ahead != MadeAhead().end()) {
        // Moved out, since a figure made ahead serves a single picture. Taking it also frees a
        // place, which lets AvatarFiguresAhead go on to its next one.
        SkeletonAsset made = std::move(ahead->second);
        MadeAhead().erase(ahead);
        return made;
    }
    if (SkeletonAsset shared = SkeletonAsset::Find("cast/location/" + figure.id)) {
        return shared;
    }
    ++PutTogether();
    return SkeletonAsset(BuildCastSkeleton("location", figure));
}

Skeleton Posed(const Figure& figure, std::string_view stance, const std::vector<std::string>& skins = {}) {
    Skeleton skeleton(FigureOf(figure));
    const auto animation = skeleton.Data().FindAnimation(stance);
    if (!animation) {
        throw UnknownAnimationError(fmt::format("figures/cast/cast.json: there is no stance \"{}\"", stance));
    }
    SkeletonPose pose = skeleton.SetupPose();
    // A stance is an animation taken at time 0 and laid over the setup pose.
    animation->Apply(pose, 0.0F);
    skeleton.SetPose(pose);
    skeleton.SetSkin(skeleton.Data().CombineSkins(skins));
    return skeleton;
}

/// Shows the rig `zoom` times its size, with the top of her head at the top of the view.
Affine FromTheTop(const DrawList& list, float x, float zoom) {
    // With the top of the view at 320 and a zoom of 1.2, the rig's origin goes to 320 - 1236 =
    // -916, so the legs fall outside a low view.
    return Affine::From({x, list.View().max.y - HeadRoom * zoom}, 0.0F, Vec2::All(zoom));
}

/// Left, middle or right, so that pictures taken at one place show different parts of it.
float PanOf(std::size_t turn) {
    constexpr std::array Pans{0.2F, 0.5F, 0.8F};
    return Pans[turn % Pans.size()];
}

/// `focus` runs from (0, 0), the backdrop's bottom left, to (1, 1).
void DrawBackdrop(DrawList& list, int place, float zoom, Vec2 focus) {
    const Rect view = list.View();
    const Sprite backdrop = Sprite::Parse(fmt::format("locations/backdrop_{}", place));
    // Fitted to the view's height and then enlarged: a zoom of 1.3 makes the backdrop 1.3 times as
    // high as the view.
    const Vec2 size = backdrop.Size() * (zoom * view.Height() / backdrop.Size().y);
    // The focus divides up only what sticks out beyond the view: a backdrop 1200 wide in a view of
    // 480 leaves 720, and a focus of 0.5 puts 360 of it on either side.
    const Vec2 corner = view.min - (size - view.Size()) * focus;
    list.Quad(backdrop, {}, {corner, corner + size}, {});
    list.Quad({}, {}, view, {Haze});
}

void DrawProp(DrawList& list, Skeleton& holder, const Affine& world, const std::string& glyph) {
    const Sprite prop = Sprite::Parse("emoji:" + glyph);
    const Skeleton::Bone* palm = holder.FindBone("propR");
    const Vec2 size = prop.Size() * (PropSize / prop.Size().x);
    if (palm != nullptr) {
        // Raised by half its height, so that the prop stands on the palm. It shares the figure's
        // transform and so follows its place, zoom and mirroring. A rig without the bone gets no
        // prop.
        list.Quad(prop, world, Rect::Around(palm->Position() + Vec2{0.0F, size.y / 2.0F}, size), {});
    }
}

Rect BoundsOf(const DrawList& list) {
    // Starts inside out, with the minimum above the maximum, so that the first vertex within
    // HeadRoom of the origin sets all four sides.
    Rect bounds{Vec2::All(HeadRoom), Vec2::All(-HeadRoom)};
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        for (const int axis : {0, 1}) {
            bounds.min[axis] = std::min(bounds.min[axis], vertex.position[axis]);
            bounds.max[axis] = std::max(bounds.max[axis], vertex.position[axis]);
        }
    }
    return bounds;
}

}  // namespace

Sprite Portrait(std::string name, const Figure& figure) {
    // The callback holds the figure by reference, here and in the other pictures, so the figure
    // must live until the collage has been drawn. A corner of half the width makes the picture a
    // disc.
    return MakeCollage(std::move(name), IconSize, IconSize.x / 2.0F, [&figure](DrawList& list) {
        constexpr float Zoom = 0.98F;
        constexpr Vec2 HeadInDisc{0.0F, -56.0F};
        // The paper depends on the id alone, not on the order in which portraits are made.
        list.Quad({}, {}, list.View(), {PortraitPapers[StableHash(figure.id) % PortraitPapers.size()]});
        Skeleton skeleton = Posed(figure, "grinning");
        const Skeleton::Bone* head = skeleton.FindBone("head");
        const Vec2 neck = head != nullptr ? head->Position() : Vec2{};
        // The bone's position is scaled before it is subtracted, so that the bone lands on
        // HeadInDisc: one at (10, 700) moves the rig by (-9.8, -742). Without a head bone, the
        // rig's origin goes there.
        skeleton.Draw(list, Affine::From(HeadInDisc - neck * Zoom, 0.0F, Vec2::All(Zoom)), {});
    });
}

Sprite Card(std::string name, const Figure& figure) {
    return MakeCollage(std::move(name), CardSize, CardCorner, [&figure](DrawList& list) {
        constexpr float Zoom = 1.2F;
        DrawBackdrop(list, figure.home, 1.3F, {PanOf(StableHash(figure.id)), 0.7F});
        Posed(figure, "stance1").Draw(list, FromTheTop(list, 0.0F, Zoom), {});
    });
}

Sprite FullLength(std::string name, const Figure& figure) {
    constexpr Vec2 RoomForArms{50.0F, 0.0F};
    // The size comes from the shared rig and not from the figure, so it is the same whoever is
    // shown.
    const Rect frame = SkeletonAsset::Parse("cast/location")->frame.Expanded(RoomForArms);
    return MakeCollage(std::move(name), frame.Size(), 0.0F, [&figure, frame](DrawList& list) {
        Posed(figure, "stance1").Draw(list, {.origin = -frame.Center()}, {});
    });
}

Sprite Clothes(std::string name, const Figure& figure, std::size_t part) {
    return MakeCollage(std::move(name), IconSize, 0.0F, [&figure, part](DrawList& list) {
        constexpr float Fill = 0.94F;
        // A copy, so that replacing the skins leaves the shared rig as it is.
        SkeletonData hanger = *SkeletonAsset::Parse("cast/location");
        hanger.skins = {
            SkinFromPieces(hanger, figure, fmt::format("{},{}", Stands.at(part), figure.special.parts[part]))};
        const Skeleton skeleton{SkeletonAsset(std::move(hanger))};
        // The extent of the clothes is known only from their vertices, so they are drawn once into
        // a list that is thrown away, and then again, centred and scaled by the result.
        DrawList trial;
        trial.Reset(skeleton.Data().frame);
        skeleton.Draw(trial, {}, {});
        const Rect bounds = BoundsOf(trial);
        // The longer side fills 94 percent of the icon: bounds of 300 by 200 give 0.94 * 256 /
        // 300, about 0.8.
        const float zoom = Fill * IconSize.x / std::max(bounds.Width(), bounds.Height());
        skeleton.Draw(list, Affine::From(bounds.Center() * -zoom, 0.0F, Vec2::All(zoom)), {});
    });
}

Sprite Shot(std::string name, const Figure& girl, std::size_t index) {
    return MakeCollage(std::move(name), PhotoSize, 0.0F, [&girl, index](DrawList& list) {
        // The index must name an existing entry of the shots.
        const CastBook::Shot& shot = CastBook::Current().shots[index];
        const std::size_t turn = StableHash(girl.id);
        // The hash of her id picks the place, so a girl keeps the same one for a given shot: a
        // hash of 7 among 3 places takes entry 1.
        const int place = shot.places.empty() ? girl.home : shot.places[turn % shot.places.size()];
        // Adding the index moves the pan on from shot to shot, so that neighbouring shots at one
        // place show different parts of it. The backdrop grows more slowly than the figure: a zoom
        // of 2 gives 1.5, and the focus height of 0.9 is capped at 0.7.
        DrawBackdrop(list, place, 1.0F + shot.zoom * 0.25F, {PanOf(turn + index), std::min(shot.zoom * 0.45F, 0.7F)});
        Skeleton skeleton = Posed(girl, shot.stance, {shot.outfit});
        const Affine world = FromTheTop(list, girl.mirrored ? -shot.x : shot.x, shot.zoom);
        skeleton.Draw(list, world, {});
        if (!girl.props.empty()) {
            // The props take turns: with two of them, shots 0 and 2 show the same one.
            DrawProp(list, skeleton, world, girl.props[index % girl.props.size()]);
        }
    });
}

Sprite Photo(std::string name, const CastBook::Photo& photo) {
    return MakeCollage(std::move(name), PhotoSize, 0.0F, [&photo](DrawList& list) {
        constexpr float Spacing = 330.0F;
        const auto count = static_cast<float>(photo.who.size());
        // Larger groups are drawn smaller: 1.14 for two people, 0.88 for four. The result stays
        // positive up to ten.
        const float zoom = 1.4F - 0.13F * count;
        DrawBackdrop(list, photo.place, 1.3F, {0.5F, 0.6F});
        for (std::size_t place = 0; place < photo.who.size(); ++place) {
            const std::size_t fromRight = photo.who.size() - 1 - place;
            const Figure& figure = FigureNamed(photo.who[place]);
            // Stances are dealt from the right, last entry first: the rightmost figure, who gets
            // the prop, is "presenting", the next "fond", then "playful", and a fourth starts
            // over.
            Skeleton skeleton = Posed(figure, *(GroupStances.rbegin() + fromRight % GroupStances.size()), photo.skins);
            // Three people stand at -396, -66 and 264. Adding 0.5 would centre the row; 0.3 sets
            // it 66 further left and leaves room for the prop on the right.
            Affine world = FromTheTop(list, (static_cast<float>(place) - count / 2.0F + 0.3F) * Spacing, zoom);
            // Nobody is mirrored in a group, so that the prop is held out to the free side.
            world.xAxis.x *= figure.mirrored ? -1.0F : 1.0F;
            skeleton.Draw(list, world, {});
            if (fromRight == 0) {
                DrawProp(list, skeleton, world, photo.prop);
            }
        }
    });
}

std::size_t FiguresPutTogether() {
    return PutTogether();
}

namespace {

/// Figures made but not yet taken by their portraits beyond which the next waits, and the frames that it waits at most,
/// for a portrait that is never ordered.
constexpr std::size_t MostHeld = 2;
constexpr int LongestWait = 30;

}  // namespace

AvatarFiguresAhead::AvatarFiguresAhead(std::vector<std::string> ids) : _ids(std::move(ids)) {
    // Where workers run inline, nothing is made ahead, and FigureOf supplies the figures when the
    // portraits are drawn.
    if (!Scheduler::Current().RunsWorkersInline()) {
        _making = Make();
    }
}

AvatarFiguresAhead::~AvatarFiguresAhead() {
    // Stopped first, so that the task cannot add another figure once the map has been cleared of
    // those that no portrait took.
    StopAllTasks();
    for (const std::string& id : _ids) {
        MadeAhead().erase(id);
    }
}

bool AvatarFiguresAhead::IsReady(std::string_view id) const {
    const auto at = std::ranges::find(_ids, id);
    // True means that there is nothing left to wait for, not that a figure is there: it also holds
    // for an id that is not on the list, for one that was skipped or failed, and once the task has
    // ended.
    return !_making.IsRunning() || at == _ids.end() || static_cast<std::size_t>(at - _ids.begin()) < _made;
}

Task<> AvatarFiguresAhead::Make() {
    // The rig's own pictures are found here, on the main thread; the worker gets it whole, and each figure only its
    // own pieces, which are safe to make anywhere.
    SkeletonAsset rig;
    try {
        rig = SkeletonAsset::Find("cast/location");
    } catch (const std::exception&) {
        // The portraits fail on it again, and say so.
    }
    // The count moves on past skipped and failed ids too; otherwise IsReady would keep their
    // portraits waiting.
    for (; _made < _ids.size(); ++_made) {
        const Figure* figure = CastBook::Find(CastBook::Current().avatars, _ids[_made]);
        if (!rig || figure == nullptr || MadeAhead().contains(figure->id)) {
            continue;
        }
        for (int frame = 0; frame < LongestWait; ++frame) {
            // Counted anew each frame, since portraits take figures out of the map in the
            // meantime. Only ids already dealt with are looked at.
            const auto held = std::ranges::count_if(_ids.begin(), _ids.begin() + static_cast<std::ptrdiff_t>(_made),
                                                    [](const std::string& id) { return MadeAhead().contains(id); });
            if (static_cast<std::size_t>(held) < MostHeld) {
                break;
            }
            co_await NextFrame();
        }
        SkeletonAsset made = co_await _worker.Run([rig, figure] {
            try {
                return SkeletonAsset(BuildCastSkeleton(*rig, *figure));
            } catch (const std::exception&) {
                // Where the portrait is made, it fails again and says so there.
                return SkeletonAsset();
            }
        });
        // Stored after the wait and not in the worker's function, as the map belongs to the main
        // thread. An empty asset marks a failure and is left out, so that FigureOf does not take
        // it for a figure.
        if (made) {
            MadeAhead()[figure->id] = std::move(made);
        }
    }
}

}  // namespace hollyfen::CastPictures
