/*
 * Defines the rewards a pack can hold as a family of records behind one base, so that mixed kinds
 * fit in a single list of shared pointers. Callers grant a reward through `GetReward` and copy it
 * through `Clone` without knowing its kind.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {

/// Something that a temporary pack holds.
struct TempPackReward : Record {
    // How much currency or how many chests to grant; the photo reward goes by its `photoId` alone.
    int amount = 0;

    /// Grants it. With `isHandleAnimation` the selling window shows chests itself, on `ChestAnimationSignal`.
    virtual void GetReward(bool isHandleAnimation) const = 0;
    // Each subtype must build its own type here, or fields such as `chestId` would be lost when
    // copying through a base pointer.
    virtual std::shared_ptr<TempPackReward> Clone() const = 0;

    void Describe(Fields& fields) override;
};

using TempPackRewards = std::vector<std::shared_ptr<TempPackReward>>;

struct TempPackCurrencyReward final : TempPackReward {
    TavelCurrencyType currencyType = TavelCurrencyType::Money;

    void GetReward(bool isHandleAnimation) const override;
    std::shared_ptr<TempPackReward> Clone() const override { return std::make_shared<TempPackCurrencyReward>(*this); }
    void Describe(Fields& fields) override;
};

/// Grants nothing while the collection is locked.
struct TempPackChestReward final : TempPackReward {
    int chestId = 0;

    void GetReward(bool isHandleAnimation) const override;
    std::shared_ptr<TempPackReward> Clone() const override { return std::make_shared<TempPackChestReward>(*this); }
    void Describe(Fields& fields) override;
};

struct TempPackPhotoReward final : TempPackReward {
    int photoId = 0;

    void GetReward(bool isHandleAnimation) const override;
    std::shared_ptr<TempPackReward> Clone() const override { return std::make_shared<TempPackPhotoReward>(*this); }
    void Describe(Fields& fields) override;
};

}  // namespace hollyfen
