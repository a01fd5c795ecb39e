/*
 * Gives template errors the place they begin with and splits the lists that attributes hold.
 */
#include "engine/templates/TemplateElement.h"

#include <ostream>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/text/Strings.h"

namespace hollyfen {

const std::string& TemplatePlace::Text() const {
    // A place made by default has no text, so one shared empty string lets a reference be returned
    // all the same.
    static const std::string nowhere;
    return _text != nullptr ? *_text : nowhere;
}

std::ostream& operator<<(std::ostream& out, const TemplatePlace& place) {
    return out << place.Text();
}

void FailAt(std::string_view place, std::string_view problem) {
    throw ParseError(fmt::format("{}: {}", place, problem));
}

std::vector<std::string> SplitTemplateList(std::string_view text) {
    std::vector<std::string> items;
    for (const auto& item : Split(text, text.find('|') != std::string_view::npos ? '|' : ' ')) {
        // Empty pieces are dropped: "A | | B" gives "A" and "B".
        if (const auto trimmed = Trim(item); !trimmed.empty()) {
            items.emplace_back(trimmed);
        }
    }
    return items;
}

}  // namespace hollyfen
