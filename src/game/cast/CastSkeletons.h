#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/async/Worker.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/cast/CastBook.h"
#include "game/framework/windows/FiguresAhead.h"

// Views need none of this: they name a skeleton "cast/<use>/<who>", or "cast/<who>" for the use "dialog".

namespace hollyfen {

/// The rig in figures/cast/<use>.skel with one figure's body, stances and clothes.
SkeletonData BuildCastSkeleton(std::string_view use, const CastBook::Figure& figure);
/// The same from the rig itself, found on the main thread, so that it can be done on any.
SkeletonData BuildCastSkeleton(const SkeletonData& rig, const CastBook::Figure& figure);

/// Makes cast figures on a worker ahead of need, so that the frame that first shows one only makes its copy. What
/// every copy of a figure shares, its bones, poses and skins, is made there and handed over whole, never to change.
class CastSkeletonsAhead final : public FiguresAhead {
public:
    CastSkeletonsAhead();
    ~CastSkeletonsAhead() override;
    CastSkeletonsAhead(const CastSkeletonsAhead&) = delete;
    CastSkeletonsAhead& operator=(const CastSkeletonsAhead&) = delete;

    /// The figures wanted from now on, by their skeleton names, such as "cast/location/12". On the main thread. A name
    /// asked for before, one that is found already and one of no cast figure are skipped; a figure made for an earlier
    /// call and not named again is let go, unless it has been shown. While the workers' jobs run on the main thread,
    /// nothing is made until they no longer do.
    void Prepare(std::span<const std::string> names) override;
    /// Whether some of the figures asked for are not made yet.
    bool IsMaking() const override { return _making.IsRunning(); }

private:
    Task<> Make();

    /// Those wanted, whether made or still to make.
    std::set<std::string, std::less<>> _asked;
    std::vector<std::string> _waiting;
    Task<> _making;
    /// Last, so that it finishes its jobs while the rest is still there.
    Worker _worker;
};

}  // namespace hollyfen
