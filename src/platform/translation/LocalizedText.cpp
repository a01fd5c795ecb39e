/*
 * Writes a key's translated text into the label beside it, once on creation and again after each
 * change of language.
 */
#include "platform/translation/LocalizedText.h"

#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    fields("key", key);
    fields("args", args);
    fields("upperCase", upperCase);
}

void LocalizedText::OnCreated() {
    _values.assign(args.begin(), args.end());
    Translation::Current().onLanguageChanged.Add(*this, &LocalizedText::Show);
    Show();
}

void LocalizedText::Show() const {
    if (key.empty()) {
        return;
    }
    // Without values the text skips formatting, so its braces stay as written.
    const std::string text =
        _values.empty() ? Translate(key) : FormatTextWith(Translate(key), _values, Translation::Current().Numbers());
    // Raised last, so that filled-in values are in capitals too.
    GetNode().Require<Label>().SetText(upperCase ? UpperCaseRichText(text) : text);
}

}  // namespace hollyfen
