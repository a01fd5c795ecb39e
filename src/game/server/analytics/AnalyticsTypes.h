#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hollyfen {

enum class AnalyticSystemName { Facebook, DevToDev, Adjust, Firebase, Custom };

/// Back-ends that keep a parameter's type refuse a float and a truth value.
using EventParam = std::variant<int, std::int64_t, double, std::string, float, bool>;
using EventParams = std::vector<std::pair<std::string, EventParam>>;

}  // namespace hollyfen
