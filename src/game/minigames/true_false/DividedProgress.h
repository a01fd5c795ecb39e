#pragma once

#include <span>

namespace hollyfen {

/// Where a value stands on a bar divided at ascending thresholds, from 0 to 1. Each division takes an equal share of
/// the bar however many points it spans, and a value at or past the last threshold fills it.
float DividedProgress(std::span<const float> thresholds, float value);

/// The number of thresholds that the value has passed: the index of the first one above it.
int DividesPassed(std::span<const float> thresholds, float value);

}  // namespace hollyfen
