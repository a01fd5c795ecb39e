#pragma once

#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Shows its node and everything below it only once all of their pictures are there, and from then on never without
/// one, so that a window of pictures made for it, such as portraits, appears whole in place of filling in: the frames
/// before keep showing what was there. It draws nothing itself. A figure below it stays a thing of its own.
class ShowWhole final : public Graphic {
public:
    void Draw(DrawList& list, const DrawContext& context) const override;
    bool KeepsTogether() const override { return true; }

    /// Keeps it from appearing, its pictures still being made meanwhile, while it waits for something else as well,
    /// such as the figures that its pictures are made from. For what has not appeared yet.
    void Withhold(bool withheld) { _withheld = withheld; }
    bool IsWithheld() const { return _withheld; }

private:
    bool _withheld = false;
};

}  // namespace hollyfen
