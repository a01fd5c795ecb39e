#pragma once

#include <string>
#include <string_view>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/common/LocationSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/formulas/FormulaEvaluator.h"

namespace hollyfen {

class ConfigCheck;
class DataStorage;
class TavelWallet;

/// The hearts that an answer pays.
struct AnswerRewardConfig {
    void Describe(Fields& fields);

    int defaultAmount = 0;
    int correctAmount = 0;
};

/// The configuration "DialogsRewards". In its formulas {0} is the dialog level, from 0, and "round" and "ceiling" go
/// to a multiple of ten.
struct DialogsRewardConfig {
    void Describe(Fields& fields);
    /// Refuses formulas that cannot be worked out at the levels that players reach, and a target of nothing.
    void Check(ConfigCheck& check);

    AnswerRewardConfig answerReward;
    /// The hearts that complete the level.
    std::string targetFormula;
    /// The energy that completing it pays.
    std::string rewardFormula;
};

/// Pays hearts for the answers in a dialog, and energy whenever the hearts fill a dialog level.
class DialogsRewardController final : public IGameManager {
public:
    static constexpr std::string_view LevelKey = "DialogLevelProgress";

    explicit DialogsRewardController(DialogsRewardConfig config);

    /// The share of the level's target that the hearts cover.
    float DialogProgress() const;

    /// Pays the least for answers that were never given. A level that they fill waits for the next answer or start.
    void SkipDialogs(int count);

private:
    void OnAnswerSelected(const DialogAnswerSelectedSignal& signal);
    /// Completes at most one level, and gives the energy paid for it.
    BigInteger UpdateHearts();
    void IncreaseLevel();
    BigInteger EvaluateFormula(const std::string& formula) const;

    DialogsRewardConfig _config;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    FormulaEvaluator _formulaEvaluator;
    int _level;
};

}  // namespace hollyfen
