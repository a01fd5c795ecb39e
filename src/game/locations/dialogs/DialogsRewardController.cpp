/*
 * Turns the answers of a dialog into hearts, and hearts into energy and dialog levels. Each answer
 * pays into the wallet, the progress is measured, and UpdateHearts then completes a level if the
 * target is met. The level is kept in the data storage and is the one value that both formulas
 * take, so completing a level can change the next target and reward.
 */
#include "game/locations/dialogs/DialogsRewardController.h"

#include <cmath>
#include <utility>

#include "core/text/Format.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {
namespace {

// Works on the first value alone, and gives 0 when there is none. With "ceiling", 41 becomes 4.1,
// then 5, then 50.
FormulaFunction ToMultipleOfTen(double (*toWhole)(double)) {
    return [toWhole](std::span<const BigInteger> values) {
        return values.empty() ? BigInteger() : BigInteger::FromDouble(toWhole(values.front().ToDouble() / 10)) * 10;
    };
}

/// The levels that the check tries the formulas at: far more than the game's dialogs give.
constexpr int CheckedLevels = 200;

// Both Check and the controller take their functions from here, so a formula is tried with the
// same functions that it later runs with.
void AddFunctions(FormulaEvaluator& evaluator) {
    // In the default rounding mode nearbyint takes a half to the even neighbour, so 25 gives 20
    // and 35 gives 40.
    evaluator.AddFunc("round", ToMultipleOfTen([](double x) { return std::nearbyint(x); }));
    evaluator.AddFunc("ceiling", ToMultipleOfTen([](double x) { return std::ceil(x); }));
}

}  // namespace

void DialogsRewardConfig::Check(ConfigCheck& check) {
    check.NotNegative("answerReward.defaultAmount", answerReward.defaultAmount);
    check.NotNegative("answerReward.correctAmount", answerReward.correctAmount);
    FormulaEvaluator evaluator;
    AddFunctions(evaluator);
    const auto tryFormula = [&](std::string_view field, const std::string& formula, const BigInteger& least) {
        // Levels 0 to 199 are tried in turn. The first that fails ends the search, so a bad
        // formula is refused once and not 200 times.
        for (int level = 0; level < CheckedLevels; ++level) {
            std::string fault;
            try {
                if (const BigInteger value = evaluator.Evaluate(FormatText(formula, level)); value < least) {
                    fault = fmt::format("\"{}\" comes to {} at level {}, below {}", formula, value, level, least);
                }
            } catch (const std::exception& error) {
                fault = fmt::format("\"{}\" cannot be evaluated at level {} ({})", formula, level, error.what());
            }
            if (!fault.empty()) {
                check.Refuse(field, fault);
                return;
            }
        }
    };
    // The target has to be at least 1, because DialogProgress divides by it and a target of 0
    // would be met without any hearts. A reward of 0 is allowed.
    tryFormula("targetFormula", targetFormula, 1);
    tryFormula("rewardFormula", rewardFormula, 0);
}

// `_dataStorage` is declared before `_level` and so is ready when the level is read from it.
// Without a stored level the count starts at 0.
DialogsRewardController::DialogsRewardController(DialogsRewardConfig config)
    : _config(std::move(config)), _level(_dataStorage->TryGetData<int>(LevelKey).value_or(0)) {
    Signals::Subscribe<DialogAnswerSelectedSignal>(*this, &DialogsRewardController::OnAnswerSelected);
    // The functions have to be in place before UpdateHearts evaluates the formulas. That call
    // completes a level that the hearts in the wallet already fill, for instance after
    // SkipDialogs.
    AddFunctions(_formulaEvaluator);
    UpdateHearts();
}

float DialogsRewardController::DialogProgress() const {
    // Both sides become floats before the division, so 30 hearts of 40 give 0.75. The result
    // passes 1 when there are more hearts than the target.
    return _wallet->GetCurrency(TavelCurrencyType::Hearts).ToFloat() / EvaluateFormula(_config.targetFormula).ToFloat();
}

void DialogsRewardController::SkipDialogs(int count) {
    _wallet->Increase(TavelCurrencyType::Hearts, count * _config.answerReward.defaultAmount);
}

void DialogsRewardController::OnAnswerSelected(const DialogAnswerSelectedSignal& signal) {
    const int hearts = signal.isValid ? _config.answerReward.correctAmount : _config.answerReward.defaultAmount;
    _wallet->Increase(TavelCurrencyType::Hearts, hearts);
    // Measured before UpdateHearts, which takes the target out of the wallet and raises the level.
    // With 45 hearts and a target of 40 the signal carries 1.125, not the 5 hearts left over
    // against the next target.
    const float progress = DialogProgress();
    const BigInteger energy = UpdateHearts();
    // Fired for a worthless answer too: the dialog window waits for it before it goes on.
    Signals::Fire(DialogProgressSignal{.heartsValue = hearts, .spinsRewardValue = energy, .progress = progress});
}

BigInteger DialogsRewardController::UpdateHearts() {
    const BigInteger target = EvaluateFormula(_config.targetFormula);
    if (_wallet->GetCurrency(TavelCurrencyType::Hearts) < target) {
        return 0;
    }
    // Evaluated before IncreaseLevel, so that the reward belongs to the level just completed.
    // `target` was also fixed before it, and hearts beyond it stay in the wallet.
    BigInteger reward = EvaluateFormula(_config.rewardFormula);
    IncreaseLevel();
    _wallet->Increase(TavelCurrencyType::Energy, reward);
    _wallet->Decrease(TavelCurrencyType::Hearts, target);
    return reward;
}

void DialogsRewardController::IncreaseLevel() {
    _dataStorage->PutData(LevelKey, ++_level);
}

BigInteger DialogsRewardController::EvaluateFormula(const std::string& formula) const {
    return _formulaEvaluator.Evaluate(FormatText(formula, _level));
}

void AnswerRewardConfig::Describe(Fields& fields) {
    fields("defaultAmount", defaultAmount);
    fields("correctAmount", correctAmount);
}

void DialogsRewardConfig::Describe(Fields& fields) {
    fields("answerReward", answerReward);
    fields("targetFormula", targetFormula);
    fields("rewardFormula", rewardFormula);
}

}  // namespace hollyfen
