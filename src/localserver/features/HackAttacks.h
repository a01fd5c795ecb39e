#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/math/Random.h"
#include "core/wire/HackAttackRecords.h"
#include "localserver/ServerCall.h"
#include "localserver/features/Allowances.h"
#include "localserver/features/Boards.h"
#include "localserver/features/Mailboxes.h"

namespace hollyfen {

/// The players' bitcoins, and the event in which they rob each other of them. A member's score is the balance, which
/// carries over from one event to the next.
class HackAttacks {
public:
    HackAttacks(Database& database, Boards& boards, EventSchedule& schedule, Mailboxes& mail, Allowances& allowances,
                const ServerRules& rules, std::uint64_t seed)
        : _database(database),
          _boards(boards),
          _schedule(schedule),
          _mail(mail),
          _allowances(allowances),
          _rules(rules.hackAttack),
          _random(seed) {}

    /// Refuses a player without a wallet.
    int Balance(const std::string& userId) const;
    /// An existing wallet is left as it is. A new one holds at most what purchases can have brought by now. Returns the
    /// wallet's balance.
    std::int64_t CreateWallet(const ServerCall& call, std::int64_t balance);
    /// Only purchases add bitcoins this way: more than one purchase brings, or purchases faster than a player makes
    /// them, are refused. The very amount of a purchase starts the protection.
    void UpdateWallet(const ServerCall& call, std::int64_t delta);
    void DeleteWallet(const std::string& userId);

    /// Returns the board's id, and may be repeated.
    std::string Join(const ServerCall& call);
    /// Picks a victim, and allows the caller one robbery of that victim in place of any earlier one. No faster than
    /// raids come.
    HackAttackTargetDTO WhoToRob(const ServerCall& call, int bet);
    /// Moves as much of the amount as the rules allow for the bet and what the victim may still lose today. Refuses a
    /// victim that `WhoToRob` did not name for this raid, one protected since or robbed by the same player not long
    /// ago, and raids faster than spins can bring them.
    void Rob(const ServerCall& call, const std::string& victimId, int amount);
    /// Every few hours a bot robs each unprotected member.
    void RunBotRaids(DateTime now);

private:
    std::optional<int> FindBalance(const std::string& userId) const;
    void SetBalance(const std::string& userId, std::int64_t balance);
    bool IsProtected(const std::string& userId, DateTime now) const;
    int MaxStealAt(int bet) const;
    int MaxStealFrom(int balance) const;
    /// The most that one robbery may take from a player now.
    int MayLose(const std::string& victimId, int balance, DateTime now) const;
    bool RobbedLately(const std::string& robberId, const std::string& victimId, DateTime now) const;
    Standing PickVictim(const ServerCall& call, const Board& board);
    void RaidByBot(const std::string& userId, const Board& board, DateTime now);
    void Transfer(const Board& board, const Standing& victim, const Standing& robber, int amount, DateTime now);
    Pace PurchasePace() const;
    /// Bitcoins that the player says were bought.
    void SpendPurchase(const ServerCall& call, std::int64_t bitcoins);

    Database& _database;
    Boards& _boards;
    EventSchedule& _schedule;
    Mailboxes& _mail;
    Allowances& _allowances;
    const ServerRules::HackAttackRules& _rules;
    SeededRandom _random;
};

}  // namespace hollyfen
