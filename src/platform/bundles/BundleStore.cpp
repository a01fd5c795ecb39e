/*
 * Plays the part of a download service: a key leads through the catalogue to a bundle, whose files
 * are joined and written as one file in the data folder. That file is what marks the bundle as
 * being on the device. StartDownload hands out a shared record, Transfer updates it frame by
 * frame, and Fetch waits for it and turns a recorded failure into an error.
 */
#include "platform/bundles/BundleStore.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/io/Files.h"
#include "core/records/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

std::string ContentOf(const BundleStore::Bundle& bundle) {
    std::string content;
    for (const std::string& file : bundle.files) {
        // A file that cannot be read adds nothing. If that leaves the whole content empty,
        // IsOnDevice takes the bundle as present and nothing is fetched.
        content += Assets::Current().ReadText(file).value_or("");
    }
    return content;
}

std::string AssetNamedBy(std::string_view key) {
    constexpr std::string_view Prefix = "Assets/Data/";
    constexpr std::string_view Suffix = ".prefab";
    if (key.starts_with(Prefix) && key.ends_with(Suffix)) {
        // "Assets/Data/Map/Tree.prefab" becomes "Map/Tree". The prefix has no dot and the suffix
        // starts with one, so the two cannot overlap and the length cannot wrap below zero.
        key = key.substr(Prefix.size(), key.size() - Prefix.size() - Suffix.size());
    }
    return std::string(key);
}

std::string UnknownKey(const std::string& key) {
    return fmt::format("No bundle has the key '{}'", key);
}

}  // namespace

void BundleStore::Bundle::Describe(Fields& fields) {
    fields("name", name);
    fields("keys", keys);
    fields("assets", assets);
    fields("files", files);
}

std::vector<BundleStore::Bundle> BundleStore::ReadCatalogue() {
    auto catalogue = ReadJsonAsset<std::vector<Bundle>>("bundles.json");
    std::erase_if(catalogue, [](const Bundle& bundle) {
        // The bundle's name becomes part of a path that is written to, so it is checked before the
        // store sees it. One bad name drops its whole bundle and leaves the others.
        const bool sound = Files::IsPlainName(bundle.name) &&
                           std::ranges::all_of(bundle.files, Files::IsRelativeName) &&
                           std::ranges::all_of(bundle.assets, Files::IsRelativeName);
        if (!sound) {
            Log::Error("bundles.json: the bundle '{}' names a file outside its folder, and is left out", bundle.name);
        }
        return !sound;
    });
    return catalogue;
}

BundleStore::BundleStore(const Device& device, std::vector<Bundle> catalogue)
    : _device(device), _catalogue(std::move(catalogue)) {}

std::int64_t BundleStore::DownloadSize(const std::string& key) const {
    const Bundle* bundle = FindByKey(key);
    if (bundle == nullptr) {
        throw ArgumentError(UnknownKey(key));
    }
    // The size is all or nothing: during a transfer it is still the full size, since the file
    // appears only at the end.
    return IsOnDevice(*bundle) ? 0 : std::ssize(ContentOf(*bundle));
}

std::vector<AssetLocation> BundleStore::Locate(const std::string& key) const {
    std::vector<AssetLocation> locations;
    if (const Bundle* bundle = FindByKey(key)) {
        for (const std::string& asset : bundle->assets) {
            locations.push_back({asset, bundle->name});
        }
    } else if (!key.empty()) {
        locations.push_back({.asset = AssetNamedBy(key)});
    }
    return locations;
}

std::shared_ptr<const BundleStore::Download> BundleStore::StartDownload(const std::string& key) {
    if (const Bundle* bundle = FindByKey(key)) {
        return StartDownload(*bundle);
    }
    // Unlike DownloadSize, an unknown key does not throw here: the caller gets a record that has
    // already failed.
    return std::make_shared<Download>(Download{.status = OperationStatus::Failed, .error = UnknownKey(key)});
}

Task<> BundleStore::Fetch(AssetLocation location) {
    const auto bundle = std::ranges::find(_catalogue, location.bundle, &Bundle::name);
    if (bundle == _catalogue.end()) {
        co_return;
    }
    const auto download = StartDownload(*bundle);
    // The condition holds its own pointer to the record, so the record outlives its place in the
    // map if a later download takes that over.
    co_await WaitUntil([download] { return download->IsDone(); });
    if (download->status == OperationStatus::Failed) {
        throw Error(download->error);
    }
}

const BundleStore::Bundle* BundleStore::FindByKey(const std::string& key) const {
    const auto bundle =
        std::ranges::find_if(_catalogue, [&](const Bundle& each) { return std::ranges::count(each.keys, key) > 0; });
    // If several bundles share a key, the first in the catalogue wins. The pointer stays valid
    // because the catalogue does not change after construction.
    return bundle != _catalogue.end() ? &*bundle : nullptr;
}

std::filesystem::path BundleStore::FileOf(const Bundle& bundle) const {
    return _device.dataFolder / "bundles" / (bundle.name + ".bundle");
}

bool BundleStore::IsOnDevice(const Bundle& bundle) const {
    return Files::Exists(FileOf(bundle)) || ContentOf(bundle).empty();
}

std::shared_ptr<const BundleStore::Download> BundleStore::StartDownload(const Bundle& bundle) {
    if (IsOnDevice(bundle)) {
        return std::make_shared<Download>(Download{.status = OperationStatus::Succeeded, .fraction = 1.0F});
    }
    std::shared_ptr<Download>& download = _downloads[bundle.name];
    // A running download is shared by those who ask for it. A finished one is replaced by a new
    // record, so a failed download can be tried again while earlier callers keep their own result.
    if (!download || download->IsDone()) {
        download = std::make_shared<Download>();
        Transfer(bundle, download);
    }
    return download;
}

Task<> BundleStore::Transfer(Bundle bundle, std::shared_ptr<Download> download) {
    const std::string content = ContentOf(bundle);
    const auto size = static_cast<double>(content.size());
    try {
        for (double received = 0.0; received < size;) {
            co_await NextFrame();
            if (!_device.isOnline) {
                throw Error(fmt::format("The connection was lost while fetching '{}'", bundle.name));
            }
            // The step follows the frame time: a frame of 0.5 seconds adds 24576 bytes, so 98304
            // bytes take about 2 seconds. The minimum makes the last fraction exactly 1.
            received = std::min(size, received + BytesPerSecond * DeltaTime().count());
            download->fraction = static_cast<float>(received / size);
        }
        // The file is written only after the last byte and before the status changes, so a broken
        // connection leaves no partial bundle that IsOnDevice would accept.
        Files::Replace(FileOf(bundle), content);
        download->status = OperationStatus::Succeeded;
    } catch (const Error& error) {
        download->error = error.what();
        download->status = OperationStatus::Failed;
    }
}

}  // namespace hollyfen
