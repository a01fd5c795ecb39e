#include "game/common/PlainName.h"

#include "core/text/Utf8.h"

namespace hollyfen {

std::string PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (const char letter : name) {
        // Angle brackets become their lookalike quotation marks, which open no tag.
        if (letter == '<') {
            plain += "\u2039";
        } else if (letter == '>') {
            plain += "\u203A";
        } else if (static_cast<unsigned char>(letter) >= 0x20 && letter != 0x7F) {
            plain += letter;
        }
    }
    return plain;
}

std::string ShownName(std::string_view name) {
    std::string plain = PlainName(name);
    if (Utf8::Length(plain) <= MaxShownLength) {
        return plain;
    }
    // The ellipsis takes the place of the last character kept, and no blank is left before it.
    std::string shown(Utf8::Prefix(plain, MaxShownLength - 1));
    while (!shown.empty() && shown.back() == ' ') {
        shown.pop_back();
    }
    return shown + "\u2026";
}

}  // namespace hollyfen
