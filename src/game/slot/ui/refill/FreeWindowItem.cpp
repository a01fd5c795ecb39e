/*
 * Fills in the amount label of a reward step and registers two components, a plain one and one
 * whose text ends in the translated energy word. SetAmount asks the virtual GetFormat for the
 * wording, so a subclass changes the text without touching the label.
 */
#include "game/slot/ui/refill/FreeWindowItem.h"

#include "core/text/Format.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Names the currency too.
class FreeWindowEnergyItem final : public FreeWindowItem {
    std::string GetFormat() const override { return "+{0} " + Translate("Buttons/Energy"); }
};

}  // namespace

HOLLYFEN_COMPONENT(FreeWindowItem);
HOLLYFEN_COMPONENT(FreeWindowEnergyItem);

void FreeWindowItem::Describe(Fields& fields) {
    fields("selected", selected);
    fields("collected", collected);
    fields("amount", amount);
}

void FreeWindowItem::SetAmount(const BigInteger& value) const {
    amount->SetText(FormatText(GetFormat(), FormatInFull(value)));
}

}  // namespace hollyfen
