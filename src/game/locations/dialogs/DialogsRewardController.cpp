#include "game/locations/dialogs/DialogsRewardController.h"

#include <cmath>
#include <utility>

#include "core/text/Format.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

FormulaFunction ToMultipleOfTen(double (*toWhole)(double)) {
    return [toWhole](std::span<const BigInteger> values) {
        return values.empty() ? BigInteger() : BigInteger::FromDouble(toWhole(values.front().ToDouble() / 10)) * 10;
    };
}

}  // namespace

DialogsRewardController::DialogsRewardController(DialogsRewardConfig config)
    : _config(std::move(config)), _level(_dataStorage->TryGetData<int>(LevelKey).value_or(0)) {
    Signals::Subscribe<DialogAnswerSelectedSignal>(*this, &DialogsRewardController::OnAnswerSelected);
    _formulaEvaluator.AddFunc("round", ToMultipleOfTen([](double x) { return std::nearbyint(x); }));
    _formulaEvaluator.AddFunc("ceiling", ToMultipleOfTen([](double x) { return std::ceil(x); }));
    UpdateHearts();
}

float DialogsRewardController::DialogProgress() const {
    return _wallet->GetCurrency(TavelCurrencyType::Hearts).ToFloat() / EvaluateFormula(_config.targetFormula).ToFloat();
}

void DialogsRewardController::SkipDialogs(int count) {
    _wallet->Increase(TavelCurrencyType::Hearts, count * _config.answerReward.defaultAmount);
}

void DialogsRewardController::OnAnswerSelected(const DialogAnswerSelectedSignal& signal) {
    const int hearts = signal.isValid ? _config.answerReward.correctAmount : _config.answerReward.defaultAmount;
    _wallet->Increase(TavelCurrencyType::Hearts, hearts);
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
