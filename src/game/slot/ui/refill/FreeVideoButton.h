#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/server/ads/VideoCooldownObject.h"
#include "game/slot/WatchLadder.h"

namespace hollyfen {

/// What the buttons for free energy and free coins share: they show only while a video can be watched, and open the
/// window of their ladder.
class FreeVideoButton : public Component {
public:
    void UpdateVisibility() const;

protected:
    FreeVideoButton(VideoCooldownObjectType kind, std::string_view windowKey);

    void OnCreated() override;
    WatchLadder Ladder() const { return WatchLadder::For(_kind); }
    void OpenWindow();

    /// The button's own conditions for showing.
    virtual bool IsWanted() const = 0;
    /// The window's video has been watched.
    virtual void OnRewardReceived() = 0;

    bool _isHidden = false;

private:
    VideoCooldownObjectType _kind;
    std::string_view _windowKey;
};

}  // namespace hollyfen
