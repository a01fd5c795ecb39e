#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Inner margins.
struct Padding {
    /// Reads one margin for all sides, "horizontal vertical", or "left top right bottom".
    static Padding Parse(std::string_view text);

    Vec2 Leading() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;

    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The axes along which a node takes the size that its content asks for.
enum class Fit { None, Width, Height, Both };

constexpr bool Fits(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

/// A component that sizes its node or places the node's children, before the frame is drawn.
class LayoutController : public Component {
public:
    virtual void Rebuild() = 0;

private:
    void OnLayout() final { Rebuild(); }
};

/// Lays out a whole subtree now, for code that has to read the result in this frame.
void RebuildLayout(Node& node);

/// Keeps its node out of the parent's layout group.
class LayoutIgnored final : public Component {};

/// The base of components that place their node's active children. Offsets run from the left and top edges, and axis 0
/// is the horizontal one.
class LayoutGroup : public LayoutController {
public:
    struct SizeInput {
        float minimum = 0.0F;
        float preferred = 0.0F;
    };

    void Describe(Fields& fields) override;

    void SetPadding(Padding value) { SetAndRelayout(padding, value); }
    void SetAlignment(Alignment value) { SetAndRelayout(align, value); }

    /// The room that the children need, margins included.
    virtual SizeInput Measure(int axis) const = 0;
    void Rebuild() final;

protected:
    void OnCreated() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }

    virtual void Arrange() = 0;

    std::vector<Node*> LaidOutChildren() const;
    Vec2 Margins() const { return padding.Total(); }
    Vec2 InnerSize() const { return GetNode().Size() - Margins(); }

    /// Where content of that size begins, by the alignment.
    Vec2 StartOffset(Vec2 requiredSize) const;
    void Place(Node& child, Vec2 offset) const;

    template <class T>
    void SetAndRelayout(T& field, const T& value) {
        field = value;
        RequestLayout();
    }

private:
    Padding padding;
    Alignment align = Alignment::Center;
    Fit fit = Fit::None;
};

}  // namespace hollyfen
