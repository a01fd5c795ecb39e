/*
 * Reads JSON tables of currency amounts, writes them back, and checks which input either direction
 * refuses.
 */
#include <gtest/gtest.h>

#include "core/wire/TavelCurrencyType.h"
#include "game/framework/WalletConverter.h"

namespace hollyfen {
namespace {

auto Read(std::string_view text) {
    return WalletConverter::Read<TavelCurrencyType>(Json::Parse(text));
}

TEST(WalletConverterTest, KeepsTheOrderOfFirstTouchAndSkipsTypeTags) {
    // A key may be a currency's name or its number, so "0" comes back as Money, still behind
    // Energy.
    const auto table = Read(R"({"$type":"Table","Energy":"25","0":"-60000"})");
    EXPECT_EQ(WalletConverter::Write(table.value()).ToString(), R"({"Energy":"25","Money":"-60000"})");
    EXPECT_FALSE(Read("null"));
}

TEST(WalletConverterTest, RefusesWhatIsNoTableOf64BitTexts) {
    // The fourth text names one currency twice, by name and by number; the last is 2^63, one too
    // many for a signed 64-bit value.
    for (const auto* text : {"[]", R"({"Money":5})", R"({"Shells":"5"})", R"({"Money":"5","0":"6"})",
                             R"({"Money":"x"})", R"({"Money":"9223372036854775808"})"}) {
        EXPECT_THROW(Read(text), Error) << text;
    }
    BalanceTable<TavelCurrencyType> table;
    table[TavelCurrencyType::Money] = BigInteger::Pow(2, 63);
    EXPECT_THROW(WalletConverter::Write(table), OverflowError);
}

}  // namespace
}  // namespace hollyfen
