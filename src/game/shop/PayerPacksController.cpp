/*
 * Checks once a second whether a payer or a non-payer pack should start, guided by the purchases
 * and watched videos in the ledger. A single date, kept in the data storage, says until when no
 * pack may start. Starting a pack, the end of one and the player's first purchase each move that
 * date, and every move is stored at once so that the rest survives a restart.
 */
#include "game/shop/PayerPacksController.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/ShopSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GlobalRoutineHost.h"
#include "game/framework/Signals.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"

namespace hollyfen {
namespace {

constexpr Seconds CheckInterval = 1s;

}  // namespace

PayerPacksController::PayerPacksController() {
    // Without a stored date the present moment is used, so a new player has no rest to wait for.
    const auto stored = _storage->TryGetData<DateTime>(CooldownTimeKey);
    _cooldownTime = stored.value_or(Clock::Now());
    if (!stored) {
        StoreCooldown();
    }
    Signals::Subscribe<FirstPurchaseCompletedSignal>(*this, &PayerPacksController::OnFirstPurchase);
    Signals::Subscribe<TempPackExpiredSignal>(*this, &PayerPacksController::OnTempPackExpired);
    // The routine runs on the global host rather than on this object, hence the guard around the
    // callback.
    CallRepeatedly(GlobalRoutineHost::Instance(), CheckInterval, CheckInterval, Guarded(*this, [this] { Check(); }));
}

bool PayerPacksController::IsCooldown() const {
    return Clock::Now() < _cooldownTime;
}

void PayerPacksController::Check() {
    // The packs manager is required, while a missing offers manager holds nothing back. Only the
    // location chain blocks the packs, not the secret room one.
    if (!_packs || (_offers && _offers->HasActiveOffer(InteractableOffersManager::Type::Location))) {
        return;
    }
    if (_ledger->IsPayer()) {
        TryStartPayerPack();
    } else {
        TryStartNonPayerPack();
    }
}

bool PayerPacksController::Bought(std::string_view productId) const {
    return _ledger->IsProductPurchased(productId);
}

bool PayerPacksController::IsAutumnPackActive() {
    return SeasonalPacks::IsPackActive();
}

// Packs of the same number stand in for each other: whoever bought NonPayerPack1 is offered
// PayerPack2 next. Once both numbers are covered, nothing starts and the rest is left as it is.
void PayerPacksController::TryStartPayerPack() {
    if (IsCooldown() || IsAutumnPackActive()) {
        return;
    }
    std::string_view pack;
    if (!Bought(PayerPack1Id) && !Bought(NonPayerPack1Id)) {
        pack = "PayerPack1";
    } else if (!Bought(PayerPack2Id) && !Bought(NonPayerPack2Id)) {
        pack = "PayerPack2";
    } else {
        return;
    }
    // A pack that is not configured still starts the rest, so that a bad configuration is not asked every second.
    _packs->ActivatePack(pack, false);
    SetCooldownHours(CooldownTwoDays);
}

void PayerPacksController::TryStartNonPayerPack() {
    if (IsCooldown() || IsAutumnPackActive()) {
        return;
    }
    const int videos = _ledger->TotalVideoWatched();
    // The higher bound is tested first, because 70 videos also pass the lower one. 50 videos start
    // NonPayerPack1 with 48 hours of rest, 70 start NonPayerPack2 with 72.
    if (videos >= VideosWatchedMax && !Bought(NonPayerPack2Id)) {
        _packs->ActivatePack("NonPayerPack2", false);
        SetCooldownHours(CooldownThreeDays);
    } else if (videos >= VideosWatchedMin && !Bought(NonPayerPack1Id)) {
        _packs->ActivatePack("NonPayerPack1", false);
        SetCooldownHours(CooldownTwoDays);
    }
}

void PayerPacksController::OnTempPackExpired(const TempPackExpiredSignal& signal) {
    const std::string& productId = signal.info.purchaseId;
    // Ends reported from initialisation, or without a product, do not touch the rest, and neither
    // do products other than the four below.
    if (signal.fromInit || productId.empty()) {
        return;
    }
    // Keyed by the product, and set whatever was left of the rest, even if that shortens it.
    if (productId == NonPayerPack1Id || productId == PayerPack1Id || productId == PayerPack2Id) {
        SetCooldownHours(CooldownDay);
    } else if (productId == NonPayerPack2Id) {
        SetCooldownHours(CooldownTwoDays);
    }
}

// Adds to a rest that is running instead of replacing it: 5 hours left become 17. Without one, 12
// hours start now.
void PayerPacksController::OnFirstPurchase() {
    if (IsCooldown()) {
        _cooldownTime = _cooldownTime + TimeSpan::FromHours(CooldownHalfDay);
        StoreCooldown();
    } else {
        SetCooldownHours(CooldownHalfDay);
    }
}

void PayerPacksController::SetCooldownHours(int hours) {
    _cooldownTime = Clock::Now() + TimeSpan::FromHours(hours);
    StoreCooldown();
}

void PayerPacksController::StoreCooldown() {
    _storage->PutData(CooldownTimeKey, _cooldownTime);
}

}  // namespace hollyfen
