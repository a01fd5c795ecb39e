#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ISpinProvider.h"

// The records of a spin drawn on the game server. The game draws its spins itself, and exchanges none of them.

namespace hollyfen {

struct SpinResult {
    SlotLine items;
    std::int64_t tournamentItems = 0;

    void Describe(Fields& fields);
};

struct ItemWeight {
    int item = 0;
    int weight = 0;

    void Describe(Fields& fields);
};

/// `SpinResultWeights` with the symbols as plain numbers.
struct Weights {
    Weights() = default;
    explicit Weights(const SpinResultWeights& weights)
        : doubleWeight(weights.doubleWeight), randomWeight(weights.randomWeight) {
        for (const TripleItemWeight& entry : weights.tripleWeights) {
            triple.push_back({static_cast<int>(entry.item), entry.weight});
        }
    }

    std::vector<ItemWeight> triple;
    int doubleWeight = 0;
    int randomWeight = 0;

    void Describe(Fields& fields);
};

struct SpinDTO {
    int bet = 0;
    int level = 0;
    std::vector<std::int64_t> items;
    std::string tournamentId;

    void Describe(Fields& fields);
};

struct SpinWeightsDTO : SpinDTO {
    Weights weights;

    void Describe(Fields& fields);
};

struct SpinResultDTO {
    std::int64_t tournament = 0;
    std::vector<int> items;
    std::int64_t energy = 0;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
