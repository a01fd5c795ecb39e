#pragma once

#include <utility>
#include <vector>

namespace hollyfen {

/// A vector that the save stream holds as a plain array. It holds every other vector as a list object.
template <class T>
struct SavedArray : std::vector<T> {
    using std::vector<T>::vector;
    SavedArray(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // NOLINT(google-explicit-constructor)
};

}  // namespace hollyfen
