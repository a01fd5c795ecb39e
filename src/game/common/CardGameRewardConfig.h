#pragma once

#include <memory>

#include "core/records/Fields.h"

namespace hollyfen {

/// One card that a level can deal. Its class says what it pays.
struct CardGameRewardConfig : Record {
    virtual std::shared_ptr<CardGameRewardConfig> Copy() const = 0;

    /// The card as that kind, or null.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    template <class Kind>
    bool Is() const {
        return As<Kind>() != nullptr;
    }

    void Describe(Fields& fields) override;

    int chance = 0;
    int amount = 0;
};

template <class Kind>
struct CardGameRewardKind : CardGameRewardConfig {
    std::shared_ptr<CardGameRewardConfig> Copy() const final { return std::make_shared<Kind>(*As<Kind>()); }

private:
    // Only `Kind` itself derives from here, or the copy would find no `Kind` to copy.
    CardGameRewardKind() = default;
    friend Kind;
};

struct CardGameEnergyRewardConfig final : CardGameRewardKind<CardGameEnergyRewardConfig> {};
struct CardGameMoneyRewardConfig final : CardGameRewardKind<CardGameMoneyRewardConfig> {};
/// Pays jewelry.
struct CardGameActivationRewardConfig final : CardGameRewardKind<CardGameActivationRewardConfig> {};
/// Ends the run.
struct CardGameLoseRewardConfig final : CardGameRewardKind<CardGameLoseRewardConfig> {};

struct CardGameChestRewardConfig final : CardGameRewardKind<CardGameChestRewardConfig> {
    void Describe(Fields& fields) override;

    /// The card game's own numbering: 0 is wooden, 1 golden and 3 diamond.
    int chestId = 0;
};

}  // namespace hollyfen
