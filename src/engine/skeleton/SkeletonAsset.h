#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace hollyfen {

/// A handle to shared skeleton data, loaded once. "chests/wooden" is the file figures/chests/wooden.skel.
class SkeletonAsset {
public:
    /// Makes the data of a whole name, or nothing for a name that it does not know.
    using Provider = std::function<std::optional<SkeletonData>(std::string_view name)>;

    SkeletonAsset() = default;
    explicit SkeletonAsset(SkeletonData data);

    /// Empty when there is no such figure. Throws, naming the file and line, when its file is broken.
    static SkeletonAsset Find(std::string_view name);

    /// As `Find`, for templates: throws for a missing figure too. An empty text gives the empty asset.
    static SkeletonAsset Parse(std::string_view name);

    /// Has `Find` ask `provider` about names that start with `prefix` and have no file.
    static void Provide(std::string prefix, Provider provider);

    /// Has `Find` give `asset` for `name` from now on, as though it had made it, unless it has one for that name
    /// already. For data made ahead on a worker, which hands it over whole and never touches it again.
    static void Adopt(std::string_view name, SkeletonAsset asset);
    /// Drops what was adopted for `name`, unless `Find` has given it out already: then it is kept, as found data is.
    static void LetGo(std::string_view name);
    /// Whether `Find` has the data of `name` at hand, made or adopted.
    static bool IsFound(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const SkeletonAsset&) const = default;

    /// The empty asset gives a figure of one bone, with nothing to show or play.
    const SkeletonData& operator*() const;
    const SkeletonData* operator->() const { return &**this; }

    /// For each slot, the names of the attachments that it may show: at rest, and keyed by any animation or pose.
    std::span<const std::vector<std::string>> AttachmentNames() const;

private:
    std::shared_ptr<const SkeletonData> _data;
    /// Worked out once with the data, which never changes.
    std::shared_ptr<const std::vector<std::vector<std::string>>> _names;
};

}  // namespace hollyfen
