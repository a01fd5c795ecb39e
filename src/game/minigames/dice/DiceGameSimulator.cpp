/*
 * Decides a turn in two steps: GenerateWinner draws the outcome from the stage's rate, and
 * GenerateDiceValues then makes up faces that agree with it. The faces never influence who wins.
 * Init must come first, with rates that are not empty.
 */
#include "game/minigames/dice/DiceGameSimulator.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/math/Random.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

constexpr int HighestFace = 6;

}  // namespace

void DiceGameSimulator::Init(int currentStage, DiceGameConfig config, bool isPayer) {
    _currentStage = currentStage;
    _config = std::move(config);
    _isPayer = isPayer;
}

bool DiceGameSimulator::GenerateWinner() {
    // The guarantee is cleared as it is read, so it covers this draw alone and skips the rates.
    if (std::exchange(_isGuaranteeWin, false)) {
        return true;
    }
    const std::vector<int>& rates = _isPayer ? _config.payerWinRates : _config.winRates;
    // Past the end of the table the last rate goes on applying, which matters if the payer table
    // is shorter than the one that sets the stage count.
    _currentStage = std::min(_currentStage, static_cast<int>(rates.size()) - 1);
    const int chance = rates.at(_currentStage) + _bonusPercent;
    if (Device::Current().isDebugBuild) {
        Log::Info("Player win chance = {}", chance);
    }
    // With a scale of 100, a rate of 40 and a bonus of 10, the draw runs from 0 to 99 and the 50
    // values below 50 win.
    return Random::Range(0, _config.maxWinChance) < chance;
}

DiceValues DiceGameSimulator::GenerateDiceValues(bool isPlayerWin) const {
    const int lowest = _config.diceMin;
    const int highest = _config.diceMax;
    const int winnerFirst = Random::Range(lowest, highest + 1);
    // Two lowest faces would leave the loser nothing to throw.
    const int winnerSecond = Random::Range(lowest + 1, highest + 1);

    // With faces 1 to 6, a winning 4 and 5 give a ceiling of 8. The loser's first face is then 2
    // to 6, which keeps the bound for the second at 6 or less. After a first face of 3 the second
    // is 1 to 4, so the loser has at most 7 against 9.
    const int ceiling = winnerFirst + winnerSecond - 1;
    const int loserFirst =
        ceiling > highest ? Random::Range(ceiling - highest, highest + 1) : Random::Range(lowest, ceiling);
    const int loserSecond = Random::Range(lowest, ceiling - loserFirst);

    return isPlayerWin ? DiceValues{winnerFirst, winnerSecond, loserFirst, loserSecond}
                       : DiceValues{loserFirst, loserSecond, winnerFirst, winnerSecond};
}

bool DiceGameSimulator::TestDiceValuesGenerator(int cyclesAmount) const {
    bool alwaysWon = true;
    for (int cycle = 0; cycle < cyclesAmount; ++cycle) {
        const DiceValues faces = GenerateDiceValues(true);
        const int lead = faces[0] + faces[1] - faces[2] - faces[3];
        if (lead == 0 || std::ranges::max(faces) > HighestFace) {
            Log::Error("[DiceGameSimulator] Impossible throw: {} {} against {} {}", faces[0], faces[1], faces[2],
                       faces[3]);
        }
        // The loop goes on after a failure, so one run logs each impossible throw it meets.
        alwaysWon = alwaysWon && lead > 0;
    }
    return alwaysWon;
}

}  // namespace hollyfen
