#include "game/competition/hackattack/BitcoinMirror.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/records/SavedArray.h"
#include "core/text/Strings.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/server/RPCAsyncRequest.h"

namespace hollyfen {
namespace {

/// What an earlier version owed, as one sum.
constexpr const char* UnsentDeltaKey = "HackAttackUnsentBitcoins";
constexpr const char* OwedKey = "HackAttackBitcoinsOwed";
/// The changes on their way to the server, and its balance before them: a run that ends before their answers leaves
/// them for the next start, which reads the balance to tell whether they arrived.
constexpr const char* SendingDeltaKey = "HackAttackBitcoinsOnTheirWay";
constexpr const char* BalanceBeforeSendingKey = "HackAttackBalanceBeforeSending";
/// Those left by an earlier run until a read has settled them, which another end may interrupt too.
constexpr const char* LeftoverDeltaKey = "HackAttackBitcoinsLeftOnTheirWay";
constexpr const char* LeftoverBaseKey = "HackAttackBalanceBeforeLeftover";
constexpr const char* KeptBitcoinsKey = "HackAttackBitcoinsKeptOnDevice";
/// The wallet's start, while the player has not been told of it.
constexpr const char* KeptNewsKey = "HackAttackKeptBitcoinsNews";
constexpr Seconds CreateWalletDelay = 500ms;
/// A server that refuses a wallet is asked again this much later, and only so often in one run: it would refuse the
/// same again at once.
constexpr Seconds RefusedCreationDelay = 60s;
constexpr int MostRefusedCreations = 3;
/// The server takes a purchase of bitcoins a minute once two have come at once.
constexpr Seconds PaceWait = 61s;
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
    // One that only found the connection down, or came too soon, goes again: a purchase is never lost.
    SendDelta(delta, {}, [](Failed failed) {
        if (failed == Failed::Dropped) {
            Log::Error("Couldn't set bitcoins");
        } else {
            Log::Warning("Couldn't set bitcoins");
        }
    });
}

void BitcoinMirror::UpdateBitcoins() {
    TakeLeftover();
    if (_dataStorage->TryGetData<std::int64_t>(LeftoverDeltaKey).value_or(0) != 0) {
        RPCAsyncRequest<WalletDTO>(
            _owner, ServerCommand::GetWallet, NullDTO{}, OneShotTimeout,
            [this](const WalletDTO& wallet) { SettleLeftover(wallet); },
            [this](const RPCFailure& failure) {
                _noWallet = failure.refused;
                RecoverFromFailedRead();
            });
        return;
    }
    std::vector<std::int64_t> owed = Owed();
    if (owed.empty() || _waitingForPace) {
        ReadWallet();
        return;
    }
    // One at a time, taken off the list before it goes, so that a game ending meanwhile leaves it on its way.
    const std::int64_t next = owed.front();
    owed.erase(owed.begin());
    _dataStorage->PutData(OwedKey, SavedArray<std::int64_t>(std::move(owed)));
    _dataStorage->PutData<std::int64_t>(UnsentDeltaKey, 0);
    SendDelta(
        next, [this] { UpdateBitcoins(); },
        [this](Failed failed) {
            if (failed == Failed::TooSoon) {
                ReadWallet();
            } else {
                RecoverFromFailedRead();
            }
        });
}

void BitcoinMirror::ReadWallet() {
    RPCAsyncRequest<WalletDTO>(
        _owner, ServerCommand::GetWallet, NullDTO{}, OneShotTimeout,
        [this](const WalletDTO& wallet) { OnWalletRead(wallet); },
        [this](const RPCFailure& failure) {
            _noWallet = failure.refused;
            RecoverFromFailedRead();
        });
}

void BitcoinMirror::OnWalletRead(const WalletDTO& wallet) {
    const auto balance = std::ranges::find(wallet.currencies, BitCoins, &CurrencyNameValue::name);
    if (balance != wallet.currencies.end()) {
        _walletInit = true;
        _checkCurrencyRequest = false;
        // What the server has not taken yet is the player's all the same.
        _wallet->SetCurrency(BitCoins, BigInteger(balance->value) + BigInteger(UnsentDelta()));
    }
}

/// Most likely the player has no wallet on the server yet. If there is one, the server leaves it as it is.
void BitcoinMirror::RecoverFromFailedRead() {
    CallAfter(_owner, CreateWalletDelay, [this] { CreateWallet(); });
}

/// Offers all that the device has, kept bitcoins too. The server answers with the balance that its wallet has.
void BitcoinMirror::CreateWallet() {
    const std::int64_t offered = (_wallet->GetCurrency(BitCoins) - UnsentDelta()).ToInt64() + KeptBitcoins();
    RPCAsyncRequest<StringDTO>(
        _owner, ServerCommand::SetWallet, WalletDTO{.currencies = {{BitCoins, offered}}}, OneShotTimeout,
        [this, offered](const StringDTO& reply) { OnWalletCreated(offered, reply); },
        [this](const RPCFailure& failure) { OnWalletRefused(failure); });
}

void BitcoinMirror::OnWalletCreated(std::int64_t offered, const StringDTO& reply) {
    const std::optional<std::int64_t> started = TryParseInt64(reply.value);
    if (std::exchange(_noWallet, false) && started && *started < offered) {
        _dataStorage->PutData<std::int64_t>(KeptBitcoinsKey, offered - *started);
        _dataStorage->PutData<std::int64_t>(KeptNewsKey, *started);
        Log::Info("[BitcoinMirror] The server's new wallet holds {} bitcoins; {} stay on this device", *started,
                  offered - *started);
    } else if (started && *started >= offered) {
        _dataStorage->PutData<std::int64_t>(KeptBitcoinsKey, 0);
    }
    UpdateBitcoins();
}

void BitcoinMirror::OnWalletRefused(const RPCFailure& failure) {
    Log::Warning("Can't set wallet. {}", failure.message);
    if (!failure.refused) {
        _initWalletRequest = false;
    } else if (++_refusedCreations < MostRefusedCreations) {
        CallAfter(_owner, RefusedCreationDelay, [this] { _initWalletRequest = false; });
    }
}

std::optional<BitcoinMirror::KeptOnDevice> BitcoinMirror::TakeKeptNews() {
    const std::optional<std::int64_t> started = _dataStorage->TryGetData<std::int64_t>(KeptNewsKey);
    if (!started || *started < 0) {
        return std::nullopt;
    }
    _dataStorage->PutData<std::int64_t>(KeptNewsKey, -1);
    return KeptOnDevice{*started, KeptBitcoins()};
}

std::int64_t BitcoinMirror::KeptBitcoins() const {
    return _dataStorage->TryGetData<std::int64_t>(KeptBitcoinsKey).value_or(0);
}

void BitcoinMirror::SendDelta(std::int64_t delta, Action onSent, std::function<void(Failed)> onFailed) {
    NoteSending(delta);
    RPCAsyncRequest<NullDTO>(
        _owner, ServerCommand::UpdateWallet, UpdateWalletDTO{{{BitCoins, delta}}}, OneShotTimeout,
        [this, delta, onSent = std::move(onSent)](const NullDTO&) {
            NoteAnswered(delta);
            RunIfSet(onSent);
        },
        [this, delta, onFailed = std::move(onFailed)](const RPCFailure& failure) {
            NoteAnswered(delta);
            // Bitcoins that never reached the server go again, and so do those that it refused as too soon; those that
            // it refused otherwise, not.
            Failed failed = Failed::Dropped;
            if (failure.refused && failure.code == ErrorValue::TooSoon) {
                failed = Failed::TooSoon;
            } else if (!failure.unanswered && !failure.refused) {
                failed = Failed::Kept;
            }
            if (failed != Failed::Dropped) {
                Owe(delta);
            }
            if (failed == Failed::TooSoon) {
                WaitForPace();
            }
            onFailed(failed);
        });
}

void BitcoinMirror::TakeLeftover() {
    if (std::exchange(_leftoverTaken, true)) {
        return;
    }
    const std::int64_t sending = _dataStorage->TryGetData<std::int64_t>(SendingDeltaKey).value_or(0);
    if (sending == 0) {
        return;
    }
    const std::int64_t leftover = _dataStorage->TryGetData<std::int64_t>(LeftoverDeltaKey).value_or(0);
    if (leftover == 0) {
        _dataStorage->PutData<std::int64_t>(
            LeftoverBaseKey, _dataStorage->TryGetData<std::int64_t>(BalanceBeforeSendingKey).value_or(0));
    }
    _dataStorage->PutData<std::int64_t>(LeftoverDeltaKey, leftover + sending);
    _dataStorage->PutData<std::int64_t>(SendingDeltaKey, 0);
}

/// A balance nearer the one before the changes than the one after says that they never arrived: they go again. Robbery
/// may have moved it meanwhile; a tie counts as arrived, so that nothing is paid twice.
void BitcoinMirror::SettleLeftover(const WalletDTO& wallet) {
    const auto balance = std::ranges::find(wallet.currencies, BitCoins, &CurrencyNameValue::name);
    if (balance == wallet.currencies.end()) {
        RecoverFromFailedRead();
        return;
    }
    const std::int64_t leftover = _dataStorage->TryGetData<std::int64_t>(LeftoverDeltaKey).value_or(0);
    const std::int64_t before = _dataStorage->TryGetData<std::int64_t>(LeftoverBaseKey).value_or(0);
    if (std::abs(balance->value - before) < std::abs(balance->value - (before + leftover))) {
        Log::Info("[BitcoinMirror] {} bitcoins on their way when the game ended never arrived: they go again",
                  leftover);
        Owe(leftover);
    }
    _dataStorage->PutData<std::int64_t>(LeftoverDeltaKey, 0);
    UpdateBitcoins();
}

void BitcoinMirror::NoteSending(std::int64_t delta) {
    TakeLeftover();
    if (_sending == 0) {
        // The server's balance, as far as this device knows it: the wallet less what has not reached it.
        const std::int64_t before = _wallet->GetCurrency(BitCoins).ToInt64() - UnsentDelta() - delta;
        _dataStorage->PutData<std::int64_t>(BalanceBeforeSendingKey, before);
    }
    _sending += delta;
    _dataStorage->PutData<std::int64_t>(SendingDeltaKey, _sending);
}

void BitcoinMirror::NoteAnswered(std::int64_t delta) {
    _sending -= delta;
    _dataStorage->PutData<std::int64_t>(SendingDeltaKey, _sending);
}

std::vector<std::int64_t> BitcoinMirror::Owed() const {
    std::vector<std::int64_t> owed =
        _dataStorage->TryGetData<SavedArray<std::int64_t>>(OwedKey).value_or(SavedArray<std::int64_t>{});
    if (const std::int64_t earlier = _dataStorage->TryGetData<std::int64_t>(UnsentDeltaKey).value_or(0); earlier != 0) {
        owed.push_back(earlier);
    }
    return owed;
}

std::int64_t BitcoinMirror::UnsentDelta() const {
    const std::vector<std::int64_t> owed = Owed();
    return std::accumulate(owed.begin(), owed.end(), std::int64_t{0});
}

void BitcoinMirror::Owe(std::int64_t delta) {
    std::vector<std::int64_t> owed = Owed();
    owed.push_back(delta);
    _dataStorage->PutData(OwedKey, SavedArray<std::int64_t>(std::move(owed)));
    _dataStorage->PutData<std::int64_t>(UnsentDeltaKey, 0);
}

void BitcoinMirror::WaitForPace() {
    if (std::exchange(_waitingForPace, true)) {
        return;
    }
    CallAfter(_owner, PaceWait, [this] {
        _waitingForPace = false;
        UpdateBitcoins();
    });
}

}  // namespace hollyfen
