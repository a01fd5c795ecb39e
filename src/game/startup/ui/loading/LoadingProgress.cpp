/*
 * Moves the loading bar and fetches the bundles that the player's locations need. SetLoadProgress
 * tweens the bar until a download begins; from then on _downloadingBundles shuts it out, and each
 * bundle's own percentage drives the slider. A round downloads the missing bundles in turn and
 * stops at the first failure; after a pause or the player's retry, the next round checks afresh
 * and asks only for what is still missing.
 */
#include "game/startup/ui/loading/LoadingProgress.h"

#include <algorithm>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/LocationBundles.h"
#include "game/common/LocationsMenuConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/WindowsList.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/TaskUtils.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

constexpr float PercentPerSecond = 20.0F;
constexpr float DownloadMinimum = 95.0F;
constexpr float DownloadMaximum = 99.0F;
/// After this many failures in a row the player is told, though the device claims to be online.
constexpr int SilentAttempts = 3;

int MaxLocationIndex() {
    const auto* locations = ManagersHolder::TryGetManager<LocationsProgress>();
    return locations != nullptr ? locations->MaxLocationIndex() : 0;
}

Task<std::vector<std::string>> CheckForDownload() {
    const auto menu = GetManager<ConfigManager>().TryGetConfig<LocationsMenuConfig>("LocationsMenu");
    const int locationCount = menu ? static_cast<int>(menu->locations.size()) : 0;
    std::vector<std::string> missing;
    for (const std::string& key : LocationBundles::KeysUpTo(MaxLocationIndex(), locationCount)) {
        const auto check = ResourceStorage::IsBandleDownloaded(key);
        co_await check->WhenDone();
        if (!check->IsDownloaded()) {
            missing.push_back(key);
        }
    }
    co_return missing;
}

void PreloadBundles() {
    // Nothing waits for the preload, so the start goes on while the sprites load.
    if (auto keys = LocationBundles::TextureKeysUpTo(MaxLocationIndex()); !keys.empty()) {
        ResourceStorage::PreloadByNameOrLabelAsync<Sprite>(std::move(keys));
    }
}

}  // namespace

HOLLYFEN_COMPONENT(LoadingProgress);

void LoadingProgress::Describe(Fields& fields) {
    fields("progressSlider", progressSlider);
    fields("downloadProgressText", downloadProgressText);
    fields("downloadingElements", downloadingElements);
}

void LoadingProgress::SetLoadProgress(int value) {
    if (_downloadingBundles) {
        return;
    }
    const auto to = static_cast<float>(std::clamp(value, 0, 100));
    // The old tween goes first, or two would pull at the slider. The new one's time follows from
    // the distance, which keeps the pace even: from 25 to 96 is 71 percent, and at 20 a second
    // that takes 3.55 seconds.
    _progressTween.Kill();
    _progressTween = progressSlider->TweenTo(to, Seconds(std::abs(to - progressSlider->Value()) / PercentPerSecond));
}

Task<> LoadingProgress::DownloadingBundles() {
    Log::Info("[GameEntry][DownloadingBundles] Enter Method!");
    int failures = 0;
    for (auto keys = co_await CheckForDownload(); !keys.empty(); keys = co_await CheckForDownload()) {
        Log::Info("[GameEntry][DownloadingBundles] locationsNames.Count > 0!");
        // The running tween ends before the flag is set, so that neither it nor a later
        // SetLoadProgress moves the slider against the download.
        co_await _progressTween;
        _downloadingBundles = true;
        if (co_await DownloadingBundlesAllBundle(keys)) {
            break;
        }
        // Online, the first and second failures in a row lead to a pause and the third to the
        // window, after which the count starts again. Offline, the window opens at once and the
        // failure is not counted.
        if (Device::Current().isOnline && ++failures < SilentAttempts) {
            co_await Delay(LocationBundles::RetryDelay);
        } else {
            failures = 0;
            co_await AwaitPlayersRetry();
        }
        Log::Info("[GameEntry][StartDownload] Enter Method!");
    }
    PreloadBundles();
}

Task<bool> LoadingProgress::DownloadingBundlesAllBundle(std::vector<std::string> keys) {
    Log::Info("[GameEntry][DownloadingBundlesAllBundle] Enter Method!");
    downloadingElements->SetActive(true);
    for (std::size_t position = 1; const std::string& key : keys) {
        downloadProgressText->SetText(fmt::format("{}/{}", position++, keys.size()));
        // Set anew for each bundle, because DownloadingBundlesProcess may have lowered the minimum
        // for the one before.
        progressSlider->SetMaxValue(DownloadMaximum);
        progressSlider->SetMinValue(DownloadMinimum);
        progressSlider->SetValue(DownloadMinimum);
        if (!Device::Current().isOnline || !co_await DownloadingBundlesProcess(key)) {
            co_return false;
        }
    }
    Log::Info("[GameEntry][DownloadingBundlesAllBundle] downloadingElements.SetActive(false)!");
    downloadingElements->SetActive(false);
    co_return true;
}

Task<bool> LoadingProgress::DownloadingBundlesProcess(std::string key) {
    Log::Info("[GameEntry][DownloadingBundlesProcess] Enter Method!");
    const auto download = ResourceStorage::DownloadBandle(key);
    while (!download->IsDone()) {
        const float percent = download->CurrentDownloadValue() * 100.0F;
        // A reading under the minimum would not show, so the minimum drops to it: a first reading
        // of 40 turns the range 95 to 99 into 40 to 99, and a later 60 then lies about a third of
        // the way along.
        if (percent > 0.0F && percent < progressSlider->MinValue()) {
            progressSlider->SetMinValue(percent);
        }
        progressSlider->SetValue(percent);
        co_await Delay(50ms);
    }
    if (download->Status() == OperationStatus::Failed) {
        Log::Warning("Download error : '{}'", "Failed");
        co_return false;
    }
    Log::Info("[GameEntry][DownloadingBundlesProcess] isInternetProblem = false!");
    co_return true;
}

Task<> LoadingProgress::AwaitPlayersRetry() {
    const Completion<> retried;
    // The false hides the window's close button, which leaves retrying as the way on; the window
    // accepts a retry only when the device is online.
    co_await OpenWhenClosed(*this, std::string(WindowsList::ConnectionLostWindow),
                            {[retried] { retried.Complete(); }, false});
    co_await retried;
}

}  // namespace hollyfen
