/*
 * Runs the wallets and the robberies between members of hack attack boards. Balances live in
 * wallets, and SetBalance copies each change to the player's open boards, so that a score can be
 * read as a balance. A raid takes two calls: WhoToRob picks a victim and stores a ticket with the
 * balance shown, then Rob uses up the ticket and works out what may be taken. Rob and RunBotRaids
 * both end in Transfer, which applies the victim's own limit, moves the bitcoins and reports the
 * loss. Time limits rest on stored times and on Allowances, not on anything the client says.
 */
#include "localserver/features/HackAttacks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "localserver/Refusal.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

constexpr Boards::BotScores BotBalances{.start = 100, .maxGain = 2000};
constexpr auto BotRaidInterval = 8h;
/// Bots are gentler than players.
constexpr int BotRaidBet = 1;
/// A raid takes a spin with three raid symbols, the banner, three picks and the shutters: longer than this. A raid asks
/// for its victim once, so asking goes no faster.
constexpr Pace RaidPace{.amount = 1, .interval = 5s, .most = 3};
/// A robber who finds the same player again within this long is given someone else.
constexpr auto SameVictimSpell = 6h;
/// What a player may lose to all robbers together, players and bots, in a day: this share of what they held.
constexpr auto LossWindow = 24h;
constexpr std::int64_t DailyLossPercent = 30;
constexpr std::int64_t Percent = 100;
/// A purchase goes through the store's sheet, which takes longer than this.
constexpr auto PurchaseInterval = 60s;
constexpr int PurchasesSavedUp = 2;
constexpr const char* PurchasesClaim = "purchases";

// The pointer leads into the vector, so it is good only while the vector lives unchanged.
const Standing* FindIn(const std::vector<Standing>& standings, const std::string& userId) {
    const auto row = std::ranges::find(standings, userId, &Standing::userId);
    return row == standings.end() ? nullptr : &*row;
}

// The rows must not be empty. The upper bound of NextInt is left out of the draw, so the size
// itself is never an index.
const Standing& PickFrom(const std::vector<Standing>& rows, RandomSource& random) {
    return rows.at(static_cast<std::size_t>(random.NextInt(0, static_cast<int>(rows.size()))));
}

}  // namespace

std::optional<int> HackAttacks::FindBalance(const std::string& userId) const {
    return _database.SelectOne<int>("SELECT bitcoins FROM wallets WHERE user = ?", userId);
}

int HackAttacks::Balance(const std::string& userId) const {
    const std::optional<int> balance = FindBalance(userId);
    if (!balance) {
        throw Refusal(Refusal::Reason::NotFound, "The player has no wallet");
    }
    return *balance;
}

// Creates the wallet if there is none. Every change of a balance must come through here, or the
// scores on open boards would drift away from the wallets.
void HackAttacks::SetBalance(const std::string& userId, std::int64_t balance) {
    _database.Run("INSERT INTO wallets (user, bitcoins) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET bitcoins = ?2",
                  userId, ClampScore(balance));
    for (const Board& board : _boards.OpenBoardsOf(userId, Tournament::HackAttack)) {
        _boards.SetScore(board.id, userId, ClampScore(balance));
    }
}

std::int64_t HackAttacks::CreateWallet(const ServerCall& call, std::int64_t balance) {
    if (const std::optional<int> existing = FindBalance(call.userId)) {
        return *existing;
    }
    // A device may bring bitcoins from elsewhere, which the server cannot tell from bitcoins made up: the wallet starts
    // with what purchases could have brought by now, and the device keeps the rest.
    const std::int64_t start =
        _allowances.TakeUpTo(call.userId, PurchasesClaim, PurchasePace(),
                             std::clamp<std::int64_t>(balance, 0, _rules.purchaseWorth), call.now);
    // With a purchase worth of 1000, a device that claims 5000 starts with 1000 at most, and with
    // less if recent purchases have used up the allowance.
    SetBalance(call.userId, start);
    return start;
}

void HackAttacks::UpdateWallet(const ServerCall& call, std::int64_t delta) {
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    const int balance = Balance(call.userId);
    // Comes before the writes, so a refused purchase leaves balance and protection as they were.
    SpendPurchase(call, delta);
    // The clamp keeps the sum within 64 bits for any delta, and SetBalance then brings the result
    // into the range from 0 to the largest int.
    SetBalance(call.userId, balance + std::clamp(delta, -Largest, Largest));
    if (std::ranges::find(_rules.purchaseAmounts, delta) != _rules.purchaseAmounts.end()) {
        _database.Run("UPDATE wallets SET protected_until = ? WHERE user = ?",
                      call.now + std::chrono::seconds(_rules.inAppProtectionDuration), call.userId);
    }
}

void HackAttacks::DeleteWallet(const std::string& userId) {
    // Sets the scores on open boards to zero while the player is still on them; deleting the row
    // alone would leave the old balance standing there.
    SetBalance(userId, 0);
    _database.Run("DELETE FROM wallets WHERE user = ?", userId);
}

bool HackAttacks::IsProtected(const std::string& userId, DateTime now) const {
    // A wallet that never had protection holds no time here, and the comparison then fails, as it
    // does at the very moment protection ends.
    return _database.SelectOne<int>("SELECT 1 FROM wallets WHERE user = ? AND protected_until > ?", userId, now)
        .has_value();
}

std::string HackAttacks::Join(const ServerCall& call) {
    const auto window = _schedule.FindOpen(call.now, [](Tournament kind) { return kind == Tournament::HackAttack; });
    if (!window) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "No hack attack is running");
    }
    const Board board = _boards.Seat(call.userId, *window, BotBalances);
    // This is what makes the player a member, since Seat only chooses the board. On a repeated
    // call it writes the current balance again.
    _boards.SetScore(board.id, call.userId, FindBalance(call.userId).value_or(0));
    // A raid already planned keeps its time, so joining again does not put it off.
    _database.Run("INSERT OR IGNORE INTO bot_raids VALUES (?, ?)", call.userId, call.now + BotRaidInterval);
    return board.id;
}

HackAttackTargetDTO HackAttacks::WhoToRob(const ServerCall& call, int bet) {
    const std::vector<Board> boards = _boards.OpenBoardsOf(call.userId, Tournament::HackAttack);
    if (boards.empty()) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The player is in no hack attack");
    }
    // Spent after the check for a board, so a player in no hack attack is refused without using up
    // a raid.
    _allowances.Spend(call.userId, "targets", RaidPace, 1, call.now);
    const Board& board = boards.back();
    Standing victim = PickVictim(call, board);
    if (victim.isBot && _rules.maxStealPercent > 0.0F) {
        // A bot always seems to have enough for the bet's largest robbery; what it lacks is found only when a
        // robbery takes it.
        const int enough = static_cast<int>(std::ceil(static_cast<float>(MaxStealAt(bet)) / _rules.maxStealPercent));
        // A cap of 500 and a share of 0.25 need 2000: a bot with 800 then shows 2000, and one with
        // 3000 keeps its own score.
        victim.score = std::max(victim.score, enough);
    }
    _database.Run("DELETE FROM tickets WHERE robber = ?", call.userId);
    // Keeps the score as shown, because Rob limits the robbery by what the player saw and not by
    // what the victim has by then.
    _database.Run("INSERT INTO tickets VALUES (?, ?, ?, ?, ?)", call.userId, victim.userId, board.id, victim.score,
                  bet);
    return {victim.userId, victim.name, victim.avatar, std::to_string(victim.score)};
}

/// Half of the time a player who has something to lose, if there is one; otherwise a bot.
Standing HackAttacks::PickVictim(const ServerCall& call, const Board& board) {
    std::vector<Standing> bots;
    std::vector<Standing> players;
    for (Standing& row : _boards.Standings(board, call.now)) {
        if (row.isBot) {
            bots.push_back(std::move(row));
        } else if (row.userId != call.userId && MayLose(row.userId, row.score, call.now) > 0 &&
                   !IsProtected(row.userId, call.now) && !RobbedLately(call.userId, row.userId, call.now)) {
            players.push_back(std::move(row));
        }
    }
    // The coin is tossed only if some player qualifies. Create puts bots on every board, so there
    // is a bot to fall back on.
    return PickFrom(!players.empty() && _random.NextInt(0, 2) == 0 ? players : bots, _random);
}

void HackAttacks::Rob(const ServerCall& call, const std::string& victimId, int amount) {
    struct Ticket {
        std::string boardId;
        int balance;
        int bet;
    };
    // Reads and removes the ticket in one statement, so that it serves for one robbery.
    const auto ticket = _database.SelectOne<Ticket, std::string, int, int>(
        "DELETE FROM tickets WHERE robber = ? AND victim = ? RETURNING board, balance, bet", call.userId, victimId);
    if (!ticket) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The player's raid has no such victim");
    }
    // The event may end between the two calls; the robbery then quietly comes to nothing instead
    // of being refused.
    const std::optional<Board> board = _boards.Find(ticket->boardId);
    if (!board || board->finished) {
        return;
    }
    const std::vector<Standing> standings = _boards.Standings(*board, call.now);
    Standing victim = *FindIn(standings, victimId);
    if (!victim.isBot && IsProtected(victimId, call.now)) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The victim has been protected since");
    }
    if (!victim.isBot && RobbedLately(call.userId, victimId, call.now)) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The player has robbed this victim not long ago");
    }
    _allowances.Spend(call.userId, "raids", RaidPace, 1, call.now);
    // With an amount of 700, a bet's cap of 500 and a share of 0.25 of a shown 1600, the smallest
    // is 400. Transfer may lower this further for a player.
    const int allowed = std::min({amount, MaxStealAt(ticket->bet), MaxStealFrom(ticket->balance)});
    if (victim.isBot && victim.score < allowed) {
        // What the bot seemed to have: it ends no richer than it was.
        _boards.AddToBot(board->id, victim.userId, allowed - victim.score);
        // Must match what AddToBot has just stored, since Transfer takes no more from a bot than
        // this score.
        victim.score = allowed;
    }
    Transfer(*board, victim, *FindIn(standings, call.userId), allowed, call.now);
}

void HackAttacks::RunBotRaids(DateTime now) {
    for (const std::string& userId :
         _database.Select<std::string>("SELECT user FROM bot_raids WHERE due_at <= ?", now)) {
        const std::vector<Board> boards = _boards.OpenBoardsOf(userId, Tournament::HackAttack);
        if (boards.empty()) {
            _database.Run("DELETE FROM bot_raids WHERE user = ?", userId);
            continue;
        }
        // Counted from now and not from the time that was due, so raids missed while nothing ran
        // are not made up for. A protected player's raid is put off in the same way.
        _database.Run("UPDATE bot_raids SET due_at = ? WHERE user = ?", now + BotRaidInterval, userId);
        if (!IsProtected(userId, now)) {
            RaidByBot(userId, boards.back(), now);
        }
    }
}

void HackAttacks::RaidByBot(const std::string& userId, const Board& board, DateTime now) {
    std::vector<Standing> rows = _boards.Standings(board, now);
    // A copy, because erasing the players from the rows below removes the victim's own row.
    const Standing victim = *FindIn(rows, userId);
    std::erase_if(rows, [](const Standing& row) { return !row.isBot; });
    Transfer(board, victim, PickFrom(rows, _random), std::min(MaxStealAt(BotRaidBet), MaxStealFrom(victim.score)), now);
}

int HackAttacks::MayLose(const std::string& victimId, int balance, DateTime now) const {
    const std::int64_t lost =
        _database
            .SelectOne<std::int64_t>("SELECT coalesce(sum(amount), 0) FROM robberies WHERE victim = ? AND at > ?",
                                     victimId, now - LossWindow)
            .value_or(0);
    // Adding back what was lost gives what the player held before. From 1000 a player may lose
    // 300; at 700 after that, (700 + 300) * 30 / 100 - 300 leaves 0. A negative result is clamped
    // to 0.
    const std::int64_t share = (std::int64_t{balance} + lost) * DailyLossPercent / Percent - lost;
    return std::min(ClampScore(share), MaxStealFrom(balance));
}

bool HackAttacks::RobbedLately(const std::string& robberId, const std::string& victimId, DateTime now) const {
    return _database
        .SelectOne<int>("SELECT 1 FROM robberies WHERE victim = ? AND robber = ? AND at > ?", victimId, robberId,
                        now - SameVictimSpell)
        .has_value();
}

void HackAttacks::Transfer(const Board& board, const Standing& victim, const Standing& robber, int amount,
                           DateTime now) {
    // The limit is worked out again here, so it also holds for raids by bots.
    amount = std::min(amount, victim.isBot ? victim.score : MayLose(victim.userId, victim.score, now));
    if (amount <= 0) {
        return;
    }
    if (!victim.isBot) {
        // Rows must last as long as the longest look back: LossWindow for MayLose, and the shorter
        // SameVictimSpell for RobbedLately.
        _database.Run("DELETE FROM robberies WHERE at <= ?", now - LossWindow);
        _database.Run("INSERT INTO robberies VALUES (?, ?, ?, ?)", victim.userId, robber.userId, now, amount);
    }
    // Bots change by a difference, but players get a new balance built on the score in the
    // standings. Those must therefore be fresh: a balance changed since they were read would be
    // overwritten.
    const auto change = [&](const Standing& member, int delta) {
        if (member.isBot) {
            _boards.AddToBot(board.id, member.userId, delta);
        } else {
            SetBalance(member.userId, std::int64_t{member.score} + delta);
        }
    };
    change(victim, -amount);
    change(robber, amount);
    if (!victim.isBot) {
        _mail.ReportRobbery(victim.userId, {robber.name, robber.avatar}, amount, now);
    }
}

Pace HackAttacks::PurchasePace() const {
    return {
        .amount = _rules.purchaseWorth, .interval = PurchaseInterval, .most = PurchasesSavedUp * _rules.purchaseWorth};
}

void HackAttacks::SpendPurchase(const ServerCall& call, std::int64_t bitcoins) {
    // The allowance can hold two purchases, so without this check one claim could take both at
    // once.
    if (bitcoins > _rules.purchaseWorth) {
        throw Refusal(Refusal::Reason::InvalidArgument, "No purchase brings so many bitcoins");
    }
    _allowances.Spend(call.userId, PurchasesClaim, PurchasePace(), bitcoins, call.now);
}

/// The cap is drawn from `min` up to but not including `max`.
int HackAttacks::MaxStealAt(int bet) const {
    // A bet that is not in the rules yields 0, and the robbery then moves nothing. For a range
    // from 100 to 500 the most is 499; if both ends are 100, it is 100.
    const auto row = std::ranges::find(_rules.stealAmounts, bet, &StealAmount::bet);
    if (row == _rules.stealAmounts.end()) {
        return 0;
    }
    return row->max > row->min ? row->max - 1 : row->min;
}

int HackAttacks::MaxStealFrom(int balance) const {
    // Despite its name, maxStealPercent is used as a fraction: 0.25 of 1001 is 250.25, which is
    // rounded down to 250.
    return ClampScore(static_cast<std::int64_t>(std::floor(static_cast<double>(_rules.maxStealPercent) * balance)));
}

}  // namespace hollyfen
