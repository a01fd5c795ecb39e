#pragma once

#include <string_view>

#include "core/time/DateTime.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;
class InteractableOffersManager;
class PlayerMetaProgress;
class TempPacksManager;
struct TempPackExpiredSignal;

/// Offers the payer packs to those who have bought something and the non-payer packs to those who have watched many
/// videos, one at a time, with a rest between two that depends on what happened last. The packs show as icons.
class PayerPacksController final : public IGameManager {
public:
    static constexpr int VideosWatchedMin = 40;
    static constexpr int VideosWatchedMax = 70;
    static constexpr int CooldownHalfDay = 12;
    static constexpr int CooldownDay = 24;
    static constexpr int CooldownTwoDays = 48;
    static constexpr int CooldownThreeDays = 72;
    static constexpr std::string_view PayerPack1Id = "com.velkor.hollyfen.payerpack1";
    static constexpr std::string_view PayerPack2Id = "com.velkor.hollyfen.payerpack2";
    static constexpr std::string_view NonPayerPack1Id = "com.velkor.hollyfen.nonpayerpack1";
    static constexpr std::string_view NonPayerPack2Id = "com.velkor.hollyfen.nonpayerpack2";
    static constexpr std::string_view CooldownTimeKey = "PayerPacksCooldown";

    PayerPacksController();

    bool IsCooldown() const;
    /// A seasonal pack that runs holds these back.
    static bool IsAutumnPackActive();
    DateTime CooldownTime() const { return _cooldownTime; }

    /// Runs every second.
    void Check();
    void TryStartPayerPack();
    void TryStartNonPayerPack();

private:
    void SetCooldownHours(int hours);
    void StoreCooldown();
    void OnFirstPurchase();
    void OnTempPackExpired(const TempPackExpiredSignal& signal);
    bool Bought(std::string_view productId) const;

    DateTime _cooldownTime;
    GameManagerReference<PlayerMetaProgress> _ledger;
    GameManagerReference<TempPacksManager> _packs;
    GameManagerReference<DataStorage> _storage;
    GameManagerReference<InteractableOffersManager> _offers;
};

}  // namespace hollyfen
