#pragma once

#include <cstddef>
#include <functional>

#include "core/async/Weak.h"

namespace hollyfen {

class Node;
class ScrollView;

/// Fills a scrolled list of rows over several frames, so that a long board costs the frame that fills it only the
/// rows in sight: at once those that fill the view where it is scrolled, then a few more each frame, and always enough
/// to stay a view ahead of the scroll, until every row is there. The rows are made in their order, so each row takes
/// its own place in the list and the list only ever ends in a whole row. A row shows nothing beyond its own rectangle
/// (`Node::KeepsWithin`), so the rows scrolled out of sight cost a frame nothing, however many have been made.
class StepwiseRows {
public:
    /// Makes the row of that index, the last of the list so far, and gives its node.
    using BuildRow = std::function<Node&(std::size_t index)>;

    /// At least this many rows are made in each frame after the first, however few the scroll wants.
    static constexpr std::size_t RowsPerFrame = 6;

    /// Drops the rows still to be made of an earlier start, and makes those that the view shows now. `view` is the
    /// scrolled node: its `ScrollView` tells how far it is scrolled.
    void Start(const Node& view, std::size_t count, BuildRow build);
    /// Makes this frame's rows; once a frame while the list shows.
    void Step();
    /// Makes every row still to be made.
    void Finish();
    /// Drops the rows still to be made.
    void Stop();

    std::size_t Count() const { return _count; }
    std::size_t Built() const { return _built; }
    bool IsDone() const { return _built >= _count; }

private:
    /// Makes rows until they reach that far below the top of the list, and at least `least` of them.
    void BuildTo(float extent, std::size_t least);
    /// How far below the top of the list the view wants rows: to the bottom of what it shows, and `ahead` views more.
    float Wanted(float ahead) const;

    Weak<const Node> _view;
    Weak<const ScrollView> _scroll;
    BuildRow _build;
    std::size_t _count = 0;
    std::size_t _built = 0;
    /// The rows' heights so far, the spacing between them left out, so that it errs towards making more.
    float _extent = 0.0F;
};

}  // namespace hollyfen
