#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/SavedArray.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/events/HalloweenEventConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/server/ServerClock.h"

namespace hollyfen {

class DataStorage;
class SlotEventsManager;
class TavelWallet;

/// What the last piece brought, for the event window to show once.
struct VisualResults {
    /// Indexes into the configuration's `photoId`, in the order of unlocking.
    SavedArray<int> photoIdx;
    int clothId = 0;

    void Describe(Fields& fields);
};

/// The masquerade: when it runs, which costume pieces have dropped, and the photos that whole costumes unlock.
class HalloweenManager final : public MasqueradeProgress, public CostumeGrants, public ISaveable {
public:
    struct SaveContainer final : Record {
        std::vector<int> collectedCloth;
        std::optional<VisualResults> processedCloth;

        void Describe(Fields& fields) override;
    };

    /// Without a configuration the masquerade never runs.
    HalloweenManager(const std::shared_ptr<SaveContainer>& save, std::optional<HalloweenEventConfig> config);

    const HalloweenEventConfig& Config() const { return _config; }

    /// The first call that finds a new run of the event takes away the pieces of the last one.
    bool IsActive();
    /// Until the end of the run that `IsActive` last found.
    TimeSpan GetTimeRemaining() const { return _endDate - _serverClock.Now(); }

    const std::vector<int>& CollectedCloth() const { return _collectedCloth; }
    void SetCollectedCloth(std::vector<int> pieces) { _collectedCloth = std::move(pieces); }
    bool AllClothesCollected() const override { return _collectedCloth.size() >= _config.clothes.size(); }
    float GetProgress() const;

    /// The percent chance that a masquerade raid drops a piece.
    static int GetClothesDropChance(int bet);
    int CostumeDropChance(int bet) const override { return GetClothesDropChance(bet); }
    bool WillDropFromChest() const;
    /// Draws the piece to award: the next one of a girl who is not fully dressed. There must be one.
    int GetPhotoIndex() const;
    /// Records a new piece, and pays for the costume that it completes.
    void AddCloth(int clothId);
    std::string GrantCostumePiece() override;
    /// Hands over the result that has not been shown yet.
    std::optional<VisualResults> GetLastResult();
    /// Whether the event window's first talk is still to come. Asking marks it given.
    bool TakeTutorial();

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void ListenForServerTime();
    void EnterRun(DateTime end);
    std::optional<int> NextPieceOf(const HalloweenEventConfig::Girl& girl) const;
    bool IsPhotoUnlocked(std::size_t index) const;
    void UnlockPhoto(std::size_t index);
    void OpenPaidChest();

    HalloweenEventConfig _config;
    std::vector<int> _collectedCloth;
    std::optional<VisualResults> _lastResult;
    ServerClock _serverClock;
    DateTime _endDate;

    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<PhotoGrants> _photoGrants;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<SlotEventsManager> _slotEvents;
    GameManagerReference<HackAttackProgress> _hackAttack;
    GameManagerReference<TournamentsProgress> _tournaments;
};

}  // namespace hollyfen
