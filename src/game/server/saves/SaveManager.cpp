/*
 * Merges many save requests into at most one attempt a frame: signals and a timer only raise a
 * flag, which the late update acts on. Suspending and destruction bypass the flag and wait for the
 * file.
 */
#include "game/server/saves/SaveManager.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/scene/Stage.h"
#include "game/common/SaveSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/server/saves/ISaveSystem.h"

namespace hollyfen {
namespace {

void RequestSave() {
    Signals::Fire<SaveGameSignal>();
}

}  // namespace

HOLLYFEN_COMPONENT(SaveManager);

void SaveManager::Init() {
    Signals::Subscribe<InAppPurchasedSignal>(*this, &RequestSave);
    Signals::Subscribe<SaveGameSignal>(*this, &SaveManager::Save);
    Signals::Subscribe<TavelWalletUpdate>(*this, &SaveManager::Save);
    Signals::Subscribe<DeleteSaveSignal>(*this, &SaveManager::DeleteSaveAndQuit);
}

void SaveManager::OnCreated() {
    // Other components pay out in their own pause and quit hooks, so the save has to come after them all.
    Stage::Current().onSuspended.Add(*this, &SaveManager::SaveAtOnce);
}

void SaveManager::OnStarted() {
    CallRepeatedly(*this, UpdateTime, UpdateTime, &RequestSave);
}

void SaveManager::OnLateUpdate() {
    // A frame has run, so the state may have moved on since the last immediate save.
    _isSaved = false;
    // The flag is cleared before saving, so a request raised during the save stays for the next
    // frame.
    if (!std::exchange(_needSave, false)) {
        return;
    }
    // Busy raises the flag again for a retry next frame; Refused drops the request.
    if (ISaveSystem* saves = LiveSaveSystem(); saves != nullptr && saves->Save(false) == SaveResult::Busy) {
        _needSave = true;
    }
}

void SaveManager::OnPauseChanged(bool paused) {
    Log::Info("OnAppPause  = '{}'", paused ? "True" : "False");
}

void SaveManager::OnDestroyed() {
    // Quitting straight after a pause finds the save already made and does not repeat it.
    if (!_isSaved) {
        SaveAtOnce();
    }
}

void SaveManager::SaveAtOnce() {
    _needSave = false;
    _isSaved = true;
    if (ISaveSystem* saves = LiveSaveSystem()) {
        saves->SaveAndWait();
    }
}

void SaveManager::DeleteSaveAndQuit() const {
    if (ISaveSystem* saves = LiveSaveSystem()) {
        saves->DeleteSaveAndQuit();
    }
}

ISaveSystem* SaveManager::LiveSaveSystem() const {
    ISaveSystem* saves = _saveSystem.Value();
    return saves != nullptr && saves->IsAlive() ? saves : nullptr;
}

}  // namespace hollyfen
