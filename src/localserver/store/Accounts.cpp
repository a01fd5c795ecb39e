/*
 * Keeps the accounts and, in `usernames`, who holds which name. `Create` and `Update` claim a name
 * through `Reserve` before they write the account row, and `Reserve` compares names by their
 * `NameKey`. No transaction is opened here, so a claim followed by a failure is undone only if the
 * caller runs the call inside one.
 */
#include "localserver/store/Accounts.h"

#include <array>

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"
#include "localserver/store/Ids.h"
#include "localserver/store/NameKeys.h"

namespace hollyfen {
namespace {

constexpr std::array Moods{"Amber", "Bold",  "Brisk", "Cosy",   "Dapper", "Dusky", "Golden", "Jolly",
                           "Lucky", "Merry", "Misty", "Nimble", "Rosy",   "Sly",   "Sunny",  "Velvet"};
constexpr std::array Creatures{"Badger", "Crane", "Finch", "Fox", "Hare", "Heron", "Lark", "Lynx",
                               "Moth",   "Newt",  "Otter", "Owl", "Pike", "Robin", "Stag", "Wren"};

// An absent value keeps the field, and an empty one clears it. The limit counts bytes, so an
// accented letter uses up more than one.
void Change(std::string& field, const std::optional<std::string>& value) {
    if (value && value->size() > ServerLimits::MaxNameLength) {
        throw Refusal(Refusal::Reason::InvalidArgument, "An account field is too long");
    }
    field = value.value_or(field);
}

/// Made-up names run out long before this, and the account's id then makes one unique.
constexpr int NameAttempts = 50;
/// Names were once held by their capitals alone. A file from then has its names held again under their keys.
constexpr const char* NameRuleCounter = "username rule";
// Raise this whenever `NameKey` starts to give other keys, or old reservations stay under keys
// that no lookup finds.
constexpr int NameRule = 2;

}  // namespace

// With 16 moods, 16 creatures and the numbers from 10 to 99 there are 23,040 names, so clashes
// have to be expected.
std::string MakeUpName(RandomSource& random) {
    const char* mood = Moods.at(random.NextInt(0, std::ssize(Moods)));
    const char* creature = Creatures.at(random.NextInt(0, std::ssize(Creatures)));
    return fmt::format("{}{}{}", mood, creature, random.NextInt(10, 100));
}

std::optional<std::string> Accounts::FindByDevice(const std::string& deviceHash) const {
    return _database.SelectOne<std::string>("SELECT id FROM accounts WHERE device_hash = ?", deviceHash);
}

std::string Accounts::Create(const std::string& deviceHash) {
    std::string id = NextId(_database, "account");
    SeededRandom random(StableHash(id));
    std::string username = MakeUpName(random);
    // Fifty plain names are tried, the first from above and 49 from here; from the 51st on, the id
    // is appended.
    for (int attempt = 1; !Reserve(id, username); ++attempt) {
        username = attempt < NameAttempts ? MakeUpName(random) : fmt::format("{}{}", MakeUpName(random), id);
    }
    _database.Run("INSERT INTO accounts (id, device_hash, username) VALUES (?, ?, ?)", id, deviceHash, username);
    return id;
}

ApiUser Accounts::Get(const std::string& userId) const {
    using Text = std::string;
    // The columns fill the fields of `ApiUser` in order, so the query must list them as the struct
    // declares them.
    const auto user = _database.SelectOne<ApiUser, Text, Text, Text, Text, Text, Text, Text>(
        "SELECT id, username, display_name, avatar_url, lang_tag, location, timezone FROM accounts WHERE id = ?",
        userId);
    if (!user) {
        throw Refusal(Refusal::Reason::NotFound, "No such account");
    }
    return *user;
}

void Accounts::Update(const std::string& userId, const ApiAccountUpdate& update) {
    ApiUser user = Get(userId);
    // An empty username leaves the current one, whereas an empty display name clears that field.
    if (update.username != "") {
        Change(user.username, update.username);
        if (!Reserve(userId, user.username)) {
            throw Refusal(Refusal::Reason::AlreadyExists, "Another player has that name");
        }
    }
    Change(user.displayName, update.displayName);
    Change(user.avatarUrl, update.avatarUrl);
    Change(user.langTag, update.langTag);
    Change(user.location, update.location);
    Change(user.timezone, update.timezone);
    _database.Run(
        "UPDATE accounts SET username = ?, display_name = ?, avatar_url = ?, lang_tag = ?, location = ?, timezone = ? "
        "WHERE id = ?",
        user.username, user.displayName, user.avatarUrl, user.langTag, user.location, user.timezone, userId);
}

bool Accounts::Reserve(const std::string& userId, const std::string& username) {
    const std::string folded = NameKey(username);
    if (folded.empty()) {
        throw Refusal(Refusal::Reason::InvalidArgument, "A name needs something to see");
    }
    const auto holder = _database.SelectOne<std::string>("SELECT user FROM usernames WHERE folded = ?", folded);
    // The player's own key counts as success, so "amberwren42" can become "AmberWren42" without a
    // new claim.
    if (holder) {
        return *holder == userId;
    }
    // The old claim is dropped only once the new key is known to be free, so a refused name leaves
    // it in place.
    _database.Run("DELETE FROM usernames WHERE user = ?", userId);
    _database.Run("INSERT INTO usernames VALUES (?, ?)", folded, userId);
    return true;
}

void Accounts::ReserveNames() {
    // A missing counter also differs from `NameRule`, so a file without one has its reservations
    // cleared and built anew.
    if (_database.SelectOne<int>("SELECT value FROM counters WHERE name = ?", NameRuleCounter) != NameRule) {
        _database.Run("DELETE FROM usernames");
        _database.Run("INSERT INTO counters VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2", NameRuleCounter,
                      NameRule);
    }
    struct Named {
        std::string id;
        std::string username;
    };
    // An older file may hold two players of one name; the first keeps it, and the other cannot take it again.
    for (const Named& account : _database.Select<Named, std::string, std::string>(
             "SELECT id, username FROM accounts WHERE id NOT IN (SELECT user FROM usernames) ORDER BY rowid")) {
        // `Reserve` throws for a name without a key, which would end the loop before the accounts
        // that follow.
        if (!NameKey(account.username).empty()) {
            Reserve(account.id, account.username);
        }
    }
}

}  // namespace hollyfen
