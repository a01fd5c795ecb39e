#pragma once

#include <algorithm>

namespace hollyfen {

/// A whole amount out of a maximum, such as an item's durability.
struct IntProgressValue {
    explicit IntProgressValue(int maximum) : IntProgressValue(maximum, maximum) {}
    IntProgressValue(int maximum, int current) : curValue(current), maxValue(maximum) {}

    /// Zero when the maximum is.
    float ProgressValue() const {
        return maxValue != 0 ? static_cast<float>(curValue) / static_cast<float>(maxValue) : 0.0F;
    }
    int PercentValue() const { return static_cast<int>(ProgressValue() * 100.0F); }

    int Decrement(int delta) { return curValue = std::max(0, curValue - delta); }

    /// The maximum rises with a value that passes it.
    int Increment(int delta) {
        curValue += delta;
        maxValue = std::max(maxValue, curValue);
        return curValue;
    }

    bool operator==(const IntProgressValue&) const = default;

    int curValue;
    int maxValue;
};

}  // namespace hollyfen
