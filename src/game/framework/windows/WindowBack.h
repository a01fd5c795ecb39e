#pragma once

#include "core/async/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// A window's bar: what its back and close buttons call, its title and its own sounds.
class WindowBack final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnBackClick() const;
    void OnCloseClick() const { onCloseClickEvent.Raise(); }
    void IgnoreBackClick(bool value) { _isIgnoreBackClick = value; }

    Event<> onBackClickEvent;
    Event<> onCloseClickEvent;
    OptionalRef<Label> tittleLbl;
    AudioClip openClip;
    AudioClip closeClip;

private:
    bool _isIgnoreBackClick = false;
};

}  // namespace hollyfen
