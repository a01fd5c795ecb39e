#include "platform/ads/PlaceholderAds.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "platform/Device.h"

namespace hollyfen {

void PlaceholderAds::Initialize(const std::string& /*sdkKey*/, const std::vector<std::string>& /*testDevices*/) {
    Announce();
}

Task<> PlaceholderAds::Announce() {
    co_await NextFrame();
    onInitialized.Raise();
}

void PlaceholderAds::Load(const std::string& /*adUnit*/) {
    if (!_fetching.IsRunning()) {
        _fetching = Fetch();
    }
}

Task<> PlaceholderAds::Fetch() {
    co_await DelayRealTime(LoadTime);
    _loaded = _loaded || Device::Current().isOnline;
    (_loaded ? onLoaded : onLoadFailed).Raise();
}

Task<> PlaceholderAds::Play(std::string adUnit) {
    _loaded = false;
    co_await NextFrame();
    Task<bool> video;
    try {
        video = _player();
    } catch (const Error& error) {
        Log::Warning("The video cannot be shown: {}", error.what());
        onDisplayFailed.Raise();
        co_return;
    }
    onDisplayed.Raise();
    if (co_await video) {
        // Whatever paying the reward runs into, those who wait for the video's end must still hear of it.
        LogFailure([&] { onRewardReceived.Raise(adUnit); });
    }
    onHidden.Raise();
}

}  // namespace hollyfen
