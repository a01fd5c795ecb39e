#include "localserver/store/Accounts.h"

#include <array>

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"
#include "localserver/store/Ids.h"

namespace hollyfen {
namespace {

constexpr std::array Moods{"Amber", "Bold",  "Brisk", "Cosy",   "Dapper", "Dusky", "Golden", "Jolly",
                           "Lucky", "Merry", "Misty", "Nimble", "Rosy",   "Sly",   "Sunny",  "Velvet"};
constexpr std::array Creatures{"Badger", "Crane", "Finch", "Fox", "Hare", "Heron", "Lark", "Lynx",
                               "Moth",   "Newt",  "Otter", "Owl", "Pike", "Robin", "Stag", "Wren"};

void Change(std::string& field, const std::optional<std::string>& value) {
    if (value && value->size() > ServerLimits::MaxNameLength) {
        throw Refusal(Refusal::Reason::InvalidArgument, "An account field is too long");
    }
    field = value.value_or(field);
}

}  // namespace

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
    _database.Run("INSERT INTO accounts (id, device_hash, username) VALUES (?, ?, ?)", id, deviceHash,
                  MakeUpName(random));
    return id;
}

ApiUser Accounts::Get(const std::string& userId) const {
    using Text = std::string;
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
    if (update.username != "") {
        Change(user.username, update.username);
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

}  // namespace hollyfen
