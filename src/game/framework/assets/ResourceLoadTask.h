#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "core/TypeName.h"
#include "core/async/Task.h"
#include "core/async/Wait.h"

namespace hollyfen {

/// What loading a `T` gives: the handle that `T::Find(name)` returns, which is empty when there is no such asset.
template <class T>
using AssetHandle = decltype(T::Find(std::string_view()));

/// Loads one asset that ships with the game, without ever raising an error.
template <class T>
class ResourceLoadTask {
public:
    static constexpr Seconds CheckPeriod = 10ms;

    /// Never ends inside the call, which callers rely on. Empty when there is no `T` at the path.
    static Task<AssetHandle<T>> LoadAsync(std::string path) {
        co_await Delay(CheckPeriod);
        AssetHandle<T> asset{};
        LogFailure([&] { asset = T::Find(path); });
        if (!asset) {
            Log::Info("Asset of type {} cant load local. Next step - try load from BundleStore!", TypeName(typeid(T)));
        }
        co_return asset;
    }
};

/// Holds a load that is already running, for whoever needs its asset later.
template <class T>
struct ResourcesLoadAsyncAwaiter {
    /// Does not wait when the load is done.
    Task<AssetHandle<T>> GetValue() const { return request; }

    Task<AssetHandle<T>> request;
};

/// A source of assets of one type, any number of them to a path.
template <class T>
class IResourcesProvider {
public:
    virtual ~IResourcesProvider() = default;
    virtual Task<std::vector<AssetHandle<T>>> LoadAsync(std::string path) = 0;
};

/// Provides the one shipped asset at a path; the list's only element is empty when there is none.
template <class T>
class LocalResourcesProvider final : public IResourcesProvider<T> {
public:
    Task<std::vector<AssetHandle<T>>> LoadAsync(std::string path) override {
        co_await NextFrame();
        co_return std::vector{T::Find(path)};
    }
};

}  // namespace hollyfen
