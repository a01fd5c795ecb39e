// The quiz's triple ends auto-spin and asks the true-or-false questions.
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/minigames/true_false/TrueFalseManager.h"

namespace hollyfen {
namespace {

// The machine owns the task, so that it ends with the machine.
Task<> PlayQuiz(Owner& /*machine*/, int bet) {
    Signals::Fire<StopAutoSpinSignal>();
    co_await GetManager<TrueFalseManager>().ShowWindow(bet);
    Signals::Fire<SpinRewardCollectedSignal>();
    Signals::Fire(OnSlotRewarded{SlotMachineItem::TrueOrFalse});
}

void StartQuiz(SlotBranchHost& slot, const SlotWin& win) {
    PlayQuiz(slot.Lifetime(), win.bet);
}

bool QuizRuns() {
    static const GameManagerReference<TrueFalseManager> quiz;
    return quiz && quiz->IsEventActive();
}

/// Out of season the symbol shows as switched off.
std::optional<int> QuizLook() {
    constexpr int SwitchedOffLook = 0;
    return QuizRuns() ? std::nullopt : std::optional(SwitchedOffLook);
}

const SlotBranchTable::Entry quiz(SlotMachineItem::TrueOrFalse,
                                  {.start = &StartQuiz, .stopsAutoSpin = true, .runs = &QuizRuns, .look = &QuizLook});

}  // namespace
}  // namespace hollyfen
