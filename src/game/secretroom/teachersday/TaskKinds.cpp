/*
 * Maps each task name to a listener that turns game signals into progress and, for some, to a
 * condition that says whether the task may be drawn now. Creating a task looks up its name, builds
 * it with that condition and then lets the listener subscribe. Listening starts at creation, not
 * when the task reaches the board: the task itself ignores steps while it serves no entry.
 */
#include "game/secretroom/teachersday/TaskKinds.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "core/wire/Tournament.h"
#include "game/common/CardGameSignals.h"
#include "game/common/CollectionSignals.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/EventSignals.h"
#include "game/common/LocationSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RaidSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/secretroom/SecretRoomManager.h"

namespace hollyfen {
namespace {

/// The card game is the fourth stage of the first girl.
constexpr int ProgressBeforeCardGame = 3;

using Listen = std::function<void(QuestTask&)>;

struct Kind {
    Listen listen;
    /// None for a kind that may always be drawn.
    std::function<bool()> condition = nullptr;
};

template <class Signal, class Test>
Listen CountIf(Test test) {
    // The handler holds the task by reference, so the task must stay at one address while it is
    // subscribed.
    return [test](QuestTask& task) {
        Signals::Subscribe<Signal>(task, [&task, test](const Signal& signal) {
            if (test(signal)) {
                task.AddAmount(1);
            }
        });
    };
}

template <class Signal>
Listen CountEach() {
    return CountIf<Signal>([](const Signal& /*signal*/) { return true; });
}

template <class Signal>
Listen SumOf(int Signal::* amount) {
    // The member pointer chooses which field is added: a signal whose field holds 5 moves the task
    // by 5, not by 1.
    return [amount](QuestTask& task) {
        Signals::Subscribe<Signal>(task, [&task, amount](const Signal& signal) { task.AddAmount(signal.*amount); });
    };
}

Listen CountTriples(SlotMachineItem symbol) {
    // One mixed symbol is enough for the spin not to count, and a full match counts 1 whatever it
    // pays.
    return CountIf<SpinCompletedSignal>([symbol](const SpinCompletedSignal& spin) {
        return std::ranges::all_of(spin.result, [symbol](SlotMachineItem item) { return item == symbol; });
    });
}

Listen CountRewards(SlotMachineItem type) {
    // Counts rewards given, not symbols shown: each matching signal adds 1, whatever its size.
    return CountIf<OnSlotRewarded>([type](const OnSlotRewarded& reward) { return reward.rewardType == type; });
}

/// No progress toast comes up over the jackpot's own show.
void CountJackpotsSilently(QuestTask& task) {
    // `SetAmount` sends no update signal, unlike `AddAmount`. It also has no stop at the goal, so
    // the amount can go on rising past it. Off the board it does nothing.
    Signals::Subscribe<CollectJackpotSignal>(task, [&task] { task.SetAmount(task.Amount() + 1); });
}

bool CanOpenChests() {
    return GetManager<CollectionProgress>().AnySetUnlocked();
}

bool CanPlayCardGame() {
    // Progress of 3 is not enough and 4 is, unless the room is available, which suffices alone.
    return GetManager<LocationsProgress>().GetTotalProgressForLocation(0) > ProgressBeforeCardGame ||
           GetManager<SecretRoomManager>().RoomAvailable();
}

Kind CollectEventTask(std::string_view eventId) {
    // The condition keeps only a view of the id, so the id must outlive the table. The string
    // literals passed below do.
    return {SumOf(&CollectEventRewardSignal::value),
            [eventId] { return GetManager<SlotEventsProgress>().IsCurrentEvent(eventId); }};
}

Kind AddTournamentItemsTask(Tournament tournament) {
    // The stored tournament is read whenever the condition is asked, so the answer follows a
    // change of tournament without rebuilding the task.
    return {SumOf(&AddTournamentItemsSignal::amount), [tournament] {
                return GetManager<DataStorage>().TryGetData<Tournament>("LastTournamentType") == tournament;
            }};
}

const std::map<std::string_view, Kind>& Kinds() {
    // Built on the first call and then kept, so tasks made later share the same listeners and
    // conditions. The condition of AddCandyTaleTask is false at all times, so it is not drawn as a
    // candidate, yet an entry restored from a save still counts until it is replaced.
    static const std::map<std::string_view, Kind> kinds{
        {"SpinSlotMachineTask", {CountEach<SpinStartedSignal>()}},
        {"CollectBucksTask", {CountTriples(SlotMachineItem::Money)}},
        {"CollectWalletTask", {CountTriples(SlotMachineItem::Wallet)}},
        {"CollectDressingTask", {CountTriples(SlotMachineItem::Dressing)}},
        {"StartRaidTask", {CountTriples(SlotMachineItem::Raid)}},
        {"WheelAnyMoneyTask", {CountRewards(SlotMachineItem::Wallet)}},
        {"GetEnergyTask", {CountRewards(SlotMachineItem::Energy)}},
        {"GetRaidItemTask", {CountEach<RaidItemSelectedSignal>()}},
        {"CollectJackpotTask", {CountJackpotsSilently}},
        {"CollectDailyBonusTask", {CountEach<CollectDailyBonusSignal>()}},
        {"OpenChestTask", {CountEach<OpenChestsSignal>(), CanOpenChests}},
        {"PlayCardGameTask", {CountEach<CardGameStartedSignal>(), CanPlayCardGame}},
        {"FinishDialogTask", {CountEach<DialogFinishedSignal>()}},
        {"GiveGiftTask", {CountEach<GiftGivenSignal>()}},
        {"CollectBallTask", CollectEventTask("playoff")},
        {"CollectBooksTask", CollectEventTask("love_poetry")},
        {"CollectBrushTask", CollectEventTask("gallery_boom")},
        {"CollectCameraTask", CollectEventTask("photo_session")},
        {"AddStrawberryTournamentTask", AddTournamentItemsTask(Tournament::StrawberryTournament)},
        {"AddCrownTournamentTask", AddTournamentItemsTask(Tournament::ImperialTournament)},
        {"AddRaceTournamentTask", AddTournamentItemsTask(Tournament::TurboTournamentQualification)},
        {"AddWinterTournamentTask", AddTournamentItemsTask(Tournament::WinterEvent)},
        {"AddIceRaceTournamentTask", AddTournamentItemsTask(Tournament::IceRacingQualification)},
        {"AddCandyTaleTask", {SumOf(&AddCandyTaleItemsSignal::amount), [] { return false; }}},
    };
    return kinds;
}

}  // namespace

std::unique_ptr<QuestTask> CreateQuestTask(const std::string& name, const TaskConfig::Description& config, int reward) {
    const auto kind = Kinds().find(name);
    // An unknown name is left to the caller to report.
    if (kind == Kinds().end()) {
        return nullptr;
    }
    // The task is on the heap before its listener runs, so handing over the unique pointer does
    // not move the object that the handlers refer to.
    auto task = std::make_unique<QuestTask>(name, config, reward, kind->second.condition);
    kind->second.listen(*task);
    return task;
}

}  // namespace hollyfen
