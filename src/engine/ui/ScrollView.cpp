/*
 * Moves the content by a single number, `_offset`, counted from the top or the left. Drags,
 * coasting, glides and jumps all reach it through `SetOffset`, which places the content and thumb,
 * then reports scrolling and page changes. Beginning a drag or calling `ScrollTo` first stops any
 * fling or glide, and `OnUpdate` coasts only while neither a drag nor a glide runs. During a drag
 * it measures the speed that carries on as a fling or picks the page to rest on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/async/Wait.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {
namespace {

/// The share of a drag past an end that the content follows.
constexpr float OverscrollGive = 0.35F;
// How fast, a second, a fling dies, an overscroll springs back and the measured speed follows the finger.
constexpr float Friction = 3.0F;
constexpr float Spring = 14.0F;
constexpr float VelocityResponse = 20.0F;
constexpr float RestingSpeed = 8.0F;
constexpr float UnitsPerNotch = 160.0F;
constexpr Seconds SnapTime = 0.3s;
constexpr Seconds WheelTime = 0.12s;

}  // namespace

HOLLYFEN_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("thumb", thumb);
    fields("direction", direction);
    fields("pageSize", pageSize);
    fields("skipsPages", skipsPages);
}

float ScrollView::MaxOffset() const {
    return std::max(0.0F, content->Size()[Axis()] - GetNode().Size()[Axis()]);
}

float ScrollView::NormalizedPosition() const {
    // Content that fits has offset fraction 0, which reads as 1 when vertical, since the top is 1.
    const float fraction = MaxOffset() > 0.0F ? _offset / MaxOffset() : 0.0F;
    return direction == ScrollDirection::Vertical ? 1.0F - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
    // `MaxOffset` reads the content's size, so the layout must be current before it is called.
    RebuildLayout(*content);
    ScrollTo(MaxOffset() * (direction == ScrollDirection::Vertical ? 1.0F - position : position));
}

void ScrollView::ScrollTo(float offset, Seconds duration) {
    RebuildLayout(*content);
    // A glide left running would go on writing its own offsets over the new ones.
    StopMovement();
    if (duration <= Seconds::zero()) {
        SetOffset(Clamped(offset));
        return;
    }
    _glide = Tween::To(
        *this, [this] { return _offset; }, [this](float value) { SetOffset(value); }, Clamped(offset), duration);
    _glide.SetEase(Ease::OutCubic);
}

void ScrollView::ScrollTo(const Node& item, Seconds duration) {
    RebuildLayout(*content);
    Vec2 middle = item.LocalRect().Center();
    // Carries the point up into the content's space. The content's own transform is left out, so
    // the present scroll position does not matter.
    for (const Node* node = &item; node != nullptr && node != content.Get(); node = node->Parent()) {
        middle = node->LocalTransform().Apply(middle);
    }
    const Rect all = content->LocalRect();
    // y grows upwards, so the distance runs down from the top. An item 500 from the start in a
    // view of 400 gives offset 300.
    const Vec2 fromStart{middle.x - all.min.x, all.max.y - middle.y};
    ScrollTo((fromStart - GetNode().Size() / 2.0F)[Axis()], duration);
}

void ScrollView::StopMovement() {
    _velocity = 0.0F;
    _glide.Kill();
}

void ScrollView::OnCreated() {
    GetNode().SetClips(true);
    RequestLayout();
}

void ScrollView::OnUpdate() {
    const auto seconds = static_cast<float>(DeltaTime().count());
    if (_dragging && seconds > 0.0F) {
        const float speed = (_offset - _offsetLastFrame) / seconds;
        // At 60 frames a second this closes a third of the gap each frame; the cap stops frames
        // longer than 0.05 seconds from overshooting.
        _velocity = Lerp(_velocity, speed, std::min(1.0F, VelocityResponse * seconds));
    } else if (!_dragging && !_glide.IsPlaying()) {
        Coast(seconds);
    }
    _offsetLastFrame = _offset;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vec2 way = event.position - event.pressPosition;
    // Takes only drags that run at least as far along the axis as across it.
    return std::abs(way[Axis()]) >= std::abs(way[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    // Measured from the press, so the way covered before the drag began counts too.
    _grip = _offset - OffsetAt(event.pressPosition);
    _pageAtGrip = _page;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grip + OffsetAt(event.position);
    // Between the ends both values are equal; 100 units past one, the content follows by 35.
    SetOffset(Lerp(Clamped(wanted), wanted, OverscrollGive));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    if (pageSize > 0.0F) {
        // A fling that dies at this rate travels velocity / Friction further. With pages of 400,
        // offset 150 and speed 900 aim at 450, so page 1 and not 0.
        const auto page = static_cast<int>(std::lround((_offset + _velocity / Friction) / pageSize));
        ScrollToPage(skipsPages ? page : std::clamp(page, _pageAtGrip - 1, _pageAtGrip + 1), SnapTime);
    }
}

void ScrollView::OnWheel(float notches) {
    if (pageSize > 0.0F) {
        // One page per wheel event, however many notches it carries.
        ScrollToPage(_page + (notches > 0.0F ? -1 : 1), SnapTime);
    } else {
        ScrollTo(_offset - notches * UnitsPerNotch, WheelTime);
    }
}

float ScrollView::OffsetAt(Vec2 world) const {
    const Vec2 local = GetNode().ToLocal(world);
    return direction == ScrollDirection::Vertical ? local.y : -local.x;
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.0F, MaxOffset());
}

void ScrollView::Coast(float seconds) {
    const float overscroll = _offset - Clamped(_offset);
    if (overscroll == 0.0F && _velocity == 0.0F) {
        return;
    }
    // Past an end the speed dies at 28 instead of 3, so the spring soon takes over.
    _velocity *= std::exp(-(overscroll == 0.0F ? Friction : 2.0F * Spring) * seconds);
    if (std::abs(_velocity) < RestingSpeed) {
        _velocity = 0.0F;
    }
    // Decay alone only nears zero; cutting off the last half unit, like the slow speed above,
    // brings the content to rest.
    const float left = overscroll * std::exp(-Spring * seconds);
    SetOffset(Clamped(_offset) + (std::abs(left) < 0.5F ? 0.0F : left) + _velocity * seconds);
}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    Show();
    onScrolled.Raise();
    // The clamped offset keeps an overscroll from reporting a page before the first or after the
    // last.
    const int page = pageSize > 0.0F ? static_cast<int>(std::lround(Clamped(_offset) / pageSize)) : 0;
    if (std::exchange(_page, page) != page) {
        onPageChanged.Raise(page);
    }
}

void ScrollView::Show() {
    const Rect view = GetNode().LocalRect();
    const Rect all = content->LocalRect();
    Vec2 position = content->LocalPosition();
    // Works out both axes and picks one: a growing offset moves content left or up, and 0 aligns
    // the starting edges.
    position[Axis()] = Vec2{view.min.x - all.min.x - _offset, view.max.y - all.max.y + _offset}[Axis()];
    content->SetLocalPosition(position);
    if (thumb) {
        ShowThumb();
    }
}

void ScrollView::ShowThumb() const {
    thumb->Parent()->SetActive(MaxOffset() > 0.0F);
    if (MaxOffset() <= 0.0F) {
        return;
    }
    const float length = content->Size()[Axis()];
    // Length 1000, view 400 and offset 100 give 0.1 to 0.5, or anchors 0.5 to 0.9 when vertical.
    // An overscroll shortens the thumb.
    const float from = std::max(0.0F, _offset / length);
    const float to = std::min(1.0F, (_offset + GetNode().Size()[Axis()]) / length);
    if (direction == ScrollDirection::Vertical) {
        thumb->SetAnchors({0.0F, 1.0F - to}, {1.0F, 1.0F - from});
    } else {
        thumb->SetAnchors({from, 0.0F}, {to, 1.0F});
    }
}

}  // namespace hollyfen
