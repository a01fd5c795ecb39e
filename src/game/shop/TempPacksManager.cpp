/*
 * Runs limited-time packs from activation to their end. `ActivatePack` adds a running pack from
 * the configuration, a per-frame `Tick` takes time off, and a purchase reaches `GrantPaidPack` by
 * a call or from the store's fallback handler. Purchase, expiry and refusal all finish in
 * `DenyPack`, which removes the pack and fires the expired signal. Pack details are handed out as
 * snapshots, which outlive the entry in `_activePacks`.
 */
#include "game/shop/TempPacksManager.h"

#include <algorithm>

#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<TempPacksSaveContainer>("TempPacks.TempPacksSaveContainer"),
    SavedClass<TempPack>("TempPacks.TempPack"),
    SavedClass<TempPackReward>("TempPacks.TempPackReward"),
    SavedClass<TempPackCurrencyReward>("TempPacks.TempPackCurrencyReward"),
    SavedClass<TempPackChestReward>("TempPacks.TempPackChestReward"),
    SavedClass<TempPackPhotoReward>("TempPacks.TempPackPhotoReward"),
};

}  // namespace

TempPacksManager::TempPacksManager(TempPackConfigs configs, const std::shared_ptr<TempPacksSaveContainer>& save)
    : _configs(std::move(configs)) {
    if (save) {
        _activePacks = save->packs;
        for (TempPack& pack : _activePacks) {
            // A pack with one hour left that was saved three hours ago comes to minus two hours
            // and is ended by the first `Tick`, not here.
            pack.Initialize(Clock::Now() - save->saveTime);
        }
    }
    for (const TempPackConfig& pack : _configs.packs) {
        // The handler keeps a reference into `_configs.packs`, so that list must not grow or
        // shrink while handlers are registered. It grants from the configuration, so the pack need
        // not be running.
        Store::Current().FallbackGrants(pack.purchaseId).Add(*this, [this, &pack] { GrantPaidPack(pack, false); });
    }
    CallEveryFrame(*this, [this] { Tick(); });
}

bool TempPacksManager::ActivatePack(std::string_view id, bool openWindow) {
    const auto config = std::ranges::find(_configs.packs, id, &TempPackConfig::packId);
    if (FindActive(id) != nullptr || config == _configs.packs.end()) {
        return false;
    }
    const TempPack& pack = _activePacks.emplace_back(*config);
    if (openWindow) {
        _windows->Open(config->windowType, {pack.Snapshot()});
    }
    return true;
}

const TempPack* TempPacksManager::FindActive(std::string_view packId) const {
    const auto found =
        std::ranges::find_if(_activePacks, [packId](const TempPack& pack) { return pack.Config().packId == packId; });
    return found == _activePacks.end() ? nullptr : &*found;
}

std::optional<TempPackInfo> TempPacksManager::GetPackInfo(std::string_view packId) const {
    const TempPack* pack = FindActive(packId);
    return pack != nullptr ? std::optional(pack->Snapshot()) : std::nullopt;
}

std::vector<TempPackInfo> TempPacksManager::GetActivePacksInfo() const {
    std::vector<TempPackInfo> infos;
    std::ranges::transform(_activePacks, std::back_inserter(infos), &TempPack::Snapshot);
    return infos;
}

bool TempPacksManager::IsAchievementPackActive() const {
    return std::ranges::any_of(_activePacks,
                               [](const TempPack& pack) { return Contains(pack.Config().packId, AchievementPack); });
}

void TempPacksManager::GetPackReward(std::string_view packId, bool isHandleAnimation) {
    // The copy matters: `GrantPaidPack` still uses the pack while `DenyPack` erases the running
    // entry. An id that isn't running grants nothing.
    if (const auto pack = GetPackInfo(packId)) {
        GrantPaidPack(*pack, isHandleAnimation);
    }
}

std::vector<Action> TempPacksManager::GrantPaidPackShowingChestsLater(const TempPackConfig& pack) {
    std::vector<Action> chestShows;
    // Being local, the listener collects the chest signals of this grant and no later ones. It is
    // declared after `chestShows`, so it is destroyed before the list its handler writes to.
    Owner listener;
    Signals::Subscribe<ChestAnimationSignal>(
        listener, [&chestShows](const ChestAnimationSignal& chests) { chestShows.push_back(chests.animationAction); });
    GrantPaidPack(pack, true);
    return chestShows;
}

void TempPacksManager::GrantPaidPack(const TempPackConfig& pack, bool isHandleAnimation) {
    for (const auto& reward : pack.rewards) {
        reward->GetReward(isHandleAnimation);
    }
    Signals::Fire<PackOpenedSignal>();
    // For a pack that already ran out this finds nothing and fires no second expired signal,
    // though the rewards above have been paid.
    DenyPack(pack.packId);
}

void TempPacksManager::DenyPack(std::string_view packId) {
    if (const auto info = GetPackInfo(packId)) {
        // Compares with the snapshot's id, because `packId` may point into the very entry being
        // erased.
        std::erase_if(_activePacks, [&info](const TempPack& pack) { return pack.Config().packId == info->packId; });
        Signals::Fire(TempPackExpiredSignal{*info});
    }
}

void TempPacksManager::DenyAllPacks() {
    for (const TempPackInfo& pack : GetActivePacksInfo()) {
        DenyPack(pack.packId);
    }
}

void TempPacksManager::Tick() {
    // Ids are gathered first, since ending a pack inside the loop would erase from the vector
    // being walked.
    std::vector<std::string> expired;
    for (TempPack& pack : _activePacks) {
        pack.Tick(DeltaTime());
        if (pack.GetTimeLeft() <= 0s) {
            expired.push_back(pack.Config().packId);
        }
    }
    for (const std::string& packId : expired) {
        DenyPack(packId);
    }
}

std::shared_ptr<Record> TempPacksManager::GetSaveContainer() {
    auto save = std::make_shared<TempPacksSaveContainer>();
    // Belongs with the timers stored below: loading takes the time passed since this moment off
    // each of them.
    save->saveTime = Clock::Now();
    save->packs = _activePacks;
    return save;
}

void TempPacksSaveContainer::Describe(Fields& fields) {
    fields("saveTime", saveTime);
    fields("packs", packs);
}

}  // namespace hollyfen
