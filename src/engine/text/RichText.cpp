/*
 * Turns a marked-up string into pieces, each a character or picture with its look already settled.
 * `Parser` takes one tag or one character at a time from the front of the text and keeps a stack
 * of values for each kind of lasting tag; a new piece copies the tops of those stacks. A tag that
 * cannot be used falls through to the character path, so it shows as typed. `UpperCaseRichText`
 * works on the raw string and knows the same tag names.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "core/Errors.h"
#include "core/text/Utf8.h"

namespace hollyfen {
namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr float LargestSize = 1000.0F;

char32_t TakeCharacter(std::string_view& text) {
    std::size_t length = 0;
    const char32_t character = Utf8::Next(text, length);
    text.remove_prefix(length);
    return character;
}

bool IsSkinTone(char32_t character) {
    return character >= 0x1F3FB && character <= 0x1F3FF;
}

bool IsFlagLetter(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

/// What is left of `rest` after the marks and joined characters that belong to the emoji that began with `first`.
std::string_view SkipEmojiTail(char32_t first, std::string_view rest) {
    // Only a flag letter straight after the first one joins it, so a run of four letters makes two
    // flags.
    bool flagOpen = IsFlagLetter(first);
    for (char32_t previous = first; !rest.empty();) {
        std::string_view after = rest;
        const char32_t next = TakeCharacter(after);
        const bool isMark = next == EmojiPresentation || next == Keycap || next == Joiner || IsSkinTone(next);
        // A joiner takes in whatever follows it; otherwise the first character that is not a mark
        // ends the emoji.
        if (!isMark && previous != Joiner && !(flagOpen && IsFlagLetter(next))) {
            break;
        }
        flagOpen = false;
        previous = next;
        rest = after;
    }
    return rest;
}

/// "30", "1.5em" or "150%".
std::optional<float> ReadLength(std::string_view text, float em) {
    float number = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(end, text.data() + text.size());
    // `em` is the size the parser was given, not that of an enclosing tag: at 36, both "1.5em" and
    // "150%" give 54. An unknown unit counts as none. On a parse error `number` stays 0, and a NaN
    // fails the comparison, so neither passes.
    number *= unit == "%" ? em / 100.0F : unit == "em" ? em : 1.0F;
    return error == std::errc() && number > 0.0F && number <= LargestSize ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    try {
        return Color::Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// Whether "<name...>" is a tag of ours, whatever its value.
bool IsTagName(std::string_view tag) {
    // Must accept the names that `ApplyTag` handles, or capitals would spoil a tag.
    tag.remove_prefix(tag.starts_with('/') ? 1 : 0);
    const std::string_view name = tag.substr(0, tag.find('='));
    return name == "color" || name == "b" || name == "size" || name == "mspace" || name == "br" || name == "sprite";
}

/// The values that nested tags of one kind have set.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) : _values{base} {}

    const T& Top() const { return _values.back(); }

    /// False for an opening tag without a usable value.
    template <class Read>
    bool Apply(bool closing, Read read) {
        if (closing) {
            // The base value is never removed, so a closing tag without an opening one changes
            // nothing, yet is still consumed.
            _values.resize(std::max<std::size_t>(_values.size() - 1, 1));
            return true;
        }
        const auto value = read();
        if (value) {
            _values.emplace_back(*value);
        }
        return value.has_value();
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    Parser(const TextLook& look, std::span<const Sprite> sprites)
        : _sprites(sprites),
          _em(look.size),
          _weight(look.weight),
          _size(look.size),
          _color(look.color),
          _pitch(look.pitch) {}

    // Moves the pieces out, hence callable on an rvalue only. Each pass removes at least one
    // character, so the loop ends.
    std::vector<TextPiece> Parse(std::string_view text) && {
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                AddCharacter(text);
            }
        }
        return std::move(_pieces);
    }

private:
    void Add(char32_t character, Sprite picture = {}) {
        _pieces.push_back({character, picture, {_weight.Top(), _size.Top(), _color.Top(), _pitch.Top()}});
    }

    void AddCharacter(std::string_view& text) {
        const std::string_view start = text;
        const char32_t character = TakeCharacter(text);
        // Other control characters, a carriage return among them, are dropped.
        if (character < U' ') {
            if (character == U'\n' || character == U'\t') {
                Add(character == U'\n' ? U'\n' : U' ');
            }
            return;
        }
        const std::string_view rest = SkipEmojiTail(character, text);
        // A character with a tail goes to the emoji font even if the typeface has it: a digit with
        // a keycap mark is a picture, the bare digit a letter. If there is no such emoji, the
        // piece keeps its first character and is set as text.
        const bool isLetter = rest.size() == text.size() && Font::Get(_weight.Top()).Has(character);
        text = rest;
        Add(character, isLetter ? Sprite() : Font::Emoji(start.substr(0, start.size() - rest.size())));
    }

    bool ApplyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing ? 1 : 0);
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a '=' the value is empty, and `min` keeps the offset inside the tag.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "color") {
            return _color.Apply(closing, [&] { return ReadColor(value); });
        }
        if (name == "b") {
            return _weight.Apply(closing, [] { return std::optional(FontWeight::Black); });
        }
        if (name == "size" || name == "mspace") {
            return (name == "size" ? _size : _pitch).Apply(closing, [&] { return ReadLength(value, _em); });
        }
        if (name == "br") {
            Add(U'\n');
        } else if (name == "sprite") {
            // A sprite that is not found adds nothing, but the tag is consumed all the same.
            AddSprite(value);
        }
        return name == "br" || name == "sprite";
    }

    void AddSprite(std::string_view value) {
        std::size_t index = 0;
        // A value that starts with digits is an index, and one past the end gives no sprite.
        const bool isIndex = std::from_chars(value.data(), value.data() + value.size(), index).ec == std::errc();
        const Sprite listed = index < _sprites.size() ? _sprites[index] : Sprite();
        if (const Sprite sprite = isIndex ? listed : Sprite::Find(value)) {
            Add(Utf8::Replacement, sprite);
        }
    }

    std::span<const Sprite> _sprites;
    float _em;
    TagStack<FontWeight> _weight;
    TagStack<float> _size;
    TagStack<std::optional<Color>> _color;
    TagStack<float> _pitch;
    std::vector<TextPiece> _pieces;
};

}  // namespace

std::vector<TextPiece> ParseRichText(std::string_view text, const TextLook& look, std::span<const Sprite> sprites) {
    return Parser(look, sprites).Parse(text);
}

std::string UpperCaseRichText(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && IsTagName(text.substr(1, close - 1))) {
            upper += text.substr(0, close + 1);
            text.remove_prefix(close + 1);
        } else {
            // The search starts at 1 so that a '<' that opens no known tag is passed over: "<x>a"
            // becomes "<X>A", while "<b>a" becomes "<b>A".
            const std::size_t end = std::min(text.find('<', 1), text.size());
            upper += Utf8::ToUpper(text.substr(0, end));
            text.remove_prefix(end);
        }
    }
    return upper;
}

}  // namespace hollyfen
