#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "core/async/Worker.h"
#include "engine/draw/Sprite.h"
#include "game/cast/CastBook.h"

// The cast's composed pictures. Views reach them by the names that CastSprites.cpp gives out.

namespace hollyfen::CastPictures {

/// Head and shoulders in a disc.
Sprite Portrait(std::string name, const CastBook::Figure& figure);

/// From the hips up in front of her location, upright.
Sprite Card(std::string name, const CastBook::Figure& figure);

/// From head to toe, on nothing.
Sprite FullLength(std::string name, const CastBook::Figure& figure);

/// One part of her special outfit, laid out by itself.
Sprite Clothes(std::string name, const CastBook::Figure& figure, std::size_t part);

/// The photo at `index` of a girl's own series.
Sprite Shot(std::string name, const CastBook::Figure& girl, std::size_t index);

Sprite Photo(std::string name, const CastBook::Photo& photo);

/// How many figures the pictures have put together themselves, on the main thread, rather than taking one made ahead.
std::size_t FiguresPutTogether();

/// Makes avatars' figures on a worker, one after another, so that the frame that orders an avatar's portrait only draws
/// it. Each figure is held until its portrait takes it, or until this is gone, and few are held at a time: a figure is
/// made once the ones before it have been taken, or after some frames. While the workers' jobs run on the main thread,
/// as in a run that must repeat exactly, nothing is made ahead and every portrait is ready at once, as before.
class AvatarFiguresAhead final : public Owner {
public:
    /// On the main thread. Ids that are no avatar's are ready at once, their portraits being empty.
    explicit AvatarFiguresAhead(std::vector<std::string> ids);
    ~AvatarFiguresAhead() override;
    AvatarFiguresAhead(const AvatarFiguresAhead&) = delete;
    AvatarFiguresAhead& operator=(const AvatarFiguresAhead&) = delete;

    /// Whether the portrait of `id` may be ordered now without putting its figure together in that frame.
    bool IsReady(std::string_view id) const;
    bool IsMaking() const { return _making.IsRunning(); }

private:
    Task<> Make();

    std::vector<std::string> _ids;
    std::size_t _made = 0;
    Task<> _making;
    /// Last, so that it finishes its job while the rest is still there.
    Worker _worker;
};

}  // namespace hollyfen::CastPictures
