/*
 * Supplies the fixed list of made-up opponents for raids, and draws the number of a raid scene.
 * The list is built on the first call of `PresetOpponents` and kept for the rest of the run, so
 * the returned span stays valid.
 */
#include "game/competition/raid/PresetOpponents.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "core/math/Random.h"
#include "game/common/PlayerProgress.h"

namespace hollyfen {
namespace {

constexpr int LastId = 56;
constexpr int IdWithoutWoman = 14;

/// From an opponent's id to the number of the profile icon.
using Icons = std::map<int, int>;

PlayerData MakeOpponent(int id, PlayerType type, const Icons& icons) {
    const auto icon = icons.find(id);
    return {id, type, icon != icons.end() ? fmt::format("UI_profile_icon_{:02}", icon->second) : ""};
}

// Each id yields a man and then a woman, except 14, which has only a man: 111 opponents in all. An
// id alone is therefore not unique; it takes the type as well.
std::vector<PlayerData> MakeOpponents() {
    const Icons men{{1, 1},   {2, 2},  {3, 3},   {7, 4},  {10, 11}, {12, 12}, {15, 13}, {17, 14},
                    {18, 15}, {22, 1}, {23, 2},  {26, 3}, {28, 4},  {34, 5},  {36, 14}, {38, 15},
                    {40, 3},  {43, 4}, {45, 14}, {49, 6}, {53, 15}, {56, 13}};
    const Icons women{{1, 6}, {5, 7}, {19, 8}, {30, 9}, {33, 10}, {34, 6}, {50, 6}, {52, 6}};
    std::vector<PlayerData> opponents;
    for (int id = 1; id <= LastId; ++id) {
        opponents.push_back(MakeOpponent(id, PlayerType::Male, men));
        if (id != IdWithoutWoman) {
            opponents.push_back(MakeOpponent(id, PlayerType::Female, women));
        }
    }
    return opponents;
}

}  // namespace

std::span<const PlayerData> PresetOpponents() {
    static const std::vector<PlayerData> opponents = MakeOpponents();
    return opponents;
}

// The upper bound is left out of the draw: index 3 gives 3 or 4, and index 0 gives 1.
int DrawRaidScene(int locationIndex) {
    return Random::Range(std::max(1, locationIndex),
                         std::min(locationIndex + 2, LocationsProgress::TotalLocationsCount()));
}

}  // namespace hollyfen
