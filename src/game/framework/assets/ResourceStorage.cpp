/*
 * Checks, downloads and locates bundles by key. A check or a download hands its caller a shared
 * operation at once, while a coroutine holding the same pointer fills it in and ends it. Both ask
 * `GetDownloadSize` for the bytes still to fetch: the check to decide whether the bundle is
 * present, the download only for the log.
 */
#include "game/framework/assets/ResourceStorage.h"

#include <algorithm>
#include <iterator>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "game/framework/GlobalRoutineHost.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

using OperationPointer = std::shared_ptr<BundleDownloadOperation>;

// An `Error` while asking for the size counts as not present, and the operation still ends, so
// nobody waits on it forever.
Task<> CheckBundleDownloadedStatus(const GlobalRoutineHost& /*host*/, OperationPointer check) {
    bool isPresent = false;
    try {
        isPresent = co_await ResourceStorage::GetDownloadSize({check->BundleKey()}) <= 0;
    } catch (const Error& error) {
        Log::Warning("[ResourceStorage] {}", error.what());
    }
    check->SetStatus(isPresent);
}

Task<> LogDownloadSize(const GlobalRoutineHost& /*host*/, std::string key) {
    // The division drops the remainder: 1536 bytes are logged as 1, and 1023 as 0.
    constexpr std::int64_t Kilobyte = 1024;
    const std::int64_t size = co_await ResourceStorage::GetDownloadSize({key});
    Log::Info("download bundle name {} download size {}", key, size / Kilobyte);
}

Task<> BundleDownloadLogic(const GlobalRoutineHost& host, OperationPointer operation) {
    // Not awaited, so the download starts without waiting for the size.
    LogDownloadSize(host, operation->BundleKey());
    const auto download = BundleStore::Current().StartDownload(operation->BundleKey());
    // One offline reading ends the wait after one more frame. A download that is done already
    // skips the loop.
    for (bool isOnline = true; isOnline && !download->IsDone();) {
        isOnline = Device::Current().isOnline;
        // Progress never runs backwards, even if the store's fraction drops.
        operation->SetCurentDownloadValue(std::max(operation->CurrentDownloadValue(), download->fraction));
        co_await NextFrame();
    }
    operation->SetException(download->error);
    // A download given up while offline counts as failed, unless it finished in that last frame.
    // Message and status must be set before the `bool` overload, which ends the operation and
    // wakes those who wait.
    operation->SetStatus(download->IsDone() ? download->status : OperationStatus::Failed);
    operation->SetStatus(true);
}

}  // namespace

OperationPointer ResourceStorage::IsBandleDownloaded(const std::string& bandleKey) {
    if (bandleKey.empty()) {
        Log::Error("[ResourceStorage] bandleKey is empty");
        return nullptr;
    }
    auto check = std::make_shared<BundleDownloadOperation>(bandleKey);
    CheckBundleDownloadedStatus(GlobalRoutineHost::Instance(), check);
    return check;
}

OperationPointer ResourceStorage::DownloadBandle(const std::string& bandleKey) {
    if (bandleKey.empty()) {
        return nullptr;
    }
    auto download = std::make_shared<BundleDownloadOperation>(bandleKey);
    BundleDownloadLogic(GlobalRoutineHost::Instance(), download);
    return download;
}

// The keys are taken by value because they are read after the wait, when the caller's own list may
// be gone. No keys give 0.
Task<std::int64_t> ResourceStorage::GetDownloadSize(std::vector<std::string> keys) {
    co_await NextFrame();
    std::int64_t size = 0;
    for (const std::string& key : keys) {
        size += BundleStore::Current().DownloadSize(key);
    }
    co_return size;
}

AssetLocation ResourceStorage::FirstLocation(const std::string& key) {
    const auto locations = GetAllLocations(key);
    if (locations.empty()) {
        throw ArgumentError(fmt::format("The store has no location for '{}'", key));
    }
    return locations.front();
}

// Locations keep the order of the keys, and one found under two keys is listed twice. Finding none
// is only a warning here, whereas `FirstLocation` raises an error.
std::vector<AssetLocation> ResourceStorage::LocationsToPreload(const std::vector<std::string>& keys) {
    std::vector<AssetLocation> locations;
    for (const std::string& key : keys) {
        std::ranges::move(GetAllLocations(key), std::back_inserter(locations));
    }
    if (keys.empty()) {
        Log::Warning("[PreloadByNameOrLabelAsync] assetNameOrLabel == null || assetNameOrLabel.Length == 0");
    } else if (locations.empty()) {
        Log::Warning("[PreloadByNameOrLabelAsync] locations.Count == 0");
    }
    return locations;
}

void ResourceStorage::WarnOfFailedLoad(const std::vector<std::string>& keys, const Error& error) {
    Log::Warning("Error load asset '{}'   error: '{}'", Join(keys, ", "), error.what());
}

}  // namespace hollyfen
