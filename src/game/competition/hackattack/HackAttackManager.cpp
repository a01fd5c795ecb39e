/*
 * Runs the player's part in a hack attack from a state machine called every frame: read the
 * wallet, initialise once, join while an attack is running, and fetch the result when it is over.
 * Server replies come back through listeners and request callbacks that set the tournament id, the
 * target and the clock. Bitcoin changes go to the local wallet and to the mirror that reports them
 * to the server. Prizes are noted and saved under a claim before the claim is sent, and the
 * server's history decides what becomes of a claim left unanswered.
 */
#include "game/competition/hackattack/HackAttackManager.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "core/records/SavedArray.h"
#include "core/text/Strings.h"
#include "game/common/FeatureGrants.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/PaidChest.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/TournamentResults.h"
#include "game/framework/DataStorage.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/format/DateTimeUtils.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "game/server/RPCAsyncRequest.h"
#include "game/server/TestPlayer.h"
#include "game/server/saves/ISaveSystem.h"
#include "platform/Device.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

// These names are keys in the player's stored data: changing one would leave the values already
// saved under it unread.
constexpr const char* ProtectionTimeKey = "HackAttackBalanceProtectionTime";
constexpr const char* TutorialShownKey = "WasHackTutorialShown";
constexpr const char* PhotoIndexKey = "HackAttackPhotoIndex";
/// What the claim of a hack attack's result is noted under: this and the result's id.
constexpr std::string_view ClaimPrefix = "hackattack/";

// A result with the id "r7" is noted under "hackattack/r7". SettlePendingClaims tells these claims
// from others by the prefix and cuts it off to get the id back.
std::string ClaimOf(const std::string& resultId) {
    return std::string(ClaimPrefix) + resultId;
}

VersionDTO ThisVersion() {
    return {ApplicationUpdatesManager::Version(), std::string(ApplicationUpdatesManager::Os)};
}

// Without the configuration the result has zero ranges and no bitcoin rows, so a paid chest still
// opens instead of failing.
HackAttackChestRewardsConfig ReadChestRewards() {
    auto chest = GetManager<ConfigManager>().TryGetConfig<HackAttackChestRewardsConfig>("HackAttackChestRewardsConfig");
    if (!chest) {
        Log::Error("HackAttackChestRewardsConfig do not exists!");
        return {};
    }
    return std::move(*chest);
}

}  // namespace

// The parameter has been moved from by the time the body runs, so the product id must be read from
// the member.
HackAttackManager::HackAttackManager(HackAttackConfig config) : _config(std::move(config)) {
    CallEveryFrame(*this, [this] { Update(); });
    Store::Current().Grants(_config.productId).Add(*this, &HackAttackManager::GrantPaidChest);
    Store::Current().Grants(std::string(BitcoinPackId)).Add(*this, &HackAttackManager::PurchaseBitcoins);
}

// The order of the steps matters: nothing past the wallet happens until the server's balance has
// been read, and the listeners that Initialize adds must be in place before Join sends its
// request.
void HackAttackManager::Update() {
    if (!_server) {
        return;
    }
    _bitcoins.InitWallet();
    if (!_bitcoins.IsInitialised()) {
        return;
    }
    if (!std::exchange(_init, true)) {
        Initialize();
    }
    // Join sets its flag when the request goes out, not when it is answered, so later frames do
    // not send it again while the reply is on its way.
    if (!_joined && _wallet->walletUpdated && IsTime() && CanJoinTournament()) {
        Join();
    }
    // Initialize has already asked for results once. This asks again when the joined attack runs
    // out, and the flag keeps it from asking on every frame after that.
    if (!_checkResults && HasId() && !IsTime()) {
        _checkResults = true;
        _ended = true;
        GetResult();
    }
}

void HackAttackManager::Initialize() {
    ServerCommunication& commands = *_server->Communication();
    // Not awaited, so that it reaches every listener: the masquerade sets its clock from this reply too.
    commands.AddListener<StringDTO>(ServerCommand::Time, *this,
                                    [this](const StringDTO& time) { _clock.Synchronise(ToDateTimeExact(time.value)); });
    // Sent after the listener is added, so that the reply cannot be missed.
    commands.SendRequest(ServerCommand::Time);
    commands.AddListener<StringDTO>(ServerCommand::JoinHackAttack, *this, &HackAttackManager::OnJoinHackAttack);
    // With nothing stored, the protection end keeps the value it has.
    _protectionEnd = _dataStorage->TryGetData<DateTime>(ProtectionTimeKey).value_or(_protectionEnd);
    // Picks up results left from earlier runs and settles claims that went unanswered in them.
    GetResult();
}

void HackAttackManager::Join() {
    _joined = true;
    _server->Communication()->SendRequest(ServerCommand::JoinHackAttack, ThisVersion());
}

// The id in the reply is what makes HasId true, and with it IsTournamentActive possible. The photo
// order is drawn once and then stored, so a restart during the same attack shows the same list.
void HackAttackManager::OnJoinHackAttack(const StringDTO& reply) {
    _tournamentId = reply.value;
    CheckCurrency();
    if (auto stored = _dataStorage->TryGetData<SavedArray<int>>(PhotoIndexKey)) {
        _currentPhotoIds = std::move(*stored);
    } else {
        // A copy is shuffled, because CurrentPhotoIdsWithCheck relies on the configuration keeping
        // its own order.
        std::vector<HackAttackConfig::Photo> shuffled = _config.photos;
        Random::Shuffle(shuffled);
        ListPhotos(shuffled);
    }
}

bool HackAttackManager::TutorialShown() const {
    return _dataStorage->TryGetData<bool>(TutorialShownKey).value_or(false);
}

void HackAttackManager::SetTutorialShown(bool shown) {
    _dataStorage->PutData(TutorialShownKey, shown);
}

// Falling back to the last entry lets TimeLeft count on below zero after the end. Callers that
// need a running attack must still test the time frame, as IsTime does.
std::optional<ServerTournamentInfo> HackAttackManager::ScheduleEntry() const {
    const auto entries = _tournaments->GetTournaments(Tournament::HackAttack);
    if (!entries || entries->empty()) {
        return std::nullopt;
    }
    const DateTime now = CurrentServerTime();
    const auto running =
        std::ranges::find_if(*entries, [now](const auto& entry) { return entry.WithinTimeFrame(now); });
    return running == entries->end() ? entries->back() : *running;
}

bool HackAttackManager::IsTime() const {
    const auto entry = ScheduleEntry();
    return entry && entry->WithinTimeFrame(CurrentServerTime());
}

TimeSpan HackAttackManager::TimeLeft() const {
    return ScheduleEntry().value_or(ServerTournamentInfo{}).end - CurrentServerTime();
}

bool HackAttackManager::SpinsAmountReached() const {
    return _slotEvents->TotalSpins() >= _spinsToUnlock;
}

// Either way in is enough. With the default threshold of 50, a player with 49 spins stays out
// unless they are a payer, and the fiftieth spin lets them in.
bool HackAttackManager::CanJoinTournament() const {
    return SpinsAmountReached() || _metaProgress->IsPayer();
}

// The id alone does not prove that the attack is on: it stays set after the end, until GetResult
// finds the result in the history.
bool HackAttackManager::IsTournamentActive() const {
    return HasId() && IsTime() && _tutorial->TutorialCompleted() && CanJoinTournament();
}

// While a join is unanswered this stays false, since there is no id yet although the attack is on
// and open to the player.
bool HackAttackManager::Settled() const {
    return _init && (HasId() || !IsTime() || !CanJoinTournament());
}

void HackAttackManager::GetAttackTarget(int bet, Action onSuccess, Action onFail) {
    if (!IsTournamentActive() || !Device::Current().isOnline) {
        onFail();
        return;
    }
    // Shared by a failed request and an unreadable reply, so both reach the caller in the same
    // way.
    const auto fail = [this, onFail = std::move(onFail)] {
        Log::Warning(" whoToRob Fail!");
        CallAfter(*this, 0s, onFail);
    };
    const auto onReply = [this, onSuccess = std::move(onSuccess), fail](const HackAttackTargetDTO& target) {
        // The score arrives as text. One that is not a number counts as a failure and leaves the
        // previous target in place.
        if (const std::optional<int> score = TryParseInt(target.score)) {
            _target = {target.id, target.username, target.avatar, *score};
            onSuccess();
        } else {
            fail();
        }
    };
    RPCAsyncRequest<HackAttackTargetDTO>(*this, ServerCommand::WhoToRob, BetDTO{bet}, OneShotTimeout, onReply,
                                         [fail](const RPCFailure&) { fail(); });
}

int HackAttackManager::GetRandomSteal(int bet) const {
    const auto row = std::ranges::find(_config.stealAmounts, bet, &StealAmount::bet);
    return row == _config.stealAmounts.end() ? 0 : Random::Range(row->min, row->max);
}

// Before initialisation the report is dropped, not queued. The local wallet is left alone here.
void HackAttackManager::StealCoins(const std::string& userId, int amount) {
    if (_init) {
        _server->Communication()->SendRequest(ServerCommand::Robbed, CoinsStealDTO{userId, std::to_string(amount)});
    }
}

void HackAttackManager::PurchaseBitcoins() {
    AddBitcoins(ParseExpression(_config.inAppAmountFormula).ToInt32(), false);
}

// The wallet and the server are told separately, so a silent call skips only the wallet and still
// sends the delta.
void HackAttackManager::AddBitcoins(int amount, bool silent) {
    if (!silent) {
        _wallet->Increase(TavelCurrencyType::BitCoins, amount);
    }
    _bitcoins.AddServerCurrency(amount);
    // The protection restarts from now and does not add up: with a duration of 3600 seconds,
    // purchases at 10:00 and 10:30 protect until 11:30, not 12:00. The end is stored so that
    // Initialize can restore it after a restart.
    _protectionEnd = CurrentServerTime() + std::chrono::seconds(_config.inAppProtectionDuration);
    _dataStorage->PutData(ProtectionTimeKey, _protectionEnd);
    Signals::Fire<HackAttackBitcoinsPurchased>();
}

HackAttackChestOpenedSignal HackAttackManager::CalculateChestRewards() {
    const HackAttackChestRewardsConfig chest = ReadChestRewards();
    const auto [money, energy] = PaidChest::Draw({chest.minMoney, chest.maxMoney}, {chest.minEnergy, chest.maxEnergy});
    // A draw that hits no row gives null, which is paid as 0 bitcoins.
    const auto* row = PickWeighted(chest.bitcoinChances, &BitcoinChestRewardChance::chance, RollPercent());
    return {money, energy, row != nullptr ? row->amount : 0};
}

// The contents are drawn once, and the same values are paid and announced, so listeners show what
// the player really got.
void HackAttackManager::GrantPaidChest() {
    const HackAttackChestOpenedSignal chest = CalculateChestRewards();
    _wallet->Increase(TavelCurrencyType::Money, chest.money);
    _wallet->Increase(TavelCurrencyType::Energy, chest.energy);
    AddBitcoins(chest.bitcoins, false);
    Signals::Fire(chest);
}

// The server gets the change as a negative delta: spending 300 sends -300.
void HackAttackManager::SpendBitcoins(int amount) {
    _wallet->Decrease(TavelCurrencyType::BitCoins, amount);
    _bitcoins.AddServerCurrency(-amount);
}

// The returned reference is to the member that the next listing rewrites, and positions may shift
// with it, so a position for BuyPhoto must come from the latest list.
const std::vector<int>& HackAttackManager::CurrentPhotoIdsWithCheck() {
    ListPhotos(_config.photos);
    return _currentPhotoIds;
}

void HackAttackManager::ListPhotos(const std::vector<HackAttackConfig::Photo>& photos) {
    _currentPhotoIds.clear();
    // Two passes put the photos not yet owned first and keep the given order within each group: 5,
    // 6, 7 with 6 owned becomes 5, 7, 6.
    for (const bool owned : {false, true}) {
        for (const HackAttackConfig::Photo& photo : photos) {
            if (_photos->IsPhotoUnlocked(photo.messageId) == owned) {
                _currentPhotoIds.push_back(photo.messageId);
            }
        }
    }
    _dataStorage->PutData(PhotoIndexKey, SavedArray<int>(_currentPhotoIds));
}

void HackAttackManager::UnlockPhoto(int position) {
    Signals::Fire(HackAttackPhotoPurchased{position});
}

// With prices of 100 and 200, the first photo costs 100, the second 200, and the third and later
// ones 0.
int HackAttackManager::GetPhotoPrice(int owned) const {
    return owned >= 0 && owned < std::ssize(_config.prices) ? _config.prices[static_cast<std::size_t>(owned)] : 0;
}

// The pointer is into the manager's own configuration, so it must not outlive the manager. Callers
// must test it for null.
const RewardItem* HackAttackManager::GetPhotoReward(int owned) const {
    return owned >= 0 && owned < std::ssize(_config.photosRewards)
               ? &_config.photosRewards[static_cast<std::size_t>(owned)]
               : nullptr;
}

// Everything that can refuse the purchase is tested before the bitcoins are spent. The position
// picks the photo, while the owned count from before the purchase picks both price and reward.
bool HackAttackManager::BuyPhoto(int position, int owned) {
    const int price = GetPhotoPrice(owned);
    if (position < 0 || position >= std::ssize(_currentPhotoIds) ||
        _wallet->GetCurrency(TavelCurrencyType::BitCoins) < price) {
        return false;
    }
    SpendBitcoins(price);
    _photoGrants->GrantPhoto(_currentPhotoIds[static_cast<std::size_t>(position)]);
    if (const RewardItem* reward = GetPhotoReward(owned)) {
        _wallet->Increase(TavelCurrencyType::Money, reward->moneyAmount);
        _wallet->Increase(TavelCurrencyType::Energy, reward->energyAmount);
    }
    // Announced last, when the photo and its extras have already been granted.
    UnlockPhoto(position);
    return true;
}

// If the history cannot be read, the id and the list of rewards stay as they were. The claims and
// the id are settled first, because the records are then moved out of the results.
Task<> HackAttackManager::GetResult() {
    std::optional<HistoryDTO> results = co_await GetHistory();
    if (!results) {
        co_return;
    }
    SettlePendingClaims(*results);
    // A result for the joined attack means it is over for this player, so the id goes and HasId
    // turns false.
    if (HasResultFor(*results, _tournamentId)) {
        _tournamentId.clear();
    }
    _rewardsToClaim = std::move(results->history);
    std::erase_if(_rewardsToClaim, [](const HistoryRecord& record) {
        return record.Kind() != Tournament::HackAttack || record.reward.is_received;
    });
}

// Both callbacks complete the same answer, which resumes the wait. False covers a refusal as well
// as a lost reply; SendClaim reads the history to tell them apart.
Task<bool> HackAttackManager::ClaimReward() {
    if (!HasActiveReward()) {
        co_return false;
    }
    const Completion<bool> answer;
    RPCAsyncRequest<NullDTO>(
        *this, ServerCommand::ConfirmTournamentReward, IdDTO{_rewardsToClaim.back().id}, OneShotTimeout,
        [answer](const NullDTO&) { answer.Complete(true); }, [answer](const RPCFailure&) { answer.Complete(false); });
    const bool confirmed = co_await answer;
    if (confirmed) {
        OnClaimed();
    }
    co_return confirmed;
}

void HackAttackManager::OnClaimed() {
    _rewardsToClaim.clear();
    // Without a stored list, the next join shuffles a new one.
    _dataStorage->PutData(PhotoIndexKey, nullptr);
}

Task<std::optional<RewardItem>> HackAttackManager::ClaimAndPayReward() {
    if (!HasActiveReward()) {
        co_return std::nullopt;
    }
    // Copied, because a successful claim empties the list while this coroutine is waiting.
    const HistoryRecord result = _rewardsToClaim.back();
    const std::string claim = ClaimOf(result.id);
    // A second call for the same result, such as a double tap, finds the claim already in the set
    // and pays nothing. The entry also keeps SettlePendingClaims away until the answer is in.
    if (!_claimsInFlight.insert(claim).second) {
        co_return std::nullopt;
    }
    const RewardItem reward = _config.RewardOf(result.place);
    const bool granted = co_await SendClaim(result.id, claim, reward);
    _claimsInFlight.erase(claim);
    if (!granted) {
        co_return std::nullopt;
    }
    // Looked up before the claim is marked as granted, while the prizes are still noted under it.
    const auto owed = OwedRewards::ClaimedRewards(claim);
    OwedRewards::Granted(claim);
    for (const auto& [debt, each] : owed) {
        // The window shows the photos, so they are granted as read.
        if (each.kind != OwedReward::PhotoKind) {
            OwedRewards::Pay(debt);
        } else if (OwedRewards::StrikeOff(debt)) {
            _photoGrants->GrantPhoto(each.id);
        }
    }
    co_return reward;
}

// The parameters are taken by value because a coroutine keeps them in its frame, where they
// outlive the waits; references might not.
Task<bool> HackAttackManager::SendClaim(std::string resultId, std::string claim, RewardItem reward) {
    if (!OwedRewards::ClaimedRewards(claim).empty()) {
        // An earlier claim went out unanswered: the history says whether it went through.
        const std::optional<bool> received = co_await IsRewardReceived(resultId);
        // Without the history nothing is known, so the notes stay and no new claim is sent.
        if (!received) {
            co_return false;
        }
        if (*received) {
            OnClaimed();
            co_return true;
        }
        // The earlier claim did not go through. Its notes are dropped before the prize is noted
        // again, or it would be owed twice.
        OwedRewards::Refused(claim);
    }
    std::ignore = OwedRewards::NoteClaimed(OwedReward::Currency(TavelCurrencyType::Energy, reward.energyAmount), claim);
    std::ignore = OwedRewards::NoteClaimed(OwedReward::Currency(TavelCurrencyType::Money, reward.moneyAmount), claim);
    // Photos already owned are passed over without using up the count: with photos 5, 6, 7, a
    // count of 2 and 5 owned, 6 and 7 are noted.
    int granted = 0;
    for (const int photo : reward.photoId) {
        if (granted < reward.photoCount && !_photos->IsPhotoUnlocked(photo)) {
            std::ignore = OwedRewards::NoteClaimed(OwedReward::Photo(photo), claim);
            ++granted;
        }
    }
    // The prize is on disk before the server can commit the claim.
    if (!SaveBeforeConfirming()) {
        OwedRewards::Refused(claim);
        co_return false;
    }
    if (co_await ClaimReward()) {
        co_return true;
    }
    // The answer may be lost, or a refusal of a claim that went through before: the history tells.
    const std::optional<bool> received = co_await IsRewardReceived(resultId);
    // There are three outcomes: received counts as granted, not received drops the notes, and an
    // unreadable history keeps them for the next claim or the next GetResult to settle.
    if (received == true) {
        OnClaimed();
        co_return true;
    }
    if (received) {
        OwedRewards::Refused(claim);
    }
    co_return false;
}

// Works from a history already read. Claims of other features and those still waiting for an
// answer are passed over.
void HackAttackManager::SettlePendingClaims(const HistoryDTO& results) {
    for (const std::string& claim : OwedRewards::PendingClaims()) {
        if (!claim.starts_with(ClaimPrefix) || _claimsInFlight.contains(claim)) {
            continue;
        }
        const std::string id = claim.substr(ClaimPrefix.size());
        // Only the notes are dropped. The result is still unreceived in the history, so GetResult
        // lists it for claiming again.
        if (!IsRewardReceived(results, id)) {
            Log::Info("[HackAttackManager] The claim of {} did not reach the server: it waits to be made again", id);
            OwedRewards::Refused(claim);
            continue;
        }
        Log::Info("[HackAttackManager] The claim of {} went through unanswered: its prize is paid now", id);
        const auto owed = OwedRewards::ClaimedRewards(claim);
        OwedRewards::Granted(claim);
        _dataStorage->PutData(PhotoIndexKey, nullptr);
        // No window is showing these prizes, so photos are paid like the rest, unlike in
        // ClaimAndPayReward. Each debt gets its own guarded call, apart from the others.
        for (const auto& [debt, each] : owed) {
            LogFailure([debt] { OwedRewards::Pay(debt); });
        }
    }
}

Task<> HackAttackManager::UpdateTournamentTable() {
    co_await _table.Update(_tournamentId);
}

void HackAttackManager::CleanTournament() {
    if (_init) {
        _server->Communication()->SendRequest(DebugCommand::ForceTournamentDelete, IdDTO{_tournamentId});
    }
}

void HackAttackManager::AddTournament() {
    if (_init) {
        _server->Communication()->SendRequest(DebugCommand::CreateHackAttack);
    }
}

// Sends the same command and version as Join, but as another player and without touching this
// manager's state.
void HackAttackManager::TestUser() {
    SendAsTestPlayer(DevelopmentServer(), ServerCommand::JoinHackAttack, ThisVersion());
}

}  // namespace hollyfen
