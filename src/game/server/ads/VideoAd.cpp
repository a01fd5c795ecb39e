/*
 * Drives a cycle of loading and showing one rewarded ad unit, and turns the ad service's callbacks
 * into signals. `Init` subscribes to the service and starts it; its answer triggers the first
 * load, and later loads follow a failure, a closed video or a reward. The unit id set in `Init` is
 * used by every load, check and show, so `Init` has to come first.
 */
#include "game/server/ads/VideoAd.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"
#include "platform/BuildSettings.h"
#include "platform/ads/IRewardedAds.h"
#include "platform/analytics/AnalyticsServices.h"

namespace hollyfen {
namespace {

/// The wait before another load doubles with every failure of the run, up to 64 seconds.
constexpr int MaxRetryExponent = 6;

void ReportRevenue(const AdRevenue& revenue) {
    // A negative amount is logged and not passed on; zero still is.
    if (revenue.amount < 0) {
        Log::Error("[Adjust] negative revenue {}", revenue.amount);
        return;
    }
    IAttribution::Current().TrackAdRevenue({revenue});
}

}  // namespace

void VideoAd::Init(const std::string& sdkKey, std::string adUnitId) {
    if (std::exchange(_init, true)) {
        return;
    }
    _adUnitId = std::move(adUnitId);

    // The handlers are added before `Initialize`, so that none of the service's answers is missed,
    // however soon it comes.
    IRewardedAds& ads = IRewardedAds::Current();
    ads.onInitialized.Add(*this, &VideoAd::OnSdkInitialized);
    ads.onLoaded.Add(*this, &VideoAd::OnLoaded);
    ads.onLoadFailed.Add(*this, &VideoAd::OnLoadFailed);
    ads.onDisplayed.Add(*this, [] { Log::Info("VideoAd: Rewarded ad was displayed"); });
    ads.onDisplayFailed.Add(*this, &VideoAd::OnDisplayFailed);
    ads.onHidden.Add(*this, &VideoAd::OnHidden);
    ads.onRewardReceived.Add(*this, &VideoAd::OnRewardReceived);
    ads.onRevenuePaid.Add(*this, &ReportRevenue);
    ads.Initialize(sdkKey, BuildSettings::Current().adTestDevices);
}

void VideoAd::Show() {
    Log::Info("VideoAd: Try to show rewarded ad");
    // With no video ready, `OnAdCanceled` goes out at once and `OnAdStarted` does not, so a caller
    // that waits for the end is not left hanging.
    if (!IsAdLoaded()) {
        Signals::Fire<OnAdCanceled>();
        return;
    }
    Log::Info("VideoAd: Show rewarded ad");
    IRewardedAds::Current().Show(_adUnitId);
    Signals::Fire<OnAdStarted>();
}

bool VideoAd::IsAdLoaded() const {
    return IRewardedAds::Current().IsReady(_adUnitId);
}

void VideoAd::MuteAudio(bool mute) const {
    if (_muteFx) {
        Signals::Fire(MuteFxMusicSignal{mute});
    }
    if (_muteMusic) {
        Signals::Fire(MuteBackgroundMusicSignal{mute});
    }
}

void VideoAd::OnSdkInitialized() {
    LoadRewardedAd();
    // The first load is asked for twice, two seconds apart, in case the service was not quite ready.
    OnLoadFailed();
}

void VideoAd::LoadRewardedAd() {
    Log::Info("VideoAd: Start load ad");
    _loadingAd = true;
    IRewardedAds::Current().Load(_adUnitId);
    Signals::Fire<OnAdRequested>();
}

void VideoAd::OnLoaded() {
    _loadingAd = false;
    Log::Info("VideoAd: Rewarded ad was loaded");
    Signals::Fire<OnAdLoadCompleted>();
}

void VideoAd::OnLoadFailed() {
    _loadingAd = false;
    Log::Info("VideoAd: Rewarded ad failed to load");
    // The count goes up before the shift, so a count of 1 waits 1 << 1 = 2 seconds, 2 waits 4, and
    // 6 or more waits 1 << 6 = 64.
    ++_retryAttempt;
    CallAfter(*this, Seconds(1 << std::min(_retryAttempt, MaxRetryExponent)), [this] { LoadRewardedAd(); });
}

void VideoAd::OnDisplayFailed() {
    Log::Info("VideoAd: Rewarded ad was failed to display");
    LoadRewardedAd();
    Signals::Fire<OnAdFailedToShow>();
    Signals::Fire<OnAdCanceled>();
}

// Also runs after a watched video, so `OnAdCanceled` alone does not mean that no reward was due.
void VideoAd::OnHidden() {
    Log::Info("VideoAd: Rewarded ad was dismissed");
    LoadRewardedAd();
    Signals::Fire<OnAdCanceled>();
}

// Only this path fires `OnAdCompleted`, on which callers pay. `OnAdRewarded` goes out first, with
// the unit id that the service gave.
void VideoAd::OnRewardReceived(const std::string& adUnitId) {
    Log::Info("VideoAd: Rewarded ad receive reward!");
    LoadRewardedAd();
    Signals::Fire(OnAdRewarded{adUnitId});
    Signals::Fire<OnAdCompleted>();
}

}  // namespace hollyfen
