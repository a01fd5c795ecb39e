/*
 * Turns shared figure data and a pose into bone transforms, and those into draw commands. The
 * constructor builds the rest pose, and each change of pose runs `PlaceBones`, so `Draw` finds the
 * transforms ready. What a slot shows is looked up at each draw by the name in the pose, through
 * the skin worn and then the default one. The list of possible attachments depends on the skin
 * alone, and is gathered again when that changes.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <utility>

namespace hollyfen {
namespace {

/// A bent picture is cut into level strips about this high.
constexpr float StripHeight = 20.0F;
// Sizes both the index table and the point array in `DrawBent`. A picture 1000 high would want 50
// strips and gets 40, each 25 high.
constexpr std::size_t MostStrips = 40;
/// Slots beyond this many are foreseen whether they are drawn or not.
constexpr std::size_t MostSlotsTracked = 256;

// Two triangles for each strip, worked out once for the greatest number of strips. Points lie in
// pairs, one pair to a row, so strip 1 uses 2, 3, 5 and 2, 5, 4. A mesh with fewer strips takes
// the front of the table.
constexpr auto StripIndices = [] {
    constexpr std::array<std::size_t, 6> Corners{0, 1, 3, 0, 3, 2};
    std::array<std::uint16_t, MostStrips * Corners.size()> indices{};
    for (std::size_t index = 0; index < indices.size(); ++index) {
        indices[index] = static_cast<std::uint16_t>(index / Corners.size() * 2 + Corners[index % Corners.size()]);
    }
    return indices;
}();

}  // namespace

// The `always` animations are applied to the set-up pose at time 0, so `SetupPose` includes them.
// `SetPose` has to come after the loops, because `PlaceBones` pairs `_bones` with the bones of the
// pose by index.
Skeleton::Skeleton(SkeletonAsset asset) : _asset(std::move(asset)) {
    for (const SkeletonData::Bone& bone : Data().bones) {
        _setup.bones.push_back(bone.setup);
        _bones.emplace_back().pivot = bone.pivot;
    }
    for (const SkeletonData::Slot& slot : Data().slots) {
        _setup.slots.push_back(slot.setup);
    }
    for (const auto& pose : Data().always) {
        pose->Apply(_setup, 0.0F);
    }
    SetPose(_setup);
    FindPossibleAttachments();
}

void Skeleton::SetSkin(std::optional<Skin> skin) {
    _skin = std::move(skin);
    FindPossibleAttachments();
}

void Skeleton::FindPossibleAttachments() {
    _possible.clear();
    const auto names = _asset.AttachmentNames();
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        for (const std::string& name : names[slot]) {
            // "-" and "*" name no attachment, and so find none.
            if (const Attachment* attachment = Find(slot, name)) {
                _possible.push_back({slot, *attachment});
            }
        }
    }
}

// The default skin is asked only when the worn skin lacks the name. An entry of the worn skin
// without a sprite therefore gives nothing, and does not let the default picture through. The
// pointer leads into the skin that had it, so it must not be kept across `SetSkin`.
const Attachment* Skeleton::Find(std::size_t slot, std::string_view name) const {
    const Attachment* attachment = _skin ? _skin->FindAttachment(slot, name) : nullptr;
    if (attachment == nullptr) {
        attachment = Data().skins.front().FindAttachment(slot, name);
    }
    return attachment != nullptr && attachment->sprite ? attachment : nullptr;
}

void Skeleton::SetPose(const SkeletonPose& pose) {
    _pose = pose;
    PlaceBones();
}

void Skeleton::TakePose(SkeletonPose& pose) {
    std::swap(_pose, pose);
    PlaceBones();
}

// One pass is enough because a parent comes before its children, so its transform is already the
// new one. The pose must have an entry for each bone of the figure.
void Skeleton::PlaceBones() {
    const std::vector<SkeletonData::Bone>& bones = Data().bones;
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Bone& bone = _bones[index];
        const BonePose& local = _pose.bones[index];
        Affine aboutPivot = Affine::From(bone.pivot + local.move, local.rotation, local.scale * bone.scale);
        // Makes the bone turn and scale about its pivot instead of the origin. With the pivot at
        // (10, 0), scale 2 and no move, the origin becomes 10 - 20 = -10, and the pivot lands on 2
        // * 10 - 10 = 10, where it was.
        aboutPivot.origin -= aboutPivot.ApplyToVector(bone.pivot);
        // The root is its own parent, so it must not be multiplied by its own transform.
        bone.transform = index == 0 ? aboutPivot : _bones[bones[index].parent].transform * aboutPivot;
    }
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    const auto index = Data().FindBone(name);
    return index ? &_bones[*index] : nullptr;
}

const Attachment* Skeleton::Shown(std::size_t slot) const {
    return Find(slot, _pose.slots[slot].attachment);
}

void Skeleton::Draw(DrawList& list, const Affine& world, const Paint& paint, Color mask) const {
    const std::size_t firstCommand = list.Commands().size();
    std::bitset<MostSlotsTracked> drawn;
    for (const std::size_t index : Data().drawOrder) {
        const Attachment* attachment = Shown(index);
        if (attachment == nullptr) {
            continue;
        }
        const std::size_t commandsBefore = list.Commands().size();
        const SkeletonData::Slot& slot = Data().slots[index];
        Paint slotPaint = paint;
        slotPaint.color = paint.color * _pose.slots[index].color * (slot.masked ? mask : Color::White());
        slotPaint.additive = paint.additive || slot.additive;
        if (slot.bend.empty()) {
            list.Quad(attachment->sprite, world * _bones[slot.bone].transform, attachment->rect, slotPaint);
        } else {
            DrawBent(list, world, slot, *attachment, slotPaint);
        }
        // A slot counts as drawn only if the list grew by it, so a picture for which no command
        // was added is still foreseen below.
        if (index < MostSlotsTracked && list.Commands().size() > commandsBefore) {
            drawn.set(index);
        }
    }
    list.KeepTogether(firstCommand, this);
    for (const Possible& possible : _possible) {
        // The order of the tests matters: a slot marked as drawn surely shows something, so
        // `Shown` is not null by the time it is read.
        const bool shownNow = possible.slot < MostSlotsTracked && drawn.test(possible.slot) &&
                              Shown(possible.slot)->sprite == possible.attachment.sprite;
        if (!shownNow) {
            list.Foresee(possible.attachment.sprite, world * _bones[Data().slots[possible.slot].bone].transform,
                         possible.attachment.rect, paint, this);
        }
    }
}

// Carries a point by the two stops around its height, mixed by how near each is. Between stops at
// 0 and 100, a point at 25 goes three quarters with the lower bone and one quarter with the upper.
// Below the first stop, or from the last one upwards, a single bone carries it. The stops must be
// in rising order, and there must be at least one.
Vec2 Skeleton::Bent(const SkeletonData::Slot& slot, Vec2 point) const {
    const auto carried = [&](const SkeletonData::Stop& stop) { return _bones[stop.bone].transform.Apply(point); };
    // Finds the first stop strictly above the point, so the two heights in the division below
    // always differ.
    const auto above = std::ranges::upper_bound(slot.bend, point.y, {}, &SkeletonData::Stop::y);
    if (above == slot.bend.begin() || above == slot.bend.end()) {
        return carried(above == slot.bend.end() ? slot.bend.back() : slot.bend.front());
    }
    const SkeletonData::Stop& below = *std::prev(above);
    return Lerp(carried(below), carried(*above), (point.y - below.y) / (above->y - below.y));
}

void Skeleton::DrawBent(DrawList& list, const Affine& world, const SkeletonData::Slot& slot,
                        const Attachment& attachment, const Paint& paint) const {
    const Rect& rect = attachment.rect;
    // A height of 50 gives 2.5, and so 3 strips. A flat picture still gets one, which keeps the
    // division by `rows` valid.
    const float rows = std::clamp(std::ceil(std::abs(rect.Height()) / StripHeight), 1.0F, float{MostStrips});
    const auto strips = static_cast<std::size_t>(rows);
    // Only the first 2 * (strips + 1) points are filled, and only those are handed to the list.
    std::array<MeshPoint, 2 * (MostStrips + 1)> points;
    for (std::size_t row = 0; row <= strips; ++row) {
        for (const std::size_t side : {0U, 1U}) {
            const Vec2 uv{static_cast<float>(side), static_cast<float>(row) / rows};
            points[2 * row + side] = {Bent(slot, rect.At(uv)), uv};
        }
    }
    const Vec2 natural = attachment.sprite.Size();
    // The points have already been carried by the bones in `Bent`, so the mesh takes `world`
    // alone, where the quad in `Draw` takes the bone's transform too.
    list.Mesh(attachment.sprite, world, std::span(points).first(2 * (strips + 1)),
              std::span(StripIndices).first(6 * strips), paint, {rect.Width() / natural.x, rect.Height() / natural.y});
}

}  // namespace hollyfen
