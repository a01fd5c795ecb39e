#pragma once

#include <deque>
#include <initializer_list>

#include <gtest/gtest.h>

#include "core/Ambient.h"
#include "core/math/Random.h"

namespace hollyfen {

/// Installs itself as the random source for as long as it lives. It hands out the queued draws, then seeded ones.
class ScriptedRandom final : public SeededRandom {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> draws) : _ints(draws) {}

    /// The results of the next integer draws, each of which must lie in the range that is asked for.
    void QueueInts(std::initializer_list<int> draws) { _ints.insert(_ints.end(), draws); }
    /// The next results of `Random::Value()`, which float ranges scale.
    void QueueFractions(std::initializer_list<float> draws) { _fractions.insert(_fractions.end(), draws); }
    bool IsUsedUp() const { return _ints.empty() && _fractions.empty(); }

    int NextInt(int min, int maxExclusive) override {
        if (_ints.empty()) {
            return SeededRandom::NextInt(min, maxExclusive);
        }
        const int draw = Take(_ints);
        if (draw < min || draw >= maxExclusive) {
            ADD_FAILURE() << "The scripted draw " << draw << " is outside [" << min << ", " << maxExclusive << ")";
            return min;
        }
        return draw;
    }

    float NextFraction() override { return _fractions.empty() ? SeededRandom::NextFraction() : Take(_fractions); }

private:
    template <class T>
    static T Take(std::deque<T>& draws) {
        const T draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::deque<int> _ints;
    std::deque<float> _fractions;
    Ambient<RandomSource>::Scope _installed{*this};
};

}  // namespace hollyfen
