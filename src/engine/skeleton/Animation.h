#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/tween/Ease.h"

namespace hollyfen {

/// A value at a time in seconds. The ease shapes the way to it from the key before.
template <class T>
struct Keyframe {
    float time = 0.0F;
    T value{};
    Ease ease = Ease::InOutSine;
};

/// Keys with rising times. The first and last values hold outside them.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

template <class T>
T ValueAt(const Keyframes<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.end() ? keys.back() : keys.front()).value;
    }
    const Keyframe<T>& last = *std::prev(next);
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

/// How far a bone is from where it was drawn.
struct BonePose {
    Vec2 move;
    float rotation = 0.0F;
    Vec2 scale{1.0F, 1.0F};
};

struct SlotPose {
    /// The name of the attachment shown; empty for none.
    std::string attachment;
    Color color;
};

/// The state of every bone and slot of a skeleton, by index.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

/// Keyed changes to bones and slots. They add to the pose that they are applied to, so animations stack: a stance,
/// breathing and a blink are written apart and played together.
struct Animation {
    /// The keys of one bone or slot.
    template <class T>
    struct Channel {
        std::size_t target = 0;
        Keyframes<T> keys;
    };

    /// Another animation played inside this one, over and over, at a keyed strength.
    struct Layer {
        std::shared_ptr<const Animation> animation;
        Keyframes<float> weight;
    };

    void Apply(SkeletonPose& pose, float time, float weight = 1.0F) const;

    std::string name;
    float duration = 0.0F;
    std::vector<Layer> layers;
    std::vector<Channel<Vec2>> moves;
    std::vector<Channel<float>> rotations;
    std::vector<Channel<Vec2>> scales;
    std::vector<Channel<Color>> colors;
    std::vector<Channel<std::string>> attachments;
    Keyframes<std::string> events;
};

}  // namespace hollyfen
