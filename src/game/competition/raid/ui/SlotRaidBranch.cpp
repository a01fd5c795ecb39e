/*
 * Decides which raid a winning spin plays and leads it through banner, scene and return to the
 * machine. The table entry connects the raid symbol to this code: the reels may be held while a
 * target is sought, and StartRaid then goes by whether one was found. Every course awaits the
 * banner, swaps the machine for a scene, awaits the raid through a completion, and swaps back.
 * Auto-spin resumes at the end, so the `slot` passed in has to outlive the whole course.
 */
#include "game/competition/raid/ui/SlotRaidBranch.h"

#include "game/common/SlotActivityPoints.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TournamentSignals.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/raid/ui/HackAttackRaid.h"
#include "game/competition/raid/ui/RaidController.h"
#include "game/competition/raid/ui/SlotRaidAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

constexpr std::string_view MasqueradeWindow = "HalloweenEventWindow";

bool HasHackAttackTarget() {
    const auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    return hackAttack != nullptr && hackAttack->IsTournamentActive() && hackAttack->CurrentHackAttackTarget();
}

// Takes the same product of bet and rate that the banner shows. RaidPlayer does not call it, and
// gives its banner 0 points.
void AnnounceRaid(int bet) {
    Signals::Fire(AddTournamentItemsSignal{bet * TournamentPointsPerBet::Raid, false});
    Signals::Fire(SlotRaidRewardedSignal{bet});
}

/// The reels turn for as long as the server takes to find somebody to rob. With nobody, the spin pays coins.
bool HoldForTarget(int bet, const SlotBranchTable::Land& land) {
    auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    // False means that no search was started and `land` will not be called from here.
    if (hackAttack == nullptr || !hackAttack->HasId()) {
        return false;
    }
    // The answer can come after this function has returned, so both callbacks keep their own copy
    // of `land`. The first passes no line of its own, and the second replaces the result with a
    // full line of money.
    hackAttack->GetAttackTarget(
        bet, [land] { land(std::nullopt); }, [land] { land(SlotLine(ReelCount, SlotMachineItem::Money)); });
    return true;
}

void BeginRaid(SlotBranchHost& slot, const SlotWin& win) {
    // The table takes a plain function, so the branch is looked up among the slot's parts.
    slot.Part<SlotRaidBranch>().StartRaid(slot, win.bet);
}

/// During a hack attack the raid's symbol is its lock.
std::optional<int> RaidLook() {
    constexpr int HackAttackLook = 0;
    const auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    // Unlike HasHackAttackTarget this asks for no target, so the look applies before anybody has
    // been found.
    return hackAttack != nullptr && hackAttack->IsTournamentActive() ? std::optional(HackAttackLook) : std::nullopt;
}

const SlotBranchTable::Entry raid(SlotMachineItem::Raid,
                                  {.start = &BeginRaid, .holdReels = &HoldForTarget, .look = &RaidLook});

}  // namespace

HOLLYFEN_COMPONENT(SlotRaidBranch);

void SlotRaidBranch::Describe(Fields& fields) {
    fields("slotMachineParent", slotMachineParent);
    fields("raidAnimation", raidAnimation);
    fields("raidController", raidController);
    fields("hackAttackRaid", hackAttackRaid);
}

void SlotRaidBranch::StartRaid(SlotBranchHost& slot, int bet) {
    if (HasHackAttackTarget()) {
        RaidPlayer(slot, bet);
    } else {
        RaidPresetOpponent(slot, bet);
    }
}

Task<> SlotRaidBranch::RaidPlayer(SlotBranchHost& slot, int bet) {
    co_await raidAnimation->PlayBanner(RaidForm::HackAttack, 0);
    // The banner's task ends behind closed shutters, so the swap is not seen.
    ShowScene(*hackAttackRaid, true);
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Raid});
    const Completion<> raided;
    hackAttackRaid->StartRaid(bet, [raided] { raided.Complete(); });
    co_await raided;

    ShowScene(*hackAttackRaid, false);
    slot.ResumeAutoSpin();
    Signals::Fire(BlockInteractableButtonsSignal{false});
    Signals::Fire<SpinRewardCollectedSignal>();
}

Task<> SlotRaidBranch::RaidPresetOpponent(SlotBranchHost& slot, int bet) {
    // Kept without awaiting it, so the points are announced while the banner plays.
    const Task<> banner = raidAnimation->PlayBanner(RaidForm::Regular, bet * TournamentPointsPerBet::Raid);
    AnnounceRaid(bet);
    co_await banner;
    ShowScene(*raidController, true);
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Raid});
    const Completion<> raided;
    raidController->StartRaid(bet, [raided] { raided.Complete(); }, false, {});
    co_await raided;

    ShowScene(*raidController, false);
    Signals::Fire<SpinRewardCollectedSignal>();
    Signals::Fire(BlockInteractableButtonsSignal{false});
    // The event's points are awaited before auto-spin resumes, so the next spin does not start in
    // the middle of them.
    co_await PayEventPoints(slot, bet);
    slot.ResumeAutoSpin();
}

Task<> SlotRaidBranch::StartMasquerade(SlotBranchHost& slot, int bet) {
    // Read once, before the first wait, so that the banner's figure and the announcement agree
    // even if the target changes meanwhile.
    const bool earnsPoints = !HasHackAttackTarget();
    const Task<> banner =
        raidAnimation->PlayBanner(RaidForm::Masquerade, earnsPoints ? bet * TournamentPointsPerBet::Raid : 0);
    if (earnsPoints) {
        AnnounceRaid(bet);
    }
    co_await banner;
    ShowScene(*raidController, true);
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Halloween});
    const Completion<bool> raided;
    // This raid reports through the second callback, whose flag tells whether the masquerade's
    // window opens afterwards.
    raidController->StartRaid(bet, {}, true, [raided](bool rewarded) { raided.Complete(rewarded); });
    const bool wonCostumePiece = co_await raided;

    ShowScene(*raidController, false);
    Signals::Fire<SpinRewardCollectedSignal>();
    co_await PayEventPoints(slot, bet);
    const Action resume = Guarded(*this, [&slot] { slot.ResumeAutoSpin(); });
    if (wonCostumePiece) {
        // The window receives the resume action, so auto-spin waits for it; without a costume
        // piece it resumes at once.
        GetManager<IWindowManager>().Open(MasqueradeWindow, {resume});
    } else {
        resume();
    }
}

Task<> SlotRaidBranch::PayEventPoints(SlotBranchHost& slot, int bet) {
    ISlotActivityPoints& event = slot.Part<ISlotActivityPoints>();
    // When no activity pays, the task ends at once and the caller goes straight on.
    if (event.ActivitiesPay()) {
        co_await event.PayActivity(slot, SlotEventActivityType::Raid, bet);
    }
}

void SlotRaidBranch::ShowScene(const Component& scene, bool shown) const {
    // The machine and the scene trade places, so one of them is active and the other is not.
    slotMachineParent->SetActive(!shown);
    scene.SetActive(shown);
}

}  // namespace hollyfen
