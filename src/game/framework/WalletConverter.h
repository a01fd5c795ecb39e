#pragma once

#include <optional>
#include <string>

#include "core/Errors.h"
#include "core/records/EnumNames.h"
#include "core/records/JsonValue.h"
#include "game/framework/Wallet.h"

/// The JSON form of a balance table: {"Money":"60000","Energy":"25"}. Amounts beyond 64 bits raise `OverflowError`.
namespace hollyfen::WalletConverter {

template <class Currency>
Json Write(const BalanceTable<Currency>& table) {
    Json::Object members;
    for (const auto& [currency, amount] : table) {
        members.emplace_back(EnumName(currency), std::to_string(amount.ToInt64()));
    }
    return members;
}

/// Nothing for a JSON null. Members with "type" in their name are type tags, and are skipped.
template <class Currency>
std::optional<BalanceTable<Currency>> Read(const Json& json) {
    if (json.IsNull()) {
        return std::nullopt;
    }
    if (!json.IsObject()) {
        throw JsonError("Unexpected token!");
    }
    BalanceTable<Currency> table;
    for (const auto& [name, amount] : json.Members()) {
        if (name.find("type") != std::string::npos) {
            continue;
        }
        const auto currency = ParseEnum<Currency>(name);
        if (!currency) {
            throw ArgumentError("\"" + name + "\" is not a currency");
        }
        if (!amount.IsString()) {
            throw JsonError("Unexpected token!");
        }
        if (table.contains(*currency)) {
            throw ArgumentError("The currency " + name + " is given twice");
        }
        table[*currency] = BigInteger::Parse(amount.AsString()).ToInt64();
    }
    return table;
}

}  // namespace hollyfen::WalletConverter
