#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "engine/skeleton/Skeleton.h"

namespace hollyfen {

/// One playing of an animation on a track.
struct TrackEntry {
    bool IsComplete() const { return timesCompleted > 0; }

    std::shared_ptr<const Animation> animation;
    bool loop = false;
    /// Leaves its track at its end, where otherwise the last frame would stay.
    bool clearsItself = false;
    /// Seconds to wait before it takes the track.
    float delay = 0.0F;
    float timeScale = 1.0F;
    /// Seconds into the current pass.
    float time = 0.0F;
    int timesCompleted = 0;

    /// At the end, and for a loop at the end of each pass.
    Event<> onComplete;
    /// When it loses its track, or its place in the queue, without ever having completed.
    Event<> onReplaced;
};

/// The animations that one figure plays, on numbered tracks that stack in rising order.
class AnimationState {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    /// Replaces what the track plays and has queued, at once.
    Entry Set(int track, std::shared_ptr<const Animation> animation, bool loop);

    /// Plays `delay` seconds after all that the track has before it has completed.
    Entry Add(int track, std::shared_ptr<const Animation> animation, bool loop, float delay);

    void ClearTrack(int track);
    void ClearTracks();

    /// Empties every track and forgets the pose. The entries' listeners hear of it from `AnnounceLoss`.
    std::deque<Entry> TakeAll();
    static void AnnounceLoss(const std::deque<Entry>& entries);

    /// Null when the track is empty.
    Entry Current(int track) const;

    /// Moves time on and raises the events that it passes. Listeners may change the tracks.
    void Update(float seconds);

    /// Stands the skeleton in its set-up pose plus all that plays.
    void Apply(Skeleton& skeleton);
    /// Notes what the tracks play now, and leaves the pose to be worked out once something needs it, by
    /// `ShowPending`: a figure that no frame draws costs nothing. It is then exactly the pose that `Apply` would have
    /// given here. The skeleton must outlive the note.
    void ApplyLater(Skeleton& skeleton);
    /// Stands the skeleton in the pose noted last, unless it stands in it already.
    void ShowPending();

    /// Has the next `Apply` jump to its pose instead of gliding there.
    void SkipMix() {
        ShowPending();
        _shownBones.clear();
    }

    /// Any entry's completion.
    Event<TrackEntry> onComplete;
    /// An `event` key, by its name.
    Event<std::string> onEvent;

private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    /// What one track played when a pose was noted.
    struct Played {
        Entry entry;
        float time = 0.0F;
        bool loop = false;
    };
    struct Noted {
        Skeleton* skeleton = nullptr;
        std::vector<Played> played;
        float mixed = 0.0F;
        bool shown = true;
    };

    void Replace(int track, Entry entry);
    void StartQueued(Track& track, float seconds);
    void Advance(int track, const Entry& entry, float seconds);
    void RaiseEvents(const Animation& animation, float from, float before) const;
    void BeginMix();

    std::map<int, Track> _tracks;
    SkeletonPose _pose;
    /// The bones as last applied with something playing, and as they were when the present glide began.
    std::vector<BonePose> _shownBones;
    std::vector<BonePose> _mixFrom;
    float _mixed = 0.0F;
    Noted _noted;
};

}  // namespace hollyfen
