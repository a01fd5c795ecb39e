/*
 * Gathers the registered saveables into one container, encodes it and hands the bytes to the save
 * file, and on loading decodes the file into the current container. Save makes its checks before
 * it collects anything, so a refused or busy attempt leaves the previous container and bytes in
 * place.
 */
#include "game/server/saves/LocalSaveSystem.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/savestream/SaveStream.h"
#include "core/time/Clock.h"
#include "platform/Device.h"

namespace hollyfen {

SaveResult LocalSaveSystem::Save(bool ignoreLock) {
    if (_locked && !ignoreLock) {
        Log::Info("Save lock ! ignore save !!!");
        return SaveResult::Refused;
    }
    SaveFile& file = SaveFile::Current();
    if (file.IsWriting() || !_allowSave) {
        // A save that waits for the last write is asked again every frame until the file is free: noted once.
        if (!std::exchange(_waitNoted, true)) {
            Log::Info("[LocalSaveSystem]  _isWriting || !AllowSave");
        }
        // A ban on saving outranks a running write, since asking again would not lift it.
        return _allowSave ? SaveResult::Busy : SaveResult::Refused;
    }
    _waitNoted = false;
    // Otherwise a save made after RemoveAllSaveables would replace the player's progress with an
    // empty container.
    if (_saveables.empty()) {
        Log::Info("[LocalSaveSystem] Save do not containst any objects to save!");
        return SaveResult::Refused;
    }
    _saveContainer = Collect();
    // Encoded at once into constant bytes, so that managers that change during the write cannot
    // alter what is written.
    _savedBytes = std::make_shared<const std::string>(ToSaveStream(_saveContainer));
    file.Write(_savedBytes);
    return SaveResult::Started;
}

SaveContainer LocalSaveSystem::Collect() const {
    SaveContainer container;
    for (const auto& [saveable, carried] : _saveables) {
        container.containers.push_back(saveable != nullptr ? saveable->GetSaveContainer() : carried);
    }
    container.saveTime = Clock::Now();
    container.deviceUUID = Device::Current().identifier;
    return container;
}

Task<> LocalSaveSystem::Load() {
    Log::Info("Try load saveContainer from path : {}", SaveFile::Current().Path().string());
    if (!co_await TryReadFile()) {
        // A failed read assigns nothing, so the container is emptied here and does not keep what
        // it held before.
        _saveContainer = {};
        co_await SaveFile::Current().SetAside();
    }
}

Task<bool> LocalSaveSystem::TryReadFile() {
    try {
        _saveContainer = FromSaveStream<SaveContainer>(co_await SaveFile::Current().Read());
        Log::Info("Parse file complete. Status : True");
        co_return true;
    } catch (const Error& error) {
        Log::Info("Deserialize fail : {}", error.what());
        co_return false;
    }
}

void LocalSaveSystem::RemoveSaveable(const ISaveable& saveable) {
    // Matched by address; carried records hold null there and are never removed this way.
    if (const auto found = std::ranges::find(_saveables, &saveable, &Source::saveable); found != _saveables.end()) {
        _saveables.erase(found);
    }
}

void LocalSaveSystem::CarryUnchanged(std::shared_ptr<Record> record) {
    if (record) {
        _saveables.push_back({nullptr, std::move(record)});
    }
}

Task<> LocalSaveSystem::DeleteSaveAndQuit() {
    RemoveAllSaveables();
    Device::Current().quitRequested = true;
    co_return;
}

}  // namespace hollyfen
