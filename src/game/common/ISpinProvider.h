#pragma once

#include <string_view>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class ConfigCheck;

struct TripleItemWeight {
    SlotMachineItem item = SlotMachineItem::Money;
    int weight = 0;

    void Describe(Fields& fields);
};

/// How likely each three of a kind is, against a pair and against three different symbols.
struct SpinResultWeights {
    static constexpr std::string_view ConfigName = "SpinWeights";

    std::vector<TripleItemWeight> tripleWeights;
    int doubleWeight = 0;
    int randomWeight = 0;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);
};

/// Decides what a spin shows.
class ISpinProvider : public virtual IGameManager {
public:
    virtual SlotLine GetSpinResult() = 0;
    /// Three different symbols.
    virtual SlotLine GetRandomItems() = 0;
    virtual void SetWeights(SpinResultWeights weights) = 0;
    /// The record in use: a change to it counts from the next draw.
    virtual SpinResultWeights& GetWeights() = 0;
};

}  // namespace hollyfen
