#include "game/competition/hackattack/BitcoinMirror.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/server/RPCAsyncRequest.h"

namespace hollyfen {
namespace {

constexpr const char* UnsentDeltaKey = "HackAttackUnsentBitcoins";
constexpr Seconds CreateWalletDelay = 500ms;
constexpr auto BitCoins = TavelCurrencyType::BitCoins;

}  // namespace

void BitcoinMirror::InitWallet() {
    if (!std::exchange(_initWalletRequest, true)) {
        UpdateBitcoins();
    }
}

void BitcoinMirror::CheckCurrency() {
    if (_walletInit && !std::exchange(_checkCurrencyRequest, true)) {
        UpdateBitcoins();
    }
}

void BitcoinMirror::AddServerCurrency(std::int64_t delta) {
    // One that only found the connection down goes again with the next change, as the game expects to happen.
    SendDelta(delta, {}, [](bool kept) {
        if (kept) {
            Log::Warning("Couldn't set bitcoins");
        } else {
            Log::Error("Couldn't set bitcoins");
        }
    });
}

void BitcoinMirror::UpdateBitcoins() {
    if (const std::int64_t unsent = UnsentDelta(); unsent != 0) {
        _dataStorage->PutData<std::int64_t>(UnsentDeltaKey, 0);
        SendDelta(unsent, [this] { UpdateBitcoins(); }, [this](bool /*kept*/) { RecoverFromFailedRead(); });
    } else {
        ReadWallet();
    }
}

void BitcoinMirror::ReadWallet() {
    RPCAsyncRequest<WalletDTO>(
        _owner, ServerCommand::GetWallet, NullDTO{}, OneShotTimeout,
        [this](const WalletDTO& wallet) { OnWalletRead(wallet); },
        [this](const RPCFailure&) { RecoverFromFailedRead(); });
}

void BitcoinMirror::OnWalletRead(const WalletDTO& wallet) {
    const auto balance = std::ranges::find(wallet.currencies, BitCoins, &CurrencyNameValue::name);
    if (balance != wallet.currencies.end()) {
        _walletInit = true;
        _checkCurrencyRequest = false;
        _wallet->SetCurrency(BitCoins, balance->value);
    }
}

/// Most likely the player has no wallet on the server yet. If there is one, the server leaves it as it is.
void BitcoinMirror::RecoverFromFailedRead() {
    CallAfter(_owner, CreateWalletDelay, [this] { CreateWallet(); });
}

void BitcoinMirror::CreateWallet() {
    const std::int64_t balance = (_wallet->GetCurrency(BitCoins) - UnsentDelta()).ToInt64();
    RPCAsyncRequest<NullDTO>(
        _owner, ServerCommand::SetWallet, WalletDTO{.currencies = {{BitCoins, balance}}}, OneShotTimeout,
        [this](const NullDTO&) { UpdateBitcoins(); },
        [this](const RPCFailure& failure) {
            Log::Warning("Can't set wallet. {}", failure.message);
            _initWalletRequest = false;
        });
}

void BitcoinMirror::SendDelta(std::int64_t delta, Action onSent, std::function<void(bool kept)> onFailed) {
    RPCAsyncRequest<NullDTO>(
        _owner, ServerCommand::UpdateWallet, UpdateWalletDTO{{{BitCoins, delta}}}, OneShotTimeout,
        [onSent = std::move(onSent)](const NullDTO&) { RunIfSet(onSent); },
        [this, delta, onFailed = std::move(onFailed)](const RPCFailure& failure) {
            // Bitcoins that never reached the server go again; those that it refused, not.
            const bool kept = !failure.unanswered && !failure.refused;
            if (kept) {
                _dataStorage->PutData(UnsentDeltaKey, UnsentDelta() + delta);
            }
            onFailed(kept);
        });
}

std::int64_t BitcoinMirror::UnsentDelta() const {
    return _dataStorage->TryGetData<std::int64_t>(UnsentDeltaKey).value_or(0);
}

}  // namespace hollyfen
