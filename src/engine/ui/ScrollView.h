#pragma once

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

enum class ScrollDirection { Horizontal, Vertical };

/// Slides a larger child behind its node along one axis, by drag, fling or wheel, and springs back from the ends. With
/// a `pageSize` it comes to rest only on whole pages, which makes it a pager or a carousel.
class ScrollView final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    Node& Content() const { return *content; }

    /// How far the content has moved from its start, the top or the left.
    float Offset() const { return _offset; }
    float MaxOffset() const;

    /// 0 at the left or the bottom, 1 at the right or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// These lay the content out first, so they may follow its filling at once. A duration of 0 jumps.
    void ScrollTo(float offset, Seconds duration = {});
    /// Brings a node of the content to the middle, as far as the ends allow.
    void ScrollTo(const Node& item, Seconds duration = {});
    void ScrollToPage(int page, Seconds duration = {}) { ScrollTo(static_cast<float>(page) * pageSize, duration); }

    /// In pages, with the fraction between two.
    float PagePosition() const { return pageSize > 0.0F ? _offset / pageSize : 0.0F; }
    /// The nearest page.
    int Page() const { return _page; }

    /// Units a second, towards the end.
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    void StopMovement();

    Event<> onScrolled;
    Event<int> onPageChanged;

private:
    void OnCreated() override;
    void OnResized() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnLayout() override { Show(); }
    void OnUpdate() override;

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    int Axis() const { return static_cast<int>(direction); }
    /// The offset that a point of the world stands for, up to a constant.
    float OffsetAt(Vec2 world) const;
    float Clamped(float offset) const;
    void Coast(float seconds);
    void SetOffset(float offset);
    void Show();
    void ShowThumb() const;

    Ref<Node> content;
    /// Shows the position by its anchors along its parent, which is hidden while everything fits.
    OptionalRef<Node> thumb;
    ScrollDirection direction = ScrollDirection::Vertical;
    float pageSize = 0.0F;
    /// Whether one fling may pass several pages.
    bool skipsPages = false;

    float _offset = 0.0F;
    float _offsetLastFrame = 0.0F;
    float _velocity = 0.0F;
    float _grip = 0.0F;
    int _page = 0;
    int _pageAtGrip = 0;
    bool _dragging = false;
    Tween _glide;
};

}  // namespace hollyfen
