/*
 * Implements the kinds of summer quest, each of which counts its own progress toward a target
 * fixed at creation. The counting methods only change the number and report whether the event
 * mattered. They neither complete the quest nor fire a signal: `QuestSystem` does both after
 * asking `IsTargetReached`.
 */
#include "game/events/bonusslot/Quest.h"

#include "core/math/BigInteger.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

// 3 of 4 gives 0.75. A target of zero or less counts as reached, which also avoids dividing by
// zero.
float Fraction(int done, int required) {
    return required > 0 ? static_cast<float>(done) / static_cast<float>(required) : 1.0F;
}

// A number outside the enum matches no case and ends in null, which `Create` passes on. A new
// quest type needs its case here.
std::shared_ptr<Quest> MakeKind(QuestType type, int target) {
    switch (type) {
        case QuestType::SpinQuest:
            return std::make_shared<SpinQuest>(target);
        case QuestType::EarnMoneyQuest:
            return std::make_shared<EarnMoneyQuest>(target);
        case QuestType::EarnMoneyWheelQuest:
            return std::make_shared<EarnMoneyWheelQuest>(target);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Quest> Quest::Create(const QuestConfig& config) {
    auto quest = MakeKind(config.questType, config.target);
    if (quest) {
        quest->_rewards = config.rewards;
    }
    return quest;
}

// Both flags must change together: when a save is resumed, `QuestSystem` takes the first quest
// that is active or not completed, so a completed quest left active would be played again.
void Quest::Complete() {
    _isCompleted = true;
    _isActive = false;
}

void Quest::Describe(Fields& fields) {
    fields.Property("IsCompleted", _isCompleted);
    fields.Property("IsActive", _isActive);
    fields("rewards", _rewards);
}

std::string SpinQuest::GetDescription() const {
    return Translate("SummerQuest/SpinMission", FormatInFull(_spinsRequired));
}

float SpinQuest::GetProgress() const {
    return Fraction(_spinsCompleted, _spinsRequired);
}

bool SpinQuest::CountSpin() {
    ++_spinsCompleted;
    return true;
}

void SpinQuest::Describe(Fields& fields) {
    fields.ManagerReference("_signalSystem", "GamesCore.ISignalSystem");
    fields("_spinsRequired", _spinsRequired);
    fields("_spinsCompleted", _spinsCompleted);
    fields.Inherited<Quest>(*this);
}

float MoneyQuest::GetProgress() const {
    return Fraction(_moneyEarned, _moneyRequired);
}

bool MoneyQuest::CountWin(const BonusSpinRewardedSignal& win) {
    // The sum is made in a `BigInteger` and then clamped, so it cannot overflow: 2,147,483,000
    // earned plus a win of 1,000 stays at 2,147,483,647.
    _moneyEarned = (BigInteger(_moneyEarned) + win.reward).ToInt32Clamped();
    return true;
}

void MoneyQuest::Describe(Fields& fields) {
    fields.ManagerReference("_signalSystem", "GamesCore.ISignalSystem");
    fields("_moneyRequired", _moneyRequired);
    fields("_moneyEarned", _moneyEarned);
    fields.Inherited<Quest>(*this);
}

std::string EarnMoneyQuest::GetDescription() const {
    return Translate("SummerQuest/BucksMission", FormatInFull(MoneyRequired()));
}

std::string EarnMoneyWheelQuest::GetDescription() const {
    return Translate("SummerQuest/WheelMission", FormatInFull(MoneyRequired())) + " <sprite=0>";
}

}  // namespace hollyfen
