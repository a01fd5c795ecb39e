#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/BonusSlotMachineItem.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class ConfigCheck;

/// How likely three of one symbol are in a machine's draw.
template <class Symbol>
struct TripleWeight {
    Symbol item{};
    int weight = 0;

    void Describe(Fields& fields) {
        fields("item", item);
        fields("weight", weight);
    }
};

using TripleItemWeight = TripleWeight<SlotMachineItem>;
using BonusTripleItemWeight = TripleWeight<BonusSlotMachineItem>;

/// A machine's weights: the triples' and those of the other kinds of line, each not negative, and all together
/// something to draw.
template <class Symbol>
void CheckSpinWeights(ConfigCheck& check, std::vector<TripleWeight<Symbol>>& triples,
                      std::initializer_list<std::pair<std::string_view, int*>> kinds);

/// How likely each three of a kind is, against a pair and against three different symbols.
struct SpinResultWeights {
    static constexpr std::string_view ConfigName = "SpinWeights";

    std::vector<TripleItemWeight> tripleWeights;
    int doubleWeight = 0;
    int randomWeight = 0;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);
};

/// Decides what a machine's spin shows, by weights that may change between two draws.
template <class Line, class Weights>
class SpinDraw : public virtual IGameManager {
public:
    using SpinWeights = Weights;

    virtual Line GetSpinResult() = 0;
    /// Three different symbols.
    virtual Line GetRandomItems() = 0;
    virtual void SetWeights(Weights weights) = 0;
    /// The record in use: a change to it counts from the next draw.
    virtual Weights& GetWeights() = 0;
};

/// A draw that keeps its weights itself.
template <class Draw>
class WeightedSpinDraw : public Draw {
public:
    using Weights = typename Draw::SpinWeights;

    explicit WeightedSpinDraw(Weights weights) : _weights(std::move(weights)) {}

    void SetWeights(Weights weights) final { _weights = std::move(weights); }
    Weights& GetWeights() final { return _weights; }

private:
    Weights _weights;
};

/// Decides what a spin of the main machine shows.
class ISpinProvider : public SpinDraw<SlotLine, SpinResultWeights> {};

}  // namespace hollyfen
