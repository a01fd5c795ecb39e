#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Errors.h"
#include "core/async/Event.h"
#include "core/async/Task.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "platform/bundles/BundleStore.h"

namespace hollyfen {

/// A size for people to read: "1023 B", "1.5 KB", "1 MB".
std::string BytesFormat(std::int64_t bytes);

/// Follows one load from the store, in bytes.
template <class T>
class BundleDataLoadHandler : public Owner {
public:
    /// `download` is the fetch that the load waits for; none when the asset needs no bundle.
    BundleDataLoadHandler(Task<AssetHandle<T>> load, std::shared_ptr<const BundleStore::Download> download,
                          std::int64_t totalBytes)
        : _download(std::move(download)), _totalBytes(totalBytes) {
        Follow(std::move(load));
    }

    const AssetHandle<T>& Result() const { return _result; }
    bool IsDone() const { return _status != OperationStatus::None; }
    OperationStatus Status() const { return _status; }

    /// A load is half fetching and half reading, and this counts the first half as the whole: it ends at 2.
    float PercentComplete() const { return IsDone() ? 2.0F : _download ? _download->fraction : 1.0F; }

    std::int64_t TotalBytes() const { return _totalBytes; }
    std::int64_t BytesComplete() const {
        return static_cast<std::int64_t>(static_cast<double>(PercentComplete()) * static_cast<double>(_totalBytes));
    }
    std::string TotalBytesReadable() const { return BytesFormat(TotalBytes()); }
    std::string BytesCompleteReadable() const { return BytesFormat(BytesComplete()); }

    Event<BundleDataLoadHandler> completed;

private:
    Task<> Follow(Task<AssetHandle<T>> load) {
        try {
            _result = co_await load;
            _status = OperationStatus::Succeeded;
        } catch (const Error&) {
            _status = OperationStatus::Failed;
        }
        completed.Raise(*this);
    }

    std::shared_ptr<const BundleStore::Download> _download;
    std::int64_t _totalBytes;
    AssetHandle<T> _result{};
    OperationStatus _status = OperationStatus::None;
};

}  // namespace hollyfen
