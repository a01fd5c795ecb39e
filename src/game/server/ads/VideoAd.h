#pragma once

#include <string>

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Keeps one rewarded video loaded, shows it on request and reports every step as a signal. Callers check
/// `IsAdLoaded`, call `Show` and pay on `OnAdCompleted`.
class VideoAd final : public IGameManager {
public:
    struct OnAdRequested {};
    struct OnAdLoadCompleted {};
    struct OnAdStarted {};
    struct OnAdRewarded {
        /// The ad unit.
        std::string eventName;
    };
    struct OnAdCompleted {};
    struct OnAdFailedToShow {};
    /// Ends every `Show`, whether the video was watched, skipped or never appeared.
    struct OnAdCanceled {};

    /// Starts the ad service. Only the first call counts.
    void Init(const std::string& sdkKey, std::string adUnitId);

    void Show();
    bool IsAdLoaded() const;
    bool IsAdLoading() const { return _loadingAd; }

    /// Silences the kinds of sound that are set to give way to a video; at present, none.
    void MuteAudio(bool mute) const;

private:
    void OnSdkInitialized();
    void LoadRewardedAd();
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayFailed();
    void OnHidden();
    void OnRewardReceived(const std::string& adUnitId);

    std::string _adUnitId;
    int _retryAttempt = 0;
    bool _init = false;
    bool _loadingAd = false;
    bool _muteFx = false;
    bool _muteMusic = false;
};

}  // namespace hollyfen
