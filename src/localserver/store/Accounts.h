#pragma once

#include <optional>
#include <string>

#include "core/math/Random.h"
#include "core/wire/ApiRecords.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// A name for a new account or for a bot, such as "AmberWren42".
std::string MakeUpName(RandomSource& random);

/// The players, one for each device.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    std::optional<std::string> FindByDevice(const std::string& deviceHash) const;
    /// Returns the new player's id.
    std::string Create(const std::string& deviceHash);

    ApiUser Get(const std::string& userId) const;
    /// Refuses a username that another player has, told apart only by case, invisible characters, outer spaces or
    /// letters drawn alike (`NameKey`), and one that shows nothing.
    void Update(const std::string& userId, const ApiAccountUpdate& update);
    /// Reserves the names of accounts that are older than the reservations, or than the way they are compared.
    void ReserveNames();

private:
    /// False when another player has it.
    bool Reserve(const std::string& userId, const std::string& username);

    Database& _database;
};

}  // namespace hollyfen
