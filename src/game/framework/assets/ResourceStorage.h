#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/async/Task.h"
#include "engine/templates/Prefab.h"
#include "game/framework/assets/BundleDataLoadHandler.h"
#include "game/framework/assets/BundleDownloadOperation.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "platform/bundles/BundleStore.h"

namespace hollyfen {

/// The game's only door to the store of downloadable content. A check or a download that is under way at a restart
/// never ends.
class ResourceStorage {
public:
    ResourceStorage() = delete;

    /// Asks whether the bundle that a key needs is on the device. Nothing for an empty key.
    static std::shared_ptr<BundleDownloadOperation> IsBandleDownloaded(const std::string& bandleKey);

    /// Downloads the bundle that a key needs, once: callers start again on `Failed`. Nothing for an empty key.
    static std::shared_ptr<BundleDownloadOperation> DownloadBandle(const std::string& bandleKey);

    /// Loads an asset, fetching its bundle first if need be. Any failure is logged and gives an empty handle.
    template <class T>
    static Task<AssetHandle<T>> PreloadByNameOrLabelAsync(std::string assetNameOrLabel) {
        try {
            co_return co_await LoadAsset<T>(FirstLocation(assetNameOrLabel));
        } catch (const Error& error) {
            WarnOfFailedLoad({assetNameOrLabel}, error);
        }
        co_return AssetHandle<T>{};
    }

    /// Loads everything that the keys name, and gives the first.
    template <class T>
    static Task<AssetHandle<T>> PreloadByNameOrLabelAsync(std::vector<std::string> assetNameOrLabel) {
        AssetHandle<T> first{};
        try {
            for (const AssetLocation& location : LocationsToPreload(assetNameOrLabel)) {
                auto asset = co_await LoadAsset<T>(location);
                if (!first) {
                    first = std::move(asset);
                }
            }
        } catch (const Error& error) {
            WarnOfFailedLoad(assetNameOrLabel, error);
            first = {};
        }
        co_return first;
    }

    /// Makes a copy of a template under `parent`, and gives its `T`, if it has one. A failure reaches the caller.
    template <class T>
    static Task<T*> InstantiateByNameOrLabel(std::string assetNameOrLabel, Weak<Node> parent) {
        const Prefab prefab = co_await LoadAsset<Prefab>(FirstLocation(assetNameOrLabel));
        co_return prefab.Instantiate(*parent).GetComponent<T>();
    }

    /// Starts a load that can be followed in bytes.
    template <class T>
    static Task<std::shared_ptr<BundleDataLoadHandler<T>>> PreloadByNameOrLabelHandler(std::string assetNameOrLabel) {
        const AssetLocation location = FirstLocation(assetNameOrLabel);
        const std::int64_t size = location.bundle.empty() ? 0 : co_await GetDownloadSize({assetNameOrLabel});
        auto download = size > 0 ? BundleStore::Current().StartDownload(assetNameOrLabel) : nullptr;
        co_return std::make_shared<BundleDataLoadHandler<T>>(LoadAsset<T>(location), std::move(download), size);
    }

    /// The bytes that the keys' bundles still lack.
    static Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys);

    static std::vector<AssetLocation> GetAllLocations(const std::string& label) {
        return BundleStore::Current().Locate(label);
    }

    /// Ends in a later frame, with an error when the bundle cannot be fetched or holds no such `T`.
    template <class T>
    static Task<AssetHandle<T>> LoadAsset(AssetLocation location) {
        co_await NextFrame();
        co_await BundleStore::Current().Fetch(location);
        auto asset = T::Find(location.asset);
        if (!asset) {
            throw Error("There is no " + TypeName(typeid(T)) + " at " + location.asset);
        }
        co_return asset;
    }

private:
    static AssetLocation FirstLocation(const std::string& key);
    static std::vector<AssetLocation> LocationsToPreload(const std::vector<std::string>& keys);
    static void WarnOfFailedLoad(const std::vector<std::string>& keys, const Error& error);
};

}  // namespace hollyfen
