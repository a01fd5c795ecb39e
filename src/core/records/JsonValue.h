#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Errors.h"
#include "core/math/BigInteger.h"

namespace hollyfen {

/// A document that is not JSON, or that does not fit what is read from it. The message says where.
class JsonError : public ParseError {
public:
    using ParseError::ParseError;
};

/// A JSON value whose objects keep their members in order. Most code reads records instead: see Json.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Deeper documents are refused, which lets every walk over a value recurse.
    static constexpr std::size_t MaxDepth = 64;

    Json() = default;
    // NOLINTBEGIN(google-explicit-constructor)
    Json(std::nullptr_t) {}
    Json(bool flag) : _value(flag) {}
    Json(std::integral auto number) : _value(BigInteger(number)) {}
    Json(BigInteger number) : _value(std::move(number)) {}
    /// Keeps the float's shortest decimal form: 0.1F is written 0.1.
    Json(float number);
    Json(double number) : _value(number) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    /// `Json::Object{{"id", 7}, {"name", "Ada"}}`
    Json(Object members) : _value(std::move(members)) {}
    // NOLINTEND(google-explicit-constructor)

    /// Raises JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact and always valid: broken UTF-8 is replaced, and a number that is not finite becomes null.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<BigInteger>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    /// Each raises JsonError for a value of another kind. Numbers may also be given as text, such as "12".
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    BigInteger AsBigInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Null when this is no object or has no such member. Of two members with one name, the later counts.
    const Json* Find(std::string_view name) const;
    /// A JSON null when there is no such member, so that lookups can be chained.
    const Json& operator[](std::string_view name) const;

    /// Both turn a null into an empty object or array first.
    void Set(std::string_view name, Json value);
    void Append(Json item);

    friend bool operator==(const Json& left, const Json& right);
    friend std::ostream& operator<<(std::ostream& stream, const Json& json);

private:
    template <class T>
    const T& Get(std::string_view expected) const;
    [[noreturn]] void RaiseExpected(std::string_view expected) const;
    void WriteTo(std::string& text) const;

    std::variant<std::monostate, bool, BigInteger, double, std::string, Array, Object> _value;
};

}  // namespace hollyfen
