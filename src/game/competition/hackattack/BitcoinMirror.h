#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/async/Owner.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/WalletRecords.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/ServerCommunication.h"

namespace hollyfen {

class DataStorage;
class TavelWallet;

/// Keeps the wallet's bitcoins equal to the server's, which has the last word because other players rob them. Changes
/// made here go to the server as deltas; one that certainly did not arrive, or that the server refused as too soon, is
/// owed: stored, shown in the wallet, and sent again before the next read (one refused as too soon once the server's
/// pace allows). One still on its way when the game ended is sent again at the next start if the balance shows that it
/// never arrived.
class BitcoinMirror {
public:
    /// A first wallet on a server that started it with less than the device held: the rest stays on the device.
    struct KeptOnDevice {
        std::int64_t started = 0;
        std::int64_t kept = 0;
    };

    /// Its requests end with the owner.
    explicit BitcoinMirror(const Owner& owner) : _owner(owner) {}

    /// Whether the server's balance has been read in this run.
    bool IsInitialised() const { return _walletInit; }

    /// Starts a read, unless one has been started and has not given up. Called every frame.
    void InitWallet();
    /// Reads again, unless such a read is pending.
    void CheckCurrency();
    /// Tells the server of a change. The caller changes the wallet.
    void AddServerCurrency(std::int64_t delta);
    /// Bitcoins that this device keeps beside the server's wallet, offered to the next server that has no wallet.
    std::int64_t KeptBitcoins() const;
    /// What the player has not been told yet, once; it waits through restarts.
    std::optional<KeptOnDevice> TakeKeptNews();

private:
    void UpdateBitcoins();
    void ReadWallet();
    void OnWalletRead(const WalletDTO& wallet);
    void RecoverFromFailedRead();
    void CreateWallet();
    void OnWalletCreated(std::int64_t offered, const StringDTO& reply);
    void OnWalletRefused(const RPCFailure& failure);
    /// What became of a change that failed.
    enum class Failed {
        /// Owed: it goes again before the next read.
        Kept,
        /// Owed: the server took it as too soon, and it goes again once its pace allows.
        TooSoon,
        /// The server refused it, or may have taken it: it is not sent again.
        Dropped,
    };
    void SendDelta(std::int64_t delta, Action onSent, std::function<void(Failed)> onFailed);
    /// Changes that the server has not taken, each on its own, as it takes one purchase at a time.
    std::vector<std::int64_t> Owed() const;
    std::int64_t UnsentDelta() const;
    void Owe(std::int64_t delta);
    /// Sends what is owed after the server's pace allows it, reading the wallet meanwhile.
    void WaitForPace();
    /// Changes that were on their way when the last run ended, which the server may or may not have taken.
    void TakeLeftover();
    void SettleLeftover(const WalletDTO& wallet);
    void NoteSending(std::int64_t delta);
    void NoteAnswered(std::int64_t delta);

    const Owner& _owner;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    bool _initWalletRequest = false;
    bool _walletInit = false;
    bool _checkCurrencyRequest = false;
    /// The last read was answered: the server has no wallet for the player.
    bool _noWallet = false;
    int _refusedCreations = 0;
    /// Sent in this run and not yet answered.
    std::int64_t _sending = 0;
    bool _leftoverTaken = false;
    /// The server refused a change as too soon: nothing owed goes until the wait is over.
    bool _waitingForPace = false;
};

}  // namespace hollyfen
