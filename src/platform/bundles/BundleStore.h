#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Task.h"

namespace hollyfen {

class Fields;
struct Device;

enum class OperationStatus { None = 0, Succeeded = 1, Failed = 2 };

/// Where the store keeps an asset: its name among the game's assets, and the bundle that has to be on the device.
struct AssetLocation {
    std::string asset;
    /// Empty for content that is never missing.
    std::string bundle;
};

/// The store of downloadable content. On a desktop the far end is the game's own asset folder: a download carries a
/// bundle's files into the data folder at the pace of a slow line, and needs the device to be online.
class BundleStore : public Owner {
public:
    /// One entry of the catalogue, assets/bundles.json.
    struct Bundle {
        void Describe(Fields& fields);

        std::string name;
        /// The keys and labels that find this bundle's assets.
        std::vector<std::string> keys;
        std::vector<std::string> assets;
        /// What has to be fetched.
        std::vector<std::string> files;
    };

    struct Download {
        bool IsDone() const { return status != OperationStatus::None; }

        OperationStatus status = OperationStatus::None;
        float fraction = 0.0F;
        std::string error;
    };

    static constexpr double BytesPerSecond = 48 * 1024;

    static BundleStore& Current() { return Ambient<BundleStore>::Get(); }
    static std::vector<Bundle> ReadCatalogue();

    BundleStore(const Device& device, std::vector<Bundle> catalogue);

    /// The bytes still to fetch; 0 when everything is on the device. A key that no bundle has is an error.
    std::int64_t DownloadSize(const std::string& key) const;

    /// A key that no bundle has names an asset directly: "cast/photo/11", or "Assets/Data/<template>.prefab".
    std::vector<AssetLocation> Locate(const std::string& key) const;

    /// Starts to fetch what the key needs, or joins the download that is under way.
    std::shared_ptr<const Download> StartDownload(const std::string& key);

    /// Ends when the location's bundle is on the device, and raises the download's error otherwise.
    Task<> Fetch(AssetLocation location);

private:
    const Bundle* FindByKey(const std::string& key) const;
    std::filesystem::path FileOf(const Bundle& bundle) const;
    bool IsOnDevice(const Bundle& bundle) const;
    std::shared_ptr<const Download> StartDownload(const Bundle& bundle);
    Task<> Transfer(Bundle bundle, std::shared_ptr<Download> download);

    const Device& _device;
    std::vector<Bundle> _catalogue;
    std::map<std::string, std::shared_ptr<Download>> _downloads;
};

}  // namespace hollyfen
