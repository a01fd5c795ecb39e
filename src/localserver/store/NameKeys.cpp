/*
 * Reduces a name to a key that its look-alikes share. The order of the steps in `NameKey` matters:
 * the look-alike table lists mostly capitals, so it is applied after the raising to capitals, and
 * trimming comes last so that it also sees what the earlier steps leave at the ends. "Crane"
 * written with the Cyrillic U+0421 thus gets the same key as with a Latin C.
 */
#include "localserver/store/NameKeys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text/Utf8.h"
#include "localserver/store/NameFoldingTable.h"

namespace hollyfen {
namespace {

/// Characters that show nothing: controls, format characters, fillers and variation selectors.
constexpr std::array<std::pair<char32_t, char32_t>, 21> Invisible{{
    {0x0000, 0x001F},   {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF}, {0x2028, 0x2029}, {0x0085, 0x0085},
}};

/// Greek and Cyrillic letters, in capitals and in the small forms that have no capital here, that are drawn as Latin
/// capitals are.
constexpr std::array<std::pair<char32_t, char>, 48> LatinLookAlikes{{
    {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'}, {0x039A, 'K'},
    {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
    {0x03F9, 'C'}, {0x037F, 'J'}, {0x0405, 'S'}, {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'}, {0x0412, 'B'},
    {0x0415, 'E'}, {0x041A, 'K'}, {0x041C, 'M'}, {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'}, {0x0421, 'C'},
    {0x0422, 'T'}, {0x0423, 'Y'}, {0x0425, 'X'}, {0x0455, 'S'}, {0x0456, 'I'}, {0x0458, 'J'}, {0x04AE, 'Y'},
    {0x04AF, 'Y'}, {0x04BA, 'H'}, {0x04BB, 'H'}, {0x04C0, 'I'}, {0x04CF, 'I'}, {0x0500, 'D'}, {0x0501, 'D'},
    {0x051A, 'Q'}, {0x051B, 'Q'}, {0x051C, 'W'}, {0x051D, 'W'}, {0x0251, 'A'}, {0x0261, 'G'},
}};

// Both ends of a range belong to it. The ranges are not in order, so a binary search would miss
// some.
bool IsInvisible(char32_t character) {
    return std::ranges::any_of(
        Invisible, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

void AppendFolded(std::u32string& out, char32_t character) {
    // Finds the first row that ends at or after the character, which needs rows sorted by `last`.
    // If that row starts later, the character lies in a gap and stays as it is.
    const auto* row = std::ranges::lower_bound(name_folding::Rows, character, {}, &name_folding::Row::last);
    if (row == std::end(name_folding::Rows) || character < row->first) {
        out.push_back(character);
    } else if (row->first != row->last) {
        // A range maps by offset: with a row from 0x100 to 0x105 and a `to[0]` of 0x41, 0x102
        // becomes 0x43.
        out.push_back(row->to[0] + (character - row->first));
    } else {
        // A row for one character may give several, and zeros mark the places it does not use.
        for (const char32_t part : row->to) {
            if (part != 0) {
                out.push_back(part);
            }
        }
    }
}

char32_t LatinFor(char32_t character) {
    const auto* match = std::ranges::find(LatinLookAlikes, character, &std::pair<char32_t, char>::first);
    return match == LatinLookAlikes.end() ? character : static_cast<char32_t>(match->second);
}

}  // namespace

std::string NameKey(std::string_view name) {
    std::u32string folded;
    for (const char32_t character : Utf8::Decode(name)) {
        if (!IsInvisible(character)) {
            AppendFolded(folded, character);
        }
    }
    std::u32string key = Utf8::Decode(Utf8::ToUpper(Utf8::Encode(folded)));
    std::ranges::transform(key, key.begin(), LatinFor);
    const auto isSpace = [](char32_t character) { return character == U' '; };
    const auto first = std::ranges::find_if_not(key, isSpace);
    // `base()` gives the position after the last character that is no space. For "  AB " the
    // bounds are 2 and 4; with nothing but spaces `first` is the end and `last` the beginning,
    // which gives the empty key.
    const auto last = std::ranges::find_if_not(key.rbegin(), key.rend(), isSpace).base();
    return first < last ? Utf8::Encode(std::u32string_view(first, last)) : std::string();
}

}  // namespace hollyfen
