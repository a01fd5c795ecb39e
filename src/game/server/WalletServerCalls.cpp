// The wallet's calls to the game server, which live with the server's other calls.
#include "core/wire/CommonRecords.h"
#include "core/wire/ServerNames.h"
#include "core/wire/WalletRecords.h"
#include "game/common/TavelWallet.h"
#include "game/server/RPCAsyncRequest.h"

namespace hollyfen {
namespace {

// A caller may pass an empty callback; the test here spares each reply handler its own.
void Report(const TavelWallet::ServerCallback& callback, bool succeeded) {
    if (callback) {
        callback(succeeded);
    }
}

}  // namespace

void TavelWallet::LoadWallet(ServerCallback callback) {
    // The currencies are set before the callback runs. A currency that the reply does not list is
    // not touched here.
    const auto takeOver = [this, callback](const WalletDTO& reply) {
        for (const CurrencyNameValue& currency : reply.currencies) {
            SetCurrency(currency.name, currency.value);
        }
        Report(callback, true);
    };
    RPCAsyncRequest<WalletDTO>(*this, ServerCommand::GetWallet, NullDTO{}, OneShotTimeout, takeOver,
                               [callback](const RPCFailure&) { Report(callback, false); });
}

// Reports only the outcome: the reply's text is ignored, and this method leaves the local
// currencies as they are.
void TavelWallet::DeleteWallet(ServerCallback callback) {
    RPCAsyncRequest<StringDTO>(
        *this, ServerCommand::DeleteWallet, NullDTO{}, OneShotTimeout,
        [callback](const StringDTO&) { Report(callback, true); },
        [callback](const RPCFailure&) { Report(callback, false); });
}

}  // namespace hollyfen
