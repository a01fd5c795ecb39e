#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Label;
class Slider;

/// The loading scene's bar. It follows the start-up's progress, until a download takes it over for good.
class LoadingProgress final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the bar moving towards a percentage.
    void SetLoadProgress(int value);

    /// Ends once every location that the player has reached is on the device, however many attempts that takes.
    /// While it cannot go on, the connection-lost window says so.
    Task<> DownloadingBundles();

private:
    void OnCreated() override { downloadingElements->SetActive(false); }

    Task<bool> DownloadingBundlesAllBundle(std::vector<std::string> keys);
    Task<bool> DownloadingBundlesProcess(std::string key);
    Task<> AwaitPlayersRetry();

    Ref<Slider> progressSlider;
    Ref<Label> downloadProgressText;
    Ref<Node> downloadingElements;

    Tween _progressTween;
    bool _downloadingBundles = false;
};

}  // namespace hollyfen
