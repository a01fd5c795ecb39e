#include "engine/skeleton/Animation.h"

#include <cmath>
#include <string_view>

namespace hollyfen {
namespace {

constexpr std::string_view NoAttachment = "-";
constexpr std::string_view AttachmentUnchanged = "*";
/// Attachments cannot blend, so a layer switches them from this strength on.
constexpr float SwitchingWeight = 0.5F;

void SwitchAttachment(SlotPose& slot, const Keyframes<std::string>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<std::string>::time);
    if (next == keys.begin()) {
        return;
    }
    const std::string& name = std::prev(next)->value;
    if (name == NoAttachment) {
        slot.attachment.clear();
    } else if (name != AttachmentUnchanged) {
        slot.attachment = name;
    }
}

}  // namespace

void Animation::Apply(SkeletonPose& pose, float time, float weight) const {
    for (const Layer& layer : layers) {
        const float length = layer.animation->duration;
        const float innerTime = length > 0.0F && time > length ? std::fmod(time, length) : time;
        layer.animation->Apply(pose, innerTime, weight * ValueAt(layer.weight, time));
    }
    for (const auto& [bone, keys] : moves) {
        pose.bones[bone].move += ValueAt(keys, time) * weight;
    }
    for (const auto& [bone, keys] : rotations) {
        pose.bones[bone].rotation += ValueAt(keys, time) * weight;
    }
    for (const auto& [bone, keys] : scales) {
        pose.bones[bone].scale = pose.bones[bone].scale * Lerp(Vec2::All(1.0F), ValueAt(keys, time), weight);
    }
    for (const auto& [slot, keys] : colors) {
        pose.slots[slot].color = pose.slots[slot].color * Lerp(Color::White(), ValueAt(keys, time), weight);
    }
    if (weight >= SwitchingWeight) {
        for (const auto& [slot, keys] : attachments) {
            SwitchAttachment(pose.slots[slot], keys, time);
        }
    }
}

}  // namespace hollyfen
