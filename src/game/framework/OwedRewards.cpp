/*
 * Keeps a ledger of rewards the player is still owed, stored as one shared record in DataStorage,
 * so changes made here reach the next save. Noting a reward adds a numbered entry; paying or
 * striking it off removes the entry by that number. An entry with a claim waits until the claim is
 * granted, which clears it, or refused, which erases it. PayLeftovers pays those without a claim,
 * through the payer registered for their kind.
 */
#include "game/framework/OwedRewards.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "core/Log.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {
namespace {

using Ledger = OwedRewards::Ledger;

// Made on first call, so a Payer that is itself a static object can register whatever the order of
// initialisation.
auto& Payers() {
    static std::map<std::string, std::function<void(const OwedReward&)>, std::less<>> payers;
    return payers;
}

std::shared_ptr<Ledger> StoredLedger() {
    return GetManager<DataStorage>().GetOrAddShared<Ledger>(OwedRewards::StorageKey);
}

// Removes the entry and hands back its reward, so a debt can be taken only once; a number no
// longer in the ledger gives nothing.
std::optional<OwedReward> Take(OwedRewards::Debt debt) {
    const auto ledger = StoredLedger();
    const auto entry = std::ranges::find(ledger->entries, static_cast<int>(debt), &Ledger::Entry::number);
    if (entry == ledger->entries.end()) {
        return std::nullopt;
    }
    OwedReward reward = std::move(entry->reward);
    ledger->entries.erase(entry);
    return reward;
}

}  // namespace

void OwedReward::Describe(Fields& fields) {
    fields("kind", kind);
    fields("id", id);
    fields("amount", amount);
}

void OwedRewards::Ledger::Entry::Describe(Fields& fields) {
    fields("number", number);
    fields("reward", reward);
    fields("claim", claim);
}

void OwedRewards::Ledger::Describe(Fields& fields) {
    fields("lastNumber", lastNumber);
    fields("entries", entries);
}

OwedRewards::Payer::Payer(std::string_view kind, std::function<void(const OwedReward&)> pay) {
    // The first payer of a kind stays: emplace ignores a later one.
    Payers().emplace(kind, std::move(pay));
}

OwedRewards::Debt OwedRewards::Note(OwedReward reward) {
    const auto ledger = StoredLedger();
    // The counter is saved with the entries and never goes back, so numbers are not reused: with
    // lastNumber at 4, this entry and its debt get 5, even if 4 has been paid.
    ledger->entries.push_back({++ledger->lastNumber, std::move(reward)});
    return Debt{ledger->lastNumber};
}

OwedRewards::Debt OwedRewards::NoteClaimed(OwedReward reward, const std::string& claim) {
    const auto ledger = StoredLedger();
    ledger->entries.push_back({++ledger->lastNumber, std::move(reward), claim});
    return Debt{ledger->lastNumber};
}

std::vector<std::string> OwedRewards::PendingClaims() {
    std::vector<std::string> claims;
    for (const Ledger::Entry& entry : StoredLedger()->entries) {
        // Several rewards may share a claim, so entries claimed "a", "b", "a" give "a", "b", in
        // ledger order.
        if (!entry.claim.empty() && std::ranges::find(claims, entry.claim) == claims.end()) {
            claims.push_back(entry.claim);
        }
    }
    return claims;
}

std::vector<std::pair<OwedRewards::Debt, OwedReward>> OwedRewards::ClaimedRewards(std::string_view claim) {
    std::vector<std::pair<Debt, OwedReward>> rewards;
    for (const Ledger::Entry& entry : StoredLedger()->entries) {
        // An empty claim marks a reward owed outright, so asking for one matches nothing.
        if (!claim.empty() && entry.claim == claim) {
            rewards.emplace_back(Debt{entry.number}, entry.reward);
        }
    }
    return rewards;
}

void OwedRewards::Granted(std::string_view claim) {
    for (Ledger::Entry& entry : StoredLedger()->entries) {
        if (!claim.empty() && entry.claim == claim) {
            entry.claim.clear();
        }
    }
}

void OwedRewards::Refused(std::string_view claim) {
    if (!claim.empty()) {
        std::erase_if(StoredLedger()->entries, [claim](const Ledger::Entry& entry) { return entry.claim == claim; });
    }
}

bool OwedRewards::StrikeOff(Debt debt) {
    return Take(debt).has_value();
}

void OwedRewards::Pay(Debt debt) {
    // The entry leaves the ledger before the payer runs, so a payer that adds debts or throws
    // cannot cause this one to be paid again.
    const auto reward = Take(debt);
    if (!reward) {
        return;
    }
    if (const auto payer = Payers().find(reward->kind); payer != Payers().end()) {
        payer->second(*reward);
    } else {
        Log::Error("[OwedRewards] Nothing pays a reward of the kind \"{}\"", reward->kind);
    }
}

void OwedRewards::PayLeftovers() {
    // Paying may add to the ledger: a chest can complete a card set, whose energy is then owed as well.
    const auto ledger = StoredLedger();
    const auto owedOutright = [&ledger] {
        return std::ranges::find_if(ledger->entries, [](const Ledger::Entry& entry) { return entry.claim.empty(); });
    };
    // The search starts afresh each time, because Pay erases the entry and a payer may append
    // others, either of which invalidates iterators. It ends since each turn removes the entry it
    // found, even when paying fails.
    for (auto entry = owedOutright(); entry != ledger->entries.end(); entry = owedOutright()) {
        LogFailure([&] { Pay(Debt{entry->number}); });
    }
}

}  // namespace hollyfen
