#pragma once

#include "engine/draw/SpriteAtlas.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Button;
class NakamaServer;
class TournamentRecord;
struct LeaderboardTable;

/// A board has ended and its results are still being counted: the player's own row of the last table meanwhile. The
/// tournament's and the hack attack's waiting windows differ only in whose board it is.
class WaitingResultsWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

protected:
    /// The board's last reads, or none when its manager is missing.
    virtual const LeaderboardTable* Table() const = 0;
    /// Reads the board again; `TableUpdatedSignal` tells when it is done.
    virtual void RequestTable() = 0;

private:
    /// With no row read, there is nothing to wait for.
    void ShowPlayerRow();

    SpriteAtlas atlas;
    Ref<TournamentRecord> playerRecord;
    Ref<Button> okButton;
    GameManagerReference<NakamaServer> _server;
};

}  // namespace hollyfen
