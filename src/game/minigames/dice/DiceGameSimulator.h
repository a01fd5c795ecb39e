#pragma once

#include <array>

#include "game/minigames/dice/DiceGameConfig.h"

namespace hollyfen {

/// The player's two faces, then the girl's.
using DiceValues = std::array<int, 4>;

/// Draws the turns of one duel: first the winner, and then faces that fit. There is never a tie.
class DiceGameSimulator {
public:
    void Init(int currentStage, DiceGameConfig config, bool isPayer);

    /// True when the player wins the turn.
    bool GenerateWinner();
    DiceValues GenerateDiceValues(bool isPlayerWin) const;
    void ShakeDices(DiceValues& diceValues, bool isPlayerWin) const { diceValues = GenerateDiceValues(isPlayerWin); }

    void SetStage(int stage) { _currentStage = stage; }
    void SetPlayerPayer(bool isPayer) { _isPayer = isPayer; }
    void IncreaseBonusPercent() { _bonusPercent += _config.bonusPercentStep; }
    void ResetBonusPercent() { _bonusPercent = 0; }
    /// Covers one draw.
    void GuaranteedNextTurnWin() { _isGuaranteeWin = true; }
    void ResetGuaranteedWin() { _isGuaranteeWin = false; }

    /// For trying out a configuration: whether that many winning throws all did win. It logs ties and impossible faces.
    bool TestDiceValuesGenerator(int cyclesAmount) const;

private:
    int _currentStage = 0;
    int _bonusPercent = 0;
    DiceGameConfig _config;
    bool _isPayer = false;
    bool _isGuaranteeWin = false;
};

}  // namespace hollyfen
