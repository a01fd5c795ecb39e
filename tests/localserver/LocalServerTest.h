#pragma once

#include "core/wire/ServerNames.h"
#include "localserver/LocalServer.h"
#include "support/core/CoreTest.h"
#include "support/core/WirePlayer.h"

namespace hollyfen {

/// A debug server with the full rota, and two players. The clock starts on a Monday at 10:00, two hours before the
/// weekend's tournament gives way to the hack attack.
class LocalServerTest : public CoreTest {
public:
    static LocalServer::Options Options() {
        LocalServer::Options options{
            .serverKey = WirePlayer::ServerKey, .rules = ServerRules::Load("assets"), .debug = true};
        options.rules.rota = ServerRules::LoadRota("tests/support/data/full-rota.json");
        return options;
    }

    /// Moves the clock, which outruns the sessions.
    void Skip(TimeSpan time) {
        clock.Advance(time);
        ada.LogIn();
        ben.LogIn();
    }

    template <class T>
    static T Own(WirePlayer& player, StorageKey where) {
        const std::string json = player.Read(where.collection, where.key, player.id);
        return json.empty() ? T{} : FromJson<T>(json);
    }

    LocalServer server{Options(), clock};
    WirePlayer ada{server, "ada's phone"};
    WirePlayer ben{server, "ben's phone"};
};

}  // namespace hollyfen
