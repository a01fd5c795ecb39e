/*
 * Writes an amount into its label through the shared currency formatter, which also receives the
 * choice about the remainder.
 */
#include "game/collection/daily/ui/RewardView.h"

#include "engine/ui/Label.h"
#include "game/framework/format/CurrencyFormattingExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(RewardView);

void RewardView::Describe(Fields& fields) {
    fields("text", text);
}

void RewardView::SetAmount(const BigInteger& amount, bool showRemainder) const {
    text->SetText(Format(amount, showRemainder));
}

}  // namespace hollyfen
