#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace hollyfen {

/// Looks over a configuration as it is read, for the values that would crash the game or leave it unplayable: a
/// cooldown of nothing, a table that cannot be drawn from, a list that must not be empty. Each such value is logged
/// once, as an error that names the file and the field, and is either replaced by a safe one or refuses the whole
/// configuration, which the game then treats as missing.
///
/// A configuration opts in with `void Check(ConfigCheck&)`, which the configuration manager calls after reading it.
class ConfigCheck {
public:
    explicit ConfigCheck(std::string file) : _file(std::move(file)) {}

    /// The configuration cannot be used: the game goes on as if it were missing.
    void Refuse(std::string_view field, std::string_view fault);
    /// The value was replaced by a safe one, which `fault` describes.
    void Replace(std::string_view field, std::string_view fault);
    bool Refused() const { return _refused; }

    /// Refuses the configuration unless `value` is above zero.
    template <class T>
    void Positive(std::string_view field, const T& value) {
        if (!(value > T{})) {
            Refuse(field, fmt::format("is {}, and must be above 0", value));
        }
    }

    /// Takes a negative value as 0.
    template <class T>
    void NotNegative(std::string_view field, T& value) {
        if (value < T{}) {
            Replace(field, fmt::format("is {}, below 0, and counts as 0", value));
            value = T{};
        }
    }

    template <class Range>
    void NotEmpty(std::string_view field, const Range& range) {
        if (std::empty(range)) {
            Refuse(field, "is empty");
        }
    }

    /// The weights of a table that is drawn from: a negative one counts as 0. Gives their sum.
    template <class Rows, class Weight>
    std::int64_t Weights(std::string_view field, Rows& rows, Weight weightOf, std::string_view weightName) {
        std::int64_t total = 0;
        std::size_t index = 0;
        for (auto& row : rows) {
            auto& weight = std::invoke(weightOf, row);
            NotNegative(Row(field, index++, weightName), weight);
            total += static_cast<std::int64_t>(weight);
        }
        return total;
    }

    /// Refuses a table whose weights add up to nothing, or to more than a draw can roll.
    void Drawable(std::string_view field, std::int64_t totalWeight);

    /// Weights and Drawable in one, for a table that is drawn from alone.
    template <class Rows, class Weight>
    void WeightTable(std::string_view field, Rows& rows, Weight weightOf, std::string_view weightName) {
        Drawable(field, Weights(field, rows, weightOf, weightName));
    }

    /// Refuses the configuration when a formula cannot be evaluated with each of its `placeholders` values at 1.
    void Formula(std::string_view field, std::string_view formula, int placeholders);
    /// Refuses the configuration when a formula of one placeholder cannot be evaluated with it at each of `first` to
    /// `last`, the values that the game gives it.
    void Formula(std::string_view field, std::string_view formula, int first, int last);

    /// The name of a row's field, as in "rewards[3].probability".
    static std::string Row(std::string_view list, std::size_t index, std::string_view field = {});

private:
    std::string _file;
    bool _refused = false;
};

}  // namespace hollyfen
