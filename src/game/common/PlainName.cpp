#include "game/common/PlainName.h"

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

}  // namespace hollyfen
