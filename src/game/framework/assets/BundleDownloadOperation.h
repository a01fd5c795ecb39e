#pragma once

#include <string>
#include <utility>

#include "core/async/Task.h"
#include "platform/bundles/BundleStore.h"

namespace hollyfen {

/// Work that ends exactly once. Poll `IsDone`, or await `WhenDone`.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return _done.IsDone(); }
    Task<> WhenDone() const { return _done.GetTask(); }

    OperationStatus Status() const { return _status; }
    void SetStatus(OperationStatus status) { _status = status; }

    /// Raises an error when the operation is done already.
    void Done();

private:
    Completion<> _done;
    OperationStatus _status = OperationStatus::None;
};

/// One check whether a bundle is on the device, or one download of it.
class BundleDownloadOperation final : public Operation {
public:
    explicit BundleDownloadOperation(std::string bundleKey) : _bundleKey(std::move(bundleKey)) {}

    const std::string& BundleKey() const { return _bundleKey; }

    /// After a check: the bundle is present. After a download: always true, so read `Status` to learn how it went.
    bool IsDownloaded() const { return _isDownloaded; }

    /// From 0 to 1.
    float CurrentDownloadValue() const { return _currentDownloadValue; }
    void SetCurentDownloadValue(float value) { _currentDownloadValue = value; }

    /// Why the store failed the download; empty when it did not say.
    const std::string& Exception() const { return _exception; }
    void SetException(std::string message) { _exception = std::move(message); }

    using Operation::SetStatus;

    /// Ends the operation.
    void SetStatus(bool isDownloaded);

private:
    std::string _bundleKey;
    std::string _exception;
    float _currentDownloadValue = 0.0F;
    bool _isDownloaded = false;
};

}  // namespace hollyfen
