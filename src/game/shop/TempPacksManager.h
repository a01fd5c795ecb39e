#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"
#include "game/common/FeatureGrants.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/shop/TempPack.h"

namespace hollyfen {

class IWindowManager;

struct TempPacksSaveContainer final : Record {
    DateTime saveTime;
    std::vector<TempPack> packs;

    void Describe(Fields& fields) override;
};

/// Runs the temporary packs: counts their time down, also while the game is closed, and grants those that are bought.
class TempPacksManager final : public PackGrants, public ISaveable {
public:
    /// What the pack ids of each family contain.
    static constexpr std::string_view PayerPack = "PayerPack";
    static constexpr std::string_view AchievementPack = "AchievementPack";

    TempPacksManager(TempPackConfigs configs, const std::shared_ptr<TempPacksSaveContainer>& save);

    /// False when the pack already runs, or is not configured.
    bool ActivatePack(std::string_view id, bool openWindow) override;

    std::optional<TempPackInfo> GetPackInfo(std::string_view packId) const;
    /// In the order of activation.
    std::vector<TempPackInfo> GetActivePacksInfo() const;
    bool IsAnyPackActive() const { return !_activePacks.empty(); }
    bool IsAchievementPackActive() const;

    /// Grants a running pack's rewards and ends it.
    void GetPackReward(std::string_view packId, bool isHandleAnimation);
    /// The same for a pack that has been paid for, even if it ran out while the store was busy.
    void GrantPaidPack(const TempPackConfig& pack, bool isHandleAnimation);
    /// Grants a paid pack at once, and hands back what shows its chests, for the window to run after its own show.
    std::vector<Action> GrantPaidPackShowingChestsLater(const TempPackConfig& pack);

    /// Ends a pack without granting anything.
    void DenyPack(std::string_view packId);
    void DenyAllPacks();

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    const TempPack* FindActive(std::string_view packId) const;
    void Tick();

    TempPackConfigs _configs;
    std::vector<TempPack> _activePacks;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace hollyfen
