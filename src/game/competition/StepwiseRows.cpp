#include "game/competition/StepwiseRows.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace hollyfen {
namespace {

/// Beyond the bottom of the view, in views, what each frame after the first keeps ready; the first makes only what the
/// view shows, as a drag takes more than a frame to move it.
constexpr float KeptAhead = 1.0F;

}  // namespace

void StepwiseRows::Start(const Node& view, std::size_t count, BuildRow build) {
    _view = view;
    _scroll = view.GetComponent<ScrollView>();
    _build = std::move(build);
    _count = count;
    _built = 0;
    _extent = 0.0F;
    BuildTo(Wanted(0.0F), 1);
}

void StepwiseRows::Step() {
    if (!IsDone()) {
        BuildTo(Wanted(KeptAhead), RowsPerFrame);
    }
}

void StepwiseRows::Finish() {
    BuildTo(0.0F, _count);
}

void StepwiseRows::Stop() {
    _count = _built;
    _build = nullptr;
}

float StepwiseRows::Wanted(float ahead) const {
    const Node* view = _view.Get();
    if (view == nullptr) {
        return 0.0F;
    }
    const float offset = _scroll ? std::max(0.0F, _scroll->Offset()) : 0.0F;
    return offset + (view->Size().y * (1.0F + ahead));
}

void StepwiseRows::BuildTo(float extent, std::size_t least) {
    const std::size_t first = _built;
    while (_built < _count && (_extent < extent || _built - first < least)) {
        // Counted before it is made, so that a row whose making fails is not tried again in every frame.
        const std::size_t index = _built++;
        Node& row = _build(index);
        // A row shows nothing beyond its card, so the frames skip the rows scrolled out of sight.
        row.SetKeepsWithin(true);
        _extent += row.Size().y;
    }
    if (IsDone()) {
        _build = nullptr;
    }
}

}  // namespace hollyfen
