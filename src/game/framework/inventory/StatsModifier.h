#pragma once

#include <string>
#include <vector>

#include "game/framework/inventory/ItemTypes.h"

namespace hollyfen {

/// An amount of one stat. Two are equal when they are of the same stat, whatever the amounts.
struct StatValue {
    std::string ToString() const;
    bool operator==(const StatValue& other) const { return type == other.type; }

    StatsType type = StatsType::Strength;
    int value = 0;
};

/// What a piece of equipment adds to its wearer's stats: at most one entry for each.
class StatsModifier {
public:
    const std::vector<StatValue>& StatsList() const { return _statsList; }

    void AddStat(StatValue stat);
    void AddStat(StatsType type, int value) { AddStat({type, value}); }
    void ChangeStatValue(StatValue change) { AddStat(change); }
    void ChangeStatValue(StatsType type, int change) { AddStat(type, change); }
    void RemoveStat(StatValue stat) { std::erase(_statsList, stat); }
    void RemoveStat(StatsType type) { RemoveStat(StatValue{type}); }
    void Clear() { _statsList.clear(); }

    std::string ToString() const;

private:
    std::vector<StatValue> _statsList;
};

}  // namespace hollyfen
