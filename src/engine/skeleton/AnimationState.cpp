#include "engine/skeleton/AnimationState.h"

#include <cmath>
#include <limits>
#include <utility>

namespace hollyfen {
namespace {

AnimationState::Entry MakeEntry(std::shared_ptr<const Animation> animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = std::move(animation);
    entry->loop = loop;
    return entry;
}

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    return {Lerp(from.move, to.move, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace

AnimationState::Entry AnimationState::Set(int track, std::shared_ptr<const Animation> animation, bool loop) {
    Entry entry = MakeEntry(std::move(animation), loop);
    Replace(track, entry);
    return entry;
}

AnimationState::Entry AnimationState::Add(int track, std::shared_ptr<const Animation> animation, bool loop,
                                          float delay) {
    Entry entry = MakeEntry(std::move(animation), loop);
    entry->delay = delay;
    _tracks[track].queue.push_back(entry);
    StartQueued(_tracks[track], 0.0F);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    Replace(track, nullptr);
}

void AnimationState::ClearTracks() {
    for (const auto& [number, track] : _tracks) {
        ClearTrack(number);
    }
}

AnimationState::Entry AnimationState::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current;
}

void AnimationState::Replace(int track, Entry entry) {
    Track old = std::exchange(_tracks[track], {std::move(entry), {}});
    BeginMix();
    old.queue.push_front(old.current);
    AnnounceLoss(old.queue);
}

std::deque<AnimationState::Entry> AnimationState::TakeAll() {
    std::deque<Entry> taken;
    for (auto& [number, track] : _tracks) {
        const Track old = std::exchange(track, {});
        taken.push_back(old.current);
        taken.insert(taken.end(), old.queue.begin(), old.queue.end());
    }
    SkipMix();
    return taken;
}

void AnimationState::AnnounceLoss(const std::deque<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry && !entry->IsComplete()) {
            entry->onReplaced.Raise();
        }
    }
}

void AnimationState::StartQueued(Track& track, float seconds) {
    if (track.queue.empty() || (track.current && !track.current->IsComplete())) {
        return;
    }
    track.queue.front()->delay -= seconds;
    if (track.queue.front()->delay <= 0.0F) {
        track.current = track.queue.front();
        track.queue.pop_front();
        BeginMix();
    }
}

void AnimationState::Update(float seconds) {
    _mixed += seconds;
    // Tracks are emptied but never erased, so listeners cannot upset this loop.
    for (auto& [number, track] : _tracks) {
        if (const Entry entry = track.current; entry && (entry->loop || !entry->IsComplete())) {
            Advance(number, entry, seconds * entry->timeScale);
        }
        StartQueued(track, seconds);
    }
}

void AnimationState::Advance(int track, const Entry& entry, float seconds) {
    const Animation& animation = *entry->animation;
    const float from = std::exchange(entry->time, entry->time + seconds);
    if (entry->time < animation.duration) {
        RaiseEvents(animation, from, entry->time);
        return;
    }
    const bool goesOn = entry->loop && animation.duration > 0.0F;
    entry->time = goesOn ? std::fmod(entry->time, animation.duration) : animation.duration;
    RaiseEvents(animation, from, std::numeric_limits<float>::infinity());
    if (Current(track) != entry) {
        return;
    }
    ++entry->timesCompleted;
    if (entry->clearsItself) {
        _tracks[track].current = nullptr;
        BeginMix();
    }
    entry->onComplete.Raise();
    onComplete.Raise(*entry);
    if (goesOn && Current(track) == entry) {
        RaiseEvents(animation, 0.0F, entry->time);
    }
}

void AnimationState::RaiseEvents(const Animation& animation, float from, float before) const {
    for (const auto& event : animation.events) {
        if (event.time >= from && event.time < before) {
            onEvent.Raise(event.value);
        }
    }
}

void AnimationState::BeginMix() {
    // The glide starts from the pose last noted, so it has to be worked out before it is left behind.
    ShowPending();
    _mixFrom = _shownBones;
    _mixed = 0.0F;
}

void AnimationState::Apply(Skeleton& skeleton) {
    ShowPending();
    ApplyLater(skeleton);
    ShowPending();
}

void AnimationState::ApplyLater(Skeleton& skeleton) {
    _noted.skeleton = &skeleton;
    _noted.played.clear();
    for (const auto& [number, track] : _tracks) {
        if (const Entry& entry = track.current) {
            _noted.played.push_back({entry, entry->time, entry->loop});
        }
    }
    _noted.mixed = _mixed;
    _noted.shown = false;
}

void AnimationState::ShowPending() {
    if (std::exchange(_noted.shown, true)) {
        return;
    }
    Skeleton& skeleton = *_noted.skeleton;
    const SkeletonData& data = skeleton.Data();
    _pose = skeleton.SetupPose();
    for (const Played& played : _noted.played) {
        const Animation& animation = *played.entry->animation;
        const bool leads = played.loop && animation.duration > 0.0F;
        animation.Apply(_pose, leads ? std::fmod(played.time + data.loopLead, animation.duration) : played.time);
    }
    const bool playing = !_noted.played.empty();
    // The entries are let go now, as they would have been without the note.
    _noted.played.clear();
    if (_shownBones.empty()) {
        _mixFrom.clear();
    }
    if (_noted.mixed < data.mixTime) {
        for (std::size_t bone = 0; bone < _mixFrom.size(); ++bone) {
            _pose.bones[bone] =
                Blend(_mixFrom[bone], _pose.bones[bone], Evaluate(Ease::InOutSine, _noted.mixed / data.mixTime));
        }
    }
    if (playing || !_shownBones.empty()) {
        _shownBones = _pose.bones;
    }
    skeleton.TakePose(_pose);
}

}  // namespace hollyfen
