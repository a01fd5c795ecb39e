#pragma once

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/common/ui/LocationItemCellDto.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class MapProgressView;
class SkeletonGraphic;

/// One location's card on the map. A location that is not on the device is downloaded before the card opens it.
class LocationItemScrollViewCell final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The state `Unlocked` has the padlock spring open.
    void UpdateContent(const LocationItemCellDto& data);
    bool IsReachable() const { return _state == LocationState::Unlocked || _state == LocationState::Normal; }

    Event<> onPressed;
    Event<> onUnlocked;

private:
    void OnCreated() override;
    void SetLocked(bool locked) const;
    Task<> Unlock();
    Task<> ShowCloudIfMissing();
    Task<bool> IsOnDevice() const;
    Task<> OnButtonClicked();
    void OpenLocation() const;

    Ref<Label> counter;
    Ref<Label> name;
    Ref<Image> image;
    Ref<Button> button;
    /// Frozen at the start of its opening.
    Ref<SkeletonGraphic> padlock;
    AudioClip unlockClip;
    /// From the padlock's opening to `onUnlocked`.
    Seconds delay{};
    Ref<MapProgressView> progressView;
    Ref<Node> cloud;

    /// The location's number.
    int _currentId = 0;
    LocationState _state = LocationState::Empty;
    Task<> _unlocking;
    Task<> _cloudCheck;
};

}  // namespace hollyfen
