#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/async/Scheduler.h"
#include "engine/templates/FieldBinder.h"

namespace hollyfen {
namespace {

constexpr int TopTrack = std::numeric_limits<int>::max();

}  // namespace

HOLLYFEN_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("skeleton", skeleton);
    fields("animation", animation);
    fields("loop", loop);
    fields("skins", skins);
    fields("timeScale", timeScale);
    fields("grey", grey);
    fields("maskColor", maskColor);
    fields("cover", cover);
}

void SkeletonGraphic::OnCreated() {
    _state.onEvent.Add(*this, &SkeletonGraphic::CallMethods);
    // A component that was created earlier may have dressed the figure or set it going already.
    if (!Figure().GetSkin() && !skins.empty()) {
        SetSkins(skins);
    }
    if (!_state.Current(0) && !animation.empty() && skeleton) {
        SetAnimation(0, animation, loop);
    }
}

void SkeletonGraphic::SetSkeleton(SkeletonAsset asset) {
    // The old tracks are let go last, because their listeners may start something on the new figure.
    const auto lost = _state.TakeAll();
    skeleton = std::move(asset);
    _figure = Skeleton(skeleton);
    AnimationState::AnnounceLoss(lost);
}

SkeletonGraphic::Entry SkeletonGraphic::SetAnimation(int track, std::string_view name, bool looping) {
    return Shown(_state.Set(track, AnimationNamed(name), looping));
}

SkeletonGraphic::Entry SkeletonGraphic::AddAnimation(int track, std::string_view name, bool looping, Seconds delay) {
    return Shown(_state.Add(track, AnimationNamed(name), looping, static_cast<float>(delay.count())));
}

SkeletonGraphic::Entry SkeletonGraphic::SetAnimationAt(int index, bool looping) {
    if (index < 0 || index >= AnimationCount()) {
        return nullptr;
    }
    return Shown(_state.Set(0, Data().animations[static_cast<std::size_t>(index)], looping));
}

Task<> SkeletonGraphic::Play(std::string_view name, float speed) {
    const Entry entry = SetAnimation(0, name, false);
    entry->timeScale = speed;
    const Completion<> ended;
    const auto end = [ended] { ended.Complete(); };
    entry->onComplete.Add(*this, end);
    entry->onReplaced.Add(*this, end);
    // Whoever waited for the animation before may have answered its loss with yet another.
    if (_state.Current(0) != entry) {
        end();
    }
    return ended.GetTask();
}

SkeletonGraphic::Entry SkeletonGraphic::PlayOver(std::string_view name, bool looping) {
    Entry entry = SetAnimation(TopTrack, name, looping);
    entry->clearsItself = !looping;
    return entry;
}

void SkeletonGraphic::StopPlayingOver() {
    _state.ClearTrack(TopTrack);
}

int SkeletonGraphic::CurrentAnimationIndex() const {
    const Entry entry = _state.Current(0);
    const auto& animations = Data().animations;
    const auto found = entry ? std::ranges::find(animations, entry->animation) : animations.end();
    return found == animations.end() ? -1 : static_cast<int>(found - animations.begin());
}

void SkeletonGraphic::SetSkin(std::string_view name) {
    const Skin* skin = Data().FindSkin(name);
    Figure().SetSkin(skin != nullptr ? std::optional(*skin) : std::nullopt);
}

Affine SkeletonGraphic::Fit() const {
    const Rect& frame = Data().frame;
    const Rect room = GetNode().LocalRect();
    if (frame.IsEmpty() || room.IsEmpty()) {
        return {.origin = room.Center() - frame.Center()};
    }
    const auto [inside, over] = std::minmax({room.Width() / frame.Width(), room.Height() / frame.Height()});
    const float scale = cover ? over : inside;
    return Affine::From(room.Center() - frame.Center() * scale, 0.0F, Vec2::All(scale));
}

void SkeletonGraphic::SnapToPose() {
    _state.SkipMix();
    _state.Apply(Figure());
}

void SkeletonGraphic::Draw(DrawList& list, const DrawContext& context) const {
    _state.ShowPending();
    _figure.Draw(list, context.world * Fit(), {.color = context.tint, .grey = grey}, maskColor);
}

void SkeletonGraphic::OnAnimate() {
    _state.Update(static_cast<float>(Scheduler::Current().DeltaTime().count()) * timeScale);
    _state.ApplyLater(Figure());
}

void SkeletonGraphic::CallMethods(const std::string& name) const {
    // A method may destroy the node, or the components after its own.
    std::vector<Action> methods;
    for (const auto& component : GetNode().Components()) {
        if (Action method = FindMethod(*component, name)) {
            methods.push_back(Guarded(*component, std::move(method)));
        }
    }
    for (const Action& method : methods) {
        method();
    }
}

std::shared_ptr<const Animation> SkeletonGraphic::AnimationNamed(std::string_view name) const {
    std::shared_ptr<const Animation> found = Data().FindAnimation(name);
    if (!found) {
        throw UnknownAnimationError(fmt::format(R"(The skeleton "{}" has no animation "{}")", Data().name, name));
    }
    return found;
}

Skeleton& SkeletonGraphic::Figure() {
    if (&_figure.Data() != &Data()) {
        // A pose noted on the figure before stands on it first, as it would have when it was noted.
        _state.ShowPending();
        _figure = Skeleton(skeleton);
    }
    return _figure;
}

SkeletonGraphic::Entry SkeletonGraphic::Shown(Entry entry) {
    // A figure that is frozen or unseen would never finish the glide, or finish it in view much later.
    if (timeScale == 0.0F || !IsActiveAndEnabled()) {
        _state.SkipMix();
    }
    _state.Apply(Figure());
    return entry;
}

}  // namespace hollyfen
