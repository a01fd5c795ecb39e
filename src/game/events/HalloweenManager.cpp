/*
 * Decides when the masquerade runs, hands out costume pieces, and turns finished costumes into
 * photos and currency. Pieces come in through GrantCostumePiece or a paid chest; both first draw
 * with GetPhotoIndex and then record with AddCloth, since the draw depends on what is collected so
 * far. What the last piece brought waits in _lastResult, and is saved with the pieces, until
 * GetLastResult hands it over. The end of the run is kept apart in DataStorage, and IsActive uses
 * it to tell a new run from the one already entered.
 */
#include "game/events/HalloweenManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/math/Random.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/ServerNames.h"
#include "core/wire/Tournament.h"
#include "game/common/EventSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PaidChest.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/server/NakamaServer.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<HalloweenManager::SaveContainer>("Halloween.HalloweenManager+SaveContainer"),
    SavedClass<VisualResults>("Halloween.VisualResults"),
};

// Changing this key makes a run already under way look new, and its pieces are then cleared.
constexpr std::string_view RunEndKey = "LastMasqueradeEndDate";
constexpr std::string_view TutorialKey = "HalloweenTutorialKey";
constexpr int SpinsToUnlock = 120;

constexpr int CostumeMoney = 100'000;
constexpr int CostumeEnergy = 100;
// The place of the shared photo in photoId; places 0 and 1 belong to the girls.
constexpr std::size_t GroupPhoto = 2;

constexpr PaidChest::Range ChestMoney{25'000, 50'000};
constexpr PaidChest::Range ChestEnergy{15, 60};

struct RaidDrop {
    int fromBet;
    int percent;
};
// Highest bet first, because the first row that the bet reaches decides.
constexpr std::array<RaidDrop, 5> RaidDrops{{{50, 50}, {25, 40}, {10, 35}, {7, 25}, {5, 20}}};
constexpr int SmallBetDropPercent = 10;

}  // namespace

HalloweenManager::HalloweenManager(const std::shared_ptr<SaveContainer>& save,
                                   std::optional<HalloweenEventConfig> config) {
    if (save) {
        _collectedCloth = save->collectedCloth;
        _lastResult = save->processedCloth;
    }
    if (config) {
        _config = std::move(*config);
        Store::Current().Grants(_config.productId).Add(*this, &HalloweenManager::OpenPaidChest);
    }
    ListenForServerTime();
}

/// The hack attack asks for the time at every start, and the reply reaches all who listen.
void HalloweenManager::ListenForServerTime() {
    const auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    if (server != nullptr && server->Communication() != nullptr) {
        server->Communication()->AddListener<StringDTO>(ServerCommand::Time, *this, [this](const StringDTO& reply) {
            // A reply that does not parse is dropped, and the clock keeps the time it had.
            if (const auto time = DateTime::TryParseExact(reply.value)) {
                _serverClock.Synchronise(*time);
            }
        });
    }
}

bool HalloweenManager::IsActive() {
    // EnterRun is reached only past these checks, so the last run's pieces and end date stay in
    // place while another tournament holds the masquerade back.
    if (_config.clothes.empty() || _slotEvents->TotalSpins() < SpinsToUnlock ||
        (_hackAttack && _hackAttack->IsTournamentActive()) || _tournaments->CurrentTournament() != Tournament::None) {
        return false;
    }
    const auto end = _tournaments->ScheduledRunEnd(Tournament::Masquerade, _serverClock.Now());
    if (end) {
        EnterRun(*end);
    }
    return end.has_value();
}

void HalloweenManager::EnterRun(DateTime end) {
    _endDate = end;
    // A run is known by its end date alone: any other end counts as a new run. The default differs
    // from a real end, so the first run ever is also entered here and its date stored.
    if (_dataStorage->TryGetData(RunEndKey, DateTime::MinValue()) != end) {
        _collectedCloth.clear();
        _lastResult.reset();
        _dataStorage->PutData(RunEndKey, end);
    }
}

float HalloweenManager::GetProgress() const {
    if (_config.clothes.empty()) {
        return 0;
    }
    return static_cast<float>(_collectedCloth.size()) / static_cast<float>(_config.clothes.size());
}

int HalloweenManager::GetClothesDropChance(int bet) {
    // A bet of 30 fails the row for 50 and stops at the one for 25, which gives 40 percent. A bet
    // of 4 reaches no row and gets the small-bet chance of 10.
    const auto* const drop = std::ranges::find_if(RaidDrops, [bet](RaidDrop row) { return bet >= row.fromBet; });
    return drop == RaidDrops.end() ? SmallBetDropPercent : drop->percent;
}

bool HalloweenManager::WillDropFromChest() const {
    // With three pieces collected, entry 3 holds the chance for the fourth. Testing for a full
    // collection first keeps the index below the number of clothes, which the configuration check
    // guarantees to have entries.
    return !AllClothesCollected() && RollPercent() < _config.chestDropChance.at(_collectedCloth.size());
}

std::optional<int> HalloweenManager::NextPieceOf(const HalloweenEventConfig::Girl& girl) const {
    // The list's order decides, not the order of collecting: with clothes 4, 5, 6 and pieces 4 and
    // 6 collected, the answer is 5. No answer means that the girl is fully dressed, which AddCloth
    // relies on.
    for (const int piece : girl.clothes) {
        if (std::ranges::find(_collectedCloth, piece) == _collectedCloth.end()) {
            return piece;
        }
    }
    return std::nullopt;
}

int HalloweenManager::GetPhotoIndex() const {
    // The result is a piece id, not an index into the photos. Each girl who still lacks something
    // offers one candidate, so a piece that both need next is listed twice.
    std::vector<int> candidates;
    for (const auto& girl : _config.girls) {
        if (const auto piece = NextPieceOf(girl)) {
            candidates.push_back(*piece);
        }
    }
    if (candidates.empty()) {
        throw Error("[HalloweenManager] No costume piece is left to award");
    }
    return Random::Pick(candidates);
}

void HalloweenManager::AddCloth(int clothId) {
    // This must come before the unlocking below, as UnlockPhoto writes into _lastResult without
    // checking that it is there. A result not yet shown is replaced.
    _lastResult = VisualResults{.photoIdx = {}, .clothId = clothId};
    _collectedCloth.push_back(clothId);
    for (std::size_t girl = 0; girl < _config.girls.size(); ++girl) {
        // The photo also serves as the receipt for the costume: a girl whose photo is already
        // unlocked brings no second payment, even when a new run has taken the pieces away.
        if (!IsPhotoUnlocked(girl) && !NextPieceOf(_config.girls[girl])) {
            UnlockPhoto(girl);
            _wallet->Increase(TavelCurrencyType::Money, CostumeMoney);
            _wallet->Increase(TavelCurrencyType::Energy, CostumeEnergy);
        }
    }
    // Tested after the loop so that a photo unlocked just now counts. The group photo pays no
    // currency of its own.
    if (IsPhotoUnlocked(0) && IsPhotoUnlocked(1) && !IsPhotoUnlocked(GroupPhoto)) {
        UnlockPhoto(GroupPhoto);
    }
}

bool HalloweenManager::IsPhotoUnlocked(std::size_t index) const {
    return _photos->IsPhotoUnlocked(_config.photoId.at(index));
}

void HalloweenManager::UnlockPhoto(std::size_t index) {
    _lastResult->photoIdx.push_back(static_cast<int>(index));
    _photoGrants->GrantPhoto(_config.photoId.at(index));
}

std::string HalloweenManager::GrantCostumePiece() {
    const int piece = GetPhotoIndex();
    AddCloth(piece);
    return _config.clothes.at(piece).alias;
}

std::optional<VisualResults> HalloweenManager::GetLastResult() {
    return std::exchange(_lastResult, std::nullopt);
}

bool HalloweenManager::TakeTutorial() {
    if (_dataStorage->TryGetData(TutorialKey, false)) {
        return false;
    }
    _dataStorage->PutData(TutorialKey, true);
    return true;
}

void HalloweenManager::OpenPaidChest() {
    const auto [money, energy] = PaidChest::Grant(ChestMoney, ChestEnergy);
    HalloweenChestOpenedSignal chest{money, energy, std::nullopt};
    if (WillDropFromChest()) {
        chest.clothId = GetPhotoIndex();
        AddCloth(*chest.clothId);
    }
    // Fired last, so that listeners already find the new piece and its result in the manager.
    Signals::Fire(chest);
}

std::shared_ptr<Record> HalloweenManager::GetSaveContainer() {
    auto save = std::make_shared<SaveContainer>();
    save->collectedCloth = _collectedCloth;
    save->processedCloth = _lastResult;
    return save;
}

void VisualResults::Describe(Fields& fields) {
    fields("photoIdx", photoIdx);
    fields("clothId", clothId);
}

void HalloweenManager::SaveContainer::Describe(Fields& fields) {
    fields("collectedCloth", collectedCloth);
    fields("processedCloth", processedCloth);
}

}  // namespace hollyfen
