#pragma once

#include <cstdint>
#include <optional>

#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;

/// Decides when the secret room is open to the player.
class SecretRoomManager final : public RoomProgress {
public:
    /// After the tutorial, this many game starts open the room, and so does this much progress in the first location.
    static constexpr int OpenSessionNum = 3;
    static constexpr int OpenProgressNum = 8;

    bool RoomAvailable() const override;
    bool RoomOnScreen() const override { return roomViewOn; }
    /// Whether the first spins and the tutorial's raid, dressing and jackpot are behind the player. From then on the
    /// key stands on the slot machine: before the room opens to the player, it sells a visit.
    bool IsTutorialFinished() const;
    /// `RoomAvailable`, for a caller that has just asked `IsTutorialFinished`.
    bool RoomAvailable(bool tutorialFinished) const;

    /// Starts the tour of the room if it is due and no other tutorial event runs.
    void TryShowTutorial() const;

    /// Whether the room is on screen; the room screen keeps it.
    bool roomViewOn = false;
    /// Whether the teachers have pointed at the quest board in this run.
    bool teacherQuestBubbleShown = false;

private:
    /// The room's buttons ask every frame, and what the answer depends on is all kept in the data storage.
    struct TutorialAnswer {
        const DataStorage* storage = nullptr;
        std::uint64_t revision = 0;
        bool tutorialCompleted = false;
        bool finished = false;
    };

    bool WorkOutTutorialFinished(bool tutorialCompleted) const;

    GameManagerReference<DataStorage> _storage;
    mutable std::optional<TutorialAnswer> _tutorialAnswer;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<PayerProgress> _metaProgress;
    GameManagerReference<LocationsProgress> _locations;
};

}  // namespace hollyfen
