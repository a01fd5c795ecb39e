/*
 * Builds a new player's managers on top of the view test's storage, clock and windows, and moves
 * that player on by shortcuts. Some steps write saved values or a manager's state directly, others
 * fire the signals that the game listens to.
 */
#include "support/game/PlayerTest.h"

#include "game/collection/ChestRewardManager.h"
#include "game/common/SlotSignals.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialSpinResultProvider.h"
#include "support/game/Rebuild.h"

namespace hollyfen {

PlayerTest::PlayerTest() {
    wallet.walletUpdated = true;
    ReachLocation(0);
    const auto cards = ShippedConfig<CollectionConfig>("collectionConfig");
    ManagersHolder::Create<CardCollectionManager>(cards, nullptr);
    ManagersHolder::Create<ChestRewardManager>(ShippedConfig<ChestConfig>("chestConfig"), cards);
    ManagersHolder::Create<PhotoManager>(ShippedConfig<PhotoConfig>("PhotoConfig"), nullptr);
    ManagersHolder::Create<TutorialController>();
    Store::Current().ReleaseCompletions();
}

// The storage is written first because the new controller is built from it. The old controller is
// replaced, so don't keep a reference to it, and call `SetProgress` after this, not before.
void PlayerTest::ReachLocation(int index) {
    storage.PutData(LocationsController::CurrentLocationIndexKey, index);
    storage.PutData(LocationsController::MaxLocationIndexKey, index);
    Rebuild<LocationsController>(ShippedConfig<LocationsGirlsConfig>("LocationsGirls"), GirlClothesList{}, storage,
                                 true);
}

void PlayerTest::SetProgress(int stages) {
    GetManager<LocationsController>().Progress().progress.at(0).currentGiftId = stages;
}

void PlayerTest::UnlockCollection() {
    Signals::Fire<GirlProgressCompletedSignal>();
}

// The spin index is set to the number of scripted spins, as if each had been spun: 10 when there
// are ten.
void PlayerTest::FinishTutorial() {
    GetManager<TutorialController>().SkipTutorial();
    storage.PutData(TutorialSpinResultProvider::TutorialSpinIndex, TutorialSpinResultProvider::ScriptedSpinCount);
    for (const std::string_view hint : {"Raid", "Dressing", "Jackpot"}) {
        CompleteTutorialEvent(hint);
    }
}

void PlayerTest::CompleteTutorialEvent(std::string_view name) {
    storage.PutData(fmt::format("{}{}", TutorialController::EventPrefix, name), true);
}

// Fires only the start of a spin, with no result or reward; zero or fewer times does nothing.
void PlayerTest::Spin(int times) {
    for (int spin = 0; spin < times; ++spin) {
        Signals::Fire(SpinStartedSignal{.autoSpin = false, .bet = 1});
    }
}

// The answer must come after the purchase is begun, and the frames after it let the game handle
// the outcome.
void PlayerTest::Buy(std::string_view product) {
    Store::Current().InitiatePurchase(fmt::format("com.velkor.hollyfen.{}", product));
    DesktopStoreFront::Current().Answer(true);
    StepFrames();
}

void PlayerTest::JumpTo(DateTime now) {
    clock.Set(now);
    Step(0s);
}

}  // namespace hollyfen
