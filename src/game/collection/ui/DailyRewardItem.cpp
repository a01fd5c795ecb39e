/*
 * Writes a reward's amount on its label in a shortened form.
 */
#include "game/collection/ui/DailyRewardItem.h"

#include <string>

#include "engine/ui/Label.h"

namespace hollyfen {
namespace {

// Division drops the remainder and does not round, so 1999 gives "1K" and 2500000 gives "2M". Both
// comparisons are strict: exactly 1000000 gives "1000K".
std::string ShortAmount(int value) {
    constexpr int Thousand = 1'000;
    constexpr int Million = 1'000'000;
    if (value > Million) {
        return std::to_string(value / Million) + "M";
    }
    return value > Thousand ? std::to_string(value / Thousand) + "K" : std::to_string(value);
}

}  // namespace

HOLLYFEN_COMPONENT(DailyRewardItem);

void DailyRewardItem::Describe(Fields& fields) {
    fields("amount", amount);
}

void DailyRewardItem::SetAmount(int value) const {
    amount->SetText(ShortAmount(value));
}

}  // namespace hollyfen
