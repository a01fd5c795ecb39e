/*
 * Turns JSON text into Json values and back, and gives checked access to what a value holds.
 * Parsing runs QuickParser first and, when that gives nothing, starts again from the beginning
 * with the nlohmann parser feeding Builder, so the two must agree on each document the first one
 * accepts. Writing recurses through the value and appends to a single string. The accessors end in
 * Get, which raises JsonError for the wrong kind, after the number accessors have tried text and
 * conversions. Find and Set both search from the back, so they settle on the same one of several
 * members with one name.
 */
#include "core/records/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <ranges>

#include <nlohmann/json.hpp>

#include "core/text/Strings.h"
#include "core/text/Utf8.h"

namespace hollyfen {
namespace {

constexpr std::size_t QuotedValueLength = 40;

/// Builds a value from the parser's events, without recursion.
class Builder final : public nlohmann::json::json_sax_t {
public:
    // Moves the root out, so call it once, after the parser has delivered its last event.
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    // JSON text has no binary values; false would stop the parser.
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(true); }
    bool start_array(std::size_t /*size*/) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_float(number_float_t value, const string_t& text) override {
        // Whole numbers beyond 64 bits arrive here too.
        const auto whole = BigInteger::TryParse(text);
        // The text still has the digits that the double has lost: 100000000000000000001 stays
        // exact here, while its double is 100000000000000000000.
        return Add(whole ? Json(*whole) : Json(value));
    }

    bool key(string_t& name) override {
        // The null is a placeholder that the next Add at this level overwrites. Names are not
        // compared, so duplicates are kept in document order.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        // The library puts its own tag in square brackets before the message. Without a bracket,
        // npos + 1 wraps to 0 and the whole message is kept.
        const std::string_view message = error.what();
        throw JsonError(std::string(Trim(message.substr(message.find(']') + 1))));
    }

private:
    // Only one of the two lists is filled, as isObject decides.
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    bool Open(bool isObject) {
        // With 64 containers open, the 65th is refused. QuickParser stops at the same depth, so
        // both paths share one limit.
        if (_open.size() == Json::MaxDepth) {
            throw JsonError("the document is nested too deeply");
        }
        _open.push_back({isObject, {}, {}});
        return true;
    }

    // The container must leave the stack before Add runs, so that it lands in its parent and not
    // in itself. Closing the outermost one finds the stack empty and makes it the result.
    bool Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    // The containers begun but not yet closed, outermost first. This stack takes the place of
    // recursion.
    std::vector<Container> _open;
    Json _result;
};

// True for letters that stand unescaped in a JSON string and take one byte. The cast puts the
// bytes of longer UTF-8 letters at 0x80 and up, whether or not char is signed. Reader and writer
// both use it to find runs.
bool IsPlainAscii(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    return code >= 0x20 && code < 0x80 && letter != '"' && letter != '\\';
}

/// Makes the value of a document in one pass, and copies a string's runs of plain letters at once: the copy of a save
/// that goes to the server is one string of some 75 kB. It gives exactly what the full parser gives for what it takes.
/// Whatever it is unsure of, such as `\u` escapes, whole numbers of many digits, nesting too deep or a fault, it leaves
/// to the full parser, which gives its value or the words of its refusal.
class QuickParser {
public:
    explicit QuickParser(std::string_view text) : _text(text) {}

    std::optional<Json> Parse() {
        Json result;
        SkipSpace();
        if (!Value(result, 0)) {
            return std::nullopt;
        }
        SkipSpace();
        // Anything but space after the value, as in "1 2", makes the whole attempt void.
        if (_at != _text.size()) {
            return std::nullopt;
        }
        return result;
    }

private:
    /// Longer ones may not fit 64 bits.
    static constexpr std::size_t MostWholeDigits = 18;

    bool AtEnd() const { return _at >= _text.size(); }
    bool IsDigitAt(std::size_t at) const { return at < _text.size() && _text[at] >= '0' && _text[at] <= '9'; }

    void SkipDigits() {
        while (IsDigitAt(_at)) {
            ++_at;
        }
    }

    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
            ++_at;
        }
    }

    // The depth counts the containers around this value, so the root has 0. A failure may leave
    // the value half filled and the position anywhere, which is fine because Parse then drops
    // both.
    bool Value(Json& value, std::size_t depth) {
        if (AtEnd()) {
            return false;
        }
        switch (_text[_at]) {
            case '{':
                return Object(value, depth);
            case '[':
                return Array(value, depth);
            case '"': {
                std::string text;
                if (!String(text)) {
                    return false;
                }
                value = Json(std::move(text));
                return true;
            }
            case 't':
                return Word("true", value, Json(true));
            case 'f':
                return Word("false", value, Json(false));
            case 'n':
                return Word("null", value, Json());
            default:
                // Also takes every unexpected letter, which Number refuses unless it is a minus or
                // a digit.
                return Number(value);
        }
    }

    // Does not look at what follows the word: "truex" passes here, and the caller then refuses the
    // x because it is neither a separator nor the end.
    bool Word(std::string_view word, Json& value, Json meaning) {
        if (_text.substr(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        value = std::move(meaning);
        return true;
    }

    bool Object(Json& value, std::size_t depth) {
        if (depth == Json::MaxDepth) {
            return false;
        }
        ++_at;
        Json::Object members;
        SkipSpace();
        if (!AtEnd() && _text[_at] == '}') {
            ++_at;
            value = Json(std::move(members));
            return true;
        }
        // The empty object is dealt with above, so each round must begin with a name. That is what
        // refuses the trailing comma in {"a":1,}.
        while (true) {
            SkipSpace();
            std::string name;
            if (AtEnd() || _text[_at] != '"' || !String(name)) {
                return false;
            }
            SkipSpace();
            if (AtEnd() || _text[_at] != ':') {
                return false;
            }
            ++_at;
            SkipSpace();
            // The member goes in first so that its value is parsed in place. The reference holds
            // during the recursion, because nested containers fill lists of their own.
            members.emplace_back(std::move(name), Json());
            if (!Value(members.back().second, depth + 1)) {
                return false;
            }
            SkipSpace();
            if (AtEnd()) {
                return false;
            }
            if (_text[_at] == '}') {
                ++_at;
                value = Json(std::move(members));
                return true;
            }
            if (_text[_at++] != ',') {
                return false;
            }
        }
    }

    bool Array(Json& value, std::size_t depth) {
        if (depth == Json::MaxDepth) {
            return false;
        }
        ++_at;
        Json::Array items;
        SkipSpace();
        if (!AtEnd() && _text[_at] == ']') {
            ++_at;
            value = Json(std::move(items));
            return true;
        }
        while (true) {
            SkipSpace();
            // A trailing comma as in [1,] fails here, since Value finds the bracket and Number
            // refuses it.
            if (!Value(items.emplace_back(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (AtEnd()) {
                return false;
            }
            if (_text[_at] == ']') {
                ++_at;
                value = Json(std::move(items));
                return true;
            }
            if (_text[_at++] != ',') {
                return false;
            }
        }
    }

    /// At the opening quote.
    bool String(std::string& text) {
        // Each round copies a run of plain letters, possibly empty, and then deals with the one
        // byte that ended it: a closing quote, a UTF-8 letter, or an escape.
        ++_at;
        while (true) {
            const std::size_t run = _at;
            while (_at < _text.size() && IsPlainAscii(_text[_at])) {
                ++_at;
            }
            text.append(_text, run, _at - run);
            if (AtEnd()) {
                return false;
            }
            const auto code = static_cast<unsigned char>(_text[_at]);
            if (code == '"') {
                ++_at;
                return true;
            }
            if (code >= 0x80) {
                const std::size_t length = Utf8Length();
                if (length == 0) {
                    return false;
                }
                text.append(_text, _at, length);
                _at += length;
                continue;
            }
            // Refuses raw control characters. The position moves on only for a backslash, and then
            // stands on the letter after it.
            if (code != '\\' || ++_at >= _text.size()) {
                return false;
            }
            // The two tables match by position: n is at index 5 in the first, and the line feed is
            // at index 5 in the second. A u is in neither, so it ends the attempt.
            constexpr std::string_view Escapes = "\"\\/bfnrt";
            constexpr std::string_view Letters = "\"\\/\b\f\n\r\t";
            const std::size_t escape = Escapes.find(_text[_at]);
            if (escape == std::string_view::npos) {
                return false;
            }
            text += Letters[escape];
            ++_at;
        }
    }

    /// The bytes of the well-formed letter that begins here, or 0.
    std::size_t Utf8Length() const {
        // Reads 0 past the end. No range below accepts 0, so a letter cut off by the end of the
        // text counts as malformed.
        const auto byte = [this](std::size_t offset) {
            return _at + offset < _text.size() ? static_cast<unsigned char>(_text[_at + offset]) : 0U;
        };
        const auto follows = [&](std::size_t offset, unsigned low = 0x80, unsigned high = 0xBF) {
            return byte(offset) >= low && byte(offset) <= high;
        };
        const unsigned lead = byte(0);
        // C0 and C1 are left out because they could only begin overlong forms. For C3 A9 the
        // result is 2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            return follows(1) ? 2 : 0;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would be a surrogate.
            const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
            return second && follows(2) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            // After F0 a second byte below 90 would be an overlong form, and after F4 one above 8F
            // would pass U+10FFFF.
            const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
            return second && follows(2) && follows(3) ? 4 : 0;
        }
        return 0;
    }

    bool Number(Json& value) {
        const std::size_t start = _at;
        const bool negative = _text[_at] == '-';
        if (negative) {
            ++_at;
        }
        if (!IsDigitAt(_at)) {
            return false;
        }
        // A leading zero stands alone, as JSON demands: "012" stops after the 0, and the caller
        // refuses the 1.
        if (_text[_at] == '0') {
            ++_at;
        } else {
            SkipDigits();
        }
        const std::size_t digitsEnd = _at;
        bool whole = true;
        if (_at < _text.size() && _text[_at] == '.') {
            whole = false;
            if (!IsDigitAt(++_at)) {
                return false;
            }
            SkipDigits();
        }
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            whole = false;
            ++_at;
            if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) {
                ++_at;
            }
            if (!IsDigitAt(_at)) {
                return false;
            }
            SkipDigits();
        }
        // With at most 18 digits the number stays below 10^18, so neither the loop nor the
        // negation can overflow. For "-42", first skips the minus, the loop goes 4, 42, and the
        // result is -42.
        if (whole) {
            const std::size_t first = start + (negative ? 1 : 0);
            if (digitsEnd - first > MostWholeDigits) {
                return false;
            }
            std::int64_t number = 0;
            for (std::size_t at = first; at < digitsEnd; ++at) {
                number = number * 10 + (_text[at] - '0');
            }
            value = Json(negative ? -number : number);
            return true;
        }
        double number = 0.0;
        const auto [end, fault] = std::from_chars(_text.data() + start, _text.data() + _at, number);
        // The conversion must end just where the grammar check above ended. A number out of range,
        // such as 1e400, is left to the full parser.
        if (fault != std::errc() || end != _text.data() + _at || !std::isfinite(number)) {
            return false;
        }
        value = Json(number);
        return true;
    }

    std::string_view _text;
    // Offset of the next unread byte.
    std::size_t _at = 0;
};

void WriteQuoted(std::string& text, std::string_view value) {
    constexpr std::string_view Escaped = "\"\\\n\r\t";
    constexpr std::string_view EscapeLetters = "\"\\nrt";
    text += '"';
    // There is no increment here: a plain run moves the offset itself, and otherwise Utf8::Next
    // does.
    for (std::size_t offset = 0; offset < value.size();) {
        // Printable ASCII goes as it is, and is most of any text: a save's copy is nothing else.
        std::size_t plain = offset;
        while (plain < value.size() && IsPlainAscii(value[plain])) {
            ++plain;
        }
        if (plain > offset) {
            text.append(value, offset, plain - offset);
            offset = plain;
            continue;
        }
        // Must be looked up before Next moves the offset on. The tables match by position, as in
        // QuickParser::String.
        const std::size_t escape = Escaped.find(value[offset]);
        const char32_t character = Utf8::Next(value, offset);
        if (escape != std::string_view::npos) {
            text += {'\\', EscapeLetters[escape]};
        } else if (character < U' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            // Decoding and encoding again, instead of copying bytes, is what replaces broken
            // UTF-8.
            Utf8::Append(text, character);
        }
    }
    text += '"';
}

/// Always has a point or an exponent, so that it reads back as the same kind of number.
std::string FractionalText(double number) {
    // JSON has no form for infinity or NaN, and neither would get past the test for a point below
    // in a readable form.
    if (!std::isfinite(number)) {
        return "null";
    }
    const std::string text = fmt::format("{}", number);
    // A text of "2" becomes "2.0"; without that it would read back as an integer. "1e+30" stays as
    // it is.
    return Contains(text, '.') || Contains(text, 'e') ? text : text + ".0";
}

}  // namespace

// Widening 0.1F directly would give 0.10000000149011612, so the value goes through its shortest
// text. Where that text does not parse, the widened float is used.
Json::Json(float number) : _value(TryParseDouble(fmt::format("{}", number)).value_or(number)) {}

Json Json::Parse(std::string_view text) {
    if (auto quick = QuickParser(text).Parse()) {
        return std::move(*quick);
    }
    Builder builder;
    // The outcome needs no check, because Builder throws on a fault.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

void Json::WriteTo(std::string& text) const {
    if (IsObject()) {
        text += '{';
        // The exchange gives an empty text the first time and a comma from then on. Since +=
        // returns the string itself, the separator is in place before the name is written.
        for (const char* separator = ""; const auto& [name, value] : Members()) {
            WriteQuoted(text += std::exchange(separator, ","), name);
            value.WriteTo(text += ':');
        }
        text += '}';
    } else if (IsArray()) {
        text += '[';
        for (const char* separator = ""; const Json& item : Items()) {
            item.WriteTo(text += std::exchange(separator, ","));
        }
        text += ']';
    } else if (IsString()) {
        WriteQuoted(text, AsString());
    } else if (IsNumber()) {
        text += IsInteger() ? AsBigInteger().ToString() : FractionalText(AsDouble());
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else {
        text += "null";
    }
}

void Json::RaiseExpected(std::string_view expected) const {
    // The whole value is written out and then cut for the message. ToString asks an accessor only
    // for a kind it has just tested, so it does not come back here.
    throw JsonError(fmt::format("expected {}, found {}", expected, Utf8::Prefix(ToString(), QuotedValueLength)));
}

// Demands the exact kind and converts nothing. The reference points into this value and lasts only
// until the value changes.
template <class T>
const T& Json::Get(std::string_view expected) const {
    if (!std::holds_alternative<T>(_value)) {
        RaiseExpected(expected);
    }
    return std::get<T>(_value);
}

bool Json::AsBool() const {
    return Get<bool>("true or false");
}

int Json::AsInt() const {
    const BigInteger number = AsBigInteger();
    // The range is checked before narrowing, so 3000000000 raises an error here instead of
    // wrapping.
    if (!number.FitsInt32()) {
        RaiseExpected("a 32-bit number");
    }
    return number.ToInt32();
}

std::int64_t Json::AsInt64() const {
    const BigInteger number = AsBigInteger();
    if (!number.FitsInt64()) {
        RaiseExpected("a 64-bit number");
    }
    return number.ToInt64();
}

BigInteger Json::AsBigInteger() const {
    if (const auto number = IsString() ? BigInteger::TryParse(AsString()) : std::nullopt) {
        return *number;
    }
    if (const double* number = std::get_if<double>(&_value); number && std::fmod(*number, 1) == 0) {
        return BigInteger::FromDouble(*number);
    }
    return Get<BigInteger>("a whole number");
}

double Json::AsDouble() const {
    if (const auto number = IsString() ? TryParseDouble(AsString()) : std::nullopt) {
        return *number;
    }
    // An integer of many digits may be rounded here.
    return IsInteger() ? AsBigInteger().ToDouble() : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return Get<Array>("an array");
}

const Json::Object& Json::Members() const {
    return Get<Object>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    // Searching backwards makes the later duplicate win: {"a":1,"a":2} gives 2. The pointer
    // returned is into this value, so adding members may invalidate it.
    const auto members = Members() | std::views::reverse;
    const auto member = std::ranges::find(members, name, &Object::value_type::first);
    return member == members.end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null outlives every caller's reference. A member that is null looks the same as a
    // missing one; Find tells them apart.
    static const Json Null;
    const Json* member = Find(name);
    return member != nullptr ? *member : Null;
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        _value = Object();
    } else if (!IsObject()) {
        RaiseExpected("an object");
    }
    auto& members = std::get<Object>(_value);
    // Replaces the duplicate that Find would return and leaves earlier ones alone. A replaced
    // member keeps its place, and a new one goes to the end.
    const auto member = std::ranges::find(members.rbegin(), members.rend(), name, &Object::value_type::first);
    if (member == members.rend()) {
        members.emplace_back(name, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

// The item is taken by value, so appending a list to itself works on a copy made beforehand.
void Json::Append(Json item) {
    if (IsNull()) {
        _value = Array();
    } else if (!IsArray()) {
        RaiseExpected("an array");
    }
    std::get<Array>(_value).push_back(std::move(item));
}

bool operator==(const Json& left, const Json& right) {
    // Kinds must match as well: the integer 1 and the double 1.0 differ, and so do objects with
    // the same members in another order.
    return left._value == right._value;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.ToString();
}

}  // namespace hollyfen
