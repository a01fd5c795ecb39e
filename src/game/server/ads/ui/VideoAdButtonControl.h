#pragma once

#include <optional>
#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class VideoAd;

/// Keeps a watch-a-video button grey and dead until a video is ready.
class VideoAdButtonControl final : public Component {
public:
    struct GreyScaleText {
        void Describe(Fields& fields);

        Ref<Label> text;
        Color color;
        Color greyScaleColor;
    };

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnUpdate() override;
    void Show(bool isReady);

    Ref<Button> button;
    Ref<Label> buttonText;
    std::vector<Ref<Image>> images;
    std::vector<GreyScaleText> texts;
    GameManagerReference<VideoAd> _videoAd;
    /// What the button looks like now; none when it has to be dressed again.
    std::optional<bool> _shownAsReady;
};

}  // namespace hollyfen
