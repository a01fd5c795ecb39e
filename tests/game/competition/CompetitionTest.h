#pragma once

#include "game/competition/TournamentManager.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"
#include "support/game/ShippedConfig.h"
#include "support/game/TestServer.h"

namespace hollyfen {

/// A player who has made enough spins to compete, and a server with the full rota.
class CompetitionTest : public PlayerTest {
public:
    CompetitionTest() {
        ManagersHolder::Create<CandyTaleEventManager>(ShippedConfig<CandyTaleEventConfig>("CandyTaleEventConfig"));
        ManagersHolder::Create<SlotEventsManager>(ShippedConfig<SlotEventConfigs>("SlotEventConfigs")).Init(nullptr);
        Spin(50);
    }

    static TournamentManager& StartTournaments() {
        return Rebuild<TournamentManager>(ShippedConfig<TournamentConfig>("TournamentConfig"));
    }

    /// One long frame, and then time for whatever it sets off.
    void Skip(Seconds time) {
        Step(time);
        Advance(1s);
    }

    /// The player's score on a board, as the server has it.
    int ServerScore(const std::string& board) {
        const auto table = Await(GetManager<NakamaServer>().Communication()->ViewTournamentTable(board, 1));
        return std::stoi(table.value().records.at(0).score);
    }

    TestServer server{*this};
};

}  // namespace hollyfen
