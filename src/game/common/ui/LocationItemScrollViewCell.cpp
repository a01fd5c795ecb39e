/*
 * Shows one location on the map and opens it when pressed, after a download if its content is not
 * on the device. `UpdateContent` rebinds the card to new data, so it first stops the tasks of the
 * location shown before, then sets the plain look, and only then starts the unlocking or the
 * content check that the new state calls for. `_currentId` and `_state` hold what the card shows
 * now, and the press handler and the checks work from them.
 */
#include "game/common/ui/LocationItemScrollViewCell.h"

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/LocationBundles.h"
#include "game/common/LocationSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/MapProgressView.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LocationItemScrollViewCell);

void LocationItemScrollViewCell::Describe(Fields& fields) {
    fields("counter", counter);
    fields("locationName", name);
    fields("image", image);
    fields("button", button);
    fields("padlock", padlock);
    fields("unlockClip", unlockClip);
    fields("delay", delay);
    fields("progressView", progressView);
    fields("cloud", cloud);
}

void LocationItemScrollViewCell::UpdateContent(const LocationItemCellDto& data) {
    // The card may have shown another location before, and be opening its padlock still.
    _unlocking.Cancel();
    // A late answer about the former location would otherwise set the cloud of the new one.
    _cloudCheck.Cancel();
    cloud->SetActive(false);
    _currentId = data.counter;
    _state = data.state;
    name->SetText(data.name);
    // Padded to two digits: 3 shows as "03" and 12 as "12".
    counter->SetText(fmt::format("{:02}", data.counter));
    image->SetSprite(data.image);
    progressView->UpdateProgress(data.progress, _state == LocationState::Normal);
    // A location being unlocked starts out looking locked, because `Unlock` needs the padlock in
    // view to open it.
    SetLocked(_state == LocationState::Locked || _state == LocationState::Unlocked);
    if (_state == LocationState::Unlocked) {
        _unlocking = Unlock();
    }
    if (IsReachable() && !LocationBundles::IsPackaged(_currentId)) {
        // Runs in the background; the cloud stays hidden until the answer is in.
        _cloudCheck = ShowCloudIfMissing();
    }
}

void LocationItemScrollViewCell::OnCreated() {
    cloud->SetActive(false);
    button->onClick.Add(*this, &LocationItemScrollViewCell::OnButtonClicked);
}

void LocationItemScrollViewCell::SetLocked(bool locked) const {
    image->SetGrey(locked);
    padlock->SetActive(locked);
    // Closed again at the start of its opening, for a card that showed an open one before.
    if (const SkeletonGraphic::Entry opening = padlock->State().Current(0); locked && opening) {
        // Time is stopped before the entry is rewound, so the opening stays at its first frame
        // until `Unlock` sets the scale back to 1. `SnapToPose` then shows that frame at once.
        padlock->SetTimeScale(0.0F);
        opening->time = 0.0F;
        opening->timesCompleted = 0;
        padlock->SnapToPose();
    }
}

Task<> LocationItemScrollViewCell::Unlock() {
    AudioCommands::Play(unlockClip);
    padlock->SetTimeScale(1.0F);
    // The grey look and the padlock go only when the opening has played out, and `onUnlocked`
    // follows after the further delay.
    co_await WaitFor(padlock->State().onComplete);
    SetLocked(false);
    progressView->SetGrey(false);
    co_await Delay(delay);
    onUnlocked.Raise();
}

Task<> LocationItemScrollViewCell::ShowCloudIfMissing() {
    const bool isOnDevice = co_await IsOnDevice();
    cloud->SetActive(!isOnDevice);
}

Task<bool> LocationItemScrollViewCell::IsOnDevice() const {
    const auto check = ResourceStorage::IsBandleDownloaded(LocationBundles::KeyOf(_currentId));
    // The answer may not be known yet when the check is handed out, so it is read only once the
    // check is done.
    co_await check->WhenDone();
    co_return check->IsDownloaded();
}

Task<> LocationItemScrollViewCell::OnButtonClicked() {
    const bool isPackaged = LocationBundles::IsPackaged(_currentId);
    if (!isPackaged && !IsReachable()) {
        co_return;
    }
    // Packaged content skips the wait for the device check and opens straight away.
    if (isPackaged || co_await IsOnDevice()) {
        OpenLocation();
        co_return;
    }
    // Does after the download what the press would have done with the content in place, and takes
    // away the cloud, which no other step would hide until the next `UpdateContent`.
    const auto onDownloaded = [this] {
        cloud->SetActive(false);
        OpenLocation();
    };
    GetManager<IWindowManager>().Open(WindowsList::NewContentDownloadPopup,
                                      {image->GetSprite(), name->Text(), _currentId, Guarded(*this, onDownloaded)});
}

void LocationItemScrollViewCell::OpenLocation() const {
    // The signal carries no location number, so listeners of `onPressed` are told first which card
    // was pressed.
    onPressed.Raise();
    Signals::Fire<RequestOpenNextLocation>();
}

}  // namespace hollyfen
