/*
 * Converts between UTF-8 bytes and characters. `Next` and `Append` each handle one character, and
 * the functions for whole texts are built on them. Whatever is malformed turns into `Replacement`
 * on the way in or out, so encoded results are well-formed; `IsValid` relies on this by comparing
 * a text with its own round trip.
 */
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <utility>

namespace hollyfen::Utf8 {
namespace {

/// The smallest character that needs one, two or three continuation bytes.
constexpr std::array<char32_t, 3> SmallestOfLength = {0x80, 0x800, 0x10000};

/// Every script's ten digits follow its zero.
constexpr char32_t Zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                              0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                              0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                              0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// The gap from 0xD800 to 0xDFFF is reserved for UTF-16 surrogates, which are not characters by
// themselves.
bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// A run of letters in which capitals and small letters alternate, the capital first when `capitalIsEven`.
struct AlternatingRun {
    char32_t first;
    char32_t last;
    bool capitalIsEven;
};

constexpr AlternatingRun AlternatingRuns[] = {
    {U'Ā', U'į', true}, {U'Ĳ', U'ķ', true}, {U'Ĺ', U'ň', false}, {U'Ŋ', U'ŷ', true},  {U'Ź', U'ž', false},
    {U'Ϙ', U'ϯ', true}, {U'Ѡ', U'ҁ', true}, {U'Ҋ', U'ҿ', true},  {U'Ӂ', U'ӎ', false}, {U'Ӑ', U'ӿ', true}};

/// Small letters whose capital lies elsewhere.
constexpr std::pair<char32_t, char32_t> SingleCapitals[] = {
    {U'µ', U'Μ'}, {U'ÿ', U'Ÿ'}, {U'ı', U'I'}, {U'ά', U'Ά'}, {U'έ', U'Έ'}, {U'ή', U'Ή'}, {U'ί', U'Ί'},
    {U'ς', U'Σ'}, {U'ϊ', U'Ϊ'}, {U'ϋ', U'Ϋ'}, {U'ό', U'Ό'}, {U'ύ', U'Ύ'}, {U'ώ', U'Ώ'}, {U'ӏ', U'Ӏ'}};

// Gives one character for one character; what has no capital in these tables, such as "ß", is
// returned unchanged.
char32_t UpperOf(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // In these blocks the capital lies 0x20 below. The two exceptions sit inside the ranges: "÷"
    // would turn into "×", and "ς" shares its capital with "σ" and is found in `SingleCapitals`.
    if (within(U'a', U'z') || (within(U'à', U'þ') && character != U'÷') || (within(U'α', U'ω') && character != U'ς') ||
        within(U'а', U'я')) {
        return character - 0x20;
    }
    if (within(U'ѐ', U'џ')) {
        return character - 0x50;
    }
    for (const auto [first, last, capitalIsEven] : AlternatingRuns) {
        if (within(first, last)) {
            // Only the small letter of a pair moves, by one. "ā" is 0x101, odd in a run with even
            // capitals, and becomes 0x100; "ĺ" is 0x13A, even in a run with odd ones, and becomes
            // 0x139.
            return character % 2 == (capitalIsEven ? 1 : 0) ? character - 1 : character;
        }
    }
    const auto* single = std::ranges::find(SingleCapitals, character, &std::pair<char32_t, char32_t>::first);
    return single != std::end(SingleCapitals) ? single->second : character;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    // The leading one bits give the length of the sequence: 0xC3 starts with two, so one byte
    // follows. A stray continuation byte starts with one and gives 0.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    // Checked before the bytes are read, so a sequence cut off by the end of the text is refused.
    if (following == 0 || following > SmallestOfLength.size() || following > text.size() - offset) {
        // The offset has moved by the lead byte alone, so reading resumes at the very next byte
        // and a good character after a bad lead is not lost.
        return Replacement;
    }
    // Keeps the lead byte's payload: five bits when one byte follows, three when three do.
    char32_t character = lead & (0x3FU >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Refuses characters written with more bytes than they need: 0xC0 0x80 would decode to 0,
    // which fits in one byte.
    if (character < SmallestOfLength[following - 1] || !IsCharacter(character)) {
        return Replacement;
    }
    offset += following;
    return character;
}

void Append(std::string& text, char32_t character) {
    character = IsCharacter(character) ? character : Replacement;
    // Counts the thresholds that the character reaches, which is the number of continuation bytes:
    // 0 for 0x7F, 1 for 0x80.
    const auto following = std::ranges::upper_bound(SmallestOfLength, character) - SmallestOfLength.begin();
    // The cast below keeps the low byte of the shifted value: 0xC0, 0xE0 or 0xF0 for one, two or
    // three following bytes. "ñ", 0xF1, is written as 0xC3 0xB1.
    const char32_t marker = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(marker | character >> (6 * following));
    for (auto remaining = following; remaining > 0; --remaining) {
        text += static_cast<char>(0x80 | (character >> (6 * (remaining - 1)) & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A genuine U+FFFD in the text survives the round trip and counts as valid.
    return Encode(Decode(text)) == text;
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    // Stops early when the text is shorter than `count`, and cuts only between characters.
    for (; count > 0 && offset < text.size(); --count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

bool IsDigit(char32_t character) {
    return std::ranges::any_of(Zeros,
                               [character](char32_t zero) { return character >= zero && character < zero + 10; });
}

// The number of characters stays, but the number of bytes may not: "ı" takes two and its capital
// "I" one.
std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), UpperOf);
    return Encode(characters);
}

}  // namespace hollyfen::Utf8
