/*
 * Counts purchased location stages in the data storage and opens the rating window when the count
 * is high enough. The end of a gift animation or a dialog only arms the watcher; the window itself
 * waits for the next ReadyToShowTutorial.
 */
#include <string_view>

#include "engine/scene/Component.h"
#include "game/common/LocationSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/startup/StartupWindows.h"

namespace hollyfen {
namespace {

constexpr int RequiredCount = 12;
constexpr std::string_view RateUsCounterKey = "RateUsCounter";
constexpr std::string_view RateUsWindowShownKey = "RateUsWindowShown";

/// Asks for a rating once in a player's life, at the first quiet moment after enough stages have been bought.
class RateUsWatcher final : public Component {
    void OnCreated() override {
        _counter = _dataStorage->TryGetData<int>(RateUsCounterKey).value_or(0);
        _isShown = _dataStorage->TryGetData<bool>(RateUsWindowShownKey).value_or(false);
        // Once the flag is stored the node has no more work, so it goes before subscribing to
        // anything.
        if (_isShown) {
            GetNode().Destroy();
            return;
        }
        Signals::Subscribe<GiftAnimationComplete>(*this, &RateUsWatcher::TryShowWindow);
        Signals::Subscribe<DialogFinishedSignal>(*this, &RateUsWatcher::TryShowWindow);
        Signals::Subscribe<LocationStagePurchasedSignal>(*this, &RateUsWatcher::UpdateProgress);
    }

    // Stored at each purchase, so the count survives a restart: a stored 11 becomes 12 and meets
    // RequiredCount.
    void UpdateProgress() { _dataStorage->PutData(RateUsCounterKey, ++_counter); }

    void TryShowWindow() {
        if (_counter >= RequiredCount && !_isShown) {
            // Set before the window opens, so a second gift or dialog cannot subscribe again.
            _isShown = true;
            _dataStorage->PutData(RateUsWindowShownKey, true);
            Signals::Subscribe<ReadyToShowTutorial>(*this, &RateUsWatcher::ShowWindow);
        }
    }

    void ShowWindow() {
        // Later signals of this kind would otherwise open the window again.
        Signals::Unsubscribe<ReadyToShowTutorial>(*this);
        GetManager<IWindowManager>().Open(WindowsList::RateUsWindow);
    }

    GameManagerReference<DataStorage> _dataStorage;
    int _counter = 0;
    bool _isShown = false;
};

}  // namespace

HOLLYFEN_COMPONENT(RateUsWatcher);

}  // namespace hollyfen
